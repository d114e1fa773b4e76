#include "core/logo_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "core/catalogue_limits.h"
#include "core/json_cursor.h"
#include "core/language_resources.h"
#include "core/resource_bytes.h"
#include "core/utf8.h"

namespace pelorine::core {

namespace {

namespace od = simdjson::ondemand;

constexpr std::int32_t kDoubledCatalogue = 9665;
constexpr std::int32_t kDoubledLevels = 19165;
constexpr std::int32_t kReplayOffset = 9500;

// Field bits, so a record missing one is reported by name.
constexpr unsigned kSet = 1;
constexpr unsigned kWords = 2;
constexpr unsigned kQuote = 4;
constexpr unsigned kRow = 8;
constexpr unsigned kColumn = 16;
constexpr unsigned kSubject = 32;
constexpr unsigned kLevel = 64;
constexpr unsigned kAllFields = 127;

constexpr const char* kFieldNames[] = {"generated_set", "words",   "quote", "row",
                                       "column",        "subject", "level"};

// Grid cells are code points (see LettersFromGridString): the bytes that do
// not continue a character. Byte-wide counts per block let the loop run on
// whole vectors.
std::size_t CodePoints(std::string_view text) {
  std::size_t continuing = 0;
  for (std::size_t at = 0; at < text.size(); at += 255) {
    const std::size_t end = std::min(text.size(), at + 255);
    std::uint8_t block = 0;
    for (std::size_t i = at; i < end; ++i) {
      block += (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U ? 1 : 0;
    }
    continuing += block;
  }
  return text.size() - continuing;
}

// UTF-16 units never outnumber UTF-8 bytes, so short text needs no count.
bool LongerThan(std::string_view text, std::size_t units) {
  return text.size() > units && Utf16Length(text) > units;
}

template <class Record>
std::string Refusal(const Record& logo) {
  namespace lim = limits;
  const auto sideRange = [] {
    return " not in " + std::to_string(lim::kMinGridSide) + ".." + std::to_string(lim::kMaxGridSide);
  };
  if (logo.row < lim::kMinGridSide || logo.row > lim::kMaxGridSide) {
    return "rows " + std::to_string(logo.row) + sideRange();
  }
  if (logo.column < lim::kMinGridSide || logo.column > lim::kMaxGridSide) {
    return "columns " + std::to_string(logo.column) + sideRange();
  }
  const std::size_t cells = CodePoints(logo.generated_set);
  if (cells != static_cast<std::size_t>(logo.row) * static_cast<std::size_t>(logo.column)) {
    return std::to_string(cells) + " grid cells for " + std::to_string(logo.row) + " x " +
           std::to_string(logo.column);
  }
  if (logo.words.size() < lim::kMinWords) return "no hidden words";
  if (logo.words.size() > lim::kMaxWords) {
    return std::to_string(logo.words.size()) + " hidden words, at most " + std::to_string(lim::kMaxWords);
  }
  for (std::size_t i = 0; i < logo.words.size(); ++i) {
    const std::string_view word = logo.words[i];
    if (word.size() < lim::kMinWordLength) return "hidden word " + std::to_string(i + 1) + " is empty";
    if (LongerThan(word, lim::kMaxWordLength)) {
      return "hidden word " + std::to_string(i + 1) + " has " + std::to_string(Utf16Length(word)) +
             " characters, at most " + std::to_string(lim::kMaxWordLength);
    }
  }
  if (logo.quote.size() < lim::kMinQuoteLength) return "empty quote";
  if (LongerThan(logo.quote, lim::kMaxQuoteLength)) {
    return "quote of " + std::to_string(Utf16Length(logo.quote)) + " characters, at most " +
           std::to_string(lim::kMaxQuoteLength);
  }
  if (LongerThan(logo.subject, lim::kMaxSubjectLength)) {
    return "subject of " + std::to_string(Utf16Length(logo.subject)) + " characters, at most " +
           std::to_string(lim::kMaxSubjectLength);
  }
  return {};
}

// The record that plays for slot `at`: itself when playable, else the next
// playable one, else the last playable one before it.
const LogoView* PlayableFrom(const LogoList& catalogue, std::size_t at) {
  for (std::size_t i = at; i < catalogue.size(); ++i) {
    if (catalogue.Playable(i)) return &catalogue[i];
  }
  for (std::size_t i = std::min(at, catalogue.size()); i-- > 0;) {
    if (catalogue.Playable(i)) return &catalogue[i];
  }
  return nullptr;
}

}  // namespace

// Fills one LogoList record by record, judging each against the limits as it
// ends. The strings go into one buffer the catalogue owns and that never
// moves while views point into it.
class CatalogueBuilder {
 public:
  // Strings are copied into a new buffer sized to the JSON (unescaped text is
  // never longer than its JSON form).
  CatalogueBuilder(std::string_view source, std::size_t jsonBytes) : source_(source) {
    list_.text_ = std::make_unique_for_overwrite<std::uint8_t[]>(jsonBytes + 1);
    next_ = reinterpret_cast<char*>(list_.text_.get());
  }

