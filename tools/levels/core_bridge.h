// The puzzle core's level record, results and text helpers as the level tools
// see them; one place to follow the core's names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/logo.h"
#include "core/utf8.h"
#include "core/word_list.h"

namespace pelorine::levels {

using core::Utf16Length;

using core::Logo;
using core::WordList;

// The UTF-16 code units of UTF-8 text.
std::u16string ToUtf16(std::string_view text);

}  // namespace pelorine::levels
