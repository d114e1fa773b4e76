// Report files of the catalogue checks and exports.
#include "tools/levels/report_file.h"

#include <utility>

namespace pelorine::levels {

ReportFile::ReportFile(std::filesystem::path path, std::ofstream stream)
    : path_(std::move(path)), stream_(std::move(stream)) {}

Result<ReportFile> ReportFile::Create(const std::filesystem::path& dir, std::string_view name) {
  auto path = dir / std::filesystem::path(name);
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  if (!stream) return Error{"cannot create " + path.string()};
  stream << "\xEF\xBB\xBF";
  return ReportFile(std::move(path), std::move(stream));
}

void ReportFile::Line(std::string_view text) { stream_ << text << '\n'; }

Status ReportFile::Close() {
  stream_.close();
  if (stream_.fail()) return Error{"cannot write " + path_.string()};
  return Ok();
}

}  // namespace pelorine::levels
