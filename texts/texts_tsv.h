// The text tables side by side as tab-separated rows, for translators.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace pelorine::texts {

// Tabs, line breaks and backslashes made visible ("\t", "\n", "\\"), other
// control bytes as "\xHH", so one row stays one line.
[[nodiscard]] std::string EscapeTsvCell(std::string_view text);

// A header "key tr en ru", then a row per key of the base table in written
// order, then the keys only "ru" holds. An empty cell means that table does not
// hold the key; an empty en or ru cell shows the tr text in the game.
void WriteTextsTsv(std::ostream& out);

// The same with a column for every table: "key tr en ru de cs es it pt". An
// empty cell of de, cs, es, it or pt shows the en text, else the tr text.
void WriteAllTextsTsv(std::ostream& out);

}  // namespace pelorine::texts
