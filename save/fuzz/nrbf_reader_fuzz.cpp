// libFuzzer target for the save-file reader: any input must be refused or
// accepted without a fault, and an accepted record must survive our writer
// and the text form unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
#include "save/record_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pelorine::save;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto db = nrbf::ReadDatabase(input);
  if (!db.ok()) {
    // The text form is outside input too.
    (void)ParseRecordText(input);
    return 0;
  }
  const auto again = nrbf::ReadDatabase(nrbf::WriteDatabase(*db));
  if (!again.ok() || !(*again == *db)) std::abort();
  const auto text = ParseRecordText(FormatRecordText(*db));
  if (!text.ok() || !(*text == *db)) std::abort();
  return 0;
}
