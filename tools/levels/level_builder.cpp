// Catalogue building: quote choice along the difficulty curve, word choice, grids.
#include "tools/levels/level_builder.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

#include "core/text_normalisation.h"
#include "core/words_class.h"

namespace pelorine::levels {
namespace {

// A small seeded generator whose sequence is the same on every platform
// (the standard distributions are not), so builds reproduce byte for byte.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t n = items.size(); n > 1; --n) std::swap(items[n - 1], items[Below(n)]);
  }

 private:
  std::uint64_t state_;
};

bool AllLetters(std::string_view word) {
  std::size_t pos = 0;
  while (pos < word.size()) {
    if (!u_isalpha(static_cast<UChar32>(core::DecodeUtf8(word, pos)))) return false;
  }
  return !word.empty();
}

// A piece such as "l'amore" or "well-being" joins two words once its
// punctuation is gone; only punctuation around the word may go.
bool LettersBetweenPunctuation(std::string_view piece) {
  std::vector<bool> letters;
  std::size_t pos = 0;
  while (pos < piece.size())
    letters.push_back(u_isalpha(static_cast<UChar32>(core::DecodeUtf8(piece, pos))) != 0);
  const auto first = std::find(letters.begin(), letters.end(), true);
  const auto last = std::find(letters.rbegin(), letters.rend(), true).base();
  return first != letters.end() && std::find(first, last, false) == last;
}

bool FirstLetterIsUpper(std::string_view piece) {
  std::size_t pos = 0;
  while (pos < piece.size()) {
    const auto c = static_cast<UChar32>(core::DecodeUtf8(piece, pos));
    if (u_isalpha(c)) return u_isupper(c) != 0;
  }
  return false;
}

// "NASA", "UNIX": two letters or more, all capitals.
bool Acronym(std::string_view piece) {
  std::size_t pos = 0;
  std::size_t letters = 0;
  while (pos < piece.size()) {
    const auto c = static_cast<UChar32>(core::DecodeUtf8(piece, pos));
    if (!u_isalpha(c)) continue;
    if (!u_isupper(c)) return false;
    ++letters;
  }
  return letters >= 2;
}

// The piece before ends a sentence (or there is none).
bool StartsSentence(const std::vector<std::string>& pieces, std::size_t i) {
  if (i == 0) return true;
  std::string_view before = pieces[i - 1];
  while (!before.empty() && std::string_view("\"')»”’").find(before.back()) != std::string_view::npos)
    before.remove_suffix(1);
  if (before.empty()) return true;
  if (before.ends_with("…")) return true;
  return std::string_view(".!?:").find(before.back()) != std::string_view::npos;
}

// What a player cannot guess from the language: names and acronyms (a
// capital inside a sentence; German capitalises every noun, so not there)
// and abbreviations before a number ("str. 12").
bool NameOrAbbreviation(const std::vector<std::string>& pieces, std::size_t i, std::string_view language) {
  const std::string& piece = pieces[i];
  if (Acronym(piece)) return true;
  if (language != "de" && FirstLetterIsUpper(piece) && !StartsSentence(pieces, i)) return true;
  if (piece.ends_with('.') && i + 1 < pieces.size() && !pieces[i + 1].empty() &&
      std::isdigit(static_cast<unsigned char>(pieces[i + 1].front())) != 0) {
    return true;
  }
  return false;
}

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (space) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::size_t TotalLetters(const std::vector<std::string>& words) {
  std::size_t total = 0;
  for (const auto& word : words) total += Utf16Length(word);
  return total;
}

bool FitsPanel(const std::vector<std::string>& words) {
  const auto layout = core::WordsClass::CalculateSizeandRow(words);
  std::size_t placed = 0;
  for (const auto count : layout.rowWordCount) placed += static_cast<std::size_t>(count);
  return placed == words.size();
}

// "Qui vivra verra.": a proverb of three short words is whole; the quote
// sources cut fortunes that short, as they are fragments there.
constexpr std::size_t kShortestQuote = 12;

// A daily puzzle needs five hidden words.
constexpr std::size_t kDailyWords = 5;

struct Candidate {
  QuoteSource source;
  std::vector<std::string> hideable;
  std::vector<int> ranks;  // per hideable word: 0 the best find, 3 the dullest
  std::size_t good = 0;    // words of rank 0
  std::size_t words = 0;   // words of the quote, hideable or not
};

