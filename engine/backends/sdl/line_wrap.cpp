#include "engine/backends/sdl/line_wrap.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <string>

namespace pelorine::engine::sdl {
namespace {

bool IsSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

// A cut inside a word must not separate a letter from its marks.
bool CanCutBefore(std::u32string_view text, std::size_t i) {
  if (i == 0 || i >= text.size()) return false;
  const auto c = static_cast<UChar32>(text[i]);
  const int8_t type = u_charType(c);
  return type != U_NON_SPACING_MARK && type != U_COMBINING_SPACING_MARK && type != U_ENCLOSING_MARK &&
         c != 0x200D && text[i - 1] != 0x200D;
}

std::size_t TrimEnd(std::u32string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && IsSpace(text[end - 1])) --end;
  return end;
}

}  // namespace

std::vector<std::size_t> LineBreakOpportunities(std::u32string_view paragraph, std::string_view language) {
  std::vector<std::size_t> out;
  if (paragraph.empty()) return out;
  std::u16string utf16;
  std::vector<std::size_t> toCodePoint;  // utf16 index → code point index
  utf16.reserve(paragraph.size());
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const auto c = static_cast<UChar32>(paragraph[i]);
    if (c > 0xFFFF) {
      utf16.push_back(static_cast<char16_t>(U16_LEAD(c)));
      utf16.push_back(static_cast<char16_t>(U16_TRAIL(c)));
      toCodePoint.push_back(i);
      toCodePoint.push_back(i);
    } else {
      utf16.push_back(static_cast<char16_t>(c));
      toCodePoint.push_back(i);
    }
  }
  toCodePoint.push_back(paragraph.size());
  UErrorCode err = U_ZERO_ERROR;
  const std::string locale(language);
  UBreakIterator* it =
      ubrk_open(UBRK_LINE, locale.c_str(), utf16.data(), static_cast<int32_t>(utf16.size()), &err);
  if (U_FAILURE(err) || it == nullptr) {
    out.push_back(paragraph.size());
    return out;
  }
  for (int32_t pos = ubrk_next(it); pos != UBRK_DONE; pos = ubrk_next(it)) {
    out.push_back(toCodePoint[static_cast<std::size_t>(pos)]);
  }
  ubrk_close(it);
  if (language == "ko") {
    // Korean sets words whole and breaks at spaces, like Latin text.
    std::erase_if(out, [&](std::size_t b) { return b < paragraph.size() && !IsSpace(paragraph[b - 1]); });
  }
  if (out.empty() || out.back() != paragraph.size()) out.push_back(paragraph.size());
  return out;
}

std::vector<LineRange> WrapLines(std::u32string_view paragraph, std::span<const std::size_t> breaks,
                                 float maxWidth, const MeasureFn& measure) {
  if (maxWidth <= 0 || paragraph.empty()) return {LineRange{0, paragraph.size()}};
  std::vector<LineRange> lines;
  std::size_t lineBegin = 0;
  std::size_t lineEnd = 0;  // end of the last piece placed on the open line
  float lineWidth = 0;      // of [lineBegin, lineEnd), trailing spaces included
  // Pieces are measured one by one and added up: shaping never crosses a
  // break opportunity, and re-measuring whole lines would cost n² shapings.
  auto close = [&](std::size_t end) {
    lines.push_back({lineBegin, end});
    lineBegin = lineEnd = end;
    lineWidth = 0;
  };
  for (const std::size_t b : breaks) {
    if (b <= lineEnd) continue;
    const std::size_t inkEnd = TrimEnd(paragraph, lineEnd, b);
    float ink = measure(lineEnd, inkEnd);
    if (lineEnd > lineBegin && lineWidth + ink > maxWidth) {
      close(lineEnd);
    }
    if (lineWidth + ink <= maxWidth) {
      lineWidth += ink + (inkEnd < b ? measure(inkEnd, b) : 0);
      lineEnd = b;
      continue;
    }
    // The piece alone is wider than a line: cut it between characters.
    while (true) {
      auto fits = [&](std::size_t end) {
        return measure(lineBegin, TrimEnd(paragraph, lineBegin, end)) <= maxWidth;
      };
      std::size_t cut = lineBegin;
      for (std::size_t i = lineBegin + 1; i < b; ++i) {
        if (!CanCutBefore(paragraph, i)) continue;
        if (!fits(i)) break;
        cut = i;
      }
      if (cut == lineBegin) {  // not one character fits: overflow by one
        cut = lineBegin + 1;
        while (cut < b && !CanCutBefore(paragraph, cut)) ++cut;
      }
      if (cut >= b) {
        lineEnd = b;
        lineWidth = measure(lineBegin, b);
        break;
      }
      close(cut);
      if (fits(b)) {
        lineEnd = b;
        lineWidth = measure(lineBegin, b);
        break;
      }
    }
  }
  if (lineEnd > lineBegin) lines.push_back({lineBegin, lineEnd});
  return lines;
}

}  // namespace pelorine::engine::sdl
