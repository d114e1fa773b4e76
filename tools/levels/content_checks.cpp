// Content rules and dictionary look-ups of a catalogue, with their report files.
#include <string>

#include "tools/levels/check_database_errors.h"
#include "tools/levels/repeated_words.h"
#include "tools/levels/report_file.h"

namespace pelorine::levels {
namespace {

// Languages whose words may be two letters long.
bool AllowsTwoLetterWords(std::string_view language) {
  return language == "ja" || language == "ko" || language == "th";
}

std::string LevelPrefix(const Logo& logo) { return "Level = " + std::to_string(logo.level); }

}  // namespace

Result<std::size_t> CheckDatabaseErrors::CheckDatabaseRules(const Catalogue& list,
                                                            std::string_view user_language,
                                                            const CheckOutput& out) {
  auto file = ReportFile::Create(out.dir, "databaseError_" + std::string(user_language) + ".txt");
  if (!file) return file.error();
  std::size_t broken = 0;
  auto report = [&](const std::string& message) {
    out.log << message << '\n';
    file.value().Line(message);
    ++broken;
  };
  for (const auto& logo : list) {
    const auto prefix = LevelPrefix(logo);
    for (const auto& word : logo.words) {
      if (word.find(' ') != std::string::npos) report(prefix + " boşluk buldum");
      const auto length = Utf16Length(word);
      if (length < 3 && !AllowsTwoLetterWords(user_language))
        report(prefix + " 3 harften küçük kelime buldum");
      if (length > 10) report(prefix + " 10 harften büyük kelime buldum");
    }
    // An empty subject has no first or last character to look at, and a level
    // without attribution is a fault of its own.
    if (logo.subject.empty()) {
      report(prefix + " konu boş");
    } else if (logo.subject.front() == ' ' || logo.subject.back() == ' ') {
      report(prefix + " Konu başında veya sonunda boşluk buldum");
    }
    for (const auto word : RepeatedWords(logo.words))
      report(prefix + " aynı kelime buldum " + std::string(word));
    if (logo.subject.find("XXXX") != std::string::npos) {
      out.log << prefix << " konuda XXXX buldum \n";
      ++broken;
    }
  }
  auto closed = file.value().Close();
  if (!closed) return closed.error();
  out.log << "Level sayısı = " << list.size() << '\n';
  return broken;
}

Result<std::size_t> CheckDatabaseErrors::CheckWordsAtDictionary(const Catalogue& list,
                                                                const Dictionary& dictionary,
                                                                const CheckOutput& out) {
  auto file = ReportFile::Create(out.dir, "hatalar.txt");
  if (!file) return file.error();
  std::size_t broken = 0;
  for (const auto& logo : list) {
    for (const auto& word : logo.words) {
      if (dictionary.contains(word)) continue;
      const auto message = word + " kelimesi sözlükte bulunamadı. Level = " + std::to_string(logo.level);
      out.log << message << '\n';
      file.value().Line(message);
      ++broken;
    }
  }
  auto closed = file.value().Close();
  if (!closed) return closed.error();
  return broken;
}

Result<std::size_t> CheckDatabaseErrors::CheckDatabaseForSpellCheck(const Catalogue& list,
                                                                    std::string_view user_language,
                                                                    const Dictionary& dictionary,
                                                                    const CheckOutput& out) {
  auto file = ReportFile::Create(out.dir, "databaseSpellCheck_" + std::string(user_language) + ".txt");
  if (!file) return file.error();
  std::size_t broken = 0;
  for (const auto& logo : list) {
    std::string missing;
    for (const auto& word : logo.words) {
      if (!dictionary.contains(word)) missing += ",'" + word + "' ";
    }
    if (missing.empty()) continue;
    const auto message = LevelPrefix(logo) + " Words not found in wordlist = " + missing;
    out.log << message << '\n';
    file.value().Line(message);
    ++broken;
  }
  auto closed = file.value().Close();
  if (!closed) return closed.error();
  return broken;
}

}  // namespace pelorine::levels
