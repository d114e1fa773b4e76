// Bytes from outside (a save file, a catalogue, a configuration file) shown
// in a message: whatever they hold, the message stays one readable line and
// cannot forge another line or drive the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelorine::base {

// Printable ASCII is kept; every other byte, and the backslash (so an escape
// in the output always means one), becomes \xNN. Input beyond maxBytes is cut
// and the cut is said: "...(1234 bytes)".
std::string Printable(std::string_view bytes, std::size_t maxBytes = 200);

}  // namespace pelorine::base