  // Strings already lie unescaped in `text`, which the catalogue takes over:
  // Keep hands them through without a copy.
  CatalogueBuilder(std::string_view source, std::unique_ptr<std::uint8_t[]> text)
      : source_(source), copy_(false) {
    list_.text_ = std::move(text);
  }

  [[nodiscard]] std::size_t RecordsRead() const { return list_.records_.size() + dropped_; }

  void BeginRecord() {
    textMark_ = next_;
    wordMark_ = list_.words_.size();
  }

  // Inlined: as a call, handing the view back cost a tenth of the parse.
  [[gnu::always_inline]] std::string_view Keep(std::string_view text) {
    if (!copy_) return text;
    std::memcpy(next_, text.data(), text.size());
    const std::string_view kept(next_, text.size());
    next_ += text.size();
    return kept;
  }

  void AddWord(std::string_view word) { list_.words_.push_back(Keep(word)); }
  void ClearWords() { list_.words_.resize(wordMark_); }  // a repeated "words" keeps its last list

  void EndRecord(const LogoView& logo, std::string duplicate) {
    if (list_.records_.size() >= limits::kMaxLevels) {
      // Past the limit: read, so a malformed tail still fails the catalogue, but not kept.
      next_ = textMark_;
      ClearWords();
      ++dropped_;
      return;
    }
    // Judged now, while its text is still in the cache.
    LogoView judged = logo;
    judged.words = std::span<const std::string_view>(list_.words_).subspan(wordMark_);
    std::string reason = duplicate.empty() ? Refusal(judged) : std::move(duplicate);
    if (!reason.empty()) reasons_.emplace_back(list_.records_.size(), std::move(reason));
    firstWord_.push_back(static_cast<std::uint32_t>(wordMark_));
    list_.records_.push_back(logo);
  }

  LogoList Finish() &&;

 private:
  std::string_view source_;
  bool copy_ = true;
  LogoList list_;
  char* next_ = nullptr;
  char* textMark_ = nullptr;
  std::size_t wordMark_ = 0;
  std::vector<std::uint32_t> firstWord_;
  std::vector<std::pair<std::size_t, std::string>> reasons_;  // refused records, in order
  std::size_t dropped_ = 0;
};

LogoList CatalogueBuilder::Finish() && {
  auto& records = list_.records_;
  firstWord_.push_back(static_cast<std::uint32_t>(list_.words_.size()));
  const std::span<const std::string_view> words(list_.words_);
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].words = words.subspan(firstWord_[i], firstWord_[i + 1] - firstWord_[i]);
  }
  list_.refused_.assign(records.size(), 0);
  for (const auto& refusal : reasons_) list_.refused_[refusal.first] = 1;
  for (auto& [index, reason] : reasons_) {
    std::string line =
        std::string(source_) + ": level " + std::to_string(index + 1) + " refused (" + reason + "); ";
    const LogoView* standIn = PlayableFrom(list_, index);
    if (standIn == nullptr) {
      line += "no level can be played";
    } else {
      line += "record " + std::to_string(standIn - records.data() + 1) + " plays in its place";
    }
    list_.skipped_.push_back({static_cast<std::int32_t>(index + 1), std::move(line)});
  }
  if (dropped_ > 0) {
    const std::size_t first = records.size() + 1;
    list_.skipped_.push_back({static_cast<std::int32_t>(first),
                              std::string(source_) + ": levels " + std::to_string(first) + " to " +
                                  std::to_string(first + dropped_ - 1) + " refused (more than " +
                                  std::to_string(limits::kMaxLevels) + " levels)"});
  }
  return std::move(list_);
}

