/*
 * Walks a JSON text with a small recursive scanner whose one cursor, i_, doubles as the error
 * offset. Value picks a rule from the next character, and Container calls Value again for nested
 * items. A rule that fails returns false without rewinding, so i_ stays where scanning stopped.
 * PositionOf turns such an offset into a line and column.
 */
#include "engine/json_locate.h"

namespace pelorine::engine {
namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view text) : t_(text) {}

  std::size_t Run() {
    Space();
    if (!Value(0)) return i_;
    // Text left over after the value is an error at its first byte: for {} x that is offset 3.
    Space();
    return i_ == t_.size() ? t_.size() : i_;
  }

 private:
  void Space() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
  }
  bool Eat(char c) {
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view w) {
    if (t_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool String() {
    if (!Eat('"')) return false;
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (c == '"') {
        ++i_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return false;
      // The character after a backslash is skipped unread, so an escaped quote does not end the
      // string.
      if (c == '\\') {
        ++i_;
        if (i_ >= t_.size()) return false;
      }
      ++i_;
    }
    return false;
  }
  bool Number() {
    const std::size_t start = i_;
    Eat('-');
    while (i_ < t_.size() && ((t_[i_] >= '0' && t_[i_] <= '9') || t_[i_] == '.' || t_[i_] == 'e' ||
                              t_[i_] == 'E' || t_[i_] == '+' || t_[i_] == '-')) {
      ++i_;
    }
    return i_ > start;
  }
  bool Value(int depth) {
    // The depth limit bounds the recursion, and with it the stack, on deeply nested input.
    if (depth > 256 || i_ >= t_.size()) return false;
    switch (t_[i_]) {
      case '{':
        return Container('}', depth, true);
      case '[':
        return Container(']', depth, false);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }
  bool Container(char close, int depth, bool object) {
    ++i_;
    Space();
    if (Eat(close)) return true;
    for (;;) {
      Space();
      if (object) {
        if (!String()) return false;
        Space();
        if (!Eat(':')) return false;
        Space();
      }
      // After a comma a value must follow: [1,] stops at offset 3, on the closing bracket.
      if (!Value(depth + 1)) return false;
      Space();
      if (Eat(close)) return true;
      if (!Eat(',')) return false;
    }
  }

  std::string_view t_;
  std::size_t i_ = 0;
};

}  // namespace

std::size_t JsonErrorOffset(std::string_view text) { return Scanner(text).Run(); }

// Columns count bytes, not characters, and an offset beyond the text stops at its end.
TextPosition PositionOf(std::string_view text, std::size_t offset) {
  TextPosition p;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

}  // namespace pelorine::engine
