// Side-by-side export of the text tables.
#include "texts/texts_tsv.h"

#include <span>

#include "texts/strings_en.h"
#include "texts/strings_ru.h"
#include "texts/strings_tr.h"

namespace pelorine::texts {
namespace {

using texts::TextEntry;

std::string_view OwnText(std::span<const TextEntry> rows, std::string_view key) {
  for (const TextEntry& row : rows) {
    if (row.key == key) return row.text;
  }
  return {};
}

bool Holds(std::span<const TextEntry> rows, std::string_view key) {
  for (const TextEntry& row : rows) {
    if (row.key == key) return true;
  }
  return false;
}

void WriteRow(std::ostream& out, std::string_view key, std::string_view tr, std::string_view en,
              std::string_view ru) {
  out << EscapeTsvCell(key) << '\t' << EscapeTsvCell(tr) << '\t' << EscapeTsvCell(en) << '\t'
      << EscapeTsvCell(ru) << '\n';
}

}  // namespace

std::string EscapeTsvCell(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x";
          out += kHex[byte >> 4U];
          out += kHex[byte & 0x0fU];
        } else {
          out += c;
        }
    }
  }
  return out;
}

void WriteTextsTsv(std::ostream& out) {
  const std::span<const TextEntry> en = texts::StringsEN::OwnRows();
  const std::span<const TextEntry> ru = texts::StringsRU::OwnRows();
  WriteRow(out, "key", "tr", "en", "ru");
  for (const TextEntry& row : texts::StringsTR::Rows()) {
    WriteRow(out, row.key, row.text, OwnText(en, row.key), OwnText(ru, row.key));
  }
  for (const TextEntry& row : ru) {
    if (!Holds(texts::StringsTR::Rows(), row.key)) WriteRow(out, row.key, "", "", row.text);
  }
}

}  // namespace pelorine::texts
