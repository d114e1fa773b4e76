#include "progress/daily_calendar.h"

#include <algorithm>

#include "texts/text_keys.h"

namespace pelorine::progress {
namespace {

namespace tk = texts::text_keys;

constexpr std::array<std::string_view, 12> kMonthKeys{
    tk::kJanuary, tk::kFebruary, tk::kMarch,     tk::kApril,   tk::kMay,      tk::kJune,
    tk::kJuly,    tk::kAugust,   tk::kSeptember, tk::kOctober, tk::kNovember, tk::kDecember};

bool IsOneOf(std::string_view language, std::initializer_list<std::string_view> set) {
  return std::find(set.begin(), set.end(), language) != set.end();
}

bool Missing(std::string_view text) {
  return text == "error" || text == texts::Localizable::kNoTranslation || text.empty();
}

std::size_t MonthIndex(int month) { return static_cast<std::size_t>(std::clamp(month, 1, 12) - 1); }

}  // namespace

int WeekdayMondayFirst(int year, int month, int day) {
  // Sakamoto's method: 0 = Sunday.
  static constexpr std::array<int, 12> kOffsets{0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = month < 3 ? year - 1 : year;
  const int sunday0 = (y + y / 4 - y / 100 + y / 400 + kOffsets[MonthIndex(month)] + day) % 7;
  return sunday0 == 0 ? 7 : sunday0;
}

int MonthLayout::DayAt(int cell) const {
  const int day = cell - fillersBefore + 1;
  return day >= 1 && day <= days ? day : 0;
}

MonthLayout LayOutMonth(int year, int month) {
  MonthLayout layout;
  layout.fillersBefore = WeekdayMondayFirst(year, month, 1) - 1;
  layout.days = DaysInMonth(year, month);
  layout.fillersAfter = (7 - (layout.fillersBefore + layout.days) % 7) % 7;
  return layout;
}

DayCell CellFor(int day, int today, bool solved, bool hasPuzzle) {
  DayCell cell;
  if (day <= today) cell.back = day == today ? DayBack::Active : DayBack::Past;
  if (solved) {
    cell.star = DayStar::Full;
  } else if (day <= today && hasPuzzle) {
    cell.star = DayStar::Empty;
    cell.selectable = true;
  }
  return cell;
}

std::string_view MilestoneKey(int solved, int daysInMonth) {
  if (solved == daysInMonth) return tk::kDailypuzzle500;
  switch (solved) {
    case 2:
      return tk::kDailypuzzle25;
    case 10:
      return tk::kDailypuzzle50;
    case 20:
      return tk::kDailypuzzle100;
    default:
      return {};
  }
}

std::array<bool, 4> MarkersShown(int solved, int daysInMonth) {
  return {solved < 2, solved < 10, solved < 20, solved != daysInMonth};
}

std::string DailyDateLabel(std::string_view language, int day, std::string_view M, std::string_view S,
                           std::string_view dayWord) {
  const std::string d = std::to_string(day);
  const auto join = [](std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out += part;
    return out;
  };
  if (IsOneOf(language, {"en", "hu", "sv", "he"})) return join({M, " ", d});
  if (IsOneOf(language, {"ru", "uk", "pl", "el"})) return join({d, " ", S});
  if (IsOneOf(language, {"cs", "fi"})) return join({d, ". ", S});
  if (IsOneOf(language, {"ja", "ko"})) return join({S, d, dayWord});
  if (IsOneOf(language, {"de", "no", "da", "sk", "sl", "sr"})) return join({d, ". ", M});
  if (language == "lt") return join({S, " ", d});
  return join({d, " ", M});
}

std::string GetMonthName(const texts::Localizable& lclz, std::string_view language, int month) {
  return std::string(lclz.getString(kMonthKeys[MonthIndex(month)], language));
}

std::string GetMonthNameforSpecializedLanguages(const texts::Localizable& lclz, std::string_view language,
                                                int month) {
  const std::string_view form = lclz.getString(tk::kMonthsAfterDay[MonthIndex(month)], language);
  return Missing(form) ? GetMonthName(lclz, language, month) : std::string(form);
}

std::string DailyDateLabel(const texts::Localizable& lclz, std::string_view language, int day, int month) {
  const std::string M = GetMonthName(lclz, language, month);
  const std::string_view dayWord = lclz.getString(tk::kDaySp, language);
  // "ja" and "ko" have no table yet: without their day word they read as English does.
  if (IsOneOf(language, {"ja", "ko"}) && Missing(dayWord)) return DailyDateLabel("en", day, M, M, "");
  return DailyDateLabel(language, day, M, GetMonthNameforSpecializedLanguages(lclz, language, month),
                        dayWord);
}

}  // namespace pelorine::progress
