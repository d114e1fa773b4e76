// Writing system of each character, so a line can be split into runs that
// one font and one HarfBuzz script setting can shape.
#pragma once

#include <unicode/uscript.h>

#include <string>
#include <string_view>
#include <vector>

namespace pelorine::engine::sdl {

// Spaces, digits, punctuation and combining marks (Common, Inherited) take
// the script of the letter before them, or after them at the start.
std::vector<UScriptCode> ResolveScripts(std::u32string_view text);

// The four-letter ISO 15924 tag HarfBuzz expects ("Latn", "Arab").
std::string ScriptTag(UScriptCode script);

}  // namespace pelorine::engine::sdl
