// Reads a save file's object graph into a Database, checking every record
// against the save schema; any file that does not fit is refused with a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/result.h"
#include "save/nrbf_graph.h"
#include "save/records.h"

namespace pelorine::save::nrbf {

// Bytes after the closing record are ignored (older versions left a tail there).
Result<Database_v1::Database> ReadDatabase(std::string_view bytes, const ReadLimits& limits = {});

}  // namespace pelorine::save::nrbf
