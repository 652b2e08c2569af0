#pragma once
// A small file whose voices share, repeat and differ in sound, and copies of its voices.
#include <stdexcept>
#include <string>

#include "ops/ConvertModel.h"
#include "ops/CopyVoice.h"
#include "tests/support/FileBuilder.h"

namespace quorvan {

// Voice 1 plays a wave of one header (kind 12, or 10 in a PSR-A2000 file, with values that
// the models scale and round) and one of two headers, the second with two blocks. Voice 2
// has its codes and differs from it only by name (the builder marks each voice at data+16:
// both get 1); voice 3 has its own entry, on the first wave only; voice 4 has no entry.
inline test::TestFile Base(const std::string& model = "PSR-S650") {
  test::TestFile f;
  f.model = model;
  const bool a2000 = model == "PSR-A2000";
  const std::uint32_t b0 = test::AddBlock(f, 20, 1), b1 = test::AddBlock(f, 12, 2), b2 = test::AddBlock(f, 30, 3);
  test::TestHeader scaled{
      {b0}, Byte(a2000 ? 10 : 12), a2000 ? 1608u : 100u, a2000 ? 3224u : 200u, a2000 ? 2408u : 150u};
  f.waves = {{{scaled}}, {{{{b1}, Byte(a2000 ? 8 : 11)}, {{b2, b1}, Byte(a2000 ? 8 : 11)}}}};
  f.voices = {{"Sitar", 4, 0, 10, {{16, 1}, {30, 77}}},
              {"Sitar copy", 4, 0, 10, {{16, 1}, {30, 77}}},
              {"Koto", 4, 0, 11},
              {"Lone", 9, 9, 9}};
  f.entries = {{4, 0, 10, {0, 1, 0}}, {4, 0, 11, {0}}};
  return f;
}

// Throws when an edit the fixture needs is refused: the test cannot go on.
inline void Require(const Status& status) {
  if (!status.ok()) throw std::runtime_error("fixture edit refused: " + status.message());
}

inline Document Blank(const std::string& model) {
  Document doc = test::BlankDocument();
  if (model != ModelText(doc)) Require(ConvertModel(doc));
  return doc;
}

// Voice n of `from` copied into a blank file of `model`.
inline Document CopiedInto(const Document& from, std::size_t n, const std::string& model) {
  Document to = Blank(model);
  Require(CopyVoice(from, n, to));
  return to;
}

}  // namespace quorvan