namespace {

// Which field a key names, as a bit; 0 for a key the game does not read.
unsigned FieldBit(std::string_view key) {
  switch (key.size()) {  // the lengths tell most keys apart before a compare
    case 3:
      return key == "row" ? kRow : 0;
    case 5:
      return key == "words" ? kWords : key == "quote" ? kQuote : key == "level" ? kLevel : 0;
    case 6:
      return key == "column" ? kColumn : 0;
    case 7:
      return key == "subject" ? kSubject : 0;
    case 13:
      return key == "generated_set" ? kSet : 0;
    default:
      return 0;
  }
}

bool FitsInt32(std::int64_t number) {
  return number >= std::numeric_limits<std::int32_t>::min() &&
         number <= std::numeric_limits<std::int32_t>::max();
}

// The reference reader: simdjson on-demand, which knows where in the bytes
// it stands, so every error names its byte offset.
class OnDemandReader {
 public:
  OnDemandReader(od::document& doc, const JsonCursor& cursor, CatalogueBuilder& builder)
      : doc_(doc), cursor_(cursor), builder_(builder) {}

  Status Read(od::value& element) {
    const std::size_t index = builder_.RecordsRead();
    const auto where = [index] { return " in level record " + std::to_string(index + 1); };
    od::object object;
    if (auto err = element.get_object().get(object))
      return cursor_.At(doc_, "expected an object" + where(), err);
    builder_.BeginRecord();
    LogoView logo;
    unsigned seen = 0;
    std::string duplicate;
    for (auto field : object) {
      std::string_view key;
      if (auto err = field.unescaped_key().get(key)) return cursor_.At(doc_, "bad key" + where(), err);
      od::value value;
      if (auto err = field.value().get(value)) return cursor_.At(doc_, "bad value" + where(), err);
      const unsigned bit = FieldBit(key);
      simdjson::error_code err = simdjson::SUCCESS;
      switch (bit) {
        case kSet:
          err = ReadString(value, logo.generated_set);
          break;
        case kWords:
          err = ReadWords(value);
          break;
        case kQuote:
          err = ReadString(value, logo.quote);
          break;
        case kRow:
          err = ReadInt(value, logo.row);
          break;
        case kColumn:
          err = ReadInt(value, logo.column);
          break;
        case kSubject:
          err = ReadString(value, logo.subject);
          break;
        case kLevel:
          err = ReadInt(value, logo.level);
          break;
        default:
          break;
      }
      if (err) return cursor_.At(doc_, "bad \"" + std::string(key) + "\"" + where(), err);
      if ((seen & bit) != 0 && duplicate.empty()) duplicate = "\"" + std::string(key) + "\" given twice";
      seen |= bit;
    }
    if (seen != kAllFields) {
      for (unsigned bit = 0; bit < 7; ++bit) {
        if ((seen & (1U << bit)) == 0) {
          return cursor_.At(doc_, std::string("missing \"") + kFieldNames[bit] + "\"" + where());
        }
      }
    }
    builder_.EndRecord(logo, std::move(duplicate));
    return Ok();
  }

 private:
  simdjson::error_code ReadString(od::value& value, std::string_view& out) {
    std::string_view text;
    if (auto err = value.get_string().get(text)) return err;
    out = builder_.Keep(text);
    return simdjson::SUCCESS;
  }

  static simdjson::error_code ReadInt(od::value& value, std::int32_t& out) {
    std::int64_t number = 0;
    if (auto err = value.get_int64().get(number)) return err;
    if (!FitsInt32(number)) return simdjson::NUMBER_OUT_OF_RANGE;
    out = static_cast<std::int32_t>(number);
    return simdjson::SUCCESS;
  }

  simdjson::error_code ReadWords(od::value& value) {
    builder_.ClearWords();
    od::array array;
    if (auto err = value.get_array().get(array)) return err;
    for (auto item : array) {
      std::string_view text;
      if (auto err = item.get_string().get(text)) return err;
      builder_.AddWord(text);
    }
    return simdjson::SUCCESS;
  }

