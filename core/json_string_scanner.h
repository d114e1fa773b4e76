// A forward-only reader for JSON that is mostly one flat array of strings
// (the dictionary): punctuation, strings unescaped to where the caller says
// (which may be behind the reader in the same buffer, so a file can be
// compacted in place), and any other value skipped with its syntax checked.
// No index of the document is built and nothing is allocated per word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelorine::core {

class JsonStringScanner {
 public:
  // Checks the whole text as UTF-8 first; strings are then copied byte for
  // byte without looking at their code points again.
  explicit JsonStringScanner(std::string_view json);

  // False after the first error; every call then fails without reading on.
  [[nodiscard]] bool ok() const { return what_ == nullptr; }
  [[nodiscard]] std::size_t ErrorOffset() const { return errorOffset_; }
  [[nodiscard]] const char* ErrorWhat() const { return what_ == nullptr ? "" : what_; }

  // Offset of the next byte that is not JSON whitespace.
  [[nodiscard]] std::size_t Offset() {
    while (pos_ < json_.size() && IsSpace(json_[pos_])) ++pos_;
    return pos_;
  }
  [[nodiscard]] bool AtEnd() { return Offset() == json_.size(); }
  // The next byte after whitespace, or '\0' at the end.
  [[nodiscard]] char Peek() { return Offset() < json_.size() ? json_[pos_] : '\0'; }
  // Skips whitespace and takes `c` if it comes next.
  bool Take(char c) {
    if (!ok() || Peek() != c) return false;
    ++pos_;
    return true;
  }

  // Reads the string at the cursor (Peek() == '"') and writes its unescaped
  // bytes from `out` on, setting `length`. `out` may point into the scanned
  // text as long as it is not past the string's first byte: unescaping never
  // writes more than it has read.
  bool ReadString(char* out, std::size_t& length);
  // The same into a string, for keys.
  bool ReadString(std::string& out);
  // Skips any one value, checking its syntax.
  bool SkipValue();

  // Records an error of the caller's at `offset`; `what` must outlive the scanner.
  bool Fail(std::size_t offset, const char* what);

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
  template <bool kWrite>
  bool ScanString(char* out, std::size_t& length);
  bool SkipNumber();
  bool SkipLiteral(std::string_view word);

  std::string_view json_;
  std::size_t pos_ = 0;
  const char* what_ = nullptr;
  std::size_t errorOffset_ = 0;
};

}  // namespace pelorine::core
