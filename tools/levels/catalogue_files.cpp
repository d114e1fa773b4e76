// Catalogue and dictionary files: parsing through the core, writing JSON here.
#include "tools/levels/catalogue_files.h"

#include <zlib.h>

#include <cerrno>
#include <fstream>

#include "base/resources.h"
#include "core/logo_list.h"

namespace pelorine::levels {
namespace {

// Moves catalogues and dictionaries between disk and memory. Reading loads a whole regular file
// under a size cap and hands its bytes, with the path, to the core's parsers. The JSON builders
// assemble their text by hand and pass every string value through one escaping helper. Writing is
// a separate step that takes finished bytes, so the caller joins the two, and compression depends
// only on the path's extension.
void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

Result<std::string> Gzip(std::string_view bytes) {
  z_stream stream{};
  // Window bits 15 + 16 asks for a gzip header; zlib leaves its time at 0.
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    return Error{"cannot start gzip"};
  }
  // deflateBound gives the largest size the output can reach, so one deflate call with Z_FINISH
  // has room to complete and no loop is needed. Any status but Z_STREAM_END therefore counts as
  // failure.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));  // NOLINT
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());  // NOLINT
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  // Cuts the buffer from the upper bound down to the bytes produced; leftover zeros would
  // otherwise trail the gzip data.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) return Error{"gzip failed"};
  return out;
}

// The whole of a regular file (never blocking on a FIFO named by mistake),
// with one plain reason for anything that is not one.
Result<std::string> ReadRegularFile(const std::filesystem::path& path) {
  auto bytes = base::ReadRegularFile(path, base::kMaxReadFileBytes);
  // Only EINVAL gets the plainer message; success and all other errors pass through as they came.
  if (bytes || bytes.error().code != EINVAL) return bytes;
  return Fail("cannot read " + path.string() + ": not a regular file", EINVAL);
}

}  // namespace

Result<Catalogue> CatalogueFiles::ReadCatalogue(const std::filesystem::path& path) {
  const auto bytes = ReadRegularFile(path);
  if (!bytes) return bytes.error();
  return core::ParseLogoList(*bytes, path.string());
}

Result<Dictionary> CatalogueFiles::ReadDictionary(const std::filesystem::path& path) {
  const auto bytes = ReadRegularFile(path);
  if (!bytes) return bytes.error();
  return core::ParseWordList(*bytes, path.string());
}

Result<Dictionary> CatalogueFiles::ShippedDictionary(const std::filesystem::path& dataDir,
                                                     std::string_view language) {
  const base::ResourceLocator locator({dataDir});
  return core::LoadWordList(locator, language);
}

std::string CatalogueFiles::CatalogueJson(const Catalogue& catalogue) {
  std::string out = "{\"logosarray\":[\n";
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const auto& logo = catalogue[i];
    out += "{\"generated_set\":";
    AppendJsonString(out, logo.generated_set);
    out += ",\"words\":[";
    for (std::size_t w = 0; w < logo.words.size(); ++w) {
      if (w > 0) out += ',';
      AppendJsonString(out, logo.words[w]);
    }
    out += "],\"quote\":";
    AppendJsonString(out, logo.quote);
    out += ",\"row\":" + std::to_string(logo.row) + ",\"column\":" + std::to_string(logo.column) +
           ",\"subject\":";
    AppendJsonString(out, logo.subject);
    out += ",\"level\":" + std::to_string(logo.level) + "}";
    // JSON allows no comma after the last element, so that one gets a bare newline. An empty
    // catalogue skips the loop and still closes as a valid empty array.
    out += i + 1 < catalogue.size() ? ",\n" : "\n";
  }
  out += "]}\n";
  return out;
}

std::string CatalogueFiles::DictionaryJson(const std::vector<std::string>& words) {
  std::string out = "{\"wordsarray\":[\n";
  for (std::size_t i = 0; i < words.size(); ++i) {
    AppendJsonString(out, words[i]);
    out += i + 1 < words.size() ? ",\n" : "\n";
  }
  out += "]}\n";
  return out;
}

Status CatalogueFiles::Write(const std::filesystem::path& path, std::string_view bytes) {
  // Declared outside the branch because `bytes` is a view and may point into it until the write is
  // done. Packing also comes before the file is opened, so a gzip failure leaves an existing file
  // untouched.
  std::string packed;
  if (path.extension() == ".gz") {
    auto gz = Gzip(bytes);
    if (!gz) return gz.error();
    packed = std::move(gz.value());
    bytes = packed;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a late failure such as a full disk shows in the
  // stream state tested next.
  out.close();
  if (!out) return Error{"cannot write " + path.string()};
  return Ok();
}

}  // namespace pelorine::levels
