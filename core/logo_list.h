// The level catalogue: parsing "logosarray", loading a language's catalogue,
// the playable level count and the level-number-to-record mapping.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/resources.h"
#include "base/result.h"
#include "core/logo.h"

namespace pelorine::core {

// A level the catalogue holds but the game will not play.
struct SkippedLevel {
  std::int32_t level = 0;  // 1-based position in the catalogue
  std::string message;     // one log line: the file, the level and why
};

// A parsed catalogue. Every string of it lives in one buffer the catalogue
// owns, so loading allocates per catalogue, not per field, and the records
// are views into it: move the catalogue freely, but keep it alive while any
// of its records (or a daily list made from it) is in use.
//
// A level refused by the limits (core/catalogue_limits.h) keeps its slot, so
// level numbers, and the saves that store them, still mean the same record;
// LogoForLevel plays the next playable record in its place.
class LogoList {
 public:
  LogoList() = default;
  LogoList(LogoList&&) noexcept = default;
  LogoList& operator=(LogoList&&) noexcept = default;
  LogoList(const LogoList&) = delete;  // the records point into this catalogue's text
  LogoList& operator=(const LogoList&) = delete;
  ~LogoList() = default;

  // Every slot, refused ones included, in file order.
  [[nodiscard]] std::size_t size() const { return records_.size(); }
  [[nodiscard]] bool empty() const { return records_.empty(); }
  const LogoView& operator[](std::size_t index) const { return records_[index]; }
  [[nodiscard]] auto begin() const { return records_.begin(); }
  [[nodiscard]] auto end() const { return records_.end(); }

  [[nodiscard]] bool Playable(std::size_t index) const { return index < size() && refused_[index] == 0; }
  [[nodiscard]] std::size_t PlayableCount() const;
  // The refused levels in file order, one log line each.
  [[nodiscard]] const std::vector<SkippedLevel>& skipped() const { return skipped_; }

  // Owning copies of every record, for tools that edit or rebuild levels.
  [[nodiscard]] std::vector<Logo> ToLogos() const;

 private:
  friend class CatalogueBuilder;

  std::unique_ptr<std::uint8_t[]> text_;  // one buffer for every string
  std::vector<std::string_view> words_;
  std::vector<LogoView> records_;
  std::vector<std::uint8_t> refused_;  // per slot, 1 when refused
  std::vector<SkippedLevel> skipped_;
};

// Parses catalogue bytes (JSON, plain or gzip); `source` names the file in
// errors and in the refused-level lines. Malformed JSON, a missing field or a
// catalogue past the size limit fails the whole catalogue; a level outside the
// limits is refused alone.
Result<LogoList> ParseCatalogue(std::string_view bytes, std::string_view source);

// The reader ParseCatalogue falls back on to word an error: slower, and
// the same catalogue for every input (a test holds the two side by side).
Result<LogoList> ParseCatalogueOnDemand(std::string_view bytes, std::string_view source);

// The same parse as owning records, every level kept as written (the level
// tools report on what the game would refuse); a catalogue past the level
// limit fails, since the game would not play its tail.
Result<std::vector<Logo>> ParseLogoList(std::string_view bytes, std::string_view source);

// The language's catalogue (plain or gzip); empty for a code outside the table.
Result<LogoList> LoadLogoList(const base::ResourceLocator& locator, std::string_view language);

// Why the game would refuse a level, or empty when it lies within the limits.
std::string LevelRefusal(const Logo& logo);

// Playable levels of the main sequence: the record count, except that the
// 9665-record catalogue is played twice over from record 166 (19165 levels).
std::int32_t totallevel(std::size_t recordCount);

// 0-based record index that level `n` (1-based) plays: n − 1 below 9666,
// n − 9501 from there on. Says nothing about whether that record exists.
std::int64_t RecordIndexForLevel(std::int32_t n);

// The record level `n` plays, or nullptr when it lies outside the catalogue.
const Logo* LogoForLevel(const std::vector<Logo>& catalogue, std::int32_t n);

// The same for a loaded catalogue; a refused record is stood in for by the
// next playable one (or, past the last, the playable one before it).
const LogoView* PlayableLogoForLevel(const LogoList& catalogue, std::int32_t n);

// A template only so that LogoForLevel({}, n) still means the vector.
template <std::same_as<LogoList> Catalogue>
const LogoView* LogoForLevel(const Catalogue& catalogue, std::int32_t n) {
  return PlayableLogoForLevel(catalogue, n);
}

}  // namespace pelorine::core