// Pieces with a letter in them: a dash or a number is no word.
std::size_t WordsOf(const std::string& quote) {
  std::size_t words = 0;
  for (const auto& piece : SplitAtSpaces(quote)) {
    for (std::size_t pos = 0; pos < piece.size();) {
      if (u_isalpha(static_cast<UChar32>(core::DecodeUtf8(piece, pos)))) {
        ++words;
        break;
      }
    }
  }
  return words;
}

}  // namespace

LevelBuilder::LevelBuilder(std::string language, const Dictionary& dictionary, GridMaker gridMaker,
                           std::uint64_t seed)
    : language_(std::move(language)),
      dictionary_(dictionary),
      gridMaker_(std::move(gridMaker)),
      seed_(seed) {}

std::size_t LevelBuilder::WordTarget(std::int32_t level) {
  if (level <= 3) return 2;
  if (level <= 15) return 3;
  if (level <= 120) return 4;
  if (level <= 300) return 5;
  // From there one more word every 150 levels.
  return std::min<std::size_t>(kMaxWords, 6 + static_cast<std::size_t>(level - 301) / 150);
}

std::vector<std::string> LevelBuilder::HideableWords(const std::string& quote) const {
  const bool shortWords = language_ == "ja" || language_ == "ko" || language_ == "th";
  const std::size_t minLength = shortWords ? 2 : 3;
  const auto pieces = SplitAtSpaces(quote);
  std::vector<std::string> normal;
  normal.reserve(pieces.size());
  for (const auto& piece : pieces) normal.push_back(core::NormaliseWord(piece, language_));
  std::vector<std::string> hideable;
  for (std::size_t i = 0; i < normal.size(); ++i) {
    const auto& word = normal[i];
    const auto length = Utf16Length(word);
    if (length < minLength || length > 10 || !AllLetters(word) || !LettersBetweenPunctuation(pieces[i]) ||
        NameOrAbbreviation(pieces, i, language_)) {
      continue;
    }
    if (std::count(normal.begin(), normal.end(), word) != 1 || !dictionary_.contains(word)) continue;
    hideable.push_back(word);
  }
  return hideable;
}

Result<std::vector<QuoteSource>> LevelBuilder::ParseQuotes(std::string_view tsv) {
  std::vector<QuoteSource> quotes;
  std::size_t start = 0;
  std::size_t lineNumber = 0;
  while (start < tsv.size()) {
    auto end = tsv.find('\n', start);
    if (end == std::string_view::npos) end = tsv.size();
    const auto line = tsv.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
      return Error{"quotes line " + std::to_string(lineNumber) + ": expected quote<TAB>attribution"};
    }
    quotes.push_back({CollapseSpaces(line.substr(0, tab)), CollapseSpaces(line.substr(tab + 1))});
  }
  return quotes;
}

Result<Logo> LevelBuilder::MakeLevel(const QuoteSource& source, std::vector<std::string> words,
                                     std::int32_t level) const {
  std::size_t longest = 0;
  for (const auto& word : words) longest = std::max(longest, Utf16Length(word));
  const auto letters = TotalLetters(words);
  auto column = static_cast<std::int32_t>(std::max<std::size_t>(
      longest, std::min<std::size_t>(kMaxSide, static_cast<std::size_t>(std::ceil(std::sqrt(letters))) + 1)));
  auto row = std::clamp(static_cast<std::int32_t>((letters + column - 1) / column) + 2, 3, kMaxSide);
  // The generator leaves out a word it finds no room for; retry with other
  // seeds, then give the grid more room.
  for (int attempt = 0; attempt < 60; ++attempt) {
    if (attempt > 0 && attempt % 10 == 0) {
      if (row < kMaxSide) {
        ++row;
      } else if (column < kMaxSide) {
        ++column;
      }
    }
    const auto seed = seed_ * 0x100000001B3ULL + static_cast<std::uint64_t>(level) * 1000 + attempt;
    const auto cells = gridMaker_(words, row, column, seed);
    std::string grid;
    std::size_t filled = 0;
    for (const auto& cell : cells) {
      grid += cell;
      if (cell != "0") filled += Utf16Length(cell);
    }
    if (filled != letters || Utf16Length(grid) != static_cast<std::size_t>(row) * column) continue;
    Logo logo;
    logo.generated_set = std::move(grid);
    logo.words = std::move(words);
    logo.quote = source.quote;
    logo.row = row;
    logo.column = column;
    logo.subject = source.subject;
    logo.level = level;
    return logo;
  }
  return Error{"level " + std::to_string(level) + ": no grid holds all words of \"" + source.quote + "\""};
}

