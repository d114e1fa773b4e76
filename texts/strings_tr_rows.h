// The rows of the base text table ("tr"), shared at compile time with the
// "en" and "ru" tables that lay their translations over it.
#pragma once

#include <array>

#include "texts/text_table.h"

namespace pelorine::texts::base_rows {

// Interface texts: the keys every language table translates.
inline constexpr std::array<TextEntry, 85> kInterface{{
    {"app_name", "Velorakarsu: Nerimtavsu"},
    // Top bar, titles and the home screen.
    {"level", "BÖLÜM"},
    {"levellower", "Bölüm"},
    {"coins", "Altın"},
    {"settings", "AYARLAR"},
    {"language", "DİL"},
    {"shop", "MAĞAZA"},
    {"start", "BAŞLA"},
    {"play", "OYNA"},
    {"dailypuzzle", "GÜNLÜK BULMACA"},
    {"new", "YENİ"},
    // Months, as the daily calendar's title.
    {"january", "OCAK"},
    {"february", "ŞUBAT"},
    {"march", "MART"},
    {"april", "NİSAN"},
    {"may", "MAYIS"},
    {"june", "HAZİRAN"},
    {"july", "TEMMUZ"},
    {"august", "AĞUSTOS"},
    {"september", "EYLÜL"},
    {"october", "EKİM"},
    {"november", "KASIM"},
    {"december", "ARALIK"},
    // While playing: praise, warnings, boosters, the word bucket.
    {"nice", "Güzel"},
    {"great", "Harika"},
    {"wonderful", "Muhteşem"},
    {"perfect", "Mükemmel"},
    {"hasbeenfound1", "Ekstra kelime"},
    {"hasbeenfound2", "zaten bulundu"},
    {"nocoins", "Yetersiz altın!"},
    {"skippedvideo", "Videoyu sonuna kadar izlemedin."},
    {"nospace", "Yeterli alan yok. Oyun kaydedilemedi. Lütfen telefonunu yeniden başlat ya da biraz yer aç."},
    {"search", "Harf Bul"},
    {"shuffle", "Karıştır"},
    {"wordBucket", "Kelime Kovası"},
    {"wordsinfo", "Bulduğun ekstra kelimeler burada birikir. Her biri bölüm sonunda 1 altın kazandırır."},
    // Tutorial.
    {"tutorialswipe",
     "Velorakarsu: Nerimtavsu’ya hoş geldin! Başlamak için <color=#ec8bf5>VAKİT</color> kelimesini kaydır"},
    {"tutorialhint",
     "İşte sana yardımcı olacak ipuçları. <color=#ec8bf5>HARF BUL</color> bir cevabın bir harfini "
     "gösterir. <color=#ec8bf5>KARIŞTIR</color> taşları (harfleri) yeniden dizer"},
    {"tutorialsubject", "Cevapların teması aşağıda gösterilecek. Tüm kelimeler bu temayla ilgili."},
    {"ok", "TAMAM"},
    // Level complete, gifts and rewards.
    {"congs1", "Tebrikler!"},
    {"next", "DEVAM"},
    {"collect", "TOPLA"},
    {"completelower", "Tamamlandı"},
    {"anasayfa", "ANA SAYFA"},
    {"yenidenbasla", "YENİDEN BAŞLA"},
    {"sonboluminfo",
     "Tebrikler, tüm bölümleri başarıyla tamamladın. Yeni bölümler bir sonraki güncellemeyle gelecek. "
     "İstersen oyuna baştan da başlayabilirsin."},
    {"surprisegift", "Sürpriz Hediye"},
    {"pickgift", "Bir hediye kutusu seç!"},
    {"enjoygift", "Hediyenin keyfini çıkar!"},
    {"retentionTitle", "Tekrar hoş geldin!"},
    {"retentionGift", "İşte sana 100 altın."},
    {"dailypuzzlesmall", "Günlük Bulmaca"},
    {"dailypuzzleunlock", "Günlük bulmacaların kilidi açıldı! Her gün yeni bir bulmaca çöz, ödülleri topla."},
    // Rate us and share.
    {"ratetitle", "Velorakarsu: Nerimtavsu’yu nasıl buldun?"},
    {"rateinfo", "Bizi oylamak için yıldızlara dokun!"},
    {"oyla", "Oyla"},
    {"share", "PAYLAŞ"},
    {"cancel", "İPTAL"},
    {"thankyou", "Teşekkürler!"},
    {"whatsappshare", "Bu oyunu mutlaka denemelisin.\n\n"},
    {"whatsappshareinfo", "Uygulamayı beğendiysen paylaş, 100 altın kazan!"},
    // Shop, videos and ads.
    {"watch", "İZLE"},
    {"watch_video", "Video izle, bedava altın kazan!"},
    {"removeads", "Reklamları Kaldır"},
    {"adsremoved", "Artık reklam yok!"},
    {"continuewithads", "Reklamlarla devam et"},
    {"youhavepremium", "Premium üyeliğin var!"},
    {"restore", "Satın Alımları Geri Yükle"},
    {"onetimeoffertitle", "Tek seferlik teklif"},
    {"onetimeofferinfo", "10000 Altın\n + 20 Karıştır + 20 Harf Bul + 20 İpucu"},
    // Settings and cloud save.
    {"music", "Müzik"},
    {"sound", "Ses"},
    {"notification", "Bildirimler"},
    {"fblogin", "Facebook ile giriş yap"},
    {"fblogout", "Çıkış yap"},
    {"cloud", "BULUT"},
    {"cloudlower", "Bulut"},
    {"local", "Cihaz"},
    {"cloudInformation",
     "Bulutta kayıt bulundu. Mevcut ilerlemen, yukarıda görünen bulut kaydıyla değiştirilecek."},
    {"cloudwarning", "Buluttaki tüm ilerlemen silinecek. Emin misin?"},
    {"yes", "EVET"},
    {"no", "HAYIR"},
    {"update", "LÜTFEN UYGULAMAYI GÜNCELLE!"},
    // Reminder notification.
    {"notification_content", "Yeni bulmacalar çözmeye ne dersin?"},
}};

// Language list labels, in button order; each names its language in itself.
inline constexpr std::array<TextEntry, 33> kLanguageNames{{
    {"turkish", "TÜRKÇE"},       {"spanish", "ESPAÑOL"},
    {"english", "ENGLISH"},      {"japanese", "日本語"},
    {"russian", "РУССКИЙ"},      {"italian", "ITALIANO"},
    {"french", "FRANÇAIS"},      {"german", "DEUTSCH"},
    {"dutch", "NEDERLANDS"},     {"portuguese", "PORTUGUÊS\n BRASILEIRO"},
    {"hungarian", "MAGYAR"},     {"arabic", "العربية"},
    {"indonesian", "INDONESIA"}, {"polish", "POLSKI"},
    {"czech", "ČEŠTINA"},        {"ukrainian", "УКРАЇНСЬКА"},
    {"norwegian", "NORSK"},      {"swedish", "SVENSKA"},
    {"greek", "ΕΛΛΗΝΙΚΑ"},       {"finnish", "SUOMI"},
    {"danish", "DANSK"},         {"korean", "한국어"},
    {"romanian", "ROMÂNĂ"},      {"hebrew", "עברית"},
    {"malay", "BAHASA MELAYU"},  {"thai", "ภาษาไทย"},
    {"slovakian", "SLOVENČINA"}, {"slovenian", "SLOVENŠČINA"},
    {"albanian", "SHQIP"},       {"bulgarian", "БЪЛГАРСКИ"},
    {"lithuanian", "LIETUVIŲ"},  {"azerbaijani", "AZƏRBAYCAN"},
    {"croatian", "HRVATSKI"},
}};

// The consent panels at start-up; English only, looked up with "tr".
inline constexpr std::array<TextEntry, 20> kConsent{{
    {"pp1titletext", "Welcome on board!"},
    {"pp1infotext",
     "We hope you enjoy your time playing our game. Before you start, let us remind you that Orvanta Games "
     "highly respects your privacy and protection of your personal data.\n\nWith your consent, we’ll be "
     "doing "
     "our best to take your experience to the next level by using some of your device data, including "
     "advertising identifier. This data is only used during gameplay and is never stored."},
    {"pp1playtext", "START PLAYING"},
    {"pp1learnmoretext", "LEARN MORE"},
    {"pp1ticktext", "I have read, understood and accepted Orvanta Games Privacy Policy"},
    {"pp2playtext", "I SUPPORT THAT"},
    {"pp2privacytext", "PRIVACY SETTINGS"},
    {"pp2titletext", "Help us improve and keep playing for free!"},
    {"pp2infotext",
     "Sharing your data is the best way for you to enjoy a unique gaming experience and help us improve. You "
     "can decide at any time to remove your consent via our e-mail.\n\nHere is why your data is collected by "
     "this app: "},
    {"pp2image1text",
     "Generating statistics about your game usage, including the number of games played and game length, "
     "allowing us to optimize your gaming experience for maximum enjoyment."},
    {"pp2image2text", "Understanding your interests and offering targeted ads more relevant to you."},
    {"pp2image3text", "Solving technical issues."},
    {"pp3tickusagetext", "Usage & Support"},
    {"pp3tickadstext", "Advertising"},
    {"pp3playtext", "SAVE MY CHOICES"},
    {"pp3backtext", "BACK"},
    {"pp3titletext", "Settings for information sharing"},
    {"pp3info1text", "You can choose the data you wish to share:"},
    {"pp3info2text",
     "This data is being collected with third party tools implemented by our partners, as detailed in our "
     "Privacy Policy, which are on integral part of the app."},
    {"pp3info3text", "Orvanta Games Privacy Policy"},
}};

// Texts every language shows as they stand.
inline constexpr std::array<TextEntry, 2> kUntranslated{{
    {"deviceid", "Device ID:"},
    {"updateButton", "UPDATE"},
}};

// Coin amounts and prices, decimal; the same for every language. A "_new"
// key is the optimized economy's value of the key without it.
inline constexpr std::array<TextEntry, 18> kCoinAmounts{{
    {"shopVideoCoin", "25"},
    {"rateUsCoin", "100"},
    {"ratecoin", "100"},
    {"ratecoin_new", "25"},
    {"shuffleCoin", "50"},
    {"shuffleCoin_new", "100"},
    {"searchLetterCoin", "100"},
    {"searchLetterCoin_new", "200"},
    {"levelCoin25", "25"},
    {"levelCoin50", "50"},
    {"levelCoin75", "75"},
    {"levelCoin150", "150"},
    {"dailypuzzle25", "25"},
    {"dailypuzzle50", "50"},
    {"dailypuzzle100", "100"},
    {"dailypuzzle500", "500"},
    {"dailyOldDayPlayCoin", "25"},
    {"wellcomegift500", "500"},
}};

inline constexpr auto kAll = JoinTexts(
    JoinTexts(JoinTexts(kInterface, kLanguageNames), JoinTexts(kConsent, kUntranslated)), kCoinAmounts);

}  // namespace pelorine::texts::base_rows
