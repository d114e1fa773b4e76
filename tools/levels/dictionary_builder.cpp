// Dictionary building for the dict command.
#include "tools/levels/dictionary_builder.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/resources.h"
#include "core/text_normalisation.h"
#include "tools/levels/catalogue_files.h"
#include "tools/levels/commands.h"

namespace pelorine::levels {
namespace {

bool AllLetters(std::string_view word) {
  std::size_t pos = 0;
  while (pos < word.size()) {
    if (!u_isalpha(static_cast<UChar32>(core::DecodeUtf8(word, pos)))) return false;
  }
  return !word.empty();
}

}  // namespace

DictionaryBuilder::DictionaryBuilder(std::string language, std::size_t minLength, std::size_t maxLength)
    : language_(std::move(language)), minLength_(minLength), maxLength_(maxLength) {}

void DictionaryBuilder::AddList(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(start, end - start);
    start = end + 1;
    if (const auto slash = line.find('/'); slash != std::string_view::npos) line = line.substr(0, slash);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    Add(line);
  }
}

void DictionaryBuilder::Add(std::string_view word) {
  auto normal = core::NormaliseWord(word, language_);
  const auto length = Utf16Length(normal);
  if (length < minLength_ || length > maxLength_ || !AllLetters(normal)) return;
  words_.push_back(std::move(normal));
}

std::vector<std::string> DictionaryBuilder::Words() const {
  auto words = words_;
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

Result<int> RunDict(const DictOptions& options, std::ostream& status) {
  if (options.minLength < 1 || options.maxLength < options.minLength) return Error{"bad --min/--max"};
  DictionaryBuilder builder(options.language, static_cast<std::size_t>(options.minLength),
                            static_cast<std::size_t>(options.maxLength));
  for (const auto& source : options.sources) {
    const auto text = base::ReadFile(source);
    if (!text) return Error{"cannot read " + source};
    builder.AddList(*text);
  }
  const auto words = builder.Words();
  auto written = CatalogueFiles::Write(options.output, CatalogueFiles::DictionaryJson(words));
  if (!written) return written.error();
  status << options.output << ": " << words.size() << " words\n";
  return 0;
}

}  // namespace pelorine::levels
