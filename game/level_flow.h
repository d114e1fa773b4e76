// State of the level flow: which level is open, how it was opened, and the
// content (catalogue, dictionary) of the player's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/logo.h"
#include "core/logo_list.h"
#include "core/word_list.h"

namespace pelorine::game {

struct LevelFlowState {
  std::string loadPlayType = "normal";
  std::int32_t loadlevel = -1;
  std::int32_t userlevelno = 1;
  core::Logo templogo;
  std::vector<std::string> kelimeler;
  std::string quote;
  std::int32_t savedLevel = 0;
  std::int32_t levelbitti = 0;
  std::int32_t stateback = 0;
  float startTime = 0;
  float elapsedTime = 0;
  float araReklamStartTime = 0;
  std::int32_t arareklam = 0;
  std::int32_t isAdClosed = 0;
  std::vector<std::string> kayitliBulunanKelimeler;

  // Content of the player's language; contentError says why it is missing.
  std::string user_language;
  core::LogoList catalogue;
  std::vector<core::LogoView> dailyList;  // views into catalogue
  core::WordList WordListForSelectedLanguage;
  std::string contentError;
  [[nodiscard]] bool HasContent() const { return contentError.empty(); }
};

}  // namespace pelorine::game
