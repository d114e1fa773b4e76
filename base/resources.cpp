#include "base/resources.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace pelorine::base {

ResourceLocator::ResourceLocator(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

bool ResourceLocator::IsValidPath(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.front() == '/') return false;
  if (resourcePath.find('\\') != std::string_view::npos ||
      resourcePath.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  while (start <= resourcePath.size()) {
    const std::size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
    const std::string_view part = resourcePath.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> ResourceLocator::Find(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
  if (!IsValidPath(resourcePath)) return std::nullopt;
  for (const auto& root : roots_) {
    for (const std::string_view ext : extensions) {
      std::filesystem::path candidate = root / (std::string(resourcePath) + std::string(ext));
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ResourceLocator::ReadText(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
  const auto path = Find(resourcePath, extensions);
  if (!path) return std::nullopt;
  return ReadFile(*path);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

}  // namespace pelorine::base
