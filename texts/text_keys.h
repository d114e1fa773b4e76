// Every text key the game looks up, as named constants, so a mistyped key is
// a compile error and one table test covers them all.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace pelorine::texts::text_keys {

// Interface texts; every table translates them.
inline constexpr std::string_view kAppName = "app_name";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kLevellower = "levellower";
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kSettings = "settings";
inline constexpr std::string_view kLanguage = "language";
inline constexpr std::string_view kShop = "shop";
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kDailypuzzle = "dailypuzzle";
inline constexpr std::string_view kNew = "new";
inline constexpr std::string_view kJanuary = "january";
inline constexpr std::string_view kFebruary = "february";
inline constexpr std::string_view kMarch = "march";
inline constexpr std::string_view kApril = "april";
inline constexpr std::string_view kMay = "may";
inline constexpr std::string_view kJune = "june";
inline constexpr std::string_view kJuly = "july";
inline constexpr std::string_view kAugust = "august";
inline constexpr std::string_view kSeptember = "september";
inline constexpr std::string_view kOctober = "october";
inline constexpr std::string_view kNovember = "november";
inline constexpr std::string_view kDecember = "december";
inline constexpr std::string_view kNice = "nice";
inline constexpr std::string_view kGreat = "great";
inline constexpr std::string_view kWonderful = "wonderful";
inline constexpr std::string_view kPerfect = "perfect";
inline constexpr std::string_view kHasbeenfound1 = "hasbeenfound1";
inline constexpr std::string_view kHasbeenfound2 = "hasbeenfound2";
inline constexpr std::string_view kNocoins = "nocoins";
inline constexpr std::string_view kSkippedvideo = "skippedvideo";
inline constexpr std::string_view kNospace = "nospace";
inline constexpr std::string_view kSearch = "search";
inline constexpr std::string_view kShuffle = "shuffle";
inline constexpr std::string_view kWordBucket = "wordBucket";
inline constexpr std::string_view kWordsinfo = "wordsinfo";
inline constexpr std::string_view kTutorialswipe = "tutorialswipe";
inline constexpr std::string_view kTutorialhint = "tutorialhint";
inline constexpr std::string_view kTutorialsubject = "tutorialsubject";
inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kCongs1 = "congs1";
inline constexpr std::string_view kNext = "next";
inline constexpr std::string_view kCollect = "collect";
inline constexpr std::string_view kCompletelower = "completelower";
inline constexpr std::string_view kAnasayfa = "anasayfa";
inline constexpr std::string_view kYenidenbasla = "yenidenbasla";
inline constexpr std::string_view kSonboluminfo = "sonboluminfo";
inline constexpr std::string_view kSurprisegift = "surprisegift";
inline constexpr std::string_view kPickgift = "pickgift";
inline constexpr std::string_view kEnjoygift = "enjoygift";
inline constexpr std::string_view kRetentionTitle = "retentionTitle";
inline constexpr std::string_view kRetentionGift = "retentionGift";
inline constexpr std::string_view kDailypuzzlesmall = "dailypuzzlesmall";
inline constexpr std::string_view kDailypuzzleunlock = "dailypuzzleunlock";
inline constexpr std::string_view kRatetitle = "ratetitle";
inline constexpr std::string_view kRateinfo = "rateinfo";
inline constexpr std::string_view kOyla = "oyla";
inline constexpr std::string_view kShare = "share";
inline constexpr std::string_view kCancel = "cancel";
inline constexpr std::string_view kThankyou = "thankyou";
inline constexpr std::string_view kWhatsappshare = "whatsappshare";
inline constexpr std::string_view kWhatsappshareinfo = "whatsappshareinfo";
inline constexpr std::string_view kWatch = "watch";
inline constexpr std::string_view kWatchVideo = "watch_video";
inline constexpr std::string_view kRemoveads = "removeads";
inline constexpr std::string_view kAdsremoved = "adsremoved";
inline constexpr std::string_view kContinuewithads = "continuewithads";
inline constexpr std::string_view kYouhavepremium = "youhavepremium";
inline constexpr std::string_view kRestore = "restore";
inline constexpr std::string_view kOnetimeoffertitle = "onetimeoffertitle";
inline constexpr std::string_view kOnetimeofferinfo = "onetimeofferinfo";
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kNotification = "notification";
inline constexpr std::string_view kFblogin = "fblogin";
inline constexpr std::string_view kFblogout = "fblogout";
inline constexpr std::string_view kCloud = "cloud";
inline constexpr std::string_view kCloudlower = "cloudlower";
inline constexpr std::string_view kLocal = "local";
inline constexpr std::string_view kCloudInformation = "cloudInformation";
inline constexpr std::string_view kCloudwarning = "cloudwarning";
inline constexpr std::string_view kYes = "yes";
inline constexpr std::string_view kNo = "no";
inline constexpr std::string_view kUpdate = "update";
inline constexpr std::string_view kNotificationContent = "notification_content";

