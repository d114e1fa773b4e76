// What a decoded record must hold before the game may play it: a record that
// fails here is treated like an unreadable file (moved aside, never copied
// over the backup), because the game would stop on it at the first lookup.
#pragma once

#include "base/result.h"
#include "save/records.h"

namespace pelorine::save {

// Every language row, a player language of the row table, and a level of at
// least 1 in every row. The reason names the first fault, with the file's
// bytes escaped.
Status CheckPlayable(const Database_v1::Database& db);

}  // namespace pelorine::save
