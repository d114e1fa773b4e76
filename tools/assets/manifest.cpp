#include "tools/assets/manifest.h"

namespace pelorine::assets {

std::string FormatManifest(const std::vector<ManifestEntry>& entries) {
  std::string out =
      "# Every picture and sound the game loads, by resource path without extension\n"
      "# (pictures .png, sounds .ogg). Written by tools/make-assets; do not edit.\n";
  for (const ManifestEntry& e : entries)
    out += e.note.empty() ? e.path + "\n" : e.path + "  # " + e.note + "\n";
  return out;
}

std::vector<std::string> ParseManifest(std::string_view text) {
  std::vector<std::string> paths;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = line.substr(0, line.find(" #"));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    paths.emplace_back(line);
  }
  return paths;
}

}  // namespace pelorine::assets
