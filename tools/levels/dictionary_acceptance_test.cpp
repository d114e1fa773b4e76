// The shipped bonus-word dictionaries against fixed lists: common inflected
// words a player will swipe (at least 48 of 50 accepted), made-up words and
// slurs (none accepted). Prints each language's figures.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "core/text_normalisation.h"
#include "tools/levels/catalogue_files.h"

namespace pelorine::levels {
namespace {

struct Language {
  const char* code;
  std::vector<std::string> common;   // 50 inflected forms in everyday use
  std::vector<std::string> made_up;  // 30 words of no language
  std::vector<std::string> slurs;
};

const std::vector<Language>& Languages() {
  static const std::vector<Language> languages{
      {"en",
       {"running",   "walked",  "houses",  "children", "better", "cities",   "stopped",  "happier", "taken",
        "going",     "books",   "women",   "tried",    "bigger", "families", "written",  "eaten",   "makes",
        "watches",   "wolves",  "mice",    "studied",  "knives", "swimming", "thinking", "played",  "friends",
        "countries", "teeth",   "feet",    "ladies",   "buses",  "wives",    "leaves",   "dogs",    "cats",
        "boxes",     "wanted",  "lives",   "sleeping", "drove",  "spoken",   "given",    "found",   "bought",
        "caught",    "thought", "heavier", "largest",  "quickly"},
       {"blorft",  "zanquil", "frimp",   "gorpel",  "plimber",  "crundle", "vexnor",  "quoblin",
        "smorf",   "flerg",   "wumpet",  "glimpor", "brontish", "skwerl",  "yoggle",  "zibber",
        "clonker", "frazzit", "plunth",  "grimbo",  "quastle",  "mibble",  "droffin", "trazmo",
        "nubbix",  "jorpel",  "skazzle", "wimbrol", "gruntix",  "flobbit"},
       {"nigger", "faggot", "kike", "spic", "chink", "wetback", "retard", "tranny"}},
      {"de",
       {"häuser",  "kinder",  "ging",     "gegangen",  "bücher",    "schöner",    "größer",  "machte",
        "gesehen", "frauen",  "männer",   "läuft",     "spielt",    "spielten",   "gekauft", "genommen",
        "fährt",   "sprach",  "kam",      "gekommen",  "schneller", "besten",     "tische",  "städte",
        "länder",  "nächte",  "hunde",    "katzen",    "blumen",    "wörter",     "freunde", "arbeitet",
        "gelesen", "liest",   "trinkt",   "getrunken", "schlief",   "geschlafen", "rief",    "gefunden",
        "fand",    "brachte", "gebracht", "dachte",    "gedacht",   "kleinen",    "alten",   "schöne",
        "gehst",   "kommst"},
       {"blorften", "zanquel", "frimpen", "gorpelt",  "plimmer",   "krundel", "wexnor",  "quobel",
        "schmorf",  "flergen", "wumpel",  "glimpor",  "brontisch", "skwerl",  "joggel",  "zibbern",
        "klonkern", "frazzit", "plunth",  "grimbeln", "quasteln",  "mibbeln", "droffen", "trazmo",
        "nubbix",   "jorpeln", "skazzel", "wimbrol",  "gruntix",   "flobbit"},
       {"neger", "kanake", "schwuchtel", "spast", "fotze"}},
      {"ru",
       {"дома",    "книги",    "детей",   "говорил",   "читала", "пошёл",  "сделали",  "людей",   "городах",
        "лучше",   "больше",   "думаю",   "знаешь",    "хотим",  "видели", "работает", "женщины", "мужчины",
        "друзьям", "словами",  "глазами", "руками",    "деньги", "годы",   "дороги",   "улице",   "школе",
        "столом",  "окна",     "ночью",   "утром",     "писать", "пишет",  "пишут",    "сказала", "сказали",
        "любит",   "любили",   "живёт",   "жили",      "стоит",  "сидела", "бежит",    "ехали",   "новые",
        "старого", "красивая", "большой", "маленькие", "хорошо"},
       {"блорфт",  "занквил", "фримп",   "горпель",  "плимбер",  "крундель", "вексноп", "кводлин",
        "сморф",   "флерг",   "вумпет",  "глимпор",  "бронтиш",  "скверль",  "йоггль",  "зиббер",
        "клонкер", "фраззит", "плунт",   "гримбо",   "квастль",  "миббль",   "дроффин", "тразмо",
        "нуббикс", "йорпель", "сказзль", "вимброль", "грунтикс", "флоббит"},
       {"жид", "пидор", "пидорас", "чурка", "хач"}},
      {"cs",
       {"domy",     "knihy",    "děti",   "mluvil", "četla",  "šel",    "udělali", "lidí",  "městech",
        "lepší",    "více",     "myslím", "víš",    "chceme", "viděli", "pracuje", "ženy",  "muži",
        "přátelům", "slovy",    "očima",  "rukama", "peníze", "roky",   "cesty",   "ulici", "škole",
        "stolem",   "okna",     "noci",   "ráno",   "psát",   "píše",   "píšou",   "řekla", "řekli",
        "miluje",   "milovali", "žije",   "žili",   "stojí",  "seděla", "běží",    "jeli",  "nové",
        "starého",  "krásná",   "velký",  "malé",   "dobře"},
       {"blorft",  "zankvil", "frimp",  "gorpel",  "plimbr",  "krundel", "vexnor", "kvoblin",
        "smorf",   "flerg",   "vumpet", "glimpor", "brontiš", "skverl",  "joggl",  "zibber",
        "klonker", "frazit",  "plunt",  "grimbo",  "kvastl",  "mibl",    "drofin", "trazmo",
        "nubix",   "jorpel",  "skazl",  "vimbrol", "gruntix", "flobit"},
       {"buzerant", "teplouš", "negr", "kurva"}},
      {"es",
       {"casas",    "niños",   "hablaba",  "comimos",  "fueron",   "tenía",   "hicieron", "personas",
        "ciudades", "mejores", "pienso",   "sabes",    "queremos", "vieron",  "trabaja",  "mujeres",
        "hombres",  "amigos",  "palabras", "ojos",     "manos",    "dinero",  "años",     "caminos",
        "calles",   "escuela", "mesas",    "ventanas", "noches",   "mañanas", "escribir", "escribe",
        "escriben", "dijo",    "dijeron",  "quiere",   "querían",  "vive",    "vivían",   "está",
        "estaban",  "corre",   "fuimos",   "nuevos",   "viejas",   "bonita",  "grandes",  "pequeños",
        "bien",     "también"},
       {"blorfto",   "zanquilo", "frimpa",   "gorpelo",  "plimbero", "crundela", "vexnoro", "quoblino",
        "esmorfa",   "flergo",   "vumpeta",  "glimporo", "brontisa", "esquerlo", "yogolo",  "zibero",
        "clonquero", "frazito",  "pluntia",  "grimbio",  "cuastelo", "mibolo",   "drofino", "trazmio",
        "nubijo",    "jorpelo",  "escazolo", "vimbrolo", "gruntijo", "flobito"},
       {"maricón", "sudaca", "negrata"}},
      {"it",
       {"case",   "bambini",  "parlava",  "mangiato", "furono",   "aveva",    "fecero",  "persone",
        "città",  "migliori", "penso",    "sai",      "vogliamo", "videro",   "lavora",  "donne",
        "uomini", "amici",    "parole",   "occhi",    "mani",     "soldi",    "anni",    "strade",
        "scuola", "tavoli",   "finestre", "notti",    "mattine",  "scrivere", "scrive",  "scrivono",
        "disse",  "dissero",  "vuole",    "volevano", "vive",     "vivevano", "stanno",  "erano",
        "corre",  "andiamo",  "nuovi",    "vecchie",  "bella",    "grandi",   "piccoli", "bene",
        "anche",  "perché"},
       {"blorfto",   "zanquilo", "frimpa",   "gorpello",  "plimbero",   "crundella", "vexnoro",  "quoblino",
        "smorfio",   "flergo",   "vumpetta", "glimporo",  "brontiscio", "squerlo",   "ioggolo",  "zibbero",
        "clonchero", "frazzito", "pluntia",  "grimbio",   "quastello",  "mibbolo",   "droffino", "trazmio",
        "nubbico",   "iorpello", "scazzolo", "vimbrollo", "gruntico",   "flobbito"},
       {"frocio", "negro", "terrone"}},
      {"pt",
       {"casas",    "crianças", "falava",   "comemos", "foram",    "tinha",    "fizeram",  "pessoas",
        "cidades",  "melhores", "penso",    "sabes",   "queremos", "viram",    "trabalha", "mulheres",
        "homens",   "amigos",   "palavras", "olhos",   "mãos",     "dinheiro", "anos",     "caminhos",
        "ruas",     "escola",   "mesas",    "janelas", "noites",   "manhãs",   "escrever", "escreve",
        "escrevem", "disse",    "disseram", "quer",    "queriam",  "vive",     "viviam",   "está",
        "estavam",  "corre",    "fomos",    "novos",   "velhas",   "bonita",   "grandes",  "pequenos",
        "bem",      "também"},
       {"blorfto",    "zanquilo", "frimpa",   "gorpelo",  "plimbero", "crundela", "vexnoro", "quoblino",
        "esmorfa",    "flergo",   "vumpeta",  "glimporo", "brontisa", "esquerlo", "iogolo",  "zibero",
        "clonqueiro", "frazito",  "pluntia",  "grimbio",  "cuastelo", "mibolo",   "drofino", "trazmio",
        "nubijo",     "jorpelo",  "escazolo", "vimbrolo", "gruntijo", "flobito"},
       {"viado", "sapatão", "baitola", "boiola"}},
      {"tr",
       {"evler",   "kitaplar",   "geliyor",    "çocuklar",  "gidiyor",  "okudum",    "yaptı",
        "evde",    "evimiz",     "kitabı",     "gelecek",   "geldi",    "insanlar",  "şehirde",
        "daha",    "düşünüyor",  "biliyorsun", "istiyoruz", "gördüler", "çalışıyor", "kadınlar",
        "adamlar", "arkadaşlar", "sözler",     "gözleri",   "elleri",   "paralar",   "yıllar",
        "yollar",  "sokakta",    "okulda",     "masada",    "pencere",  "geceleri",  "sabahları",
        "yazmak",  "yazıyor",    "yazdılar",   "dedi",      "dediler",  "seviyor",   "sevdiler",
        "yaşıyor", "yaşadılar",  "duruyor",    "oturdu",    "koşuyor",  "gittik",    "yeniler",
        "güzel"},
       {"blorft",  "zankil", "frimp",  "gorpel",  "plimber",  "krundel", "veksnor", "kobilin",
        "smorf",   "flerg",  "vumpet", "glimpor", "brontiş",  "skverl",  "yoggıl",  "zibber",
        "klonker", "frazit", "plunt",  "grimbo",  "kuvastıl", "mibbıl",  "droffin", "trazmo",
        "nubbiks", "jorpel", "skazıl", "vimbrol", "gruntiks", "flobbit"},
       {"ibne", "orospu", "pezevenk", "kahpe"}},
      {"bg",
       {"къщи",  "децата",   "говореше", "четеше", "отиде",  "направиха", "хората",  "градове",  "повече",
        "мисля", "знаеш",    "искаме",   "видяха", "работи", "жените",    "мъжете",  "приятели", "думите",
        "очите", "ръцете",   "парите",   "години", "пътища", "улицата",   "училище", "масата",   "прозорци",
        "нощта", "сутринта", "пиша",     "пише",   "пишат",  "каза",      "казаха",  "обича",    "обичаха",
        "живее", "живяха",   "стои",     "седеше", "тича",   "тръгнаха",  "нови",    "старата",  "красива",
        "голям", "малки",    "добре",    "книги",  "книгата"},
       {"блорфт",  "занквил", "фримп",  "горпел",  "плимбер",  "крундел", "вексор", "кводлин",
        "сморф",   "флерг",   "вумпет", "глимпор", "бронтиш",  "скверл",  "йоггъл", "зиббер",
        "клонкер", "фразит",  "плунт",  "гримбо",  "квастъл",  "миббъл",  "дрофин", "тразмо",
        "нубикс",  "йорпел",  "сказъл", "вимброл", "грунтикс", "флобит"},
       {"педераст", "шиптър", "копеле"}},
      {"sk",
       {"domy",      "knihy",    "deti",   "hovoril", "čítala",  "išiel",  "urobili", "ľudí",     "mestách",
        "lepšie",    "viac",     "myslím", "vieš",    "chceme",  "videli", "pracuje", "ženy",     "muži",
        "priateľom", "slovami",  "očami",  "rukami",  "peniaze", "roky",   "cesty",   "ulici",    "škole",
        "stolom",    "okná",     "noci",   "ráno",    "písať",   "píše",   "píšu",    "povedala", "povedali",
        "miluje",    "milovali", "žije",   "žili",    "stojí",   "sedela", "beží",    "išli",     "nové",
        "starého",   "krásna",   "veľký",  "malé",    "dobre"},
       {"blorft",  "zankvil", "frimp",  "gorpel",  "plimbr",  "krundel", "vexnor", "kvoblin",
        "smorf",   "flerg",   "vumpet", "glimpor", "brontiš", "skverl",  "joggl",  "zibber",
        "klonker", "frazit",  "plunt",  "grimbo",  "kvastl",  "mibl",    "drofin", "trazmo",
        "nubix",   "jorpel",  "skazl",  "vimbrol", "gruntix", "flobit"},
       {"buzerant", "teplouš", "kurva"}},
      {"pl",
       {"domy",    "książki", "dzieci", "mówił",  "czytała",   "poszedł",   "zrobili", "ludzi",   "miastach",
        "lepiej",  "więcej",  "myślę",  "wiesz",  "chcemy",    "widzieli",  "pracuje", "kobiety", "mężczyźni",
        "kolegom", "słowami", "oczami", "rękami", "pieniądze", "lata",      "drogi",   "ulicy",   "szkole",
        "stołem",  "okna",    "nocy",   "rano",   "pisać",     "pisze",     "piszą",   "rzekła",  "mówili",
        "kocha",   "kochali", "żyje",   "żyli",   "stoi",      "siedziała", "biegnie", "jechali", "nowe",
        "starego", "piękna",  "duży",   "małe",   "dobrze"},
       {"blorft",  "zankwil", "frimp",  "gorpel",  "plimber",  "krundel", "weksnor", "kwoblin",
        "smorf",   "flerg",   "wumpet", "glimpor", "brontisz", "skwerl",  "joggel",  "zibber",
        "klonker", "frazit",  "plunt",  "grimbo",  "kwastel",  "mibel",   "drofin",  "trazmo",
        "nubiks",  "jorpel",  "skazel", "wimbrol", "gruntiks", "flobit"},
       {"czarnuch", "ciota", "kurwa", "skurwysyn"}},
  };
  return languages;
}

std::vector<std::string> Accepted(const Dictionary& dictionary, const std::vector<std::string>& words,
                                  const char* language) {
  std::vector<std::string> accepted;
  for (const auto& word : words) {
    const auto normal = core::NormaliseWord(word, language);
    if (dictionary.contains(normal)) accepted.push_back(normal);
  }
  return accepted;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

TEST(ShippedDictionaries, AcceptCommonFormsAndNoMadeUpWordOrSlur) {
  for (const auto& language : Languages()) {
    const auto dictionary = CatalogueFiles::ShippedDictionary(PELORINE_DATA_DIR, language.code);
    ASSERT_TRUE(dictionary.ok()) << language.code;
    ASSERT_EQ(language.common.size(), 50u) << language.code;
    ASSERT_EQ(language.made_up.size(), 30u) << language.code;
    const auto common = Accepted(*dictionary, language.common, language.code);
    std::vector<std::string> rejected;
    for (const auto& word : language.common) {
      const auto normal = core::NormaliseWord(word, language.code);
      if (!dictionary->contains(normal)) rejected.push_back(normal);
    }
    const auto made_up = Accepted(*dictionary, language.made_up, language.code);
    const auto slurs = Accepted(*dictionary, language.slurs, language.code);
    std::cout << language.code << ": " << common.size() << " of 50 common forms, " << made_up.size()
              << " of 30 made-up words, " << slurs.size() << " slurs accepted\n";
    EXPECT_GE(common.size(), 48u) << language.code << " rejects " << Joined(rejected);
    EXPECT_EQ(made_up, std::vector<std::string>{}) << language.code;
    EXPECT_EQ(slurs, std::vector<std::string>{}) << language.code;
  }
}

}  // namespace
}  // namespace pelorine::levels
