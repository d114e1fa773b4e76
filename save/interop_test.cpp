// Interoperability with the platform's own serializer (BinaryFormatter under
// Mono): its files load here to the same values, and ours load there.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "save/interop/program_run.h"
#include "save/nrbf_reader.h"
#include "save/nrbf_writer.h"
#include "save/record_text.h"
#include "save/test_support.h"

namespace pelorine::save {
namespace {

using interop::FindProgram;
using interop::ProgramRun;
using interop::RunProgram;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MonoInterop, FilesCrossBothWays) {
  const auto mcs = FindProgram("mcs");
  const auto mono = FindProgram("mono");
  if (!mcs || !mono)
    GTEST_SKIP() << "Mono is not installed (Debian mono-mcs, mono-runtime): interop not checked";
  testing::TempFolder folder;
  const std::string exe = (folder.path() / "Assembly-CSharp.exe").string();
  const ProgramRun compiled =
      RunProgram({*mcs, "-nologo", "-out:" + exe, PELORINE_SAVE_DIR "/interop/SaveInterop.cs"});
  ASSERT_EQ(compiled.exitCode, 0) << compiled.out;

  // Theirs to ours: the file loads to the values the peer printed.
  const std::string theirs = (folder.path() / "theirs.dat").string();
  const ProgramRun written = RunProgram({*mono, exe, "write", theirs});
  ASSERT_EQ(written.exitCode, 0) << written.out;
  const auto loaded = nrbf::ReadDatabase(ReadBytes(theirs));
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(FormatRecordText(*loaded), written.out);

  // Ours to theirs, with a missing string and text beyond the BMP.
  auto db = testing::SampleDatabase(4, 3, 2);
  db.strFeature4.reset();
  const std::string ours = (folder.path() / "ours.dat").string();
  std::ofstream(ours, std::ios::binary) << nrbf::WriteDatabase(db);
  const ProgramRun peer = RunProgram({*mono, exe, "read", ours});
  ASSERT_EQ(peer.exitCode, 0) << peer.out;
  EXPECT_EQ(peer.out, FormatRecordText(db));
}

}  // namespace
}  // namespace pelorine::save
