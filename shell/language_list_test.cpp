#include "shell/language_list.h"

#include <gtest/gtest.h>

#include <set>

#include "save/language_rows.h"

namespace pelorine::shell {
namespace {

TEST(LanguageList, CodesAndLabelsOfTheButtons) {
  struct Case {
    int index;
    std::string_view code;
    std::string_view label;
  };
  const Case cases[] = {
      {0, "tr", "TÜRKÇE"},    {2, "en", "ENGLISH"},
      {3, "ja", "日本語"},    {9, "pt", "PORTUGUÊS\n BRASILEIRO"},
      {11, "ar", "العربية"},  {21, "ko", "한국어"},
      {23, "he", "עברית"},    {25, "th", "ภาษาไทย"},
      {28, "fa", "SHQIP"},    {31, "ky", "AZƏRBAYCAN"},
      {32, "sr", "HRVATSKI"},
  };
  const texts::Localizable lclz;
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageCodeForButton(c.index), c.code) << c.index;
    EXPECT_EQ(LanguageButtonLabel(lclz, c.index), c.label) << c.index;
  }
  EXPECT_EQ(LanguageCodeForButton(-1), "en");
  EXPECT_EQ(LanguageCodeForButton(33), "en");
}

TEST(LanguageList, EveryButtonHasItsOwnSavedRowAndARealLabel) {
  const texts::Localizable lclz;
  std::set<std::string_view> codes;
  for (int i = 0; i < 33; ++i) {
    const std::string_view code = LanguageCodeForButton(i);
    EXPECT_GE(save::LanguageRow(code), 0) << code;
    codes.insert(code);
    const std::string_view label = LanguageButtonLabel(lclz, i);
    EXPECT_NE(label, "error") << i;
    EXPECT_NE(label, texts::Localizable::kNoTranslation) << i;
  }
  EXPECT_EQ(codes.size(), 33U);
}

}  // namespace
}  // namespace pelorine::shell
