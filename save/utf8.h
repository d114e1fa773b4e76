// UTF-8 for the file reader and the text form: the game's one strict decoder.
#pragma once

#include "base/utf8.h"

namespace pelorine::save {

using base::AppendUtf8;
using base::DecodeUtf8;
using base::IsValidUtf8;

}  // namespace pelorine::save
