// Canonical text form: strings quoted with `"` and `\` escaped, everything
// outside printable ASCII as \uXXXX UTF-16 code units, a missing string as null.
#include "save/record_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <vector>

#include "base/printable.h"
#include "save/utf8.h"

namespace pelorine::save {
namespace {

using Database_v1::Database;
using Database_v1::NullableString;

// Writes one field so that the parser's Str can tell null, written bare, from an empty string,
// written as two quotes.
void Quote(const NullableString& s, std::string& out) {
  if (!s) {
    out += "null";
    return;
  }
  out += '"';
  std::size_t pos = 0;
  while (pos < s->size()) {
    const auto c = static_cast<unsigned char>((*s)[pos]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++pos;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++pos;
    } else {
      // DecodeUtf8 has to advance pos here, as nothing else in this branch does.
      const char32_t cp = DecodeUtf8(*s, pos);
      if (cp >= 0x10000) {
        // Splits a code point above U+FFFF into a surrogate pair. For U+1F600, v is 0xF600; its
        // upper bits 0x3D give d83d and its low ten bits 0x200 give de00.
        const char32_t v = cp - 0x10000;
        out += fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF));
      } else {
        out += fmt::format("\\u{:04x}", static_cast<uint32_t>(cp));
      }
    }
  }
  out += '"';
}

// One line's tokens: bare words and numbers as text, strings decoded.
struct Token {
  // Keeps a quoted "null" or "5" apart from the bare word null and the bare number 5, which have
  // the same text.
  enum Kind { kWord, kString, kNull } kind;
  std::string text;
};

// Run drives the parse: Line splits one line into tokens_, then Word, Int and Str consume them in
// order through next_, and End insists that none is left. Each helper returns false on failure,
// which stops the && chains, and Bad has by then stored the reason. The position is not reset, so
// one parser serves one Run.
class LineParser {
 public:
  explicit LineParser(std::string_view text) : text_(text) {}

  Result<Database> Run() {
    Database db;
    // The order of tables and of fields in these calls is the text format. It must match
    // FormatRecordText, so change both together.
    if (!Table(db.userTable, "userTable", "user", [this](Database_v1::User& u) {
          return Int(u.id) && Int(u.coin) && Int(u.level) && Int(u.free_search) && Int(u.free_shuffle) &&
                 Int(u.free_hint) && Int(u.bucket) && Int(u.piggybank) && Str(u.language);
        })) {
      return Failure();
    }
    if (!Table(db.saveLevelTable, "saveLevelTable", "saveLevel", [this](Database_v1::SaveLevel& s) {
          return Str(s.matrix) && Str(s.remain_words) && Int(s.level) && Str(s.language);
        })) {
      return Failure();
    }
    if (!Table(db.dailyPuzzleTable, "dailyPuzzleTable", "daily", [this](Database_v1::DailyPuzzle& d) {
          return Int(d.day) && Int(d.month) && Str(d.language);
        })) {
      return Failure();
    }
    if (!Table(db.hintTable, "hintTable", "hint", [this](Database_v1::Hint& h) {
          return Int(h.level) && Str(h.language) && Int(h.word_order) && Int(h.letter_order);
        })) {
      return Failure();
    }
    // && runs strictly left to right, so each Line loads the tokens that the calls after it
    // consume, up to its End.
    const bool ok =
        Line(false) && Word("lastPlayedDate") && Str(db.lastPlayedDate) && End() &&  //
        Line(false) && Word("userLanguage") && Str(db.userLanguage) && End() &&      //
        Line(false) && Word("sound") && Int(db.sound) && Word("music") && Int(db.music) &&
        Word("notification") && Int(db.notification) && Word("rateus") && Int(db.rateus) && Word("premium") &&
        Int(db.premium) && Word("hammer") && Int(db.hammer) && End() &&  //
        Line(false) && Word("lastRewardedWatchedDate") && Str(db.lastRewardedWatchedDate) && End() &&
        Line(false) && Word("watchedRewardedCount") && Int(db.watchedRewardedCount) &&
        Word("savedLevelSetting") && Int(db.savedLevelSetting) && Word("gameStartDate") &&
        Int(db.gameStartDate) && Word("analyticsConsent") && Int(db.analyticsConsent) && End() &&  //
        Line(false) && Word("features") && Int(db.feature1) && Int(db.feature2) && Int(db.feature3) &&
        Int(db.feature4) && Int(db.feature5) && End() &&  //
        Line(false) && Word("strFeature1") && Str(db.strFeature1) && End() && Line(false) &&
        Word("strFeature2") && Str(db.strFeature2) && End() && Line(false) && Word("strFeature3") &&
        Str(db.strFeature3) && End() && Line(false) && Word("strFeature4") && Str(db.strFeature4) && End() &&
        Line(false) && Word("strFeature5") && Str(db.strFeature5) && End();
    if (!ok) return Failure();
    // Without a final newline pos_ is one past the size, which also passes. Anything after the
    // last line is refused, even an empty line.
    if (pos_ < text_.size()) {
      ++lineNo_;
      return Fail(fmt::format("line {}: unexpected text after the record", lineNo_));
    }
    return db;
  }

