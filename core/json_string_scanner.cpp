/*
 * Reads JSON text in place with one cursor, pos_, either decoding a string or stepping over a
 * whole value while checking its syntax. The text is validated as UTF-8 once, up front, and the
 * string loop relies on that when it passes high bytes through. Both string readers and the value
 * skipper share one scanning loop, compiled with or without output. The first error is kept, and
 * string reads and value skips then return false at once, so a caller can chain calls and look at
 * the error at the end.
 */
#include "core/json_string_scanner.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/utf8.h"

namespace pelorine::core {

namespace {

// As deep as simdjson's default; deeper nesting is refused, not recursed into.
constexpr std::size_t kMaxDepth = 1024;

// A bit set in the byte of each of the eight that ends the plain run of a
// string (a quote, a backslash or a control character); the lowest set bit
// is exact. Bytes above 0x7F are plain here, the text having been checked as
// UTF-8 already.
std::uint64_t StringStops(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  // A byte equal to zero borrows in the subtraction and sets its high bit. The borrow can also
  // flag the byte above it, which is why only the lowest flag counts.
  const auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  // XOR turns each matching byte into zero for the test. The last term flags bytes below 0x20, and
  // its ~x drops those of 0x80 and up.
  return zeroBytes(x ^ (kOnes * '"')) | zeroBytes(x ^ (kOnes * '\\')) | ((x - kOnes * 0x20U) & ~x & kHigh);
}

// Copies n < 8 bytes with loads done before stores, so `to` may lie just
// behind `from` in the same buffer.
void CopyShort(char* to, const char* from, std::size_t n) {
  // Two loads that may overlap cover every length from 4 to 7: for n = 6 they take bytes 0-3 and
  // 2-5.
  if (n >= 4) {
    std::uint32_t head = 0;
    std::uint32_t tail = 0;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n >= 2) {
    std::uint16_t head = 0;
    std::uint16_t tail = 0;
    std::memcpy(&head, from, 2);
    std::memcpy(&tail, from + n - 2, 2);
    std::memcpy(to, &head, 2);
    std::memcpy(to + n - 2, &tail, 2);
  } else if (n == 1) {
    *to = *from;
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits at `p`, or -1.
long ReadHex4(const char* p) {
  // The caller must make sure four bytes are readable, as there is no bounds check here.
  long value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexValue(p[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// Gives the offset of the first bad sequence, or the text's size if there is none.
std::size_t FirstInvalidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80U) {
      ++i;
      continue;
    }
    const std::size_t n = base::ValidSequenceLength(text.substr(i));
    if (n == 0) return i;
    i += n;
  }
  return text.size();
}

}  // namespace

JsonStringScanner::JsonStringScanner(std::string_view json) : json_(json) {
  // The fast validator only answers yes or no, so the slower walk for the offset runs just on
  // failure.
  if (!simdjson::validate_utf8(json.data(), json.size())) Fail(FirstInvalidUtf8(json), "invalid UTF-8");
}

bool JsonStringScanner::Fail(std::size_t offset, const char* what) {
  // Later failures are usually consequences of the first, so they don't overwrite it.
  if (what_ == nullptr) {
    what_ = what;
    errorOffset_ = offset;
  }
  return false;
}

bool JsonStringScanner::ReadString(char* out, std::size_t& length) { return ScanString<true>(out, length); }

// Scans twice: the first pass checks the string and finds its raw extent, the second rewinds and
// writes. A string that fails the check leaves `out` untouched. For "a\n" the raw form is 5 bytes
// with its quotes, so `out` grows to 5 and is then cut to 2.
bool JsonStringScanner::ReadString(std::string& out) {
  const std::size_t start = Offset();
  std::size_t raw = 0;
  if (!ScanString<false>(nullptr, raw)) return false;
  out.resize(pos_ - start);  // the raw form is never shorter than the unescaped one
  pos_ = start;
  std::size_t length = 0;
  ScanString<true>(out.data(), length);
  out.resize(length);
  return true;
}

// With kWrite false nothing is stored and `out` may be null, but `length` still gets the decoded
// size. On failure neither pos_ nor `length` is updated.
template <bool kWrite>
bool JsonStringScanner::ScanString(char* out, std::size_t& length) {
  if (!ok()) return false;
  if (Peek() != '"') return Fail(pos_, "expected a string");
  const char* const begin = json_.data();
  const char* const end = begin + json_.size();
  const char* p = begin + pos_ + 1;
  std::size_t n = 0;  // bytes written
  const auto put = [&](char c) {
    if constexpr (kWrite) out[n] = c;
    ++n;
  };
  while (true) {
    // Eight plain bytes at a time; the load happens before the store, so an
    // `out` behind the reader in the same buffer is safe.
    while (end - p >= 8) {
      std::uint64_t chunk = 0;
      std::memcpy(&chunk, p, 8);
      const std::uint64_t stops = StringStops(chunk);
      if (stops != 0) {
        // The lowest flag belongs to the first byte in memory on a little-endian machine. A quote
        // in the third byte sets bit 23, and 23 >> 3 gives 2 plain bytes before it.
        const auto plain = static_cast<std::size_t>(__builtin_ctzll(stops) >> 3U);
        if constexpr (kWrite) CopyShort(out + n, p, plain);
        n += plain;
        p += plain;
        break;
      }
      if constexpr (kWrite) std::memcpy(out + n, &chunk, 8);
      n += 8;
      p += 8;
    }
    if (p == end) return Fail(json_.size(), "unterminated string");
    const char c = *p;
    if (c == '"') break;
    if (static_cast<unsigned char>(c) < 0x20U) {
      return Fail(static_cast<std::size_t>(p - begin), "control character in a string");
    }
    // Plain bytes get here only when fewer than eight are left, since the block loop otherwise
    // stops right on a special byte.
    if (c != '\\') {
      put(c);
      ++p;
      continue;
    }
    const auto at = static_cast<std::size_t>(p - begin);
    if (end - p < 2) return Fail(json_.size(), "unterminated string");
    switch (p[1]) {
      case '"':
        put('"');
        break;
      case '\\':
        put('\\');
        break;
      case '/':
        put('/');
        break;
      case 'b':
        put('\b');
        break;
      case 'f':
        put('\f');
        break;
      case 'n':
        put('\n');
        break;
      case 'r':
        put('\r');
        break;
      case 't':
        put('\t');
        break;
      case 'u': {
        // Six bytes are the backslash, the u and four digits; this check keeps ReadHex4 inside the
        // text.
        if (end - p < 6) return Fail(at, "truncated \\u escape");
        long cp = ReadHex4(p + 2);
        if (cp < 0) return Fail(at, "invalid \\u escape");
        if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail(at, "unpaired surrogate in a \\u escape");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          // The length test comes first so that the second escape is read only if all twelve bytes
          // exist.
          const long low = end - p >= 12 && p[6] == '\\' && p[7] == 'u' ? ReadHex4(p + 8) : -1;
          if (low < 0xDC00 || low > 0xDFFF) return Fail(at, "unpaired surrogate in a \\u escape");
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10U) + (low - 0xDC00);
          p += 6;
        }
        const auto u = static_cast<std::uint32_t>(cp);
        // The code point is written as one to four UTF-8 bytes; 0xE9 becomes C3 A9.
        if (u < 0x80U) {
          put(static_cast<char>(u));
        } else if (u < 0x800U) {
          put(static_cast<char>(0xC0U | (u >> 6U)));
          put(static_cast<char>(0x80U | (u & 0x3FU)));
        } else if (u < 0x10000U) {
          put(static_cast<char>(0xE0U | (u >> 12U)));
          put(static_cast<char>(0x80U | ((u >> 6U) & 0x3FU)));
          put(static_cast<char>(0x80U | (u & 0x3FU)));
        } else {
          put(static_cast<char>(0xF0U | (u >> 18U)));
          put(static_cast<char>(0x80U | ((u >> 12U) & 0x3FU)));
          put(static_cast<char>(0x80U | ((u >> 6U) & 0x3FU)));
          put(static_cast<char>(0x80U | (u & 0x3FU)));
        }
        // Skips the four digits; the shared step after the switch skips the backslash and the
        // letter.
        p += 4;
        break;
      }
      default:
        return Fail(at, "invalid escape");
    }
    p += 2;
  }
  pos_ = static_cast<std::size_t>(p - begin) + 1;
  length = n;
  return true;
}

bool JsonStringScanner::SkipLiteral(std::string_view word) {
  if (json_.substr(pos_, word.size()) != word) return Fail(pos_, "invalid value");
  pos_ += word.size();
  return true;
}

// Expects pos_ on a minus sign or digit, so the first read needs no bounds check. After a leading
// zero no more integer digits are taken: "01" stops before the 1, which is left for the next read.
bool JsonStringScanner::SkipNumber() {
  const auto digits = [this] {
    const std::size_t from = pos_;
    while (pos_ < json_.size() && json_[pos_] >= '0' && json_[pos_] <= '9') ++pos_;
    return pos_ - from;
  };
  const std::size_t start = pos_;
  if (json_[pos_] == '-') ++pos_;
  if (pos_ < json_.size() && json_[pos_] == '0') {
    ++pos_;
  } else if (digits() == 0) {
    return Fail(start, "invalid number");
  }
  if (pos_ < json_.size() && json_[pos_] == '.') {
    ++pos_;
    if (digits() == 0) return Fail(start, "invalid number");
  }
  if (pos_ < json_.size() && (json_[pos_] == 'e' || json_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < json_.size() && (json_[pos_] == '+' || json_[pos_] == '-')) ++pos_;
    if (digits() == 0) return Fail(start, "invalid number");
  }
  return true;
}

// Walks nested containers with an explicit stack, so depth costs no call stack. Each round reads
// one value, then closes whatever ends after it. In {"a":[1]} the 1 is followed by ] and }, which
// empty the stack and finish the walk.
bool JsonStringScanner::SkipValue() {
  // The open containers, innermost last: true for an object.
  std::vector<bool> open;
  std::size_t ignored = 0;
  while (ok()) {
    // One value.
    const char c = Peek();
    if (c == '{' || c == '[') {
      if (open.size() == kMaxDepth) return Fail(pos_, "nested too deeply");
      ++pos_;
      open.push_back(c == '{');
      const char close = c == '{' ? '}' : ']';
      // An empty container is already a complete value and goes on to the closing step. Otherwise
      // the loop restarts for its first element, after the key if it is an object.
      if (Take(close)) {
        open.pop_back();
      } else {
        if (open.back()) {
          if (!ScanString<false>(nullptr, ignored)) return false;
          if (!Take(':')) return Fail(Offset(), "expected ':' after a key");
        }
        continue;
      }
    } else if (c == '"') {
      if (!ScanString<false>(nullptr, ignored)) return false;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      if (!SkipNumber()) return false;
    } else if (c == 't') {
      if (!SkipLiteral("true")) return false;
    } else if (c == 'f') {
      if (!SkipLiteral("false")) return false;
    } else if (c == 'n') {
      if (!SkipLiteral("null")) return false;
    } else {
      return Fail(pos_, pos_ == json_.size() ? "unexpected end of the document" : "invalid value");
    }
    // What follows it: the next member, or the end of one or more containers.
    while (!open.empty()) {
      if (Take(',')) {
        if (open.back()) {
          if (!ScanString<false>(nullptr, ignored)) return false;
          if (!Take(':')) return Fail(Offset(), "expected ':' after a key");
        }
        // Another value must follow the comma, so [1,] fails on the bracket in the next round.
        break;
      }
      if (!Take(open.back() ? '}' : ']')) {
        return Fail(Offset(),
                    open.back() ? "expected ',' or '}' in an object" : "expected ',' or ']' in an array");
      }
      open.pop_back();
    }
    if (open.empty()) return true;
  }
  return false;
}

}  // namespace pelorine::core
