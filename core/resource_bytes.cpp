#include "core/resource_bytes.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace pelorine::core {

namespace {

// A 10-byte header and an 8-byte trailer (CRC-32, then the size mod 2^32).
constexpr std::size_t kGzipFraming = 18;

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// libdeflate says only that the data is bad; zlib, streaming into a scratch
// block, says where it stops making sense. Only failures come here.
std::size_t BreakOffset(std::string_view bytes, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return 0;
  // zlib's interface is not const-correct; it only reads the input.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(std::min<std::size_t>(bytes.size(), UINT32_MAX));
  std::array<Bytef, 16384> scratch{};
  int rc = Z_OK;
  while (rc == Z_OK && stream.total_out <= maxBytes) {
    stream.next_out = scratch.data();
    stream.avail_out = static_cast<uInt>(scratch.size());
    rc = inflate(&stream, Z_NO_FLUSH);
  }
  const std::size_t offset = stream.total_in;
  inflateEnd(&stream);
  return offset;
}

Error Corrupt(std::string_view bytes, std::string_view source, std::size_t maxBytes) {
  return ParseError(source, BreakOffset(bytes, maxBytes), "gzip data is corrupt or truncated");
}

// Inflates into the block `reserve(n)` returns, n being the size the trailer
// promises; returns the inflated size. libdeflate checks the CRC and that the
// data inflates to the trailer's size exactly.
template <class Reserve>
Result<std::size_t> Inflate(std::string_view bytes, std::string_view source, std::size_t maxBytes,
                            Reserve reserve) {
  if (bytes.size() < kGzipFraming) return Corrupt(bytes, source, maxBytes);
  std::uint32_t trailerSize = 0;
  std::memcpy(&trailerSize, bytes.data() + bytes.size() - 4, 4);
  if constexpr (std::endian::native == std::endian::big) trailerSize = __builtin_bswap32(trailerSize);
  const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor) return Error{std::string(source) + ": cannot start gzip inflation"};
  // The trailer holds the size modulo 2^32, so a member that inflates past it
  // is either corrupt or 4 GiB bigger; past the cap, inflating up to the cap
  // tells a bomb from a truncated file without holding more than the cap.
  std::uint64_t expected = trailerSize;
  while (true) {
    const bool overCap = expected > maxBytes;
    const std::size_t room = overCap ? maxBytes : static_cast<std::size_t>(expected);
    char* out = reserve(room);
    std::size_t consumed = 0;
    std::size_t produced = 0;
    const auto rc = libdeflate_gzip_decompress_ex(decompressor.get(), bytes.data(), bytes.size(), out, room,
                                                  &consumed, &produced);
    if (rc == LIBDEFLATE_SUCCESS) {
      if (consumed != bytes.size()) {
        return ParseError(source, consumed, "unexpected bytes after the gzip data");
      }
      return produced;
    }
    if (rc != LIBDEFLATE_INSUFFICIENT_SPACE) return Corrupt(bytes, source, maxBytes);
    if (overCap) {
      return Error{std::string(source) + ": inflated size exceeds " + std::to_string(maxBytes) + " bytes"};
    }
    expected += std::uint64_t{1} << 32U;
  }
}

}  // namespace

bool IsGzip(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1FU &&
         static_cast<unsigned char>(bytes[1]) == 0x8BU;
}

Result<ByteBuffer> GunzipToBuffer(std::string_view bytes, std::string_view source, std::size_t maxBytes) {
  ByteBuffer out;
  const auto size = Inflate(bytes, source, maxBytes, [&out](std::size_t n) {
    out = ByteBuffer::Allocate(n);
    return out.data();
  });
  if (!size) return size.error();
  out.Resize(*size);
  return out;
}

Result<std::string> Gunzip(std::string_view bytes, std::string_view source, std::size_t maxBytes) {
  std::string out;
  const auto size = Inflate(bytes, source, maxBytes, [&out](std::size_t n) {
    out.resize(n);
    return out.data();
  });
  if (!size) return size.error();
  out.resize(*size);
  return out;
}

Result<std::string> ReadContentResource(const base::ResourceLocator& locator, std::string_view resourcePath) {
  const auto path = locator.Find(resourcePath, {"", ".json", ".json.gz"});
  if (!path) return Error{std::string(resourcePath) + ": resource not found"};
  auto bytes = base::ReadRegularFile(*path, limits::kMaxContentFileBytes);
  if (!bytes) return bytes.error();
  return std::move(*bytes);
}

Error ParseError(std::string_view source, std::size_t offset, std::string_view what) {
  return Error{std::string(source) + ": byte " + std::to_string(offset) + ": " + std::string(what)};
}

}  // namespace pelorine::core
