// The analytics and attribution services as the game sees them: an event
// reaches the real service only while the player's analytics consent is on
// and only as the catalogue has it; anything else is dropped and logged, so
// nothing beyond the catalogue's parameters ever leaves the game.
#pragma once

#include <functional>
#include <memory>

#include "services/analytics_service.h"
#include "services/log.h"
#include "services/service_context.h"

namespace pelorine::analytics {

using Consent = std::function<bool()>;

class CataloguedAnalytics final : public services::AnalyticsService {
 public:
  CataloguedAnalytics(std::unique_ptr<services::AnalyticsService> inner, Consent consent, services::Log* log)
      : inner_(std::move(inner)), consent_(std::move(consent)), log_(log) {}

  using AnalyticsService::LogEvent;
  void LogEvent(std::string_view name, std::span<const services::AnalyticsParameter> parameters) override;

 private:
  std::unique_ptr<services::AnalyticsService> inner_;
  Consent consent_;
  services::Log* log_;
};

class CataloguedAttribution final : public services::AttributionService {
 public:
  CataloguedAttribution(std::unique_ptr<services::AttributionService> inner, Consent consent,
                        services::Log* log)
      : inner_(std::move(inner)), consent_(std::move(consent)), log_(log) {}

  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

 private:
  std::unique_ptr<services::AttributionService> inner_;
  Consent consent_;
  services::Log* log_;
};

// Puts both services of `services` behind the catalogue and `consent`.
void GuardEvents(services::ServiceContext& services, const Consent& consent);

}  // namespace pelorine::analytics
