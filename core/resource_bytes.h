// Reads content resources as bytes, inflates gzip, and words parse errors the
// same way for every content file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/resources.h"
#include "base/result.h"

namespace pelorine::core {

// Inflated files larger than this are refused rather than exhausting memory.
inline constexpr std::size_t kMaxInflatedBytes = std::size_t{512} << 20U;

bool IsGzip(std::string_view bytes);

// Inflates a gzip member; `source` names the file in the error.
Result<std::string> Gunzip(std::string_view bytes, std::string_view source,
                           std::size_t maxBytes = kMaxInflatedBytes);

// Finds `resourcePath` as a bare name, ".json" or ".json.gz" and returns its
// bytes as stored (the parsers inflate gzip); a missing file is an error.
Result<std::string> ReadContentResource(const base::ResourceLocator& locator, std::string_view resourcePath);

// "<source>: byte <offset>: <what>", the shape of every content parse error.
Error ParseError(std::string_view source, std::size_t offset, std::string_view what);

}  // namespace pelorine::core
