// The canonical text form of a save record, one item per line, used by the
// save inspector to show a file and to build one from text.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "save/records.h"

namespace pelorine::save {

std::string FormatRecordText(const Database_v1::Database& db);

// Accepts exactly the form FormatRecordText writes (a missing final newline
// aside); the reason names the line that does not fit.
Result<Database_v1::Database> ParseRecordText(std::string_view text);

}  // namespace pelorine::save
