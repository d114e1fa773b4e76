// Builds a catalogue from attributed quotes: picks the hidden words, sizes the
// grid along a difficulty curve and has the game's generator lay it out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/levels/check_database_errors.h"

namespace pelorine::levels {

struct QuoteSource {
  std::string quote;
  std::string subject;
};

// Lays out words in a row × column grid; returns the cells row after row
// ("0" for empty). Must be deterministic for a given seed.
using GridMaker = std::function<std::vector<std::string>(
    const std::vector<std::string>& words, std::int32_t row, std::int32_t column, std::uint64_t seed)>;

// The game's own generator, seeded per grid.
GridMaker CoreGridMaker(const std::string& language);

class LevelBuilder {
 public:
  static constexpr std::int32_t kMaxSide = 10;
  static constexpr std::size_t kMaxWords = 15;

  LevelBuilder(std::string language, const Dictionary& dictionary, GridMaker gridMaker, std::uint64_t seed);

  // How many hidden words level n asks for.
  static std::size_t WordTarget(std::int32_t level);
  // Words of the quote that may be hidden: dictionary words of swipeable
  // length made only of letters, each occurring once in the quote, in quote order.
  [[nodiscard]] std::vector<std::string> HideableWords(const std::string& quote) const;

  // Up to `levels` levels (all usable quotes when 0); `progress` is told each level done.
  Result<Catalogue> Build(const std::vector<QuoteSource>& quotes, std::size_t levels,
                          const std::function<void(std::size_t, std::size_t)>& progress = {}) const;

  // Reads "quote<TAB>attribution" lines.
  static Result<std::vector<QuoteSource>> ParseQuotes(std::string_view tsv);

 private:
  Result<Logo> MakeLevel(const QuoteSource& source, std::vector<std::string> words, std::int32_t level) const;

  std::string language_;
  const Dictionary& dictionary_;
  GridMaker gridMaker_;
  std::uint64_t seed_;
};

}  // namespace pelorine::levels
