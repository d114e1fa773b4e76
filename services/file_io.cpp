#include "services/file_io.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace pelorine::services {

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Fail(path.string() + ": no such file");
  if (std::filesystem::is_directory(path, ec)) return Fail(path.string() + ": is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path.string() + ": cannot be opened");
  std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return Fail(path.string() + ": cannot be read");
  return contents;
}

Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return Fail(path.parent_path().string() + ": cannot create the folder (" + ec.message() + ")");
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Fail(temporary.string() + ": cannot be created");
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return Fail(temporary.string() + ": cannot be written");
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Fail(path.string() + ": cannot be replaced (" + ec.message() + ")");
  }
  return Ok();
}

}  // namespace pelorine::services
