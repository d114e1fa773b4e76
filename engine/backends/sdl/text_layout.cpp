/*
 * Turns marked-up text into positioned runs without drawing anything. Markup is stripped first,
 * leaving plain text with a colour for each code point; bidi levels, scripts and faces are then
 * worked out per paragraph and decide where runs split. Lines are broken on text in logical order,
 * and only a finished line is put in display order, because reordering depends on where the line
 * ends. Alignment comes last, since the block's width is known only once the lines of all
 * paragraphs have been measured.
 */
#include "engine/backends/sdl/text_layout.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/backends/sdl/bidi.h"
#include "engine/backends/sdl/line_wrap.h"
#include "engine/backends/sdl/markup.h"
#include "engine/backends/sdl/scripts.h"

namespace pelorine::engine::sdl {
namespace {

// Per code point of one paragraph: what decides where runs split.
struct ParagraphInfo {
  // The members below run parallel to this text, so their indexes count from the paragraph's
  // start, not the block's.
  std::u32string_view text;
  BidiParagraph bidi;
  std::vector<UScriptCode> scripts;
  std::vector<int> faces;
  std::vector<Color> colors;
};

// Splits [begin, end) where level, face, script (or colour) change;
// `levels` is indexed from `begin`.
template <class Fn>
void ForEachRun(const ParagraphInfo& p, const std::vector<std::uint8_t>& levels, std::size_t begin,
                std::size_t end, bool byColor, Fn&& fn) {
  std::size_t start = begin;
  for (std::size_t i = begin + 1; i <= end; ++i) {
    // The i == end test must stay first: it closes the last run and keeps the other tests from
    // reading past the range. An empty range never enters the loop, so fn is not called for it.
    const bool split = i == end || levels[i - 1 - begin] != levels[i - begin] ||
                       p.faces[i - 1] != p.faces[i] || p.scripts[i - 1] != p.scripts[i] ||
                       (byColor && !(p.colors[i - 1] == p.colors[i]));
    if (split) {
      fn(start, i);
      start = i;
    }
  }
}

}  // namespace

HAlign EffectiveAlign(HAlign align, bool rtlParagraph) {
  if (!rtlParagraph || align == HAlign::Center) return align;
  return align == HAlign::Left ? HAlign::Right : HAlign::Left;
}

TextLayout LayoutText(std::u32string_view markup, const TextStyle& style, FontMetrics& fonts) {
  TextLayout out;
  const MarkedText marked = ParseColorMarkup(markup, style.color);
  std::vector<Color> colors(marked.plain.size());
  for (const ColorSpan& s : marked.spans)
    std::fill(colors.begin() + s.begin, colors.begin() + s.end, s.color);

  out.lineHeight = fonts.LineHeight(style.language, style.bold, style.fontSize);
  out.lineAdvance = out.lineHeight * style.lineSpacing;
  std::vector<bool> lineRtl;
  const std::u32string_view plain = marked.plain;
  std::size_t paraStart = 0;
  bool first = true;
  // The comparison is <= so that empty text and a trailing newline still give a paragraph. "a\n"
  // has size 2: the second pass starts at 2, finds no newline and handles an empty paragraph, and
  // then 3 ends the loop.
  while (paraStart <= plain.size()) {
    std::size_t paraEnd = plain.find(U'\n', paraStart);
    if (paraEnd == std::u32string_view::npos) paraEnd = plain.size();
    ParagraphInfo p;
    p.text = plain.substr(paraStart, paraEnd - paraStart);
    p.bidi = AnalyzeBidi(p.text, base::IsRightToLeftLanguage(style.language));
    if (first) out.rtl = p.bidi.rtl;
    first = false;
    p.scripts = ResolveScripts(p.text);
    p.faces.resize(p.text.size());
    for (std::size_t i = 0; i < p.text.size(); ++i) {
      p.faces[i] = fonts.FaceFor(p.text[i], p.scripts[i], style.language, style.bold);
    }
    p.colors.assign(colors.begin() + static_cast<std::ptrdiff_t>(paraStart),
                    colors.begin() + static_cast<std::ptrdiff_t>(paraEnd));

    auto advance = [&](std::size_t b, std::size_t e, bool rtl) {
      return fonts.Advance(p.faces[b], style.fontSize, p.text.substr(b, e - b), p.scripts[b], rtl);
    };
    // Sums the runs of a candidate line, because each change of face, script or direction needs
    // its own shaping call. Colour does not split runs here, so it has no say in where lines
    // break.
    const MeasureFn measure = [&](std::size_t begin, std::size_t end) {
      float w = 0;
      const std::vector<std::uint8_t> levels(p.bidi.levels.begin() + static_cast<std::ptrdiff_t>(begin),
                                             p.bidi.levels.begin() + static_cast<std::ptrdiff_t>(end));
      ForEachRun(p, levels, begin, end, false,
                 [&](std::size_t b, std::size_t e) { w += advance(b, e, (levels[b - begin] & 1) != 0); });
      return w;
    };
    const auto breaks = LineBreakOpportunities(p.text, style.language);
    for (const LineRange& range : WrapLines(p.text, breaks, style.wrapWidth, measure)) {
      // Blanks at the end of a line must go before it is measured and reordered, or they would
      // push aligned text away from its edge.
      std::size_t end = range.end;
      while (end > range.begin && (p.text[end - 1] == U' ' || p.text[end - 1] == U'\t')) --end;
      const std::vector<std::uint8_t> levels = LineLevels(p.text, p.bidi, range.begin, end);
      std::vector<LaidOutRun> runs;
      std::vector<std::uint8_t> runLevels;
      ForEachRun(p, levels, range.begin, end, true, [&](std::size_t b, std::size_t e) {
        const bool rtl = (levels[b - range.begin] & 1) != 0;
        // A line's width is appended only after its runs are placed, so the size of lineWidths is
        // the index of the line being built.
        runs.push_back({std::u32string(p.text.substr(b, e - b)), p.faces[b], p.scripts[b], rtl, p.colors[b],
                        out.lineWidths.size(), 0, advance(b, e, rtl)});
        runLevels.push_back(levels[b - range.begin]);
      });
      float x = 0;
      // Runs were collected in logical order; walking them in visual order lets x simply grow from
      // left to right. Each run is moved out, so an index must not come up twice.
      for (const std::size_t k : VisualOrder(runLevels)) {
        runs[k].x = x;
        x += runs[k].width;
        out.runs.push_back(std::move(runs[k]));
      }
      out.lineWidths.push_back(x);
      lineRtl.push_back(p.bidi.rtl);
    }
    paraStart = paraEnd + 1;
  }

  const float widest =
      out.lineWidths.empty() ? 0 : *std::max_element(out.lineWidths.begin(), out.lineWidths.end());
  // A line too long for the wrap width widens the block, so room below is never negative.
  out.width = std::max(style.wrapWidth, widest);
  std::vector<float> shift(out.lineWidths.size());
  for (std::size_t l = 0; l < shift.size(); ++l) {
    const float room = out.width - out.lineWidths[l];
    switch (EffectiveAlign(style.hAlign, lineRtl[l])) {
      case HAlign::Left:
        shift[l] = 0;
        break;
      case HAlign::Center:
        shift[l] = room / 2;
        break;
      case HAlign::Right:
        shift[l] = room;
        break;
    }
  }
  // Until this point x counts from the start of the run's own line.
  for (LaidOutRun& r : out.runs) r.x += shift[r.line];
  return out;
}

}  // namespace pelorine::engine::sdl