 private:
  [[nodiscard]] Error Failure() const { return Fail(error_); }

  // Keeps the first message, so a later call cannot hide the original cause. Returns false so that
  // callers can return its result directly.
  bool Bad(std::string message) {
    if (error_.empty()) error_ = fmt::format("line {}: {}", lineNo_, message);
    return false;
  }

  // Reads a "name count" line and then exactly count item lines, with fill consuming the fields of
  // one row. A count of 0 leaves rows empty.
  template <typename T, typename Fill>
  bool Table(std::vector<T>& rows, std::string_view name, std::string_view item, Fill fill) {
    int32_t count = 0;
    if (!Line(false) || !Word(name) || !Int(count) || !End()) return false;
    if (count < 0) return Bad("negative count");
    for (int32_t i = 0; i < count; ++i) {
      if (!Line(true)) return false;
      if (!Word(item)) return false;
      // Rows are added one per line actually read instead of being reserved from count, so a huge
      // count over a short text ends with an error and not a huge allocation.
      rows.emplace_back();
      if (!fill(rows.back()) || !End()) return false;
    }
    return true;
  }

  // Splits the next line into tokens; item lines carry two spaces of indent.
  bool Line(bool item) {
    ++lineNo_;
    tokens_.clear();
    next_ = 0;
    if (pos_ >= text_.size()) return Bad("the text ends early");
    auto end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // Text edited on Windows ends its lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (item) {
      // The third character is tested too, so an indent of three spaces is refused. A line shorter
      // than two characters already fails the first test, which keeps substr(2, 1) within range.
      if (line.substr(0, 2) != "  " || line.substr(2, 1) == " ")
        return Bad("an item line starts with two spaces");
      line.remove_prefix(2);
    }
    std::size_t i = 0;
    while (i < line.size()) {
      if (!tokens_.empty()) {
        // Only a quoted string can be followed by something other than a space, since a bare word
        // runs up to the next one. This refuses text glued to a closing quote.
        if (line[i] != ' ') return Bad("tokens are separated by one space");
        ++i;
      }
      // Catches a doubled space, a trailing space and, on lines that are not items, a leading one.
      if (i >= line.size() || line[i] == ' ') return Bad("tokens are separated by one space");
      if (line[i] == '"') {
        Token t{Token::kString, {}};
        if (!QuotedString(line, i, t.text)) return false;
        tokens_.push_back(std::move(t));
        continue;
      }
      const auto stop = std::min(line.find(' ', i), line.size());
      std::string_view word = line.substr(i, stop - i);
      tokens_.push_back(Token{word == "null" ? Token::kNull : Token::kWord, std::string(word)});
      i = stop;
    }
    return true;
  }

  // The end pointer is compared as well because from_chars stops quietly at the first character
  // that is not a hex digit: 015 followed by a quote parses, but only three characters long.
  bool Hex4(std::string_view line, std::size_t at, uint32_t& unit) {
    if (at + 4 > line.size()) return Bad("\\u needs four hex digits");
    const auto* first = line.data() + at;
    const auto [ptr, ec] = std::from_chars(first, first + 4, unit, 16);
    if (ec != std::errc() || ptr != first + 4) return Bad("\\u needs four hex digits");
    return true;
  }

  // On entry i is at the opening quote; on success it is just past the closing one. The decoded
  // text is appended to out.
  bool QuotedString(std::string_view line, std::size_t& i, std::string& out) {
    ++i;  // opening quote
    std::size_t rawStart = out.size();
    for (;;) {
      if (i >= line.size()) return Bad("unterminated string");
      const auto c = static_cast<unsigned char>(line[i]);
      if (c == '"') {
        ++i;
        break;
      }
      if (c == '\\') {
        if (i + 1 >= line.size()) return Bad("unterminated string");
        const char e = line[i + 1];
        if (e == '"' || e == '\\') {
          out += e;
          i += 2;
          continue;
        }
        if (e != 'u')
          return Bad(fmt::format("unknown escape \\{}", base::Printable(std::string_view(&e, 1))));
        uint32_t unit = 0;
        if (!Hex4(line, i + 2, unit)) return false;
        // Skips the backslash, the u and four digits.
        i += 6;
        char32_t cp = unit;
        // A low surrogate is valid only as the second half of a pair, which the next block
        // consumes, so one met here stands alone.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return Bad("invalid UTF-16: lone low surrogate");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          uint32_t low = 0;
          if (line.substr(i, 2) != "\\u" || !Hex4(line, i + 2, low) || low < 0xDC00 || low > 0xDFFF) {
            // Hex4 may have stored its own message, and Bad would keep that one. Clearing it lets
            // the surrogate message win; no earlier error can be lost, since parsing stops at the
            // first.
            error_.clear();
            return Bad("invalid UTF-16: lone high surrogate");
          }
          i += 6;
          // Reverses the split in Quote: d83d and de00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, cp);
        continue;
      }
      if (c < 0x20 || c == 0x7F) return Bad("control character in a string");
      out += static_cast<char>(c);
      ++i;
    }
    if (!IsValidUtf8(std::string_view(out).substr(rawStart))) return Bad("string is not valid UTF-8");
    return true;
  }

  // The pointer is good until the next Line call, which clears tokens_.
  const Token* Next() {
    if (next_ >= tokens_.size()) {
      Bad("the line ends early");
      return nullptr;
    }
    return &tokens_[next_++];
  }
  bool Word(std::string_view expected) {
    const Token* t = Next();
    if (t == nullptr) return false;
    if (t->kind != Token::kWord || t->text != expected) return Bad(fmt::format("expected {}", expected));
    return true;
  }
  // The type of the field sets the range: 2147483648 is refused for an int32_t but fits
  // gameStartDate. The whole token must be used, so 0x10 fails at the x, and a quoted number fails
  // by its kind.
  template <typename T>
  bool Int(T& out) {
    const Token* t = Next();
    if (t == nullptr) return false;
    const char* first = t->text.data();
    const char* last = first + t->text.size();
    const auto [ptr, ec] = std::from_chars(first, last, out);
    if (t->kind != Token::kWord || t->text.empty() || ec != std::errc() || ptr != last) {
      return Bad(fmt::format("\"{}\" is not a number in range", base::Printable(t->text)));
    }
    return true;
  }
  bool Str(NullableString& out) {
    const Token* t = Next();
    if (t == nullptr) return false;
    if (t->kind == Token::kNull) {
      out.reset();
      return true;
    }
    if (t->kind != Token::kString) return Bad("expected a quoted string or null");
    out = t->text;
    return true;
  }
  bool End() {
    if (next_ != tokens_.size()) return Bad("unexpected text at the end of the line");
    return true;
  }

  // Only a view, so the caller's text must outlive the parser.
  std::string_view text_;
  // Start of the next unread line.
  std::size_t pos_ = 0;
  int lineNo_ = 0;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
  // Empty as long as nothing has failed.
  std::string error_;
};

}  // namespace

