// Every input the fuzzer ever found troublesome, and every seed, is read again:
// refused or accepted, never a fault, and an accepted one round-trips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
#include "save/record_text.h"

namespace pelorine::save {
namespace {

TEST(FuzzRegressions, EveryKeptInputIsHandled) {
  int seen = 0;
  for (const char* folder : {"/fuzz/regressions", "/fuzz/corpus"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PELORINE_SAVE_DIR) + folder)) {
      if (entry.path().filename() == "README.md") continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      ++seen;
      if (const auto db = nrbf::ReadDatabase(bytes); db.ok()) {
        EXPECT_EQ(*nrbf::ReadDatabase(nrbf::WriteDatabase(*db)), *db);
        EXPECT_EQ(*ParseRecordText(FormatRecordText(*db)), *db);
      } else {
        EXPECT_FALSE(db.error().message.empty());
      }
      if (const auto text = ParseRecordText(bytes); text.ok()) {
        EXPECT_EQ(*ParseRecordText(FormatRecordText(*text)), *text);
      }
    }
  }
  EXPECT_GT(seen, 5);
}

}  // namespace
}  // namespace pelorine::save
