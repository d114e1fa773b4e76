#include "engine/backends/sdl/scripts.h"

namespace pelorine::engine::sdl {
namespace {

bool IsNeutral(UScriptCode s) {
  return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_UNKNOWN;
}

}  // namespace

std::vector<UScriptCode> ResolveScripts(std::u32string_view text) {
  std::vector<UScriptCode> scripts(text.size(), USCRIPT_COMMON);
  UScriptCode last = USCRIPT_COMMON;
  std::size_t firstStrong = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    UErrorCode err = U_ZERO_ERROR;
    UScriptCode s = uscript_getScript(static_cast<UChar32>(text[i]), &err);
    if (U_FAILURE(err)) s = USCRIPT_COMMON;
    if (IsNeutral(s)) {
      scripts[i] = last;
    } else {
      if (firstStrong == text.size()) firstStrong = i;
      scripts[i] = s;
      last = s;
    }
  }
  if (firstStrong < text.size()) {
    for (std::size_t i = 0; i < firstStrong; ++i) scripts[i] = scripts[firstStrong];
  }
  return scripts;
}

std::string ScriptTag(UScriptCode script) {
  const char* tag = IsNeutral(script) ? "Zyyy" : uscript_getShortName(script);
  return tag != nullptr ? std::string(tag) : std::string("Zyyy");
}

}  // namespace pelorine::engine::sdl