Result<Catalogue> LevelBuilder::Build(const std::vector<QuoteSource>& quotes, std::size_t levels,
                                      const std::function<void(std::size_t, std::size_t)>& progress) const {
  SplitMix64 rng(seed_);
  std::vector<Candidate> candidates;
  for (const auto& source : quotes) {
    const auto length = Utf16Length(source.quote);
    if (length < kShortestQuote || length > 200 || source.subject.empty() ||
        source.subject.find("XXXX") != std::string::npos) {
      continue;
    }
    auto hideable = HideableWords(source.quote);
    if (hideable.size() >= 2)
      candidates.push_back({source, std::move(hideable), {}, 0, WordsOf(source.quote)});
  }
  // Words that many quotes say ("the", "que", "ist") and three-letter words
  // make dull finds: a word is hidden before them when it is longer and rarer.
  std::map<std::string, std::size_t> quotesSaying;
  for (const auto& candidate : candidates) {
    for (const auto& word : candidate.hideable) ++quotesSaying[word];
  }
  const std::size_t common = std::max<std::size_t>(3, candidates.size() / 50);
  for (auto& candidate : candidates) {
    for (const auto& word : candidate.hideable) {
      const int rank = (Utf16Length(word) < 4 ? 2 : 0) + (quotesSaying[word] > common ? 1 : 0);
      candidate.ranks.push_back(rank);
      if (rank == 0) ++candidate.good;
    }
  }
  rng.Shuffle(candidates);
  const std::size_t wanted = levels == 0 ? candidates.size() : levels;
  // With quotes to spare each level takes one that fits its target, leaving
  // the rich ones for later. A corpus that all goes in is played from the
  // poorest quote to the richest, so the later levels (and the daily puzzles,
  // which need five words) get enough words; quotes of five words or more
  // stay shuffled among themselves, so one kind of text (long verse) does
  // not pile up at the end.
  const bool useAll = candidates.size() <= wanted;
  if (useAll) {
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return std::min(a.hideable.size(), kDailyWords) < std::min(b.hideable.size(), kDailyWords);
    });
    // The first level is the tutorial's: the shortest of the two-word quotes,
    // so a new player starts on a short saying with short words.
    const auto shortest =
        std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
          const auto key = [](const Candidate& c) {
            return std::pair{c.hideable.size() > 2, Utf16Length(c.source.quote)};
          };
          return key(a) < key(b);
        });
    if (shortest != candidates.end()) std::rotate(candidates.begin(), shortest, shortest + 1);
  }
  std::map<std::size_t, std::deque<Candidate>> byCount;
  for (auto& candidate : candidates) {
    byCount[useAll ? 0 : std::min(candidate.good, kMaxWords)].push_back(std::move(candidate));
  }
  Catalogue catalogue;
  catalogue.reserve(wanted);
  while (catalogue.size() < wanted && !byCount.empty()) {
    const auto level = static_cast<std::int32_t>(catalogue.size() + 1);
    const auto target = WordTarget(level);
    auto bucket = byCount.lower_bound(target);
    if (bucket == byCount.end()) bucket = std::prev(byCount.end());
    Candidate candidate = std::move(bucket->second.front());
    bucket->second.pop_front();
    if (bucket->second.empty()) byCount.erase(bucket);

    std::array<std::vector<std::size_t>, 4> byRank;
    for (std::size_t i = 0; i < candidate.hideable.size(); ++i) {
      byRank[static_cast<std::size_t>(candidate.ranks[i])].push_back(i);
    }
    std::vector<std::size_t> picks;
    for (auto& ranked : byRank) {
      rng.Shuffle(ranked);
      picks.insert(picks.end(), ranked.begin(), ranked.end());
    }
    picks.resize(std::min(target, picks.size()));
    // A quote with every word hidden gives the player nothing to go on: the
    // dullest pick stays in sight, unless the level needs a daily puzzle's five.
    if (picks.size() == candidate.words && picks.size() > 2 && picks.size() < kDailyWords) picks.pop_back();
    std::sort(picks.begin(), picks.end());
    std::vector<std::string> words;
    words.reserve(picks.size());
    for (const auto index : picks) words.push_back(candidate.hideable[index]);
    // Keep the grid within its largest size and every word on the panel.
    while (words.size() > 2 && (TotalLetters(words) > 70 || !FitsPanel(words))) words.pop_back();

    // A word set no grid of the largest size holds gives its level to the next quote.
    auto logo = MakeLevel(candidate.source, std::move(words), level);
    if (!logo) continue;
    catalogue.push_back(std::move(logo.value()));
    if (progress) progress(catalogue.size(), wanted);
  }
  return catalogue;
}

}  // namespace pelorine::levels
