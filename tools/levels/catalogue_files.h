// Reading and writing catalogue and dictionary files for the level tools.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/check_database_errors.h"

namespace pelorine::levels {

class CatalogueFiles {
 public:
  static Result<Catalogue> ReadCatalogue(const std::filesystem::path& path);
  static Result<Dictionary> ReadDictionary(const std::filesystem::path& path);
  // The shipped dictionary of a language under the data folder.
  static Result<Dictionary> ShippedDictionary(const std::filesystem::path& dataDir,
                                              std::string_view language);

  // {"logosarray":[…]}: one level per line, members in record order.
  static std::string CatalogueJson(const Catalogue& catalogue);
  // {"wordsarray":[…]}: one word per line, in the order given.
  static std::string DictionaryJson(const std::vector<std::string>& words);

  // Writes bytes, gzip-compressed (reproducibly: no name, no time) when the
  // path ends in ".gz".
  static Status Write(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace pelorine::levels
