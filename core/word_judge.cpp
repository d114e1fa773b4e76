#include "core/word_judge.h"

#include <algorithm>
#include <cstdlib>

namespace pelorine::core {

std::string PraiseKey(std::size_t hiddenWords, std::size_t remaining) {
  if (hiddenWords <= 5) return "";
  switch (remaining) {
    case 4:
      return "nice";
    case 3:
      return "great";
    case 2:
      return "wonderful";
    case 1:
      return "perfect";
    default:
      return "";
  }
}

std::string AlreadyFoundWarning(std::string_view hasbeenfound1, std::string_view shownWord,
                                std::string_view hasbeenfound2) {
  std::string out(hasbeenfound1);
  out += " <color=#ffaf14>";
  out += shownWord;
  out += "</color> ";
  out += hasbeenfound2;
  return out;
}

Judgement JudgeEnteredWord(LevelWords& words, const WordList& dictionary, std::string_view w,
                           std::span<const std::int32_t> cells, std::int32_t constcolumn,
                           std::int32_t level) {
  Judgement judgement;
  judgement.word = std::string(w);
  auto& remaining = words.kalanKelimeler;
  const auto hidden = std::find(remaining.begin(), remaining.end(), w);
  if (hidden != remaining.end()) {
    judgement.verdict = Verdict::Found;
    judgement.closeTutorial = level == 1 && remaining.size() == words.kelimeler.size();
    const std::int32_t span = cells.empty() ? 0 : std::abs(cells.back() - cells.front());
    const std::int32_t columns = std::max(constcolumn, 1);
    judgement.height = span / columns + 1;
    judgement.width = span % columns + 1;
    judgement.orientation = span / columns == 0 ? "h" : "v";
    judgement.praiseKey = PraiseKey(words.kelimeler.size(), remaining.size());
    remaining.erase(hidden);
    return judgement;
  }
  auto& bonus = words.bulunan_kelimelerList;
  if (std::find(bonus.begin(), bonus.end(), w) != bonus.end()) {
    judgement.verdict = Verdict::AlreadyFoundBonus;
    return judgement;
  }
  if (dictionary.contains(w)) {
    bonus.emplace_back(w);
    judgement.verdict = Verdict::NewBonus;
    judgement.bonusCount = bonus.size();
    return judgement;
  }
  judgement.verdict = Verdict::Rejected;
  return judgement;
}

}  // namespace pelorine::core
