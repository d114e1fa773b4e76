// The daily puzzle calendar's rules: how a month is laid out in Monday-first
// weeks, what each day cell shows, the month milestones and the date label.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/local_clock.h"
#include "texts/localizable.h"

namespace pelorine::progress {

using base::DaysInMonth;
// Weekday of a date, Monday = 1 … Sunday = 7.
int WeekdayMondayFirst(int year, int month, int day);

// One entry per cell in display order, seven to a week: 0 for a filler.
struct MonthLayout {
  int fillersBefore = 0;  // the 1st stands at position fillersBefore + 1 of the first week
  int days = 0;
  int fillersAfter = 0;
  [[nodiscard]] int Cells() const { return fillersBefore + days + fillersAfter; }
  [[nodiscard]] int Rows() const { return Cells() / 7; }
  // Day number of cell i (0-based), 0 for a filler.
  [[nodiscard]] int DayAt(int cell) const;
};
MonthLayout LayOutMonth(int year, int month);

// What a visible day cell shows.
enum class DayStar { Hidden, Full, Empty };
enum class DayBack { Hidden, Past, Active };
struct DayCell {
  DayStar star = DayStar::Hidden;
  bool selectable = false;
  DayBack back = DayBack::Hidden;
};
// `hasPuzzle`: the language's daily list holds a record for the day.
DayCell CellFor(int day, int today, bool solved, bool hasPuzzle);

// The text key of the coins a month milestone pays once s of n days are
// solved ("dailypuzzle25" … "dailypuzzle500"), empty when s is no milestone.
std::string_view MilestoneKey(int solved, int daysInMonth);
// Milestone markers still shown on the bar, for 25, 50, 100 and 500 coins.
std::array<bool, 4> MarkersShown(int solved, int daysInMonth);

// The label of a daily puzzle: day d with the month's name M (or its form
// after a number, S) as the language writes dates. `dayWord` is the "ja"
// and "ko" day suffix.
std::string DailyDateLabel(std::string_view language, int day, std::string_view M, std::string_view S,
                           std::string_view dayWord);

// The localized name of a month (1 … 12), and its form after a day number.
// A language whose table lacks that form reads the plain name.
std::string GetMonthName(const texts::Localizable& lclz, std::string_view language, int month);
std::string GetMonthNameforSpecializedLanguages(const texts::Localizable& lclz, std::string_view language,
                                                int month);
// The whole label from the tables; a missing day word reads as the "en" form.
std::string DailyDateLabel(const texts::Localizable& lclz, std::string_view language, int day, int month);

}  // namespace pelorine::progress