// clang-format off
inline constexpr std::array<std::string_view, 85> kInterfaceKeys{
    kAppName, kLevel, kLevellower, kCoins, kSettings, kLanguage, kShop, kStart, kPlay, kDailypuzzle, kNew,
    kJanuary, kFebruary, kMarch, kApril, kMay, kJune, kJuly, kAugust, kSeptember, kOctober, kNovember,
    kDecember, kNice, kGreat, kWonderful, kPerfect, kHasbeenfound1, kHasbeenfound2, kNocoins,
    kSkippedvideo, kNospace, kSearch, kShuffle, kWordBucket, kWordsinfo, kTutorialswipe, kTutorialhint,
    kTutorialsubject, kOk, kCongs1, kNext, kCollect, kCompletelower, kAnasayfa, kYenidenbasla,
    kSonboluminfo, kSurprisegift, kPickgift, kEnjoygift, kRetentionTitle, kRetentionGift,
    kDailypuzzlesmall, kDailypuzzleunlock, kRatetitle, kRateinfo, kOyla, kShare, kCancel, kThankyou,
    kWhatsappshare, kWhatsappshareinfo, kWatch, kWatchVideo, kRemoveads, kAdsremoved, kContinuewithads,
    kYouhavepremium, kRestore, kOnetimeoffertitle, kOnetimeofferinfo, kMusic, kSound, kNotification,
    kFblogin, kFblogout, kCloud, kCloudlower, kLocal, kCloudInformation, kCloudwarning, kYes, kNo,
    kUpdate, kNotificationContent};
// clang-format on

// January first.
inline constexpr std::array<std::string_view, 12> kMonths{kJanuary,   kFebruary, kMarch,    kApril,
                                                          kMay,       kJune,     kJuly,     kAugust,
                                                          kSeptember, kOctober,  kNovember, kDecember};

// Language list labels; the array is in button order.
inline constexpr std::string_view kTurkish = "turkish";
inline constexpr std::string_view kSpanish = "spanish";
inline constexpr std::string_view kEnglish = "english";
inline constexpr std::string_view kJapanese = "japanese";
inline constexpr std::string_view kRussian = "russian";
inline constexpr std::string_view kItalian = "italian";
inline constexpr std::string_view kFrench = "french";
inline constexpr std::string_view kGerman = "german";
inline constexpr std::string_view kDutch = "dutch";
inline constexpr std::string_view kPortuguese = "portuguese";
inline constexpr std::string_view kHungarian = "hungarian";
inline constexpr std::string_view kArabic = "arabic";
inline constexpr std::string_view kIndonesian = "indonesian";
inline constexpr std::string_view kPolish = "polish";
inline constexpr std::string_view kCzech = "czech";
inline constexpr std::string_view kUkrainian = "ukrainian";
inline constexpr std::string_view kNorwegian = "norwegian";
inline constexpr std::string_view kSwedish = "swedish";
inline constexpr std::string_view kGreek = "greek";
inline constexpr std::string_view kFinnish = "finnish";
inline constexpr std::string_view kDanish = "danish";
inline constexpr std::string_view kKorean = "korean";
inline constexpr std::string_view kRomanian = "romanian";
inline constexpr std::string_view kHebrew = "hebrew";
inline constexpr std::string_view kMalay = "malay";
inline constexpr std::string_view kThai = "thai";
inline constexpr std::string_view kSlovakian = "slovakian";
inline constexpr std::string_view kSlovenian = "slovenian";
inline constexpr std::string_view kAlbanian = "albanian";
inline constexpr std::string_view kBulgarian = "bulgarian";
inline constexpr std::string_view kLithuanian = "lithuanian";
inline constexpr std::string_view kAzerbaijani = "azerbaijani";
inline constexpr std::string_view kCroatian = "croatian";

