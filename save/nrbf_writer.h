// Writes a Database as the save file's object graph, in the layout the
// platform's own serializer uses (forward references, one class record each).
#pragma once

#include <string>

#include "save/records.h"

namespace pelorine::save::nrbf {

// Appends to `out` after clearing it, so a caller can reuse one buffer.
void WriteDatabase(const Database_v1::Database& db, std::string& out);
std::string WriteDatabase(const Database_v1::Database& db);

}  // namespace pelorine::save::nrbf
