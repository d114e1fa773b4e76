// The record of a first run: 39 language rows with the starting values.
#pragma once

#include <string>

#include "base/local_clock.h"
#include "save/records.h"

namespace pelorine::save {

Database_v1::Database NewDatabase(const base::LocalDateTime& now, std::string userLanguage);

}  // namespace pelorine::save