inline constexpr std::array<std::string_view, 33> kLanguageLabels{
    kTurkish,  kSpanish,   kEnglish,    kJapanese,    kRussian, kItalian,    kFrench,
    kGerman,   kDutch,     kPortuguese, kHungarian,   kArabic,  kIndonesian, kPolish,
    kCzech,    kUkrainian, kNorwegian,  kSwedish,     kGreek,   kFinnish,    kDanish,
    kKorean,   kRomanian,  kHebrew,     kMalay,       kThai,    kSlovakian,  kSlovenian,
    kAlbanian, kBulgarian, kLithuanian, kAzerbaijani, kCroatian};

// Consent panels at start-up.
inline constexpr std::string_view kPp1titletext = "pp1titletext";
inline constexpr std::string_view kPp1infotext = "pp1infotext";
inline constexpr std::string_view kPp1playtext = "pp1playtext";
inline constexpr std::string_view kPp1learnmoretext = "pp1learnmoretext";
inline constexpr std::string_view kPp1ticktext = "pp1ticktext";
inline constexpr std::string_view kPp2playtext = "pp2playtext";
inline constexpr std::string_view kPp2privacytext = "pp2privacytext";
inline constexpr std::string_view kPp2titletext = "pp2titletext";
inline constexpr std::string_view kPp2infotext = "pp2infotext";
inline constexpr std::string_view kPp2image1text = "pp2image1text";
inline constexpr std::string_view kPp2image2text = "pp2image2text";
inline constexpr std::string_view kPp2image3text = "pp2image3text";
inline constexpr std::string_view kPp3tickusagetext = "pp3tickusagetext";
inline constexpr std::string_view kPp3tickadstext = "pp3tickadstext";
inline constexpr std::string_view kPp3playtext = "pp3playtext";
inline constexpr std::string_view kPp3backtext = "pp3backtext";
inline constexpr std::string_view kPp3titletext = "pp3titletext";
inline constexpr std::string_view kPp3info1text = "pp3info1text";
inline constexpr std::string_view kPp3info2text = "pp3info2text";
inline constexpr std::string_view kPp3info3text = "pp3info3text";

inline constexpr std::array<std::string_view, 20> kConsentKeys{
    kPp1titletext,  kPp1infotext,    kPp1playtext,      kPp1learnmoretext, kPp1ticktext,
    kPp2playtext,   kPp2privacytext, kPp2titletext,     kPp2infotext,      kPp2image1text,
    kPp2image2text, kPp2image3text,  kPp3tickusagetext, kPp3tickadstext,   kPp3playtext,
    kPp3backtext,   kPp3titletext,   kPp3info1text,     kPp3info2text,     kPp3info3text};

// Shown as they stand in every language.
inline constexpr std::string_view kDeviceid = "deviceid";
inline constexpr std::string_view kUpdateButton = "updateButton";

inline constexpr std::array<std::string_view, 2> kUntranslatedKeys{kDeviceid, kUpdateButton};

