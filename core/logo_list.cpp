#include "core/logo_list.h"

#include <limits>
#include <string>
#include <utility>

#include "core/json_cursor.h"
#include "core/language_resources.h"
#include "core/resource_bytes.h"

namespace pelorine::core {

namespace {

namespace od = simdjson::ondemand;

constexpr std::int32_t kDoubledCatalogue = 9665;
constexpr std::int32_t kDoubledLevels = 19165;
constexpr std::int32_t kReplayOffset = 9500;

// Field bits, so a record missing one is reported by name.
enum Field : unsigned {
  kSet = 1,
  kWords = 2,
  kQuote = 4,
  kRow = 8,
  kColumn = 16,
  kSubject = 32,
  kLevel = 64
};
constexpr unsigned kAllFields = 127;

constexpr const char* kFieldNames[] = {"generated_set", "words",   "quote", "row",
                                       "column",        "subject", "level"};

class LogoReader {
 public:
  LogoReader(od::document& doc, const JsonCursor& cursor) : doc_(doc), cursor_(cursor) {}

  Result<Logo> Read(od::value& element, std::size_t index) {
    const std::string where = " in level record " + std::to_string(index + 1);
    od::object object;
    if (auto err = element.get_object().get(object))
      return cursor_.At(doc_, "expected an object" + where, err);
    Logo logo;
    unsigned seen = 0;
    for (auto field : object) {
      std::string_view key;
      if (auto err = field.unescaped_key().get(key)) return cursor_.At(doc_, "bad key" + where, err);
      od::value value;
      if (auto err = field.value().get(value)) return cursor_.At(doc_, "bad value" + where, err);
      simdjson::error_code err = simdjson::SUCCESS;
      if (key == "generated_set") {
        err = ReadString(value, logo.generated_set);
        seen |= kSet;
      } else if (key == "words") {
        err = ReadWords(value, logo.words);
        seen |= kWords;
      } else if (key == "quote") {
        err = ReadString(value, logo.quote);
        seen |= kQuote;
      } else if (key == "row") {
        err = ReadInt(value, logo.row);
        seen |= kRow;
      } else if (key == "column") {
        err = ReadInt(value, logo.column);
        seen |= kColumn;
      } else if (key == "subject") {
        err = ReadString(value, logo.subject);
        seen |= kSubject;
      } else if (key == "level") {
        err = ReadInt(value, logo.level);
        seen |= kLevel;
      }
      if (err) return cursor_.At(doc_, "bad \"" + std::string(key) + "\"" + where, err);
    }
    if (seen != kAllFields) {
      for (unsigned bit = 0; bit < 7; ++bit) {
        if ((seen & (1U << bit)) == 0) {
          return cursor_.At(doc_, std::string("missing \"") + kFieldNames[bit] + "\"" + where);
        }
      }
    }
    return logo;
  }

 private:
  static simdjson::error_code ReadString(od::value& value, std::string& out) {
    std::string_view text;
    if (auto err = value.get_string().get(text)) return err;
    out.assign(text);
    return simdjson::SUCCESS;
  }

  static simdjson::error_code ReadInt(od::value& value, std::int32_t& out) {
    std::int64_t number = 0;
    if (auto err = value.get_int64().get(number)) return err;
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      return simdjson::NUMBER_OUT_OF_RANGE;
    }
    out = static_cast<std::int32_t>(number);
    return simdjson::SUCCESS;
  }

  static simdjson::error_code ReadWords(od::value& value, std::vector<std::string>& out) {
    od::array array;
    if (auto err = value.get_array().get(array)) return err;
    for (auto item : array) {
      std::string_view text;
      if (auto err = item.get_string().get(text)) return err;
      out.emplace_back(text);
    }
    return simdjson::SUCCESS;
  }

  od::document& doc_;
  const JsonCursor& cursor_;
};

}  // namespace

Result<std::vector<Logo>> ParseLogoList(std::string_view bytes, std::string_view source) {
  std::string inflated;
  if (IsGzip(bytes)) {
    auto result = Gunzip(bytes, source);
    if (!result) return result.error();
    inflated = std::move(result).value();
    bytes = inflated;
  }
  const simdjson::padded_string padded(bytes);
  const JsonCursor cursor(padded, source);
  od::parser parser;
  od::document doc;
  if (auto err = parser.iterate(padded).get(doc)) return cursor.Fail(0, simdjson::error_message(err));
  od::object root;
  if (auto err = doc.get_object().get(root)) return cursor.At(doc, "expected a top-level object", err);
  std::vector<Logo> logos;
  bool found = false;
  LogoReader reader(doc, cursor);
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
      auto logo = reader.Read(record, logos.size());
      if (!logo) return logo.error();
      logos.push_back(std::move(logo).value());
    }
  }
  if (!found) return cursor.Fail(0, "no \"logosarray\" key");
  if (!cursor.AtEnd(doc)) return cursor.At(doc, "unexpected content after the catalogue");
  return logos;
}

Result<std::vector<Logo>> LoadLogoList(const base::ResourceLocator& locator, std::string_view language) {
  const auto resources = ResourcesForLanguage(language);
  if (!resources) return std::vector<Logo>{};
  auto bytes = ReadContentResource(locator, resources->catalogue);
  if (!bytes) return bytes.error();
  return ParseLogoList(*bytes, resources->catalogue);
}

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

}  // namespace pelorine::core
