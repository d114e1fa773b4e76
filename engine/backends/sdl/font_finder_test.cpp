/*
 * Runs a real FontFinder against the fonts installed on the machine and checks what it picks, so
 * the Noto families must be present for the tests to pass. FindFor is tried with the letters of a
 * sample per language and with one character per script, FindFamily by name. Coverage is read from
 * the chosen file itself through FcFreeTypeQuery, not through FontFinder::Covers.
 */
#include "engine/backends/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/sdl/scripts.h"
#include "engine/backends/sdl/utf.h"

namespace pelorine::engine::sdl {
namespace {

// Reads the font file itself, so the check does not trust fontconfig's cache.
bool FileCovers(const FontFace& face, char32_t c) {
  int count = 0;
  FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.file.c_str()),
                                 static_cast<unsigned>(face.index), nullptr, &count);
  if (p == nullptr) return false;
  FcCharSet* cs = nullptr;
  // The character set belongs to the pattern, so it is searched before the pattern is destroyed.
  // The match test comes first because cs stays null when the pattern has no character set.
  const bool has =
      FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, c) == FcTrue;
  FcPatternDestroy(p);
  return has;
}

// A sample of each content language's letters. The game's "fa" slot holds
// Albanian, "ky" Azerbaijani and "sr" Croatian.
const std::pair<const char*, const char*> kSamples[] = {
    {"ar", "العربية مرحلة"},        {"bg", "БЪЛГАРСКИ щъ"},        {"cs", "ČEŠTINA Příliš ůň"},
    {"da", "DANSK Blåbærgrød"},     {"de", "DEUTSCH Größe ẞ"},     {"el", "ΕΛΛΗΝΙΚΑ γειά ς"},
    {"en", "ENGLISH quote’s"},      {"es", "ESPAÑOL ¿Año?"},       {"fa", "SHQIP Shqipëri Ç"},
    {"fi", "SUOMI Hyvää"},          {"fr", "FRANÇAIS Œuvre « »"},  {"he", "עברית שָׁלוֹם"},
    {"hu", "MAGYAR Árvíztűrő"},     {"id", "INDONESIA"},           {"it", "ITALIANO Perché"},
    {"ja", "日本語のカタカナ、。"}, {"ko", "한국어 문장"},         {"ky", "AZƏRBAYCAN Ğğ"},
    {"lt", "LIETUVIŲ ąčęėįšųūž"},   {"ms", "BAHASA MELAYU"},       {"nl", "NEDERLANDS Ĳ"},
    {"no", "NORSK Blåbærsyltetøy"}, {"pl", "POLSKI Zażółć gęślą"}, {"pt", "PORTUGUÊS ação"},
    {"ro", "ROMÂNĂ Șțăâî"},         {"ru", "РУССКИЙ Ёё"},          {"sk", "SLOVENČINA ľŕä"},
    {"sl", "SLOVENŠČINA"},          {"sr", "HRVATSKI čćđšž"},      {"sv", "SVENSKA åäö"},
    {"th", "ภาษาไทย กิ่ง"},           {"tr", "TÜRKÇE İıĞğŞş"},       {"uk", "УКРАЇНСЬКА ґєії"},
};

TEST(FontFinder, EveryContentLanguageGetsAFontWithItsLetters) {
  FontFinder finder;
  // A language added to or dropped from the table must change this count too.
  ASSERT_EQ(std::size(kSamples), 33U);
  for (const auto& [language, sample] : kSamples) {
    const std::u32string text = DecodeUtf8(sample);
    // The loop reads scripts[i] with the index of text[i], so it needs one script per code point.
    const auto scripts = ResolveScripts(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Regular and bold can be separate files with different glyphs, so both must cover the
      // letter.
      for (const bool bold : {false, true}) {
        const auto face = finder.FindFor(text[i], scripts[i], language, bold);
        ASSERT_TRUE(face.ok()) << language << ": " << face.error().message;
        EXPECT_TRUE(std::filesystem::is_regular_file(face->file)) << face->file;
        EXPECT_TRUE(FileCovers(*face, text[i]))
            << language << " U+" << std::hex << static_cast<unsigned>(text[i]) << " in " << face->file;
      }
    }
  }
}

TEST(FontFinder, ScriptsGetTheirOwnNotoFamilyNotDejaVu) {
  FontFinder finder;
  struct Case {
    char32_t c;
    const char* language;
    const char* fileStem;
  };
  // The hyphen ends the family name: "NotoSans-" does not match "NotoSansArabic-Regular.ttf".
  // Georgian, Armenian and Devanagari are asked for with "en", so there the script has to choose
  // the family.
  const Case cases[] = {
      {U'a', "en", "NotoSans-"},         {U'ж', "ru", "NotoSans-"},
      {U'ع', "ar", "NotoSansArabic-"},   {U'ש', "he", "NotoSansHebrew-"},
      {U'ก', "th", "NotoSansThai-"},     {U'日', "ja", "NotoSansCJK-"},
      {U'한', "ko", "NotoSansCJK-"},     {U'ა', "en", "NotoSansGeorgian-"},
      {U'Ա', "en", "NotoSansArmenian-"}, {U'क', "en", "NotoSansDevanagari-"},
  };
  for (const Case& c : cases) {
    UErrorCode err = U_ZERO_ERROR;
    const auto face =
        finder.FindFor(c.c, uscript_getScript(static_cast<UChar32>(c.c), &err), c.language, false);
    ASSERT_TRUE(face.ok()) << face.error().message;
    // Searching from position 0 only tries the start of the name, so a result of 0 means "begins
    // with the stem".
    EXPECT_EQ(std::filesystem::path(face->file).filename().string().rfind(c.fileStem, 0), 0U) << face->file;
  }
  // One CJK collection, a different face for Japanese and Korean Han.
  const auto ja = finder.FindFor(U'語', USCRIPT_HAN, "ja", false);
  // Character and script are the same as for Japanese, so only the language can change the face
  // index.
  const auto ko = finder.FindFor(U'語', USCRIPT_HAN, "ko", false);
  ASSERT_TRUE(ja.ok() && ko.ok());
  EXPECT_EQ(ja->file, ko->file);
  EXPECT_NE(ja->index, ko->index);
}

TEST(FontFinder, BoldUsesTheBoldFileWhereOneExists) {
  FontFinder finder;
  const auto regular = finder.FindFamily("Noto Sans", false);
  const auto bold = finder.FindFamily("Noto Sans", true);
  ASSERT_TRUE(regular.ok() && bold.ok());
  EXPECT_NE(regular->file, bold->file);
  EXPECT_FALSE(bold->syntheticBold);
  // An unknown name must give an error, not the nearest installed family.
  EXPECT_FALSE(finder.FindFamily("No Such Family 123", false).ok());
}

}  // namespace
}  // namespace pelorine::engine::sdl
