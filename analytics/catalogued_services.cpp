/*
 * Stands between the game and its real event services. An event first needs consent, then must
 * match the catalogue, and only then goes to the wrapped service; a mismatch is logged and
 * dropped. GuardEvents puts the wrappers in place, so events sent before it runs are not checked
 * here.
 */
#include "analytics/catalogued_services.h"

#include "analytics/event_catalogue.h"

namespace pelorine::analytics {

void CataloguedAnalytics::LogEvent(std::string_view name,
                                   std::span<const services::AnalyticsParameter> parameters) {
  // Consent is asked anew for each event, and an empty function counts as refusal. Refused events
  // are not logged.
  if (!consent_ || !consent_()) return;
  if (auto misfit = Misfit(name, parameters)) {
    if (log_ != nullptr) log_->Error("Analytics: event dropped: " + *misfit);
    return;
  }
  inner_->LogEvent(name, parameters);
}

void CataloguedAttribution::SendEvent(std::string_view name,
                                      const std::map<std::string, std::string>& values) {
  if (!consent_ || !consent_()) return;
  if (auto misfit = AttributionMisfit(name, values)) {
    if (log_ != nullptr) log_->Error("Analytics: event dropped: " + *misfit);
    return;
  }
  inner_->SendEvent(name, values);
}

// A missing service stays null. The wrappers keep a raw pointer to the log, so it must outlive
// them; a second call would wrap them again.
void GuardEvents(services::ServiceContext& services, const Consent& consent) {
  if (services.analytics) {
    services.analytics =
        std::make_unique<CataloguedAnalytics>(std::move(services.analytics), consent, services.log.get());
  }
  if (services.attribution) {
    services.attribution =
        std::make_unique<CataloguedAttribution>(std::move(services.attribution), consent, services.log.get());
  }
}

}  // namespace pelorine::analytics
