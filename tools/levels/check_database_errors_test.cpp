// Each check on small catalogues with one planted fault, comparing the exact
// log lines and report files.
#include "tools/levels/check_database_errors.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/levels/test_support.h"

namespace pelorine::levels {
namespace {

using testing::kBom;
using testing::Level;
using testing::Lines;
using testing::ReadAll;
using testing::ScratchDir;
using Strings = std::vector<std::string>;

// Feeds small hand-made catalogues to each content check and compares the log text, and for most
// checks the returned count and report file too. The grid, numbering, panel and daily checks need
// only a log stream, while the content and dictionary checks share a fixture with a scratch
// folder. Lines are compared in order, so a changed wording, an extra line or a different sequence
// of findings fails a test. Informational lines appear in the expected log but not in the counts.
TEST(GridChecks, GridWithEmptyCellsAndAllLettersPasses) {
  // 4 × 5 cells, 6 of them empty, words of 14 letters in all.
  const Catalogue list{Level(1, {"ABCDE", "FGHIJ", "KLMN"}, "000000ABCDEFGHIJKLMN", 4, 5)};
  std::ostringstream log;
  EXPECT_EQ(CheckDatabaseErrors::CheckGeneratedSetHaveAllWords(list, log), 0u);
  EXPECT_EQ(CheckDatabaseErrors::CheckDatabaseRowColumnMuliplyEqualGeneratedSet(list, log), 0u);
  EXPECT_EQ(Lines(log.str()), (Strings{"test", "Level sayılarında hata yok"}));
}

TEST(GridChecks, ReportsSizeMismatchAndMissingLetters) {
  const Catalogue list{
      Level(1, {"ABC"}, "ABC0", 2, 2),
      Level(2, {"ABC", "DEF"}, "0ABC", 2, 2),  // a word's letters are missing
      Level(3, {"ABC"}, "0000ABC", 2, 2),      // 7 cells for 2 × 2
      Level(4, {"ĞÜŞ"}, "0ĞÜŞ", 2, 2),         // letters count as code units
  };
  // Level 3 breaks a rule in both checks, so the counts are 2 and 1 for only two bad levels. Level
  // 4 passes because its grid has 4 code units for 2 × 2; counted as UTF-8 bytes it would have 1 +
  // 3 * 2 = 7.
  std::ostringstream log;
  EXPECT_EQ(CheckDatabaseErrors::CheckGeneratedSetHaveAllWords(list, log), 2u);
  EXPECT_EQ(CheckDatabaseErrors::CheckDatabaseRowColumnMuliplyEqualGeneratedSet(list, log), 1u);
  // The letters check writes its findings first and then the line "test", which appears on clean
  // runs as well. Only after it come the lines of the row-column check.
  EXPECT_EQ(Lines(log.str()),
            (Strings{"Eksik kelime var. Level = 2", "generated set ile satır sütun çarpımı tutarsız3", "test",
                     "Uyuşmayan level = 3"}));
}

TEST(GridChecks, RowColumnCheckHoldsSizesToTheGameLimits) {
  struct Case {
    std::int32_t row;
    std::int32_t column;
    std::size_t cells;
    Strings reported;  // none: a clean run
  };
  const auto outside = [](std::int32_t row, std::int32_t column) {
    return "Satır sütun sınır dışında (en çok 20 x 20). Level = 1 satır = " + std::to_string(row) +
           " sütun = " + std::to_string(column);
  };
  // The limits are tried on both sides: 1 and 20 pass, 0 and 21 do not. In the last two cases the
  // products are 4294967294 and 2147483648, neither of which fits in 32 signed bits. The lowest
  // value is written as -2147483647 - 1 because 2147483648 is not an int literal that can be
  // negated.
  const std::vector<Case> cases{
      {1, 1, 1, {}},
      {20, 20, 400, {}},
      {1, 20, 20, {}},
      // Each product matches its grid, yet no such grid can be laid out.
      {-3, -3, 9, {outside(-3, -3)}},
      {0, 0, 0, {outside(0, 0)}},
      {0, 5, 0, {outside(0, 5)}},
      {21, 1, 21, {outside(21, 1)}},
      {1, 21, 21, {outside(1, 21)}},
      {30, 30, 900, {outside(30, 30)}},
      // Both rules broken; the product is taken without overflow.
      {2147483647, 2, 4, {"Uyuşmayan level = 1", outside(2147483647, 2)}},
      {-2147483647 - 1, -1, 4, {"Uyuşmayan level = 1", outside(-2147483647 - 1, -1)}},
  };
  for (const auto& c : cases) {
    const Catalogue list{Level(1, {"ABC"}, std::string(c.cells, 'A'), c.row, c.column)};
    std::ostringstream log;
    // The count equals the number of reported lines, except that a clean run returns 0 and still
    // logs one line saying so.
    EXPECT_EQ(CheckDatabaseErrors::CheckDatabaseRowColumnMuliplyEqualGeneratedSet(list, log),
              c.reported.size())
        << c.row << " x " << c.column;
    const auto expected = c.reported.empty() ? Strings{"Level sayılarında hata yok"} : c.reported;
    EXPECT_EQ(Lines(log.str()), expected) << c.row << " x " << c.column;
  }
}

// A level within the grid bounds that the game still refuses (its quote,
// subject or words out of bounds) fails the check with the game's reason.
TEST(GridChecks, RowColumnCheckReportsWhatTheGameWouldRefuse) {
  Catalogue list{Level(1, {"ABC"}, "ABC0", 2, 2), Level(2, {"ABC"}, "ABC0", 2, 2)};
  // Both levels have a matching 2 × 2 grid, so the long quote is the only thing that can set the
  // second one apart.
  list[1].quote = std::string(600, 'q');
  std::ostringstream log;
  EXPECT_EQ(CheckDatabaseErrors::CheckDatabaseRowColumnMuliplyEqualGeneratedSet(list, log), 1u);
  const Strings lines = Lines(log.str());
  ASSERT_EQ(lines.size(), 1u);
  // The text between the prefix and the level number is the game's own reason, so the test leaves
  // its wording open.
  EXPECT_TRUE(lines[0].starts_with("Oyunun sınırları dışında: ")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(". Level = 2")) << lines[0];
}

TEST(NumberingCheck, GapsAreReportedUntilTheSequenceResumes) {
  struct Case {
    std::vector<std::int32_t> levels;
    Strings lines;
  };
  // The first level sets the start, so a list may begin at 5. A wrong number does not move the
  // expected one: in 1, 2, 4, 5 the check still waits for 3 when it meets 5 and reports both. In
  // 5, 6, 6, 7 it waits for 7 at the second 6, and the 7 that follows is accepted.
  const std::vector<Case> cases{
      {{1, 2, 3}, {"Level sayılarında hata yok"}},
      {{1, 2, 4, 5}, {"Hatalı sıra var level = 4", "Hatalı sıra var level = 5"}},
      {{1, 3}, {"Hatalı sıra var level = 3"}},
      {{5, 6, 6, 7}, {"Hatalı sıra var level = 6"}},
      {{}, {"Level sayılarında hata yok"}},
  };
  for (const auto& c : cases) {
    Catalogue list;
    for (const auto n : c.levels) list.push_back(Level(n, {"ABC"}));
    std::ostringstream log;
    // Only the log is compared here; the returned count is not looked at.
    CheckDatabaseErrors::CheckDatabaseLevelNumbers(list, log);
    EXPECT_EQ(Lines(log.str()), c.lines) << ::testing::PrintToString(c.levels);
  }
}

TEST(FoundPanelChecks, ReportsWordsWithoutPlaceAndFiveRowPanels) {
  const Strings fiveRows(15, "ABCDEFGH");  // 8 letters: 3 a row at size 40
  const Catalogue list{
      Level(1, {"ABC", "DEF"}),
      Level(2, Strings(25, "ABCDEFGHIJ")),  // more than five rows even at size 30
      Level(3, fiveRows),
  };
  std::ostringstream log;
  // Level 2 is the one counted. Level 3 has 15 words at 3 a row, which makes exactly 5 rows, so it
  // has a place.
  EXPECT_EQ(CheckDatabaseErrors::CheckWordsCountForFoundPanel(list, log), 1u);
  // Returns 0 although it logs level 3, because a five-row panel is worth pointing out but breaks
  // no rule.
  EXPECT_EQ(CheckDatabaseErrors::findLEvelWithFoundWordsPanelFiveRow(list, log), 0u);
  EXPECT_EQ(Lines(log.str()), (Strings{"Kelime sayısında fark var. Level = 2",
                                       "5 satırlık Level var. Level = 3 kelime sayisi = 15"}));
}

// Gives each test its own folder and log, so report files and lines from one test cannot show up
// in another.
class FileChecks : public ::testing::Test {
 protected:
  ScratchDir scratch;
  std::ostringstream log;
  // Must stay the last member: members are initialised in declaration order, and this one binds to
  // the log and reads the scratch path.
  CheckOutput out{log, scratch.path()};
};

TEST_F(FileChecks, RulesReportEachBrokenRuleInOrder) {
  const Catalogue list{
      Level(1, {"GOOD", "WORDS"}),
      Level(2, {"AB", "ABCDEFGHIJK", "TWO WORDS"}, "", 0, 0, " Someone"),
      Level(3, {"ABC", "DEF", "ABC"}, "", 0, 0, "Someone XXXX"),
      Level(4, {"ABC"}, "", 0, 0, ""),
  };
  const auto broken = CheckDatabaseErrors::CheckDatabaseRules(list, "en", out);
  ASSERT_TRUE(broken.ok());
  // Level 2 breaks four rules, level 3 two (the repeated ABC and the XXXX in its subject) and
  // level 4 one, so 4 + 2 + 1 = 7.
  EXPECT_EQ(*broken, 7u);
  const Strings reported{
      "Level = 2 3 harften küçük kelime buldum",
      "Level = 2 10 harften büyük kelime buldum",
      "Level = 2 boşluk buldum",
      "Level = 2 Konu başında veya sonunda boşluk buldum",
      "Level = 3 aynı kelime buldum ABC",
      "Level = 4 konu boş",
  };
  Strings logged = reported;
  // The XXXX finding is counted and logged but left out of the report file. It belongs at index 5,
  // after the repeated word of level 3 and before the empty subject of level 4.
  logged.insert(logged.begin() + 5, "Level = 3 konuda XXXX buldum ");
  // The closing total of levels goes to the log only and is not part of the count.
  logged.push_back("Level sayısı = 4");
  EXPECT_EQ(Lines(log.str()), logged);
  std::string file = kBom;
  for (const auto& line : reported) file += line + "\n";
  EXPECT_EQ(ReadAll(scratch.path() / "databaseError_en.txt"), file);
}

// Both same-word checks, on the catalogue and on the daily list, report a
// repeated word once however often it recurs, in the order of its first use.
TEST_F(FileChecks, RepeatedWordIsReportedOncePerWord) {
  struct Case {
    Strings words;
    Strings repeated;
  };
  // In the fourth case ABC is the first word to repeat, yet DEF leads the report because its first
  // use comes earlier. ÇAY and CAY count as different words.
  const std::vector<Case> cases{
      {{"ABC", "DEF", "GHI"}, {}},
      {{"ABC", "DEF", "ABC"}, {"ABC"}},
      {{"ABC", "ABC", "ABC"}, {"ABC"}},
      {{"DEF", "ABC", "ABC", "DEF", "ABC"}, {"DEF", "ABC"}},
      {{"ÇAY", "CAY", "ÇAY"}, {"ÇAY"}},
      // Once reported per pair: 49,995,000 lines.
      {Strings(10000, "ABC"), {"ABC"}},
  };
  for (const auto& c : cases) {
    const Catalogue list{Level(7, c.words)};
    // The fixture's log is shared by all cases in the loop, so it is emptied before each run.
    log.str("");
    const auto broken = CheckDatabaseErrors::CheckDatabaseRules(list, "en", out);
    ASSERT_TRUE(broken.ok());
    EXPECT_EQ(*broken, c.repeated.size()) << c.words.size() << " words";
    Strings rules{};
    Strings daily{};
    // The two checks report the same finding with the parts in a different order, so each needs
    // its own expected line.
    for (const auto& word : c.repeated) {
      rules.push_back("Level = 7 aynı kelime buldum " + word);
      daily.push_back("aynı kelime buldum level = 7 " + word);
    }
    Strings logged = rules;
    logged.push_back("Level sayısı = 1");
    EXPECT_EQ(Lines(log.str()), logged) << c.words.size() << " words";
    std::string file = kBom;
    for (const auto& line : rules) file += line + "\n";
    // Every case writes to the same file name, so this also shows that a run replaces the report
    // instead of adding to it. With no repeats the file holds only the mark at its start.
    EXPECT_EQ(ReadAll(scratch.path() / "databaseError_en.txt"), file);

    std::ostringstream dailyLog;
    EXPECT_EQ(CheckDatabaseErrors::CheckDailyPuzzleLengthandEmptyChar(list, dailyLog), c.repeated.size());
    EXPECT_EQ(Lines(dailyLog.str()), daily) << c.words.size() << " words";
  }
}

TEST_F(FileChecks, TwoLetterWordsAreShortExceptInJapaneseKoreanThai) {
  // The 11-letter word is reported in all four languages, which shows that only the lower limit
  // depends on the language.
  const Catalogue list{Level(1, {"AB", "ABCDEFGHIJK"})};
  for (const std::string language : {"ja", "ko", "th", "tr"}) {
    log.str("");
    ASSERT_TRUE(CheckDatabaseErrors::CheckDatabaseRules(list, language, out).ok());
    Strings expected{"Level = 1 10 harften büyük kelime buldum", "Level sayısı = 1"};
    if (language == "tr") expected.insert(expected.begin(), "Level = 1 3 harften küçük kelime buldum");
    EXPECT_EQ(Lines(log.str()), expected) << language;
  }
}

TEST_F(FileChecks, DictionaryChecksListMissingWords) {
  const auto dictionary = WordList::FromWords({"KNOWN", "WORD"});
  const Catalogue list{Level(1, {"KNOWN", "WORD"}), Level(2, {"MISS", "KNOWN", "GONE"})};
  const auto missing = CheckDatabaseErrors::CheckWordsAtDictionary(list, dictionary, out);
  const auto spell = CheckDatabaseErrors::CheckDatabaseForSpellCheck(list, "de", dictionary, out);
  ASSERT_TRUE(missing.ok() && spell.ok());
  // The same two missing words give different counts: this check counts each word, while the spell
  // check puts them on one line for the level and counts 1.
  EXPECT_EQ(*missing, 2u);
  EXPECT_EQ(*spell, 1u);
  const std::string first = "MISS kelimesi sözlükte bulunamadı. Level = 2";
  const std::string second = "GONE kelimesi sözlükte bulunamadı. Level = 2";
  const std::string spellLine = "Level = 2 Words not found in wordlist = ,'MISS' ,'GONE' ";
  EXPECT_EQ(Lines(log.str()), (Strings{first, second, spellLine}));
  EXPECT_EQ(ReadAll(scratch.path() / "hatalar.txt"), kBom + first + "\n" + second + "\n");
  EXPECT_EQ(ReadAll(scratch.path() / "databaseSpellCheck_de.txt"), kBom + spellLine + "\n");
}

TEST_F(FileChecks, ReportFolderThatCannotBeWrittenIsAnError) {
  // The folder is never created. Catalogue and dictionary are both empty below, so the error must
  // come from opening the report and not from a finding.
  const CheckOutput nowhere{log, scratch.path() / "missing"};
  const auto result = CheckDatabaseErrors::CheckWordsAtDictionary({}, {}, nowhere);
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().message.find("hatalar.txt"), std::string::npos);
}

// Builds levels that differ only in their key.
Catalogue DailyList(const std::vector<std::int32_t>& keys) {
  Catalogue daily;
  for (const auto key : keys) daily.push_back(Level(key, {"ABC", "DEFG"}));
  return daily;
}

TEST(DailyChecks, DateChainContinuesFromTheExpectedKey) {
  struct Case {
    std::vector<std::int32_t> keys;
    Strings lines;
  };
  // Keys read as day, month and four-digit year, so 1032020 is 1 March 2020. After a mismatch the
  // chain goes on from the expected key: for 9, 10, 12, 13 January it reports 11 at the 12, then
  // expects 12 and reports that at the 13. The last-day line therefore names 12, not 13. February
  // has 29 days in 2020 and 28 in 2021, and an impossible first date ends the check at once.
  const std::vector<Case> cases{
      {{1012020, 2012020, 4012020}, {"daily puzzle tarih hatası 3012020", "son gün3012020"}},
      {{28022020, 29022020, 1032020}, {"son gün1032020", "hatasız"}},
      {{31122020, 1012021}, {"son gün1012021", "hatasız"}},
      {{28022021, 1032021}, {"son gün1032021", "hatasız"}},
      {{9012020, 10012020, 12012020, 13012020},
       {"daily puzzle tarih hatası 11012020", "daily puzzle tarih hatası 12012020", "son gün12012020"}},
      {{32012020, 1022020}, {"daily puzzle ilk tarih geçersiz 32012020"}},
      {{}, {"hatasız"}},
  };
  for (const auto& c : cases) {
    std::ostringstream log;
    CheckDatabaseErrors::CheckDailyPuzzleDateErrors(DailyList(c.keys), log);
    EXPECT_EQ(Lines(log.str()), c.lines) << ::testing::PrintToString(c.keys);
  }
}

TEST(DailyChecks, WordRulesAreLoggedPerWord) {
  // "A B" is three characters long with its space, so it breaks the space rule but not the length
  // rule. Together with the short, the long and the repeated word that makes 4.
  const Catalogue daily{Level(1012020, {"ABC", "AB", "A B", "ABCDEFGHIJK", "ABC"})};
  std::ostringstream log;
  EXPECT_EQ(CheckDatabaseErrors::CheckDailyPuzzleLengthandEmptyChar(daily, log), 4u);
  EXPECT_EQ(Lines(log.str()),
            (Strings{"3 harften küçük buldum level = 1012020", "buldum level = 1012020",
                     "10 harften büyük buldum level = 1012020", "aynı kelime buldum level = 1012020 ABC"}));
}

}  // namespace
}  // namespace pelorine::levels
