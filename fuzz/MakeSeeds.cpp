// Writes the seed corpus of the harnesses: small well-formed files of both models made by
// the test-only builder, each behind the parameter bytes its harness reads.
//   quorvan-fuzz-seeds DIR   writes DIR/<harness>/<n>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "tests/support/FileBuilder.h"

using namespace quorvan;
using namespace quorvan::test;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<Byte>;

// A voice with two waves: one of a single header, one of three headers sharing a block.
TestFile TwoWaves(const std::string& model) {
  TestFile f{.model = model};
  const bool a2000 = model == "PSR-A2000";
  const std::uint32_t b0 = AddBlock(f, 8, 1), b1 = AddBlock(f, 12, 2), b2 = AddBlock(f, 6, 3);
  f.waves = {{{{.blocks = {b0}, .kind = Byte(a2000 ? 8 : 11)}}},
             {{{.blocks = {b1, b2}, .kind = Byte(a2000 ? 10 : 12), .v32 = 32, .v36 = 48, .v40 = 24},
               {.blocks = {b1}, .kind = Byte(a2000 ? 10 : 12), .v32 = 100, .v36 = 200, .v40 = 150},
               {.blocks = {b2}, .kind = Byte(a2000 ? 8 : 11), .at68 = 7}}}};
  f.voices = {{.name = "Piano", .msb = 0, .lsb = 112, .pc = 0}, {.name = "Strings", .msb = 0, .lsb = 112, .pc = 5}};
  f.entries = {{.msb = 0, .lsb = 112, .pc = 0, .waves = {0, 1}}, {.msb = 0, .lsb = 112, .pc = 5, .waves = {1, 1}}};
  return f;
}

// Two voices sharing codes and one entry; a voice without an entry; an entry without items;
// a wave nobody plays; an entry of odd length and a block of 2 mod 4 bytes.
TestFile Shared(const std::string& model) {
  TestFile f{.model = model};
  const std::uint32_t b0 = AddBlock(f, 10, 4), b1 = AddBlock(f, 4, 5);
  f.waves = {{{{.blocks = {b0}}, {.blocks = {b1}}}}, {{{.blocks = {b1}}}}, {{{.blocks = {b0, b1}}}}};
  f.voices = {{.name = "Organ", .msb = 1, .lsb = 2, .pc = 3},
              {.name = "Organ 2", .msb = 1, .lsb = 2, .pc = 3},
              {.name = "Lonely", .msb = 9, .lsb = 9, .pc = 9},
              {.name = "Quiet", .msb = 1, .lsb = 2, .pc = 4}};
  f.entries = {{.msb = 1, .lsb = 2, .pc = 3, .waves = {0, 1}, .itemSize = 6, .tail = 2}, {.msb = 1, .lsb = 2, .pc = 4}};
  return f;
}

// Several voices whose codes clash with TwoWaves (so copies get new program numbers), and
// a wave whose links point into it the way a stored file has them.
TestFile Clashing(const std::string& model) {
  TestFile f{.model = model};
  const std::uint32_t b0 = AddBlock(f, 12, 1), b1 = AddBlock(f, 8, 2);
  f.waves = {{{{.blocks = {b0}, .links = std::array<std::uint16_t, 3>{2, 0xFFFF, 0xFFFF}},
               {.blocks = {b1}, .links = std::array<std::uint16_t, 3>{2, 0xFFFF, 0xFFFF}},
               {.blocks = {b0}, .links = std::array<std::uint16_t, 3>{0xFFFF, 0xFFFF, 0xFFFF}}}},
             // every header links to the same one: no link tells the shift
             {{{.blocks = {b1}, .links = std::array<std::uint16_t, 3>{4, 4, 0xFFFF}},
               {.blocks = {b0}, .links = std::array<std::uint16_t, 3>{4, 3, 0xFFFF}}}}};
  for (Byte pc = 0; pc < 3; ++pc) {
    f.voices.push_back({.name = "Clash " + std::to_string(pc), .msb = 0, .lsb = 112, .pc = pc});
    f.entries.push_back({.msb = 0, .lsb = 112, .pc = pc, .waves = {std::uint16_t(pc % 2)}});
  }
  return f;
}

