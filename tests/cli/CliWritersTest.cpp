// Several quorvan-cli processes writing over one file at once: each reads it, renames a voice
// of its own and replaces it. A success whose edit is missing afterwards is a lost update.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "tests/support/FileBuilder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace quorvan {
namespace {

constexpr int kWriters = 4;

test::TestFile FourVoices() {
  test::TestFile f;
  for (int i = 0; i < kWriters; ++i) {
    f.voices.push_back({"Voice " + std::to_string(i + 1), 0, 0, static_cast<Byte>(i)});
    f.entries.push_back({0, 0, static_cast<Byte>(i), {}});
  }
  return f;
}

TEST(CliWriters, NoSuccessfulRenameOfOneFileIsLostWhenWritersRunAtOnce) {
  test::TempDir dir;
  const std::string file = Utf8Text(dir / "shared.yep");
  const auto original = test::BuildFile(FourVoices());
  int rounds = 0, successes = 0, refused = 0, lost = 0;
  // Three rounds at least, then more until 60 ran or a few seconds passed (process starts are
  // slow under Wine).
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  for (; rounds < 3 || (rounds < 60 && std::chrono::steady_clock::now() < end); ++rounds) {
    test::WriteBytes(dir / "shared.yep", original);
    std::vector<test::ProgramResult> results(kWriters);
    std::vector<std::string> names(kWriters);
    {
      std::vector<std::jthread> writers;
      for (int w = 0; w < kWriters; ++w) {
        names[w] = "R" + std::to_string(rounds) + " W" + std::to_string(w + 1);
        writers.emplace_back([&, w] {
          results[w] = test::RunProgram(QUORVAN_CLI, {"rename", file, std::to_string(w + 1), names[w], "-o", file});
        });
      }
    }
    const std::string list = test::RunProgram(QUORVAN_CLI, {"list", file}).out;
    for (int w = 0; w < kWriters; ++w) {
      if (results[w].exit == 0) {
        ++successes;
        if (list.find(names[w] + "\n") == std::string::npos) ++lost;
      } else {
        // The only refusal allowed: the file was replaced between this writer's read and its rename.
        EXPECT_EQ(results[w].err, file + ": The file changed on disk since it was read; nothing was written.\n");
        ++refused;
      }
    }
  }
  std::cout << "writers " << kWriters << ", rounds " << rounds << ", successes " << successes << ", refused " << refused
            << ", lost " << lost << '\n';
  EXPECT_GT(successes, 0);
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace quorvan