// Writes the lines in the order LineParser::Run reads them, with single spaces between tokens and
// two before each item, because the parser refuses other spacing.
std::string FormatRecordText(const Database& db) {
  std::string out;
  out += fmt::format("userTable {}\n", db.userTable.size());
  for (const auto& u : db.userTable) {
    out += fmt::format("  user {} {} {} {} {} {} {} {} ", u.id, u.coin, u.level, u.free_search,
                       u.free_shuffle, u.free_hint, u.bucket, u.piggybank);
    Quote(u.language, out);
    out += '\n';
  }
  out += fmt::format("saveLevelTable {}\n", db.saveLevelTable.size());
  for (const auto& s : db.saveLevelTable) {
    out += "  saveLevel ";
    Quote(s.matrix, out);
    out += ' ';
    Quote(s.remain_words, out);
    out += fmt::format(" {} ", s.level);
    Quote(s.language, out);
    out += '\n';
  }
  out += fmt::format("dailyPuzzleTable {}\n", db.dailyPuzzleTable.size());
  for (const auto& d : db.dailyPuzzleTable) {
    out += fmt::format("  daily {} {} ", d.day, d.month);
    Quote(d.language, out);
    out += '\n';
  }
  out += fmt::format("hintTable {}\n", db.hintTable.size());
  for (const auto& h : db.hintTable) {
    out += fmt::format("  hint {} ", h.level);
    Quote(h.language, out);
    out += fmt::format(" {} {}\n", h.word_order, h.letter_order);
  }
  out += "lastPlayedDate ";
  Quote(db.lastPlayedDate, out);
  out += "\nuserLanguage ";
  Quote(db.userLanguage, out);
  out += fmt::format("\nsound {} music {} notification {} rateus {} premium {} hammer {}\n", db.sound,
                     db.music, db.notification, db.rateus, db.premium, db.hammer);
  out += "lastRewardedWatchedDate ";
  Quote(db.lastRewardedWatchedDate, out);
  out += fmt::format("\nwatchedRewardedCount {} savedLevelSetting {} gameStartDate {} analyticsConsent {}\n",
                     db.watchedRewardedCount, db.savedLevelSetting, db.gameStartDate, db.analyticsConsent);
  out += fmt::format("features {} {} {} {} {}\n", db.feature1, db.feature2, db.feature3, db.feature4,
                     db.feature5);
  const NullableString* strs[] = {&db.strFeature1, &db.strFeature2, &db.strFeature3, &db.strFeature4,
                                  &db.strFeature5};
  for (int i = 0; i < 5; ++i) {
    out += fmt::format("strFeature{} ", i + 1);
    Quote(*strs[i], out);
    out += '\n';
  }
  return out;
}

Result<Database> ParseRecordText(std::string_view text) { return LineParser(text).Run(); }

}  // namespace pelorine::save