void Write(const fs::path& dir, int& counter, const Bytes& params, const Bytes& file) {
  Bytes out = params;
  out.resize(fuzz::kParamBytes, 0);
  out.insert(out.end(), file.begin(), file.end());
  std::ofstream(dir / std::to_string(counter++), std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quorvan-fuzz-seeds DIR\n";
    return 2;
  }
  const fs::path root = argv[1];
  std::vector<Bytes> files;
  for (const std::string model : {"PSR-S650", "PSR-A2000"}) {
    files.push_back(BuildFile(TestFile{.model = model}));
    files.push_back(BuildFile(TwoWaves(model)));
    files.push_back(BuildFile(Shared(model)));
    files.push_back(BuildFile(Clashing(model)));
  }
  for (const char* h : {"parse", "delete", "copy", "convert", "renamemove", "codes", "voiceset", "undo"}) {
    fs::create_directories(root / h);
  }

  int parse = 0, del = 0, copy = 0, convert = 0, rename = 0, codes = 0, voiceset = 0, undo = 0;
  for (const Bytes& f : files) {
    std::ofstream(root / "parse" / std::to_string(parse++), std::ios::binary)
        .write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
    for (Byte n = 1; n <= 4; ++n) Write(root / "delete", del, {0, n, Byte(n - 1)}, f);
    Write(root / "convert", convert, {0}, f);
    Write(root / "convert", convert, {1}, f);
    const std::string name = "  Grand Piano  ";
    Bytes withName(name.begin(), name.end());
    withName.insert(withName.end(), f.begin(), f.end());
    Write(root / "renamemove", rename, {0, 0, 1, 0, 0, Byte(name.size())}, withName);
    Write(root / "renamemove", rename, {1, 0, 1, 0, 3, 0}, f);
    Write(root / "renamemove", rename, {2, 0, 3, 0, 1, Byte(name.size())}, withName);
    // codes: voice, MSB, LSB, PC as typed (a free combination, one taken, one out of range)
    Write(root / "codes", codes, {0, 1, 0, 0, 0, 112, 0, 9}, f);
    Write(root / "codes", codes, {0, 2, 0, 1, 0, 2, 0, 4}, f);
    Write(root / "codes", codes, {0, 1, 0, 128, 0, 0, 0, 1}, f);
    // voice set: voice, then actions (slider, text, arrow, DSP type, switch, mono/poly)
    const Bytes actions = {0, 0, 200, 1, 14, 100, 2, 3, 255, 3, 0, 7, 4, 0, 1, 5, 0, 0};
    Bytes withActions = actions;
    withActions.insert(withActions.end(), f.begin(), f.end());
    Write(root / "voiceset", voiceset, {0, 1, Byte(actions.size())}, withActions);
    Write(root / "voiceset", voiceset, {0, 2, 0}, f);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (std::size_t j = 0; j < files.size(); j += 1 + i % 3) {
      Bytes pair = files[i];
      pair.insert(pair.end(), files[j].begin(), files[j].end());
      const std::size_t len = files[i].size();
      Write(root / "copy", copy,
            {Byte(i == j ? 2 : 0), 0, Byte(1 + j % 2), Byte(j % 3), Byte(len >> 16), Byte(len >> 8), Byte(len)}, pair);
    }
  }
  // undo: a script of actions (what | pane << 3 | number << 4) in front of two files: every
  // kind of edit on both panes, undone and redone, and the commands taken back.
  const Bytes script = {0x10, 0x09, 0x06, 0x0E, 0x22, 0x2A, 0x04, 0x06, 0x06, 0x0E, 0x15, 0x13, 0x01,
                        0x07, 0x17, 0x27, 0x37, 0x06, 0x06, 0x06, 0x0E, 0x0E, 0x18, 0x0C, 0x06};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const Bytes& second = files[(i + 3) % files.size()];
    for (const Byte budget : {0, 2}) {
      Bytes input = script;
      input.insert(input.end(), files[i].begin(), files[i].end());
      input.insert(input.end(), second.begin(), second.end());
      const std::size_t len = files[i].size();
      Write(root / "undo", undo, {Byte(len >> 16), Byte(len >> 8), Byte(len), Byte(script.size()), budget}, input);
    }
  }
  return 0;
}
