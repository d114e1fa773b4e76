// Reads content resources as bytes, inflates gzip, and words parse errors the
// same way for every content file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/resources.h"
#include "base/result.h"
#include "core/byte_buffer.h"
#include "core/catalogue_limits.h"

namespace pelorine::core {

// Inflated files larger than this are refused rather than exhausting memory
// (a catalogue has its own, lower cap).
inline constexpr std::size_t kMaxInflatedBytes = limits::kMaxDictionaryBytes;

bool IsGzip(std::string_view bytes);

// Inflates one gzip member into a block of exactly its size, taken from the
// gzip trailer and checked against the data (with the CRC); `source` names
// the file in the error. Truncated or corrupt data, bytes after the member
// and anything inflating past `maxBytes` are errors.
Result<ByteBuffer> GunzipToBuffer(std::string_view bytes, std::string_view source,
                                  std::size_t maxBytes = kMaxInflatedBytes);

// The same, into a string.
Result<std::string> Gunzip(std::string_view bytes, std::string_view source,
                           std::size_t maxBytes = kMaxInflatedBytes);

// Finds `resourcePath` as a bare name, ".json" or ".json.gz" and returns its
// bytes as stored (the parsers inflate gzip); a missing file, one that is not
// a regular file or one past limits::kMaxContentFileBytes is an error.
Result<std::string> ReadContentResource(const base::ResourceLocator& locator, std::string_view resourcePath);

// "<source>: byte <offset>: <what>", the shape of every content parse error.
Error ParseError(std::string_view source, std::size_t offset, std::string_view what);

}  // namespace pelorine::core
