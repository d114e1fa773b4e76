// Grid, numbering and found-panel checks of a catalogue.
#include <cstddef>
#include <ostream>

#include "core/logo_list.h"
#include "core/words_class.h"
#include "tools/levels/check_database_errors.h"
#include "tools/levels/grid_limits.h"

namespace pelorine::levels {
namespace {

std::size_t LettersInGrid(const std::u16string& grid) {
  std::size_t count = 0;
  for (const char16_t cell : grid) {
    if (cell != u'0') ++count;
  }
  return count;
}

bool GridWithinLimits(const Logo& logo) {
  return logo.row >= 1 && logo.row <= kMaxGridRows && logo.column >= 1 && logo.column <= kMaxGridColumns;
}

bool GridSizeMatches(const Logo& logo) {
  return static_cast<std::int64_t>(Utf16Length(logo.generated_set)) ==
         static_cast<std::int64_t>(logo.row) * logo.column;
}

}  // namespace

std::size_t CheckDatabaseErrors::CheckGeneratedSetHaveAllWords(const Catalogue& list, std::ostream& log) {
  std::size_t broken = 0;
  for (const auto& logo : list) {
    std::size_t wordLetters = 0;
    for (const auto& word : logo.words) wordLetters += Utf16Length(word);
    if (!GridSizeMatches(logo)) {
      log << "generated set ile satır sütun çarpımı tutarsız" << logo.level << '\n';
      ++broken;
    }
    if (wordLetters != LettersInGrid(ToUtf16(logo.generated_set))) {
      log << "Eksik kelime var. Level = " << logo.level << '\n';
      ++broken;
    }
  }
  log << "test\n";
  return broken;
}

std::size_t CheckDatabaseErrors::CheckDatabaseRowColumnMuliplyEqualGeneratedSet(const Catalogue& list,
                                                                                std::ostream& log) {
  std::size_t broken = 0;
  for (const auto& logo : list) {
    if (!GridSizeMatches(logo)) {
      log << "Uyuşmayan level = " << logo.level << '\n';
      ++broken;
    }
    // A product can match with sizes the game cannot lay out (-3 × -3 for
    // nine letters, 0 × 0 for none, 1000 × 1000), so the sizes are held to
    // the game's limits on their own ("rows and columns out of bounds").
    if (!GridWithinLimits(logo)) {
      log << "Satır sütun sınır dışında (en çok " << kMaxGridRows << " x " << kMaxGridColumns
          << "). Level = " << logo.level << " satır = " << logo.row << " sütun = " << logo.column << '\n';
      ++broken;
    } else if (const std::string why = core::LevelRefusal(logo); GridSizeMatches(logo) && !why.empty()) {
      // Any other bound of the game's (quote, subject, words): a level the check passes must play.
      log << "Oyunun sınırları dışında: " << why << ". Level = " << logo.level << '\n';
      ++broken;
    }
  }
  if (broken == 0) log << "Level sayılarında hata yok\n";
  return broken;
}

std::size_t CheckDatabaseErrors::CheckDatabaseLevelNumbers(const Catalogue& list, std::ostream& log) {
  std::size_t broken = 0;
  if (!list.empty()) {
    // After a gap the last accepted number stays, so every later record is
    // reported too: one missing level shows how much of the file it shifts.
    std::int64_t accepted = list.front().level;
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (list[i].level == accepted + 1) {
        accepted = list[i].level;
      } else {
        log << "Hatalı sıra var level = " << list[i].level << '\n';
        ++broken;
      }
    }
  }
  if (broken == 0) log << "Level sayılarında hata yok\n";
  return broken;
}

std::size_t CheckDatabaseErrors::CheckWordsCountForFoundPanel(const Catalogue& list, std::ostream& log) {
  std::size_t broken = 0;
  for (const auto& logo : list) {
    const auto layout = core::WordsClass::CalculateSizeandRow(logo.words);
    std::size_t placed = 0;
    for (const auto count : layout.rowWordCount) placed += static_cast<std::size_t>(count);
    if (placed != logo.words.size()) {
      log << "Kelime sayısında fark var. Level = " << logo.level << '\n';
      ++broken;
    }
  }
  return broken;
}

std::size_t CheckDatabaseErrors::findLEvelWithFoundWordsPanelFiveRow(const Catalogue& list,
                                                                     std::ostream& log) {
  for (const auto& logo : list) {
    if (core::WordsClass::CalculateSizeandRow(logo.words).row == 5) {
      log << "5 satırlık Level var. Level = " << logo.level << " kelime sayisi = " << logo.words.size()
          << '\n';
    }
  }
  return 0;
}

}  // namespace pelorine::levels
