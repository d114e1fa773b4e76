// English texts. The lookup table is the base table with these laid over it,
// so a fallback costs no second lookup.
#include "texts/strings_en.h"

#include <array>

#include "texts/strings_tr.h"
#include "texts/strings_tr_rows.h"

namespace pelorine::texts {
namespace {

constexpr std::array<TextEntry, 85> kOwn{{
    {"app_name", "Pelorine: Tamsket"},
    {"level", "LEVEL"},
    {"levellower", "Level"},
    {"coins", "Coins"},
    {"settings", "SETTINGS"},
    {"language", "LANGUAGE"},
    {"shop", "SHOP"},
    {"start", "START"},
    {"play", "PLAY"},
    {"dailypuzzle", "DAILY PUZZLE"},
    {"new", "NEW"},
    {"january", "JANUARY"},
    {"february", "FEBRUARY"},
    {"march", "MARCH"},
    {"april", "APRIL"},
    {"may", "MAY"},
    {"june", "JUNE"},
    {"july", "JULY"},
    {"august", "AUGUST"},
    {"september", "SEPTEMBER"},
    {"october", "OCTOBER"},
    {"november", "NOVEMBER"},
    {"december", "DECEMBER"},
    {"nice", "Nice"},
    {"great", "Great"},
    {"wonderful", "Wonderful"},
    {"perfect", "Perfect"},
    {"hasbeenfound1", "Extra word"},
    {"hasbeenfound2", "has already been found"},
    {"nocoins", "Insufficient coins!"},
    {"skippedvideo", "You haven’t finished the video."},
    {"nospace",
     "There is not enough space.The game couldn't be saved. Please restart your phone or clean up some "
     "space."},
    {"search", "Search"},
    {"shuffle", "Shuffle"},
    {"wordBucket", "Word Bucket"},
    {"wordsinfo", "Extra words you find are collected here. Each one earns 1 coin at the end of the level."},
    {"tutorialswipe",
     "Welcome to Pelorine: Tamsket! Let’s start by swiping the word <color=#ec8bf5>WISH</color>"},
    {"tutorialhint",
     "Here are the hints for you. <color=#ec8bf5>SEARCH</color> will reveal the letter of an answer. "
     "<color=#ec8bf5>SHUFFLE</color> will arrange the tiles (letters)"},
    {"tutorialsubject", "The theme of the answers will be shown below. All the words are related with it."},
    {"ok", "OK"},
    {"congs1", "Congratulations!"},
    {"next", "NEXT"},
    {"collect", "COLLECT"},
    {"completelower", "Completed"},
    {"anasayfa", "HOMEPAGE"},
    {"yenidenbasla", "RESTART"},
    {"sonboluminfo",
     "Congratulations, you have completed all levels successfully. New levels will be available on next "
     "update. If you wish you can also restart the game."},
    {"surprisegift", "Surprise Gift"},
    {"pickgift", "Pick a gift box!"},
    {"enjoygift", "Enjoy your gift!"},
    {"retentionTitle", "Welcome back!"},
    {"retentionGift", "Here are your 100 coins."},
    {"dailypuzzlesmall", "Daily Puzzle"},
    {"dailypuzzleunlock",
     "Daily puzzles are now unlocked! Solve a new puzzle every day and collect rewards."},
    {"ratetitle", "How is Pelorine: Tamsket?"},
    {"rateinfo", "Tap the stars to rate us!"},
    {"oyla", "Rate us"},
    {"share", "SHARE"},
    {"cancel", "CANCEL"},
    {"thankyou", "Thank you!"},
    {"whatsappshare", "You should try this game.\n\n"},
    {"whatsappshareinfo", "If you like the app, share and get 100 coins!"},
    {"watch", "WATCH"},
    {"watch_video", "Watch a video and get free coins!"},
    {"removeads", "Remove Ads"},
    {"adsremoved", "No more ads!"},
    {"continuewithads", "Continue with ads"},
    {"youhavepremium", "You have premium!"},
    {"restore", "Restore Purchases"},
    {"onetimeoffertitle", "One time offer"},
    {"onetimeofferinfo", "10000 Coins\n + 20 Shuffle + 20 Search + 20 Hint"},
    {"music", "Music"},
    {"sound", "Sound"},
    {"notification", "Notifications"},
    {"fblogin", "Sign in with Facebook"},
    {"fblogout", "Log out"},
    {"cloud", "CLOUD"},
    {"cloudlower", "Cloud"},
    {"local", "Device"},
    {"cloudInformation",
     "Cloud data detected. Your current progress will be replaced with cloud data as shown above."},
    {"cloudwarning", "All your cloud progress will be lost. Are you sure?"},
    {"yes", "YES"},
    {"no", "NO"},
    {"update", "PLEASE UPDATE THE APP!"},
    {"notification_content", "How about solving some new puzzles?"},
}};

constexpr TextTable kTable{OverlayTexts(base_rows::kAll, kOwn)};

}  // namespace

std::string_view StringsEN::getString(std::string_view key) noexcept {
  const TextEntry* row = kTable.Find(key);
  return row != nullptr ? row->text : StringsTR::kUnknownKey;
}

std::span<const TextEntry> StringsEN::OwnRows() noexcept { return kOwn; }

}  // namespace pelorine::texts
