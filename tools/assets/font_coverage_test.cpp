// Every content language has a Noto font for its script on this machine,
// from the Debian packages tools/ensure-deps installs (nothing is bundled).
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// fontconfig keeps its configuration until told to let go.
struct FontconfigSession {
  // FcInit reports failure by its return value, so it is kept in `ready` for the test to check.
  FontconfigSession() : ready(FcInit() == FcTrue) {}
  ~FontconfigSession() { FcFini(); }
  FontconfigSession(const FontconfigSession&) = delete;
  FontconfigSession& operator=(const FontconfigSession&) = delete;
  bool ready;
};

// `language` is the tag fontconfig uses for a language, `family` the exact family name to ask for.
struct Coverage {
  const char* language;
  const char* family;
};

// Scripts of the 33 content languages, and the family that draws each.
constexpr Coverage kLanguages[] = {
    {"ar", "Noto Sans Arabic"}, {"bg", "Noto Sans"}, {"cs", "Noto Sans"}, {"da", "Noto Sans"},
    {"de", "Noto Sans"},        {"el", "Noto Sans"}, {"en", "Noto Sans"}, {"es", "Noto Sans"},
    {"fa", "Noto Sans Arabic"}, {"fi", "Noto Sans"}, {"fr", "Noto Sans"}, {"he", "Noto Sans Hebrew"},
    {"hu", "Noto Sans"},        {"id", "Noto Sans"}, {"it", "Noto Sans"}, {"ja", "Noto Sans CJK JP"},
    {"ko", "Noto Sans CJK KR"}, {"ky", "Noto Sans"}, {"az", "Noto Sans"}, {"lt", "Noto Sans"},
    {"ms", "Noto Sans"},        {"nl", "Noto Sans"}, {"no", "Noto Sans"}, {"pl", "Noto Sans"},
    {"pt", "Noto Sans"},        {"ro", "Noto Sans"}, {"ru", "Noto Sans"}, {"sk", "Noto Sans"},
    {"sl", "Noto Sans"},        {"sr", "Noto Sans"}, {"hr", "Noto Sans"}, {"sv", "Noto Sans"},
    {"th", "Noto Sans Thai"},   {"tr", "Noto Sans"}, {"uk", "Noto Sans"},
};

TEST(FontCoverage, EveryContentLanguageHasANotoFontForItsScript) {
  // Declared outside the loop so that FcFini runs only after every pattern and set made in the
  // loop has been destroyed.
  const FontconfigSession session;
  ASSERT_TRUE(session.ready);
  for (const Coverage& c : kLanguages) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          FcPatternDestroy);
    // Family and language go into one pattern, so a font must match both: the right family without
    // the language does not count.
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(c.family));
    const std::unique_ptr<FcLangSet, decltype(&FcLangSetDestroy)> langs(FcLangSetCreate(), FcLangSetDestroy);
    FcLangSetAdd(langs.get(), reinterpret_cast<const FcChar8*>(c.language));
    // The pattern takes its own copy of the set, so `langs` is still freed here.
    FcPatternAddLangSet(pattern.get(), FC_LANG, langs.get());
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    // FcFontList returns only fonts that really match, where FcFontMatch would offer the nearest
    // substitute and hide a missing one. The null configuration means the current one.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);
    // EXPECT rather than ASSERT lets the loop go on, so one run names each language that lacks its
    // font.
    EXPECT_TRUE(fonts && fonts->nfont > 0) << "no " << c.family << " covering \"" << c.language
                                           << "\": is the Noto package installed (tools/ensure-deps)?";
  }
}

}  // namespace
