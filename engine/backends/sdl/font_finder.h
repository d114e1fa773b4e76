// Chooses a font file for each script and language through fontconfig:
// SDL_ttf has no fallback of its own, so every run gets a font that covers it.
#pragma once

#include <unicode/uscript.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/result.h"

struct _FcConfig;  // NOLINT(bugprone-reserved-identifier): fontconfig's own name for FcConfig

namespace pelorine::engine::sdl {

struct FontFace {
  std::string file;
  int index = 0;               // face inside a collection (.ttc)
  bool syntheticBold = false;  // bold asked for but the file is regular
  friend auto operator<=>(const FontFace&, const FontFace&) =
      default;  // NOLINT(modernize-use-nullptr): a false alarm on defaulted <=>
};

// The Noto family we want for a script; the language picks the CJK variant.
std::string FontFamilyFor(UScriptCode script, std::string_view language);

class FontFinder {
 public:
  FontFinder();
  ~FontFinder();
  FontFinder(const FontFinder&) = delete;
  FontFinder& operator=(const FontFinder&) = delete;

  // The family by exact name (fontconfig would otherwise hand back DejaVu).
  Result<FontFace> FindFamily(const std::string& family, bool bold);
  // The font for one character: its script's family when that covers it,
  // else Noto Sans, else whatever installed font covers it.
  Result<FontFace> FindFor(char32_t c, UScriptCode script, std::string_view language, bool bold);
  // Whether a face has a glyph for `c`.
  bool Covers(const FontFace& face, char32_t c);

 private:
  struct Entry;
  Result<FontFace> FindCovering(char32_t c, bool bold);
  const Entry* Lookup(const std::string& family, bool bold);

  _FcConfig* config_ = nullptr;
  std::map<std::pair<std::string, bool>, std::shared_ptr<Entry>> families_;
  std::map<std::pair<char32_t, bool>, Result<FontFace>> covering_;
  std::map<FontFace, std::shared_ptr<Entry>> byFace_;
};

}  // namespace pelorine::engine::sdl
