#include "core/resource_bytes.h"

#include <zlib.h>

#include <utility>

namespace pelorine::core {

bool IsGzip(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1FU &&
         static_cast<unsigned char>(bytes[1]) == 0x8BU;
}

Result<std::string> Gunzip(std::string_view bytes, std::string_view source, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    return Error{std::string(source) + ": cannot start gzip inflation"};
  }
  std::string out;
  out.resize(std::min(maxBytes, std::max<std::size_t>(bytes.size() * 4, 4096)));
  // zlib's interface is not const-correct; it only reads the input.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  int rc = Z_OK;
  while (true) {
    if (stream.total_out == out.size()) {
      if (out.size() >= maxBytes) {
        inflateEnd(&stream);
        return Error{std::string(source) + ": inflated size exceeds " + std::to_string(maxBytes) + " bytes"};
      }
      out.resize(std::min(maxBytes, out.size() * 2));
    }
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
    stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
    rc = inflate(&stream, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) break;
    if (rc == Z_BUF_ERROR && stream.avail_in == 0) break;  // input ended early
  }
  const std::size_t consumed = stream.total_in;
  out.resize(stream.total_out);
  inflateEnd(&stream);
  if (rc != Z_STREAM_END) {
    return ParseError(source, consumed, "gzip data is corrupt or truncated");
  }
  return out;
}

Result<std::string> ReadContentResource(const base::ResourceLocator& locator, std::string_view resourcePath) {
  const auto path = locator.Find(resourcePath, {"", ".json", ".json.gz"});
  if (!path) return Error{std::string(resourcePath) + ": resource not found"};
  auto bytes = base::ReadFile(*path);
  if (!bytes) return Error{path->string() + ": cannot be read"};
  return std::move(*bytes);
}

Error ParseError(std::string_view source, std::size_t offset, std::string_view what) {
  return Error{std::string(source) + ": byte " + std::to_string(offset) + ": " + std::string(what)};
}

}  // namespace pelorine::core
