// JSON string literals for the hand-written JSON lines (script state,
// analytics): one escaper for the whole game.
#pragma once

#include <string>
#include <string_view>

namespace pelorine::base {

// Appends text as a quoted JSON string. Quotes, backslashes and control
// characters are escaped; bytes that are not valid UTF-8 become U+FFFD, so
// the output is valid JSON whatever the text held.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace pelorine::base
