// quorvan-cli on file names and voice names that hold tabs, line ends, terminal sequences and
// bytes that are not UTF-8: every line of output stays one line of the fields it should have,
// and nothing of a name reaches the terminal as a control character.
#include <gtest/gtest.h>

#include "ops/DeleteVoice.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

using Result = test::ProgramResult;

// Runs the built program as a separate process, so the tests see the real exit code and the exact
// bytes of both output streams.
Result RunCli(const std::vector<std::string>& args) { return test::RunProgram(QUORVAN_CLI, args); }

// A voice named to forge a line of find's output and to clear the screen, and a plain one.
constexpr char kForgedName[] = "x\t1\n\x1B[2J\\\x9B";
// The backslash is doubled so that an escape cannot be mistaken for the same characters typed in a
// name. 0x9B is escaped as well, since in Latin-1 it is a control character that some terminals
// take as ESC [.
constexpr char kForgedNameEscaped[] = "x\\t1\\n\\x1B[2J\\\\\\x9B";

test::TestFile Voices() {
  test::TestFile f;
  f.voices = {{kForgedName, 0, 112, 0}, {"Caf\xE9", 0, 112, 1}};
  f.entries = {{0, 112, 0, {}}, {0, 112, 1, {}}};
  return f;
}

// Works out the expected "freed" column by deleting voice n, counted from 1, from a fresh copy and
// measuring how much shorter the image gets. A failed deletion gives "?", which matches no number
// and so fails the comparison.
std::string Freed(std::size_t n) {
  Document doc = test::BuildDocument(Voices());
  const std::size_t before = doc.image.Length();
  return DeleteVoice(doc, n).ok() ? std::to_string(before - doc.image.Length()) : "?";
}

TEST(CliEscapedOutput, ListEscapesTheVoiceNamesAndKeepsLatin1) {
  test::TempDir dir;
  test::WriteBytes(dir / "v.yep", test::BuildFile(Voices()));
  // The 0xE9 in the second name is a printable Latin-1 letter and comes out as the same single
  // byte, unlike the control bytes of the first name.
  const Result r = RunCli({"list", Utf8Text(dir / "v.yep")});
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, std::string("v.yep\n\nMSB-LSB-PC   Voice name\n=======================\n000-112-001  ") +
                       kForgedNameEscaped + "\n000-112-002  Caf\xE9\n");
}

TEST(CliEscapedOutput, FindWritesOneLinePerVoiceWhateverTheNames) {
  test::TempDir dir;
  const auto tree = dir / "tree";
  std::filesystem::create_directories(tree);
  const auto bytes = test::BuildFile(Voices());
  test::WriteBytes(tree / "plain.yep", bytes);
  std::string forgedFile = "a.yep";  // a name that forges a whole line, where one can be made
  std::string forgedFileEscaped = "a.yep";
  std::string forgedFileJson = "\"a.yep\"";
#ifndef _WIN32
  forgedFile = "a\t1\t000-000-001\tFake\t0\n\xE9.yep";
  forgedFileEscaped = "a\\t1\\t000-000-001\\tFake\\t0\\n\\xE9.yep";
  forgedFileJson =
      "\"a\\t1\\t000-000-001\\tFake\\t0\\n\\ufffd.yep\",\"file_hex\":\"6109310930303"
      "02d3030302d3030310946616b650930"
      "0ae92e796570\"";
  test::WriteBytes(tree.string() + "/" + forgedFile, bytes);
  test::WriteText(tree / "\x1B]0;owned\x07.yep", "not a voice file");
  const std::string refused = "\\x1B]0;owned\\x07.yep: Bad file: The file does not begin with EVHD.\n";
#else  // no file name holds a control character
  const std::string refused;
  test::WriteBytes(tree / forgedFile, bytes);
#endif
  const std::string plain1 = std::string("plain.yep\t1\t000-112-001\t") + kForgedNameEscaped + "\t" + Freed(1) + "\n";
  const std::string plain2 = "plain.yep\t2\t000-112-002\tCaf\xE9\t" + Freed(2) + "\n";
  const std::string forged1 = forgedFileEscaped + "\t1\t000-112-001\t" + kForgedNameEscaped + "\t" + Freed(1) + "\n";
  const std::string forged2 = forgedFileEscaped + "\t2\t000-112-002\tCaf\xE9\t" + Freed(2) + "\n";
  Result r = RunCli({"find", Utf8Text(tree)});
  EXPECT_EQ(r.exit, refused.empty() ? 0 : 1);
  EXPECT_EQ(r.out, forged1 + forged2 + plain1 + plain2);
  EXPECT_EQ(r.err, refused);

  r = RunCli({"find", Utf8Text(tree), "caf", "--json"});
  EXPECT_EQ(r.exit, refused.empty() ? 0 : 1);
  const auto json = [](const std::string& file, const std::string& n, const std::string& codes,
                       const std::string& name) {
    return "{\"file\":" + file + ",\"number\":" + n + ",\"codes\":\"" + codes + "\",\"name\":" + name +
           ",\"freed\":" + Freed(std::stoul(n)) + "}\n";
  };
  EXPECT_EQ(r.out, json(forgedFileJson, "2", "000-112-002", "\"Caf\\u00e9\"") +
                       json("\"plain.yep\"", "2", "000-112-002", "\"Caf\\u00e9\""));
  EXPECT_EQ(r.err, refused);
  r = RunCli({"find", Utf8Text(tree), "--json", "x"});
  const std::string forgedJson = "\"x\\t1\\n\\u001b[2J\\\\\\u009b\"";
  EXPECT_EQ(r.out, json(forgedFileJson, "1", "000-112-001", forgedJson) +
                       json("\"plain.yep\"", "1", "000-112-001", forgedJson));

  // The two files hold the same voices: the later line's "same" names the forged file as its
  // "file" and "file_hex" do, so that it resolves to that line.
  r = RunCli({"find", Utf8Text(tree), "caf", "--json", "--same"});
  std::string same = forgedFileJson;
  same.insert(same.find(".yep\"") + 4, "#2");
  if (const std::size_t hex = same.find("\"file_hex\""); hex != std::string::npos)
    same.replace(hex, 10, "\"same_file_hex\"");
  const auto withSame = [](std::string line, const std::string& field) {
    return line.insert(line.size() - 2, ",\"same\":" + field);
  };
  EXPECT_EQ(r.out, withSame(json(forgedFileJson, "2", "000-112-002", "\"Caf\\u00e9\""), same) +
                       withSame(json("\"plain.yep\"", "2", "000-112-002", "\"Caf\\u00e9\""), same));
}

