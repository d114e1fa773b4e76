/*
 * Finds installed font files through fontconfig. FindFor tries the family meant for the script,
 * then plain Noto Sans, and at last any font that has the character. Lookup and FindCovering
 * remember their answers, failures included, so a repeated question does not search again. Both
 * also register the faces they find in byFace_, which Covers reads.
 */
#include "engine/backends/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <stdexcept>

namespace pelorine::engine::sdl {
namespace {

const FcChar8* Fc(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

bool HasFamily(FcPattern* p, const std::string& family) {
  FcChar8* name = nullptr;
  // A font can carry several family names; the loop ends at the first index without one.
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, Fc(family.c_str())) == 0) return true;
  }
  return false;
}

FontFace FaceOf(FcPattern* p, bool bold) {
  FontFace face;
  FcChar8* file = nullptr;
  if (FcPatternGetString(p, FC_FILE, 0, &file) == FcResultMatch)
    face.file = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(p, FC_INDEX, 0, &face.index);
  // Stays regular when the pattern names no weight, so a bold request then gets synthetic bold.
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
  face.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  return face;
}

// The caller owns the returned pattern and must destroy it.
FcPattern* BasePattern(bool bold) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  return p;
}

}  // namespace

// Owns one reference to the charset, so entries must not be copied; they are shared through
// shared_ptr instead.
struct FontFinder::Entry {
  FontFace face;
  FcCharSet* charset = nullptr;
  ~Entry() {
    if (charset != nullptr) FcCharSetDestroy(charset);
  }
};

std::string FontFamilyFor(UScriptCode script, std::string_view language) {
  auto cjk = [&](std::string_view fallback) {
    // Exact match only: a tag such as "zh-TW" gets the fallback.
    if (language == "ko") return std::string("Noto Sans CJK KR");
    if (language == "zh") return std::string("Noto Sans CJK SC");
    if (language == "ja") return std::string("Noto Sans CJK JP");
    return std::string(fallback);
  };
  switch (script) {
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_UNKNOWN:
    case USCRIPT_LATIN:
    case USCRIPT_CYRILLIC:
    case USCRIPT_GREEK:
      return "Noto Sans";
    case USCRIPT_HAN:
      return cjk("Noto Sans CJK JP");  // the game's Han text is Japanese
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
      return "Noto Sans CJK JP";
    case USCRIPT_HANGUL:
      return "Noto Sans CJK KR";
    default:
      break;
  }
  // ICU's long names use underscores where family names have spaces: Canadian_Aboriginal gives
  // "Noto Sans Canadian Aboriginal".
  std::string name = uscript_getName(script);
  for (char& ch : name) {
    if (ch == '_') ch = ' ';
  }
  return "Noto Sans " + name;  // Arabic, Hebrew, Thai, Georgian, Armenian, Devanagari…
}

FontFinder::FontFinder() : config_(FcInitLoadConfigAndFonts()) {
  if (config_ == nullptr) throw std::runtime_error("fontconfig failed to load its configuration");
}

FontFinder::~FontFinder() {
  // Drops the entries, and with them their charsets, while the configuration is still alive.
  families_.clear();
  byFace_.clear();
  FcConfigDestroy(config_);
}

const FontFinder::Entry* FontFinder::Lookup(const std::string& family, bool bold) {
  const auto key = std::pair{family, bold};
  if (auto it = families_.find(key); it != families_.end()) return it->second.get();
  std::shared_ptr<Entry> entry;
  FcPattern* pattern = BasePattern(bold);
  FcPatternAddString(pattern, FC_FAMILY, Fc(family.c_str()));
  // Fontconfig requires both substitutions before matching: first the configured rules, then
  // defaults for whatever is still unset.
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  // Fontconfig answers with the closest font even when the family is absent, so the name has to be
  // checked or a substitute would pass for the real one.
  if (match != nullptr && HasFamily(match, family)) {
    entry = std::make_shared<Entry>();
    entry->face = FaceOf(match, bold);
    FcCharSet* cs = nullptr;
    // `cs` belongs to `match`, which is destroyed below; the copy keeps the charset alive for the
    // entry.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch) entry->charset = FcCharSetCopy(cs);
    if (entry->face.file.empty()) entry.reset();
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  if (entry) byFace_.emplace(entry->face, entry);
  // A null entry is stored too, so a missing family is searched for only once.
  families_[key] = entry;
  return entry.get();
}

Result<FontFace> FontFinder::FindFamily(const std::string& family, bool bold) {
  if (const Entry* e = Lookup(family, bold)) return e->face;
  return Error{"font family \"" + family + "\" is not installed"};
}

bool FontFinder::Covers(const FontFace& face, char32_t c) {
  auto it = byFace_.find(face);
  // Knows only faces that an earlier search returned; any other face counts as not covering.
  if (it == byFace_.end() || it->second->charset == nullptr) return false;
  return FcCharSetHasChar(it->second->charset, c) == FcTrue;
}

Result<FontFace> FontFinder::FindFor(char32_t c, UScriptCode script, std::string_view language, bool bold) {
  // For Latin both names are the same, and the second Lookup is answered from the cache.
  for (const std::string& family : {FontFamilyFor(script, language), std::string("Noto Sans")}) {
    if (const Entry* e = Lookup(family, bold);
        e != nullptr && e->charset != nullptr && FcCharSetHasChar(e->charset, c) == FcTrue) {
      return e->face;
    }
  }
  return FindCovering(c, bold);
}

Result<FontFace> FontFinder::FindCovering(char32_t c, bool bold) {
  const auto key = std::pair{c, bold};
  if (auto it = covering_.find(key); it != covering_.end()) return it->second;
  FcPattern* pattern = BasePattern(bold);
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Sorted by closeness to the pattern, without trimming. Being in the list does not mean having
  // the character, so each candidate is checked below.
  FcFontSet* set = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  // Stands as the answer unless a candidate replaces it; the letter A would read U+0041.
  Result<FontFace> found = Error{std::string("no installed font has the character ") + code};
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch) continue;
    if (FcCharSetHasChar(cs, c) == FcFalse) continue;
    // Sorted fonts are bare; this merges in the pattern's settings and returns a new pattern to
    // destroy.
    FcPattern* full = FcFontRenderPrepare(config_, pattern, set->fonts[i]);
    if (full == nullptr) continue;
    auto entry = std::make_shared<Entry>();
    entry->face = FaceOf(full, bold);
    // Must be copied before the font set that owns `cs` is destroyed.
    entry->charset = FcCharSetCopy(cs);
    FcPatternDestroy(full);
    if (entry->face.file.empty()) continue;
    found = entry->face;
    byFace_.emplace(entry->face, entry);
    break;
  }
  if (set != nullptr) FcFontSetDestroy(set);
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  covering_.emplace(key, found);
  return found;
}

}  // namespace pelorine::engine::sdl
