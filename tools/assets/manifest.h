// The asset manifest: one resource path per line, "#" starts a comment.
// Written by the generator, read by the asset test and by screen code that
// wants to know what exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelorine::assets {

constexpr std::string_view kManifestName = "assets-manifest.txt";

std::string FormatManifest(const std::vector<std::string>& paths);
std::vector<std::string> ParseManifest(std::string_view text);

}  // namespace pelorine::assets