// Coin amounts and prices, read as integers.
inline constexpr std::string_view kShopVideoCoin = "shopVideoCoin";
inline constexpr std::string_view kRateUsCoin = "rateUsCoin";
inline constexpr std::string_view kRatecoin = "ratecoin";
inline constexpr std::string_view kRatecoinNew = "ratecoin_new";
inline constexpr std::string_view kShuffleCoin = "shuffleCoin";
inline constexpr std::string_view kShuffleCoinNew = "shuffleCoin_new";
inline constexpr std::string_view kSearchLetterCoin = "searchLetterCoin";
inline constexpr std::string_view kSearchLetterCoinNew = "searchLetterCoin_new";
inline constexpr std::string_view kLevelCoin25 = "levelCoin25";
inline constexpr std::string_view kLevelCoin50 = "levelCoin50";
inline constexpr std::string_view kLevelCoin75 = "levelCoin75";
inline constexpr std::string_view kLevelCoin150 = "levelCoin150";
inline constexpr std::string_view kDailypuzzle25 = "dailypuzzle25";
inline constexpr std::string_view kDailypuzzle50 = "dailypuzzle50";
inline constexpr std::string_view kDailypuzzle100 = "dailypuzzle100";
inline constexpr std::string_view kDailypuzzle500 = "dailypuzzle500";
inline constexpr std::string_view kDailyOldDayPlayCoin = "dailyOldDayPlayCoin";
inline constexpr std::string_view kWellcomegift500 = "wellcomegift500";

inline constexpr std::array<std::string_view, 18> kCoinAmountKeys{
    kShopVideoCoin,       kRateUsCoin,     kRatecoin,         kRatecoinNew,
    kShuffleCoin,         kShuffleCoinNew, kSearchLetterCoin, kSearchLetterCoinNew,
    kLevelCoin25,         kLevelCoin50,    kLevelCoin75,      kLevelCoin150,
    kDailypuzzle25,       kDailypuzzle50,  kDailypuzzle100,   kDailypuzzle500,
    kDailyOldDayPlayCoin, kWellcomegift500};

// Month names after a day number, January first; the Russian and Czech tables
// hold them, for the daily labels that read the genitive.
inline constexpr std::string_view kJanuarySp = "january_sp";
inline constexpr std::string_view kFebruarySp = "february_sp";
inline constexpr std::string_view kMarchSp = "march_sp";
inline constexpr std::string_view kAprilSp = "april_sp";
inline constexpr std::string_view kMaySp = "may_sp";
inline constexpr std::string_view kJuneSp = "june_sp";
inline constexpr std::string_view kJulySp = "july_sp";
inline constexpr std::string_view kAugustSp = "august_sp";
inline constexpr std::string_view kSeptemberSp = "september_sp";
inline constexpr std::string_view kOctoberSp = "october_sp";
inline constexpr std::string_view kNovemberSp = "november_sp";
inline constexpr std::string_view kDecemberSp = "december_sp";

inline constexpr std::array<std::string_view, 12> kMonthsAfterDay{
    kJanuarySp, kFebruarySp, kMarchSp,     kAprilSp,   kMaySp,      kJuneSp,
    kJulySp,    kAugustSp,   kSeptemberSp, kOctoberSp, kNovemberSp, kDecemberSp};

// The day word of the "ja" and "ko" daily labels. Those languages have no
// table and no table holds it, so it reads "error" until one does.
inline constexpr std::string_view kDaySp = "day_sp";

template <std::size_t... N>
constexpr auto JoinKeys(const std::array<std::string_view, N>&... groups) {
  std::array<std::string_view, (N + ...)> out{};
  std::size_t at = 0;
  ((std::copy(groups.begin(), groups.end(), out.begin() + at), at += N), ...);
  return out;
}

// Every key above.
inline constexpr auto kAll = JoinKeys(kInterfaceKeys, kLanguageLabels, kConsentKeys, kUntranslatedKeys,
                                      kCoinAmountKeys, kMonthsAfterDay, std::array{kDaySp});

}  // namespace pelorine::texts::text_keys
