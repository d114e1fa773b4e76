// pelorine-save: shows a save file as text, builds one from text, or checks one.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>

#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
#include "save/posix_file_system.h"
#include "save/record_checks.h"
#include "save/record_text.h"
#include "save/save_protocol.h"

namespace {

using pelorine::Result;
using pelorine::Database_v1::Database;
using pelorine::save::PosixFileSystem;

// Decodes a save file; `check` also applies the start-up's playability rule,
// `dump` shows any record that decodes so a broken one can be mended.
Result<Database> ReadSave(const std::string& path, bool playable) {
  PosixFileSystem files;
  auto bytes = files.ReadAll(path, pelorine::save::kMaxSaveFileBytes);
  if (!bytes.ok()) return bytes.error();
  auto db = pelorine::save::nrbf::ReadDatabase(*bytes);
  if (!db.ok()) return db.error();
  if (playable) {
    if (auto checked = pelorine::save::CheckPlayable(*db); !checked.ok()) return checked.error();
  }
  return db;
}

int Failed(const std::string& reason) {
  fmt::print(stderr, "{}\n", reason);
  return 1;
}

int Run(int argc, char** argv) {
  CLI::App app{"Inspect and build Pelorine save files"};
  app.require_subcommand(1);
  std::string file;
  std::string text;
  std::string out;
  auto* dump = app.add_subcommand("dump", "print a save file in the canonical text form");
  dump->add_option("FILE", file)->required();
  auto* build = app.add_subcommand("build", "write a save file from the text form");
  build->add_option("TEXT", text)->required();
  build->add_option("OUT", out)->required();
  auto* check = app.add_subcommand("check", "exit 0 for a valid save file, 1 with the reason otherwise");
  check->add_option("FILE", file)->required();
  CLI11_PARSE(app, argc, argv);

  if (dump->parsed() || check->parsed()) {
    const auto db = ReadSave(file, check->parsed());
    if (!db.ok()) return Failed(fmt::format("{}: {}", file, db.error().message));
    if (dump->parsed()) fmt::print("{}", pelorine::save::FormatRecordText(*db));
    return 0;
  }
  PosixFileSystem files;
  const auto source = files.ReadAll(text, pelorine::save::kMaxSaveFileBytes);
  if (!source.ok()) return Failed(source.error().message);
  const auto db = pelorine::save::ParseRecordText(*source);
  if (!db.ok()) return Failed(fmt::format("{}: {}", text, db.error().message));
  const auto written = files.WriteDurably(out, pelorine::save::nrbf::WriteDatabase(*db));
  if (!written.ok()) return Failed(written.error().message);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {  // a fault of ours, not of the file
    std::fprintf(stderr, "pelorine-save: %s\n", e.what());
    return 2;
  }
}
