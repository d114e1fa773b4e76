/*
 * Turns UTF-8 bytes into code points and back, and answers questions about whole texts on top of
 * that. One strict check of a single sequence decides what is well formed, and both the decoder
 * and the validator rely on it, so they agree on each malformed byte. The validator stops at the
 * first bad sequence, while the walks that count units or look for a letter go through the decoder
 * and carry on past it.
 */
#include "base/utf8.h"

#include <cstdint>
#include <cstring>

namespace pelorine::base {

std::size_t ValidSequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t extra = 0;
  unsigned lo = 0x80;  // allowed range of the second byte
  unsigned hi = 0xBF;
  // C0 and C1 could only start overlong forms, so they fall through to the refusal below, as do
  // stray continuation bytes and F5 to FF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    if (lead == 0xE0) lo = 0xA0;  // overlong
    if (lead == 0xED) hi = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    if (lead == 0xF0) lo = 0x90;  // overlong
    if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Has to come before byte(1) is read, which would lie past the end of a truncated text.
  if (text.size() <= extra) return 0;
  if (byte(1) < lo || byte(1) > hi) return 0;
  for (std::size_t i = 2; i <= extra; ++i) {
    if ((byte(i) & 0xC0U) != 0x80U) return 0;
  }
  return extra + 1;
}

// Callers keep pos below text.size(): at the end the empty rest counts as malformed too, and pos
// would step past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const std::size_t length = ValidSequenceLength(text.substr(pos));
  if (length == 0) {
    ++pos;
    return kReplacementChar;
  }
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (length == 1) {
    ++pos;
    return lead;
  }
  // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82
  // AC gives 2, then 0x82, then 0x20AC.
  char32_t cp = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    cp = (cp << 6U) | (static_cast<unsigned char>(text[pos + i]) & 0x3FU);
  }
  pos += length;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0U | (cp >> 6U)));
    out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0U | (cp >> 12U)));
    out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
  } else {
    out.push_back(static_cast<char>(0xF0U | (cp >> 18U)));
    out.push_back(static_cast<char>(0x80U | ((cp >> 12U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
  }
}

bool IsValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Most game text is ASCII: skip it eight bytes at a time.
    while (text.size() - pos >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + pos, 8);
      // Tests the top bit of all eight bytes at once, so byte order does not matter. On a hit pos
      // stays put and the strict check below takes over for one sequence.
      if ((word & 0x8080808080808080ULL) != 0) break;
      pos += 8;
    }
    // The fast loop can land exactly on the end, where ValidSequenceLength would return 0 and a
    // valid text would be refused.
    if (pos == text.size()) break;
    const std::size_t length = ValidSequenceLength(text.substr(pos));
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    units += DecodeUtf8(text, pos) >= 0x10000 ? 2 : 1;
  }
  return units;
}

bool StartsRightToLeft(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = DecodeUtf8(text, pos);
    // Tested before the left-to-right rule below, which would otherwise claim these ranges, as
    // they also lie above 0x00C0.
    if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) {
      return true;
    }
    const bool asciiLetter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    // Past Latin-1's symbols every other code point here is taken as a left-to-right letter.
    if (asciiLetter || (cp >= 0x00C0 && cp != kReplacementChar)) return false;
  }
  return false;
}

}  // namespace pelorine::base
