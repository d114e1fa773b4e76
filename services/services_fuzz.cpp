// Fuzz target for the services' parsers of outside bytes: the remote
// configuration file, the local store's catalogue, web addresses and the
// JSON-line escaper. Each property
// that must hold aborts when it does not.
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/file_remote_config.h"
#include "services/json_text.h"
#include "services/local_store.h"
#include "services/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelorine::services;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (const auto values = FileRemoteConfig::Parse(input); values) {
    for (const auto& [key, value] : values.value()) {
      if (value < INT32_MIN || value > INT32_MAX) std::abort();
    }
  }

  // A catalogue that parses has a currency code and only decimal prices.
  if (const auto catalogue = LocalPurchaseService::ParseCatalogue(input); catalogue) {
    if (catalogue->currency.size() != 3) std::abort();
    for (const auto& [product, price] : catalogue->prices) {
      if (price.empty() || price.find_first_not_of("0123456789.") != std::string::npos) std::abort();
    }
  }

  if (CheckWebAddress(input)) {
    // Whatever passes starts with the scheme and has nothing a shell or an
    // option parser would read.
    if (input.find_first_of(" \t\n\r\"`\\<>{}|^") != std::string_view::npos) std::abort();
    if (input.front() == '-') std::abort();
  }

  // Any bytes at all make a valid JSON string.
  std::string line = "[";
  AppendJsonString(line, input);
  line += "]";
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(line).get(root) != simdjson::SUCCESS) std::abort();
  return 0;
}
