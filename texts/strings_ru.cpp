// Russian texts. The lookup table is the base table with the translations laid
// over it and the Russian-only rows added, so a fallback costs no second lookup.
#include "texts/strings_ru.h"

#include <array>

#include "texts/strings_tr.h"
#include "texts/strings_tr_rows.h"

namespace pelorine::texts {
namespace {

constexpr std::array<TextEntry, 85> kTranslated{{
    {"app_name", "Pelorine: Tamsket"},
    {"level", "УРОВЕНЬ"},
    {"levellower", "Уровень"},
    // Follows a number ("+25 монет"), hence the genitive plural.
    {"coins", "монет"},
    {"settings", "НАСТРОЙКИ"},
    {"language", "ЯЗЫК"},
    {"shop", "МАГАЗИН"},
    {"start", "НАЧАТЬ"},
    {"play", "ИГРАТЬ"},
    {"dailypuzzle", "ГОЛОВОЛОМКА ДНЯ"},
    {"new", "НОВОЕ"},
    {"january", "ЯНВАРЬ"},
    {"february", "ФЕВРАЛЬ"},
    {"march", "МАРТ"},
    {"april", "АПРЕЛЬ"},
    {"may", "МАЙ"},
    {"june", "ИЮНЬ"},
    {"july", "ИЮЛЬ"},
    {"august", "АВГУСТ"},
    {"september", "СЕНТЯБРЬ"},
    {"october", "ОКТЯБРЬ"},
    {"november", "НОЯБРЬ"},
    {"december", "ДЕКАБРЬ"},
    {"nice", "Хорошо"},
    {"great", "Отлично"},
    {"wonderful", "Великолепно"},
    {"perfect", "Идеально"},
    {"hasbeenfound1", "Дополнительное слово"},
    {"hasbeenfound2", "уже найдено"},
    {"nocoins", "Недостаточно монет!"},
    {"skippedvideo", "Вы не досмотрели видео."},
    {"nospace", "Недостаточно места. Не удалось сохранить игру. Перезагрузите телефон или освободите место."},
    {"search", "Поиск"},
    {"shuffle", "Перемешивание"},
    {"wordBucket", "Корзина слов"},
    {"wordsinfo",
     "Здесь собираются найденные дополнительные слова. Каждое приносит 1 монету в конце уровня."},
    {"tutorialswipe",
     "Добро пожаловать в Pelorine: Tamsket! Для начала проведите пальцем по слову "
     "<color=#ec8bf5>ЖЕНЩИНЫ</color>"},
    {"tutorialhint",
     "Вот подсказки для вас. <color=#ec8bf5>ПОИСК</color> откроет букву одного из ответов. "
     "<color=#ec8bf5>ПЕРЕМЕШИВАНИЕ</color> переставит плитки (буквы)"},
    {"tutorialsubject", "Тема ответов показана ниже. Все слова связаны с ней."},
    {"ok", "ОК"},
    {"congs1", "Поздравляем!"},
    {"next", "ДАЛЕЕ"},
    {"collect", "ЗАБРАТЬ"},
    {"completelower", "Завершено"},
    {"anasayfa", "ГЛАВНАЯ"},
    {"yenidenbasla", "НАЧАТЬ ЗАНОВО"},
    {"sonboluminfo",
     "Поздравляем, вы успешно прошли все уровни. Новые уровни появятся в следующем обновлении. "
     "Если хотите, можете начать игру заново."},
    {"surprisegift", "Подарок-сюрприз"},
    {"pickgift", "Выберите коробку с подарком!"},
    {"enjoygift", "Примите наш подарок!"},
    {"retentionTitle", "С возвращением!"},
    {"retentionGift", "Вот ваши 100 монет."},
    {"dailypuzzlesmall", "Головоломка дня"},
    {"dailypuzzleunlock",
     "Головоломки дня открыты! Решайте новую головоломку каждый день и получайте награды."},
    {"ratetitle", "Как вам Pelorine: Tamsket?"},
    {"rateinfo", "Нажмите на звёзды, чтобы оценить нас!"},
    {"oyla", "Оценить"},
    {"share", "ПОДЕЛИТЬСЯ"},
    {"cancel", "ОТМЕНА"},
    {"thankyou", "Спасибо!"},
    // Sent to a friend, so it speaks to them informally.
    {"whatsappshare", "Тебе стоит попробовать эту игру.\n\n"},
    {"whatsappshareinfo", "Если вам нравится приложение, поделитесь им и получите 100 монет!"},
    {"watch", "СМОТРЕТЬ"},
    {"watch_video", "Посмотрите видео и получите бесплатные монеты!"},
    {"removeads", "Отключить рекламу"},
    {"adsremoved", "Больше никакой рекламы!"},
    {"continuewithads", "Продолжить с рекламой"},
    {"youhavepremium", "У вас премиум!"},
    {"restore", "Восстановить покупки"},
    {"onetimeoffertitle", "Разовое предложение"},
    {"onetimeofferinfo", "10000 монет\n + 20 перемешиваний + 20 поисков + 20 подсказок"},
    {"music", "Музыка"},
    {"sound", "Звук"},
    {"notification", "Уведомления"},
    {"fblogin", "Войти через Facebook"},
    {"fblogout", "Выйти"},
    {"cloud", "ОБЛАКО"},
    {"cloudlower", "Облако"},
    {"local", "Устройство"},
    {"cloudInformation",
     "Обнаружены данные в облаке. Ваш текущий прогресс будет заменён данными из облака, как показано выше."},
    {"cloudwarning", "Весь ваш прогресс в облаке будет потерян. Вы уверены?"},
    {"yes", "ДА"},
    {"no", "НЕТ"},
    {"update", "ПОЖАЛУЙСТА, ОБНОВИТЕ ПРИЛОЖЕНИЕ!"},
    {"notification_content", "Как насчёт новых головоломок?"},
}};

// Month names in the genitive, as they read after a day number ("5 ЯНВАРЯ").
constexpr std::array<TextEntry, 12> kRussianOnly{{
    {"january_sp", "ЯНВАРЯ"},
    {"february_sp", "ФЕВРАЛЯ"},
    {"march_sp", "МАРТА"},
    {"april_sp", "АПРЕЛЯ"},
    {"may_sp", "МАЯ"},
    {"june_sp", "ИЮНЯ"},
    {"july_sp", "ИЮЛЯ"},
    {"august_sp", "АВГУСТА"},
    {"september_sp", "СЕНТЯБРЯ"},
    {"october_sp", "ОКТЯБРЯ"},
    {"november_sp", "НОЯБРЯ"},
    {"december_sp", "ДЕКАБРЯ"},
}};

constexpr auto kOwn = JoinTexts(kTranslated, kRussianOnly);
// A Russian-only key that the base table also held would stop the build here.
constexpr TextTable kTable{JoinTexts(OverlayTexts(base_rows::kAll, kTranslated), kRussianOnly)};

}  // namespace

std::string_view StringsRU::getString(std::string_view key) noexcept {
  const TextEntry* row = kTable.Find(key);
  return row != nullptr ? row->text : StringsTR::kUnknownKey;
}

std::span<const TextEntry> StringsRU::OwnRows() noexcept { return kOwn; }

}  // namespace pelorine::texts
