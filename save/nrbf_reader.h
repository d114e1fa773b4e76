// Reads a save file's object graph into a Database, checking every record
// against the save schema; any file that does not fit is refused with a reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "save/records.h"
#include "save/result.h"

namespace pelorine::save::nrbf {

// Bounds that keep a hostile file from costing unbounded memory or time.
struct ReadLimits {
  std::size_t maxStringBytes = std::size_t{1} << 20;
  int32_t maxArrayLength = int32_t{1} << 24;
  // Strings and records copied out of the graph; shared strings count each time.
  std::size_t maxMaterializedBytes = std::size_t{64} << 20;
};

// Bytes after the closing record are ignored (older versions left a tail there).
Result<Database_v1::Database> ReadDatabase(std::string_view bytes, const ReadLimits& limits = {});

}  // namespace pelorine::save::nrbf
