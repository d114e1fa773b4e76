// Outside bytes in a message: one line, nothing a terminal acts on.
#include "base/printable.h"

#include <gtest/gtest.h>

namespace pelorine::base {
namespace {

TEST(Printable, EscapesEverythingButPrintableAscii) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {
      {"Database_v1.User", "Database_v1.User"},
      {"x\n/data/Users_v1.dat: OK", "x\\x0a/data/Users_v1.dat: OK"},
      {"\x1b[2J\r\t", "\\x1b[2J\\x0d\\x09"},
      {std::string_view("a\0b", 3), "a\\x00b"},
      {"\xc5\x9e\xff\x7f", "\\xc5\\x9e\\xff\\x7f"},
      {"C:\\x41", "C:\\x5cx41"},  // a literal "\x41" cannot pass for an escape
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.in), c.out) << c.out;
}

TEST(Printable, CutsLongInputAndSaysSo) {
  EXPECT_EQ(Printable(std::string(10, 'a'), 4), "aaaa...(10 bytes)");
  EXPECT_EQ(Printable("\n\n\n", 2), "\\x0a\\x0a...(3 bytes)");
  EXPECT_EQ(Printable("abcd", 4), "abcd");
}

}  // namespace
}  // namespace pelorine::base
