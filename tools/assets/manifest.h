// The asset manifest: one resource path per line, then optionally "  # "
// and what it is for; a line starting with "#" is a comment.
// Written by the generator, read by the asset test and by screen code that
// wants to know what exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelorine::assets {

constexpr std::string_view kManifestName = "assets-manifest.txt";

struct ManifestEntry {
  std::string path;
  std::string note;
};

std::string FormatManifest(const std::vector<ManifestEntry>& entries);
std::vector<std::string> ParseManifest(std::string_view text);

}  // namespace pelorine::assets
