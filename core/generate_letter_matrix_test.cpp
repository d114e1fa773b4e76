#include "core/generate_letter_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "core/grid_checks.h"
#include "core/random_draws.h"
#include "core/utf8.h"

namespace pelorine::core {
namespace {

// Plays back a fixed list of bytes, repeating the last one, each as the top
// byte of a draw (the byte the generator reads).
class ScriptedBytes final : public base::RandomSource {
 public:
  explicit ScriptedBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t NextU64() override {
    ++drawn_;
    return std::uint64_t{bytes_[std::min(next_++, bytes_.size() - 1)]} << 56U;
  }
  std::size_t drawn_ = 0;

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

std::vector<std::string> Rows(const GeneratedMatrix& m) {
  std::vector<std::string> rows;
  for (std::int32_t r = 0; r < m.rows; ++r) {
    std::string row;
    for (std::int32_t c = 0; c < m.columns; ++c) row += m.At(r, c);
    rows.push_back(row);
  }
  return rows;
}

TEST(Between, ByteBoundaries) {
  const struct {
    std::int32_t min, max;
    std::uint8_t byte;
    std::int32_t expected;
  } cases[] = {
      {0, 1, 0, 0},   {0, 1, 127, 0}, {0, 1, 128, 1}, {0, 1, 255, 1},  {1, 5, 204, 4},
      {1, 5, 205, 5}, {1, 5, 255, 5}, {1, 5, 0, 1},   {2, 3, 127, 2},  {2, 3, 128, 3},
      {4, 3, 0, 4},   {4, 3, 255, 4}, {7, 7, 255, 7}, {-3, 3, 255, 3},
  };
  for (const auto& c : cases) {
    ScriptedBytes bytes({c.byte});
    EXPECT_EQ(Between(bytes, c.min, c.max), c.expected) << c.min << ".." << c.max << " byte " << int(c.byte);
  }
  int fives = 0;
  for (int b = 0; b < 256; ++b) {
    ScriptedBytes bytes({static_cast<std::uint8_t>(b)});
    fives += Between(bytes, 1, 5) == 5 ? 1 : 0;
  }
  EXPECT_EQ(fives, 51);
}

TEST(Shuffle, OneElementStaysAndTwoSwapAboutHalfTheTime) {
  std::mt19937 rng(11);
  std::vector<int> one{7};
  Shuffle(one, rng);
  EXPECT_EQ(one, std::vector<int>{7});
  int swapped = 0;
  for (int i = 0; i < 10000; ++i) {
    std::vector<int> two{1, 2};
    Shuffle(two, rng);
    swapped += two[0] == 2 ? 1 : 0;
  }
  EXPECT_NEAR(swapped, 5000, 300);
}

TEST(Generate, FirstWordIsCentredInTheBottomRow) {
  base::SeededRandom bytes(1);
  GenerateLetterMatrix generator(bytes);
  EXPECT_EQ(Rows(generator.Generate({"HOPES"}, 2, 7, "en")),
            (std::vector<std::string>{"0000000", "0HOPES0"}));
  EXPECT_EQ(Rows(generator.Generate({"SUN"}, 1, 8, "en")), (std::vector<std::string>{"00SUN000"}));
  EXPECT_EQ(Rows(generator.Generate({"ABC"}, 1, 6, "he")), (std::vector<std::string>{"0CBA00"}));
  EXPECT_EQ(Rows(generator.Generate({"\u00C7A\u011E"}, 1, 3, "tr")),
            (std::vector<std::string>{"\u00C7A\u011E"}));
}

TEST(Generate, ScriptedVerticalInsertionsAndTheReversalCap) {
  // Byte 255 everywhere: every permitted reversal happens, every word goes
  // upright into a new column at the right end of the block.
  ScriptedBytes bytes({255});
  GenerateLetterMatrix generator(bytes);
  EXPECT_EQ(Rows(generator.Generate({"ABC", "DE", "FG"}, 3, 6, "en")),
            (std::vector<std::string>{"000000", "000EF0", "0ABDGC"}));
  // Two words: no reversal draw at all, only orientation and placement.
  ScriptedBytes two({255});
  GenerateLetterMatrix twoWords(two);
  EXPECT_EQ(Rows(twoWords.Generate({"ABC", "DE"}, 3, 6, "en")),
            (std::vector<std::string>{"000000", "000D00", "0ABEC0"}));
  EXPECT_EQ(two.drawn_, 3U);
}

TEST(Generate, AFullWidthBlockFallsBackToStackingOrAvoidsFullColumns) {
  // Vertical into a full-width one-row block: no new column fits, no stack has
  // room for two letters, so it goes horizontal and rides on top of the block.
  ScriptedBytes bytes({255, 255, 0, 0, 0});
  GenerateLetterMatrix generator(bytes);
  EXPECT_EQ(Rows(generator.Generate({"ABCD", "EF"}, 2, 4, "en")), (std::vector<std::string>{"EF00", "ABCD"}));
  // With a full column in the middle the horizontal word keeps to one side of it.
  ScriptedBytes second({0, 0, 255, 0, 0});
  GenerateLetterMatrix avoid(second);
  const auto m = avoid.Generate({"ABCDE", "X", "YZ"}, 2, 5, "en");
  for (std::int32_t c = 0; c < 5; ++c) {
    EXPECT_TRUE(m.At(1, c) != "0") << c;
  }
  EXPECT_TRUE(m.missing.empty());
}

TEST(Generate, LogsTheWordItCannotPlace) {
  base::SeededRandom bytes(3);
  GenerateLetterMatrix generator(bytes);
  const auto m = generator.Generate({"ABCD", "EFGHIJ"}, 2, 4, "en");
  EXPECT_EQ(m.missing, std::vector<std::string>{"EFGHIJ"});
  EXPECT_EQ(m.log, (std::vector<std::string>{"***** BULUNMAYAN KELİME ******",
                                             "EFGHIJ KELİMESİ İÇİN HİÇ YER BULAMADIM",
                                             "***** BULUNMAYAN KELİME ******"}));
  EXPECT_EQ(Rows(m), (std::vector<std::string>{"0000", "ABCD"}));
}

TEST(Generate, ALongBottomWordWhoseRangeIsInvertedStillTouchesTheBlock) {
  // CDEFGH's highest start (0) lies left of its lowest (1): it goes in at 1
  // and lifts AB by a row.
  ScriptedBytes bytes({0});
  GenerateLetterMatrix generator(bytes);
  const auto m = generator.Draw({"AB", "CDEFGH"}, 4, 8, "en");
  EXPECT_TRUE(m.missing.empty());
  EXPECT_EQ(Rows(m), (std::vector<std::string>{"00000000", "00000000", "000AB000", "0CDEFGH0"}));
}

TEST(ReversalLimit, TableAndCap) {
  const std::int32_t expected[] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
  for (std::size_t n = 0; n < std::size(expected); ++n) EXPECT_EQ(ReversalLimit(n), expected[n]) << n;
  EXPECT_EQ(ReversalLimit(1000), 5);
}

// Every generated grid: columns stacked from the bottom, one contiguous bottom
// block, centred to within one cell, holding exactly the placed words' letters.
void CheckInvariants(const GeneratedMatrix& m, const std::vector<std::string>& words,
                     const std::string& context) {
  std::map<std::string, int> expected;
  std::vector<std::string> missing = m.missing;
  for (const auto& w : words) {
    const auto left = std::find(missing.begin(), missing.end(), w);
    if (left != missing.end()) {
      missing.erase(left);
      continue;
    }
    for (const auto& letter : SplitCodePoints(w)) ++expected[letter];
  }
  ASSERT_TRUE(missing.empty()) << "missing words that were never asked for" << context;
  std::map<std::string, int> actual;
  for (std::int32_t c = 0; c < m.columns; ++c) {
    bool seenLetter = false;
    for (std::int32_t r = 0; r < m.rows; ++r) {
      const bool free = m.At(r, c) == "0";
      ASSERT_FALSE(seenLetter && free) << "hole in column " << c << context;
      seenLetter = seenLetter || !free;
      if (!free) ++actual[m.At(r, c)];
    }
  }
  ASSERT_EQ(actual, expected) << context;
  std::int32_t first = -1;
  std::int32_t last = -1;
  for (std::int32_t c = 0; c < m.columns; ++c) {
    if (m.At(m.rows - 1, c) == "0") continue;
    if (first < 0) first = c;
    ASSERT_TRUE(last < 0 || last == c - 1) << "bottom block split" << context;
    last = c;
  }
  if (first >= 0) {
    const std::int32_t d = first - (m.columns - 1 - last);
    ASSERT_LE(std::abs(d), 1) << "not centred" << context;
  }
  ASSERT_EQ(m.log.size(), 3 * m.missing.size()) << context;
  for (std::size_t i = 0; i < m.missing.size(); ++i) {
    ASSERT_EQ(m.log[3 * i + 1], m.missing[i] + " KELİMESİ İÇİN HİÇ YER BULAMADIM") << context;
  }
}

// Takes the words out one by one as a player would; true when all go.
bool Clearable(const GeneratedMatrix& m, const std::vector<std::string>& words) {
  return GridWithoutFoundWords(LetterGrid(m.rows, m.columns, MatrixToLetters(m)), words).has_value();
}

TEST(PackWords, EveryWordStandsInAGridAPlayerCanClear) {
  const struct {
    std::vector<std::string> words;
    std::int32_t rows, columns;
    const char* language;
  } cases[] = {
      // A resumed English level: the ten-letter word must lie flat, OPINIONS
      // no longer fits upright above it.
      {{"OPINIONS", "ARE", "REASONABLE", "EXCEPT", "FOR", "THE", "ONE", "ABOUT", "MENTAL"}, 8, 10, "en"},
      {{"AB", "CDEFGH"}, 4, 8, "en"},
      // One row: the words lie side by side.
      {{"ABC", "DE", "FGH"}, 1, 9, "en"},
      // Too tall for the grid: rows, the narrower resting on the wider.
      {{"EאBM", "ÇKBЖ", "RLARLMB", "BKЖאL"}, 3, 10, "ar"},
      {{"ABCD", "EFGH", "IJ"}, 4, 3, "he"},
  };
  for (const auto& c : cases) {
    const auto m = PackWords(c.words, c.rows, c.columns, c.language);
    ASSERT_TRUE(m.has_value()) << c.words.front();
    CheckInvariants(*m, c.words, " packing " + c.words.front());
    EXPECT_TRUE(Clearable(*m, c.words)) << c.words.front();
  }
  // Words that fit neither way, or more than the grid holds.
  EXPECT_FALSE(PackWords({"ABCDEF"}, 4, 5, "en").has_value());
  EXPECT_FALSE(PackWords({"ABC", "DEF", "GHI"}, 2, 4, "en").has_value());
}

TEST(GenerateProperty, InvariantsHoldOverThousandsOfRandomLists) {
  const std::vector<std::string> alphabet = {"A", "B",      "E",      "K",      "L",     "M",
                                             "R", "\u00C7", "\u0130", "\u0416", "\u05D0"};
  const char* languages[] = {"en", "tr", "he", "ar", "ja", "ru"};
  std::mt19937 rng(20240601);
  int missingRuns = 0;
  for (int run = 0; run < 5000; ++run) {
    const auto rows = static_cast<std::int32_t>(2 + rng() % 9);
    const auto columns = static_cast<std::int32_t>(3 + rng() % 8);
    // Like real levels, the words fill at most about two thirds of the grid.
    const auto budget = static_cast<std::size_t>(rows * columns * 2 / 3);
    std::vector<std::string> words;
    std::size_t letters = 0;
    while (words.size() < 17) {
      const auto length =
          std::min<std::size_t>(2 + rng() % 6, static_cast<std::size_t>(std::max(rows, columns)));
      if (letters + length > budget && !words.empty()) break;
      std::string w;
      for (std::size_t k = 0; k < length; ++k) w += alphabet[rng() % alphabet.size()];
      words.push_back(w);
      letters += length;
    }
    base::SeededRandom bytes(rng());
    GenerateLetterMatrix generator(bytes);
    const std::string language = languages[rng() % std::size(languages)];
    const auto m = generator.Generate(words, rows, columns, language);
    ASSERT_EQ(m.cells.size(), static_cast<std::size_t>(rows * columns));
    CheckInvariants(
        m, words,
        " (run " + std::to_string(run) + ", " + std::to_string(rows) + "x" + std::to_string(columns) + ")");
    if (HasFatalFailure()) return;
    missingRuns += m.missing.empty() ? 0 : 1;
    // The packing, unlike a draw, never needs a reshuffle: the words come
    // out again one at a time.
    if (run % 5 == 0) {
      const auto packed = PackWords(words, rows, columns, language);
      ASSERT_TRUE(packed.has_value()) << "run " << run;
      ASSERT_TRUE(Clearable(*packed, words)) << "run " << run;
    }
  }
  // Every word fits the grid one way or the other, so none may be left out.
  EXPECT_EQ(missingRuns, 0);
}

}  // namespace
}  // namespace pelorine::core
