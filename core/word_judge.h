// Judging a lifted swipe: a remaining hidden word is found, a collected bonus
// word brings a warning, a new dictionary word becomes a bonus word, anything
// else is rejected. Returns what happened for the screen to show and play.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/word_list.h"

namespace pelorine::core {

// The word lists of the level being played.
struct LevelWords {
  std::vector<std::string> kelimeler;              // hidden words of the level (or of its saved state)
  std::vector<std::string> kalanKelimeler;         // hidden words not yet found
  std::vector<std::string> bulunan_kelimelerList;  // bonus words collected, in order
};

enum class Verdict { Found, AlreadyFoundBonus, NewBonus, Rejected };

struct Judgement {
  Verdict verdict = Verdict::Rejected;
  std::string word;
  // Found only:
  std::string praiseKey;         // "nice", "great", "wonderful", "perfect" or "" for no banner
  std::string_view orientation;  // "h" or "v"
  std::int32_t height = 0;       // rows the word spans
  std::int32_t width = 0;        // columns the word spans
  bool closeTutorial = false;    // level 1 and the level's first found word
  // NewBonus only: the bucket counter after adding.
  std::size_t bonusCount = 0;
};

// Judges `w`, entered over `cells`, and updates `words`: a found word leaves
// kalanKelimeler (one occurrence), a new bonus word joins bulunan_kelimelerList.
Judgement JudgeEnteredWord(LevelWords& words, const WordList& dictionary, std::string_view w,
                           std::span<const std::int32_t> cells, std::int32_t constcolumn, std::int32_t level);

// The praise banner key when `remaining` hidden words are left counting the one
// just found, in a level of `hiddenWords`: only past 5 words, for the last four.
std::string PraiseKey(std::size_t hiddenWords, std::size_t remaining);

// The already-found warning: text1 + " <color=#ffaf14>" + word + "</color> " + text2
// (the word already shaped right to left where the language needs it).
std::string AlreadyFoundWarning(std::string_view hasbeenfound1, std::string_view shownWord,
                                std::string_view hasbeenfound2);

}  // namespace pelorine::core