  od::document& doc_;
  const JsonCursor& cursor_;
  CatalogueBuilder& builder_;
};

Result<LogoList> ReadOnDemand(const simdjson::padded_string& padded, std::string_view source) {
  const JsonCursor cursor(padded, source);
  od::parser parser;
  od::document doc;
  if (auto err = parser.iterate(padded).get(doc)) return cursor.Fail(0, simdjson::error_message(err));
  od::object root;
  if (auto err = doc.get_object().get(root)) return cursor.At(doc, "expected a top-level object", err);
  CatalogueBuilder builder(source, padded.size());
  OnDemandReader reader(doc, cursor, builder);
  bool found = false;
  for (auto field : root) {
    std::string_view key;
    if (auto err = field.unescaped_key().get(key)) return cursor.At(doc, "malformed top-level object", err);
    od::value value;
    if (auto err = field.value().get(value)) return cursor.At(doc, "malformed top-level object", err);
    if (key != "logosarray") continue;
    found = true;
    od::array levels;
    if (auto err = value.get_array().get(levels))
      return cursor.At(doc, "expected an array \"logosarray\"", err);
    for (auto element : levels) {
      od::value record;
      if (auto err = element.get(record)) return cursor.At(doc, "malformed level array", err);
      if (auto status = reader.Read(record); !status) return status.error();
    }
  }
  if (!found) return cursor.Fail(0, "no \"logosarray\" key");
  if (!cursor.AtEnd(doc)) return cursor.At(doc, "unexpected content after the catalogue");
  return std::move(builder).Finish();
}

// The fast reader: simdjson's DOM parse (several times quicker than walking
// on demand), then one pass over its tape, the documented layout of the
// parsed document (simdjson's doc/tape.md): one 64-bit word per value, its
// type in the top byte; a string word points into the string buffer at a
// 32-bit length and the bytes; an object or array word holds the index just
// past its end; a number takes a second word. It only ever accepts what the
// on-demand reader accepts, with the same records: at the first thing it
// does not like it gives up, and the on-demand reader runs to say where. A
// test holds the two readers side by side.
class TapeReader {
 public:
  TapeReader(const simdjson::dom::document& doc, const std::uint8_t* strings, CatalogueBuilder& builder)
      : tape_(doc.tape.get()), strings_(strings), builder_(builder) {}

  bool ReadRoot() {
    std::size_t i = 1;  // word 0 is the root
    if (Type(i) != '{') return false;
    const std::size_t end = After(i) - 1;
    bool found = false;
    for (++i; i < end; i = After(i)) {
      const std::string_view key = String(i++);
      if (key != "logosarray") continue;
      found = true;
      if (Type(i) != '[') return false;
      const std::size_t levelsEnd = After(i) - 1;
      for (std::size_t level = i + 1; level < levelsEnd; level = After(level)) {
        if (!Read(level)) return false;
      }
    }
    return found;
  }

 private:
  [[nodiscard]] char Type(std::size_t i) const { return static_cast<char>(tape_[i] >> 56U); }
  [[nodiscard]] std::uint64_t Payload(std::size_t i) const { return tape_[i] & 0x00FFFFFFFFFFFFFFULL; }

  [[nodiscard]] std::size_t After(std::size_t i) const {
    switch (Type(i)) {
      case '{':
      case '[':
        return static_cast<std::uint32_t>(tape_[i]);
      case 'l':
      case 'u':
      case 'd':
        return i + 2;
      default:
        return i + 1;
    }
  }

  [[nodiscard]] std::string_view String(std::size_t i) const {
    const std::uint8_t* at = strings_ + Payload(i);
    std::uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return {reinterpret_cast<const char*>(at + sizeof length), length};
  }

  bool Read(std::size_t i) {
    if (Type(i) != '{') return false;
    const std::size_t end = After(i) - 1;
    builder_.BeginRecord();
    LogoView logo;
    unsigned seen = 0;
    std::string duplicate;
    for (++i; i < end; i = After(i)) {
      const std::string_view key = String(i++);
      const unsigned bit = FieldBit(key);
      bool ok = true;
      switch (bit) {
        case kSet:
          ok = ReadString(i, logo.generated_set);
          break;
        case kWords:
          ok = ReadWords(i);
          break;
        case kQuote:
          ok = ReadString(i, logo.quote);
          break;
        case kRow:
          ok = ReadInt(i, logo.row);
          break;
        case kColumn:
          ok = ReadInt(i, logo.column);
          break;
        case kSubject:
          ok = ReadString(i, logo.subject);
          break;
        case kLevel:
          ok = ReadInt(i, logo.level);
          break;
        default:
          break;
      }
      if (!ok) return false;
      if ((seen & bit) != 0 && duplicate.empty()) duplicate = "\"" + std::string(key) + "\" given twice";
      seen |= bit;
    }
    if (seen != kAllFields) return false;
    builder_.EndRecord(logo, std::move(duplicate));
    return true;
  }

  bool ReadString(std::size_t i, std::string_view& out) {
    if (Type(i) != '"') return false;
    out = builder_.Keep(String(i));
    return true;
  }

  // Only a plain integer: 1.0, 1e2 or one past int64 are left to the
  // on-demand reader, which words the error.
  bool ReadInt(std::size_t i, std::int32_t& out) const {
    if (Type(i) != 'l') return false;
    const auto number = static_cast<std::int64_t>(tape_[i + 1]);
    if (!FitsInt32(number)) return false;
    out = static_cast<std::int32_t>(number);
    return true;
  }

