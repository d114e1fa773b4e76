// Runs the catalogue checks by name, in the order asked, for the check command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/check_database_errors.h"

namespace pelorine::levels {

class CheckRunner {
 public:
  // Every check name, in the order they run by default.
  static const std::vector<std::string>& AllChecks();

  // Runs `names` on the catalogue (the daily checks on its derived daily list);
  // returns the rules broken, or an error for an unknown name or an unwritable report.
  // An empty catalogue is one broken rule, and no check runs on it.
  static Result<std::size_t> Run(const std::vector<std::string>& names, const Catalogue& catalogue,
                                 std::string_view language, const Dictionary& dictionary,
                                 const CheckOutput& out);
};

}  // namespace pelorine::levels
