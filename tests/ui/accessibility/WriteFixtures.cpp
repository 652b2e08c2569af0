// Writes the files the accessibility test opens: left.yep (One, Two, Three) and right.yep
// (Solo) in the folder named on the command line.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/FileBuilder.h"

namespace {

bool Write(const std::string& path, const std::vector<std::string>& names) {
  quorvan::test::TestFile file;
  quorvan::Byte pc = 0;
  for (const std::string& name : names) {
    file.voices.push_back({name, 0, 0, pc, {}});
    file.entries.push_back({0, 0, pc, {}, 4, 0});
    ++pc;
  }
  const std::vector<quorvan::Byte> bytes = quorvan::test::BuildFile(file);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const bool written = Write(folder + "/left.yep", {"One", "Two", "Three"}) && Write(folder + "/right.yep", {"Solo"});
  return written ? 0 : 1;
}
