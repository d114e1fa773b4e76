// UTF-8 helpers: code-point splitting and the UTF-16 code-unit count that every
// character or cell count of the game uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"

namespace pelorine::core {

// One decoder for the whole game: see base/utf8.h.
using base::AppendUtf8;
using base::DecodeUtf8;
using base::Utf16Length;

// One string per code point, in order.
std::vector<std::string> SplitCodePoints(std::string_view text);

// The code points in reverse order (not bytes), so letters stay intact.
std::string ReverseCodePoints(std::string_view text);

}  // namespace pelorine::core
