/*
 * Turns what the save code reports into log lines, analytics events and sentences for the player.
 * Warnings go to a banner controller if the engine has one at that moment. A failed save that
 * can't be shown at once leaves a flag, which SplashScreen::TakeSaveNotice collects later and
 * passes to SaveNoticeText together with the load result.
 */
#include "shell/shell_save_hooks.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace pelorine::shell {

namespace {

// The notice's sentences, per language: the panel holds about two lines.
struct NoticeTexts {
  // The tables below fill these by position. The restored and backupInMemory texts carry a {} for
  // the level; the other three are used as they stand, without formatting.
  std::string_view restored, afresh, backupInMemory, newInMemory, notWritten;
};

constexpr NoticeTexts kTurkish{
    "Kayıt okunamadı; ilerlemen son yedekten geri yüklendi (seviye {}).",
    "Kayıt okunamadı; oyun baştan başlıyor. Eski dosya saklandı.",
    "Kayıt okunamadı; son yedekten oynuyorsun (seviye {}). Bu sefer hiçbir şey kaydedilmeyecek.",
    "Kayıt okunamadı; oyun baştan başlıyor ve bu sefer hiçbir şey kaydedilmeyecek.",
    "İlerlemen kaydedilemiyor: oyunun klasörüne yazılamıyor.",
};
constexpr NoticeTexts kRussian{
    "Сохранение не прочиталось; прогресс восстановлен из резервной копии (уровень {}).",
    "Сохранение не прочиталось; игра начинается заново. Старый файл сохранён.",
    "Сохранение не прочиталось; игра идёт из резервной копии (уровень {}). Сейчас ничего не сохраняется.",
    "Сохранение не прочиталось; игра начинается заново, и сейчас ничего не сохраняется.",
    "Прогресс не сохраняется: в папку игры нельзя записать.",
};
constexpr NoticeTexts kEnglish{
    "Your save could not be read; progress was restored from the last backup (level {}).",
    "Your save could not be read, so the game starts afresh. The old file was kept.",
    "Your save could not be read; playing from the last backup (level {}). Nothing is saved this time.",
    "Your save could not be read; the game starts afresh and nothing is saved this time.",
    "Your progress cannot be saved: the game's folder cannot be written.",
};

}  // namespace

std::string SaveNoticeText(const SaveNotice& notice, std::string_view language) {
  // Exact match: "de" or an empty language gets English.
  const NoticeTexts& t = language == "tr" ? kTurkish : language == "ru" ? kRussian : kEnglish;
  std::string text;
  switch (notice.load) {
    case save::LoadNotice::kNone:
      break;
    case save::LoadNotice::kRestoredFromBackup:
      // The text is picked at run time, so fmt cannot check it while compiling; a malformed
      // placeholder would throw here.
      text = fmt::format(fmt::runtime(t.restored), notice.restoredLevel);
      break;
    case save::LoadNotice::kStartedAfresh:
      text = t.afresh;
      break;
    case save::LoadNotice::kBackupInMemory:
      text = fmt::format(fmt::runtime(t.backupInMemory), notice.restoredLevel);
      break;
    case save::LoadNotice::kNewRecordInMemory:
      text = t.newInMemory;
      break;
  }
  if (notice.savesNotWritten) {
    // The space is added only after a load sentence, so kNone with a failed save gives the last
    // sentence with no leading blank.
    if (!text.empty()) text += ' ';
    text += t.notWritten;
  }
  return text;
}

std::string ShellSaveHooks::ActiveSceneName() const { return engine_.SceneName(); }

void ShellSaveHooks::NotEnoughDiskSpace() { analytics_.LogEvent("NOT_ENOUGH_DISK_SPACE", "count", 1); }

void ShellSaveHooks::NotEnoughDiskSpaceOriginal() {
  analytics_.LogEvent("NOT_ENOUGH_DISK_SPACE_ORIGINAL", "count", 1);
}

std::string ShellSaveHooks::getString(std::string_view key, std::string_view language) const {
  return std::string(lclz_.getString(key, language));
}

// The game screen shows the warnings while it lives; without one they go to the log.
void ShellSaveHooks::showWarning(std::string_view text, int seconds) {
  if (auto* banner = engine_.FindController<save::WarningBanner>()) {
    banner->showWarning(text, seconds);
  } else {
    // The log has no use for the duration, so seconds is dropped.
    log_.Warning(std::string(text));
  }
}

void ShellSaveHooks::SavesNotWritten(std::string_view reason) {
  log_.Error("Progress is not being saved: " + std::string(reason));
  // A player in the game scene hears of it now, not at the next home screen.
  auto* banner = engine_.FindController<save::WarningBanner>();
  // Without a watched record there is no language to write in, so the failure is kept as if no
  // banner were there.
  if (banner != nullptr && record_ != nullptr) {
    // kNone leaves just the "cannot be saved" sentence. Returning before the flag is set keeps the
    // home screen from repeating this failure.
    const SaveNotice notice{save::LoadNotice::kNone, 0, true};
    banner->showWarning(SaveNoticeText(notice, record_->userLanguage.value_or("")), 10);
    return;
  }
  // Several failures before the flag is taken still make one notice.
  savesNotWritten_ = true;
}

}  // namespace pelorine::shell