// The model name is a field of the file too, shown as it stands.
TEST(CliEscapedOutput, InfoEscapesTheModelName) {
  test::TempDir dir;
  Document doc = test::BuildDocument(Voices());
  const std::string model = "PSR\n\x1B[2J\t";
  // Writes the name straight into the built image, over the model name already there, since no
  // command of the program is needed to make such a file.
  doc.image.Write(doc.index.EvhdData(), std::vector<Byte>(model.begin(), model.end()));
  test::WriteBytes(dir / "v.yep", test::BytesOf(doc.image));
  const Result r = RunCli({"info", Utf8Text(dir / "v.yep")});
  EXPECT_EQ(r.exit, 0) << r.err;
  // Stops at the byte count, because the rest of the output is of no interest here. A raw line end
  // in the model name would make this part differ.
  EXPECT_EQ(r.out.substr(0, r.out.find("\nbytes: ")), "model: PSR\\n\\x1B[2J\\t");
}

// Messages quote what was typed and the files named: those are escaped too.
TEST(CliEscapedOutput, MessagesEscapeTheNamesTheyQuote) {
  test::TempDir dir;
  const std::string missing = Utf8Text(dir / "gone\x1B[31m.yep");
  const std::string missingEscaped = Utf8Text(dir / "gone\\x1B[31m.yep");
  const std::string good = Utf8Text(dir / "v.yep");
  test::WriteBytes(dir / "v.yep", test::BuildFile(Voices()));
  struct Case {
    std::vector<std::string> args;
    std::string err;  // how stderr begins
  };
  const Case cases[] = {
      {{"info", missing}, missingEscaped + ": The file cannot be read.\n"},
      {{"find", missing}, missingEscaped + ": cannot be read: "},
      {{"convert", good, "-o", Utf8Text(dir / "no\tfolder" / "out.yep")},
       Utf8Text(dir / "no\\tfolder" / "out.yep") + ": "},
      {{"delete", good, "1,\x1B[2J", "-o", good}, "quorvan-cli delete: N must be a number: \"\\x1B[2J\"\n"},
      {{"show\n\x1B"}, "quorvan-cli: unknown command \"show\\n\\x1B\"\n"},
      {{"set", good, "1", "DspType=\x1B[2J", "-o", good}, "quorvan-cli set: DspType takes a name of the DSP type list"},
  };
  for (const Case& c : cases) {
    const Result r = RunCli(c.args);
    SCOPED_TRACE(c.args[0]);
    EXPECT_NE(r.exit, 0);
    EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
    EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\t'), std::string::npos) << r.err;
  }
}

TEST(CliEscapedOutput, RenameRefusesControlCharacters) {
  test::TempDir dir;
  const auto bytes = test::BuildFile(Voices());
  test::WriteBytes(dir / "v.yep", bytes);
  for (const char* name : {"a\tb", "two\nlines", "\x1B[2J"}) {
    // Input and output are the same file, so a rename that was refused too late would already have
    // changed it; the comparison of bytes below shows that nothing was written.
    const Result r = RunCli({"rename", Utf8Text(dir / "v.yep"), "2", name, "-o", Utf8Text(dir / "v.yep")});
    EXPECT_EQ(r.exit, 1) << name;
    EXPECT_EQ(r.err, "A voice name cannot hold control characters such as a tab, a line end or an escape.\n");
    EXPECT_EQ(test::ReadBytes(dir / "v.yep"), bytes) << name;
  }
}

}  // namespace
}  // namespace quorvan
