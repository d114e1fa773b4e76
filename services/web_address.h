// Which addresses the game may hand to the desktop's URL opener.
#pragma once

#include <string_view>

#include "base/result.h"

namespace pelorine::services {

// Only plain http and https addresses: a scheme such as file: or a
// command-like argument must never reach the opener. Also refused: spaces,
// control and non-ASCII characters (they must be percent-encoded), broken
// percent escapes, a user name before the host (it hides the real host), an
// empty host, a port that is not a number, and anything over 2048 bytes.
Result<void> CheckWebAddress(std::string_view address);

}  // namespace pelorine::services
