// What the tools write reads back through the game's own parsers.
#include "tools/levels/catalogue_files.h"

#include <gtest/gtest.h>

#include "tools/levels/test_support.h"

namespace pelorine::levels {
namespace {

// Sends one level and a small dictionary out through the JSON builders and Write, then back
// through the read functions, and compares the results. The level goes through a plain file and
// the dictionary through a gzip one, so both paths of Write are used.
TEST(CatalogueFiles, WrittenFilesParseBackIncludingGzip) {
  testing::ScratchDir scratch;
  auto logo = testing::Level(1, {"SAY", "QUOTE"}, "SAYQUOTE", 2, 4, "Anne \"A\" \\ B");
  logo.quote = "Say \"quote\"\tnow";
  ASSERT_TRUE(CatalogueFiles::Write(scratch.path() / "c.json", CatalogueFiles::CatalogueJson({logo})).ok());
  const auto catalogue = CatalogueFiles::ReadCatalogue(scratch.path() / "c.json");
  ASSERT_TRUE(catalogue.ok()) << catalogue.error().message;
  ASSERT_EQ(catalogue->size(), 1u);
  EXPECT_EQ((*catalogue)[0], logo);

  const auto path = scratch.path() / "d.json.gz";
  ASSERT_TRUE(CatalogueFiles::Write(path, CatalogueFiles::DictionaryJson({"ÇAY", "SAY"})).ok());
  const auto first = testing::ReadAll(path);
  ASSERT_TRUE(CatalogueFiles::Write(path, CatalogueFiles::DictionaryJson({"ÇAY", "SAY"})).ok());
  EXPECT_EQ(testing::ReadAll(path), first);  // no time stamp in the gzip header
  const auto dictionary = CatalogueFiles::ReadDictionary(path);
  ASSERT_TRUE(dictionary.ok()) << dictionary.error().message;
  EXPECT_TRUE(dictionary->contains("ÇAY"));
  EXPECT_EQ(dictionary->size(), 2u);
}

}  // namespace
}  // namespace pelorine::levels
