#include "engine/backends/sdl/markup.h"

#include <optional>

namespace pelorine::engine::sdl {
namespace {

constexpr std::u32string_view kOpen = U"<color=#";
constexpr std::u32string_view kClose = U"</color>";

int HexValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

struct Token {
  enum Kind { Text, Open, Close } kind = Text;
  std::size_t begin = 0, end = 0;  // source range
  Color color;
  bool matched = false;
};

// An opening tag at `pos`: its colour and length, if well formed.
std::optional<std::pair<Color, std::size_t>> ReadOpenTag(std::u32string_view text, std::size_t pos) {
  if (text.substr(pos, kOpen.size()) != kOpen) return std::nullopt;
  std::size_t i = pos + kOpen.size();
  std::size_t digits = 0;
  int value[8] = {};
  while (i < text.size() && digits < 8 && HexValue(text[i]) >= 0) value[digits++] = HexValue(text[i++]);
  if (i >= text.size() || text[i] != U'>' || (digits != 6 && digits != 8)) return std::nullopt;
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(value[k] * 16 + value[k + 1]); };
  Color c{byte(0), byte(2), byte(4), digits == 8 ? byte(6) : std::uint8_t{255}};
  return std::pair{c, i + 1 - pos};
}

std::vector<Token> Tokenize(std::u32string_view text) {
  std::vector<Token> tokens;
  std::size_t textStart = 0;
  auto flushText = [&](std::size_t upTo) {
    if (upTo > textStart) tokens.push_back({Token::Text, textStart, upTo, {}, true});
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'<') {
      if (auto open = ReadOpenTag(text, i)) {
        flushText(i);
        tokens.push_back({Token::Open, i, i + open->second, open->first, false});
        i += open->second;
        textStart = i;
        continue;
      }
      if (text.substr(i, kClose.size()) == kClose) {
        flushText(i);
        tokens.push_back({Token::Close, i, i + kClose.size(), {}, false});
        i += kClose.size();
        textStart = i;
        continue;
      }
    }
    ++i;
  }
  flushText(text.size());
  // Pair each closing tag with the nearest open one before it.
  std::vector<std::size_t> openStack;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind == Token::Open) {
      openStack.push_back(k);
    } else if (tokens[k].kind == Token::Close && !openStack.empty()) {
      tokens[openStack.back()].matched = true;
      tokens[k].matched = true;
      openStack.pop_back();
    }
  }
  return tokens;
}

}  // namespace

MarkedText ParseColorMarkup(std::u32string_view text, Color base) {
  MarkedText out;
  std::vector<Color> stack{base};
  auto append = [&](std::u32string_view piece) {
    if (piece.empty()) return;
    const std::size_t begin = out.plain.size();
    out.plain.append(piece);
    const Color c = stack.back();
    if (!out.spans.empty() && out.spans.back().color == c) {
      out.spans.back().end = out.plain.size();
    } else {
      out.spans.push_back({begin, out.plain.size(), c});
    }
  };
  for (const Token& t : Tokenize(text)) {
    const std::u32string_view source = text.substr(t.begin, t.end - t.begin);
    if (t.kind == Token::Text || !t.matched) {
      append(source);
    } else if (t.kind == Token::Open) {
      stack.push_back(t.color);
    } else {
      stack.pop_back();
    }
  }
  return out;
}

std::u32string StripColorMarkup(std::u32string_view text) { return ParseColorMarkup(text, Color{}).plain; }

}  // namespace pelorine::engine::sdl
