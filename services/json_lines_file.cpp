/*
 * Opens the file on the first line, creating its folder if needed, and keeps it open between
 * lines.
 */
#include "services/json_lines_file.h"

#include <string>
#include <system_error>

namespace pelorine::services {

void JsonLinesFile::Append(std::string_view line) {
  if (!out_.is_open()) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    out_.clear();
    out_.open(file_, std::ios::binary | std::ios::app);
  }
  if (out_.is_open()) {
    out_ << line << '\n';
    out_.flush();
  }
  if (out_.is_open() && out_.good()) {
    failing_ = false;
    return;
  }
  // Closing makes the next line try to open the file again, so logging resumes once the file
  // becomes writable.
  out_.close();
  if (!failing_) log_.Error("Analytics: cannot write " + file_.string() + "; events are dropped");
  failing_ = true;
}

}  // namespace pelorine::services
