/*
 * Turns a failure into a parse error carrying source and offset.
 */
#include "core/json_cursor.h"

#include "core/resource_bytes.h"

namespace pelorine::core {

Error JsonCursor::Fail(std::size_t offset, std::string_view what) const {
  return ParseError(source_, offset, what);
}

}  // namespace pelorine::core
