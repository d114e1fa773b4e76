// The level catalogue: parsing "logosarray", loading a language's catalogue,
// the playable level count and the level-number-to-record mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/resources.h"
#include "base/result.h"
#include "core/logo.h"

namespace pelorine::core {

// Parses catalogue bytes (JSON, plain or gzip); `source` names the file in errors.
Result<std::vector<Logo>> ParseLogoList(std::string_view bytes, std::string_view source);

// The language's catalogue (plain or gzip); empty for a code outside the table.
Result<std::vector<Logo>> LoadLogoList(const base::ResourceLocator& locator, std::string_view language);

// Playable levels of the main sequence: the record count, except that the
// 9665-record catalogue is played twice over from record 166 (19165 levels).
std::int32_t totallevel(std::size_t recordCount);

// 0-based record index that level `n` (1-based) plays: n − 1 below 9666,
// n − 9501 from there on. Says nothing about whether that record exists.
std::int64_t RecordIndexForLevel(std::int32_t n);

// The record level `n` plays, or nullptr when it lies outside the catalogue.
const Logo* LogoForLevel(const std::vector<Logo>& catalogue, std::int32_t n);

}  // namespace pelorine::core