  bool ReadWords(std::size_t i) {
    if (Type(i) != '[') return false;
    builder_.ClearWords();
    const std::size_t end = After(i) - 1;
    for (++i; i < end; ++i) {
      if (Type(i) != '"') return false;
      builder_.AddWord(String(i));
    }
    return true;
  }

  const std::uint64_t* tape_;
  const std::uint8_t* strings_;
  CatalogueBuilder& builder_;
};

// The catalogue's JSON, inflated when it is gzip, within the size limit.
Result<simdjson::padded_string> CatalogueJson(std::string_view bytes, std::string_view source) {
  std::string inflated;
  if (IsGzip(bytes)) {
    auto result = Gunzip(bytes, source, limits::kMaxCatalogueBytes);
    if (!result) return result.error();
    inflated = std::move(result).value();
    bytes = inflated;
  }
  if (bytes.size() > limits::kMaxCatalogueBytes) {
    return ParseError(source, 0,
                      "catalogue of " + std::to_string(bytes.size()) + " bytes, at most " +
                          std::to_string(limits::kMaxCatalogueBytes));
  }
  return simdjson::padded_string(bytes);
}

}  // namespace

std::size_t LogoList::PlayableCount() const {
  std::size_t count = 0;
  for (const auto flag : refused_) count += flag == 0 ? 1 : 0;
  return count;
}

std::vector<Logo> LogoList::ToLogos() const {
  std::vector<Logo> logos;
  logos.reserve(records_.size());
  for (const auto& record : records_) logos.push_back(record.ToLogo());
  return logos;
}

Result<LogoList> ParseCatalogue(std::string_view bytes, std::string_view source) {
  const auto json = CatalogueJson(bytes, source);
  if (!json) return json.error();
  const simdjson::padded_string& padded = *json;
  {
    simdjson::dom::parser parser;
    simdjson::dom::document doc;
    if (parser.parse_into_document(doc, padded).error() == simdjson::SUCCESS) {
      // The views point into the document's string buffer, which the
      // catalogue keeps; the tape goes with the document.
      auto* const strings = doc.string_buf.get();
      CatalogueBuilder builder(source, std::move(doc.string_buf));
      if (TapeReader(doc, strings, builder).ReadRoot()) return std::move(builder).Finish();
    }
  }
  return ReadOnDemand(padded, source);
}

Result<LogoList> ParseCatalogueOnDemand(std::string_view bytes, std::string_view source) {
  const auto json = CatalogueJson(bytes, source);
  if (!json) return json.error();
  return ReadOnDemand(*json, source);
}

Result<std::vector<Logo>> ParseLogoList(std::string_view bytes, std::string_view source) {
  auto catalogue = ParseCatalogue(bytes, source);
  if (!catalogue) return catalogue.error();
  // The game drops a tail past the level limit; a tool must not pass it as whole.
  for (const SkippedLevel& skipped : catalogue->skipped()) {
    if (static_cast<std::size_t>(skipped.level) > catalogue->size()) return Fail(skipped.message);
  }
  return catalogue->ToLogos();
}

Result<LogoList> LoadLogoList(const base::ResourceLocator& locator, std::string_view language) {
  const auto resources = ResourcesForLanguage(language);
  if (!resources) return LogoList{};
  auto bytes = ReadContentResource(locator, resources->catalogue);
  if (!bytes) return bytes.error();
  return ParseCatalogue(*bytes, resources->catalogue);
}

std::string LevelRefusal(const Logo& logo) { return Refusal(logo); }

std::int32_t totallevel(std::size_t recordCount) {
  if (recordCount == static_cast<std::size_t>(kDoubledCatalogue)) return kDoubledLevels;
  if (recordCount > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(recordCount);
}

std::int64_t RecordIndexForLevel(std::int32_t n) {
  if (n < kDoubledCatalogue + 1) return static_cast<std::int64_t>(n) - 1;
  return static_cast<std::int64_t>(n) - kReplayOffset - 1;
}

const Logo* LogoForLevel(const std::vector<Logo>& catalogue, std::int32_t n) {
  const std::int64_t index = RecordIndexForLevel(n);
  if (index < 0 || index >= static_cast<std::int64_t>(catalogue.size())) return nullptr;
  return &catalogue[static_cast<std::size_t>(index)];
}

const LogoView* PlayableLogoForLevel(const LogoList& catalogue, std::int32_t n) {
  const std::int64_t index = RecordIndexForLevel(n);
  if (index < 0 || index >= static_cast<std::int64_t>(catalogue.size())) return nullptr;
  return PlayableFrom(catalogue, static_cast<std::size_t>(index));
}

}  // namespace pelorine::core
