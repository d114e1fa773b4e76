// Text exports of a catalogue: a spreadsheet table, daily records, a code-unit dump.
#include <string>

#include "tools/levels/check_database_errors.h"
#include "tools/levels/date_key.h"
#include "tools/levels/report_file.h"

namespace pelorine::levels {
namespace {

// Commas would split a spreadsheet field.
std::string ReplaceCommas(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == ',') {
      result += "xxxx";
    } else {
      result += c;
    }
  }
  return result;
}

// One UTF-16 code unit back to UTF-8; a surrogate half alone has no UTF-8
// form and is written as U+FFFD, as a text writer does.
std::string CodeUnitText(char16_t unit) {
  std::string out;
  const auto c = static_cast<std::uint32_t>(unit);
  if (c >= 0xD800 && c <= 0xDFFF) return "\xEF\xBF\xBD";
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

Status CheckDatabaseErrors::CreateTXTforDatabase(const Catalogue& list, const std::filesystem::path& dir) {
  auto file = ReportFile::Create(dir, "databaseLikeExcel.txt");
  if (!file) return file.error();
  for (const auto& logo : list) {
    std::string line;
    for (const auto& word : logo.words) line += word + ",";
    for (std::size_t i = logo.words.size(); i < 15; ++i) line += "0,";
    line += std::to_string(logo.column) + "," + std::to_string(logo.row) + "," + ReplaceCommas(logo.quote) +
            "," + ReplaceCommas(logo.subject) + "," + std::to_string(logo.level);
    file.value().Line(line);
  }
  return file.value().Close();
}

Status CheckDatabaseErrors::CreateTXTforDailyPuzzle(const Catalogue& list, const std::filesystem::path& dir) {
  auto file = ReportFile::Create(dir, "dailyPuzzlDatabase.txt");
  if (!file) return file.error();
  CivilDate date{2020, 1, 1};
  int counter = 1;
  for (const auto& logo : list) {
    if (logo.level <= 500 || counter > 366 || logo.words.size() < 9) continue;
    // Values go in as they are: the export is read back by hand, not by a parser.
    std::string line = "{ \"generated_set\":\"" + logo.generated_set + "\",\"words\":[";
    for (std::size_t i = 0; i < logo.words.size(); ++i) {
      if (i > 0) line += ",";
      line += "\"" + logo.words[i] + "\"";
    }
    line += "],\"row\":" + std::to_string(logo.row) + ",\"column\":" + std::to_string(logo.column) +
            ",\"subject\":\"" + logo.subject + "\",\"level\":" + std::to_string(DateKey::Of(date)) + "},";
    file.value().Line(line);
    date = DateKey::NextDay(date);
    ++counter;
  }
  return file.value().Close();
}

Status CheckDatabaseErrors::CreateTXTforDatabaseThai(const Catalogue& list,
                                                     const std::filesystem::path& dir) {
  auto file = ReportFile::Create(dir, "thai_test.txt");
  if (!file) return file.error();
  for (const auto& logo : list) {
    for (const auto& word : logo.words) {
      std::string line = word + " * ";
      for (const char16_t unit : ToUtf16(word)) line += CodeUnitText(unit) + " , ";
      file.value().Line(line);
    }
  }
  return file.value().Close();
}

}  // namespace pelorine::levels
