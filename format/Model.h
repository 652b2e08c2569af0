#pragma once
// The two keyboard models and what differs between their files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvan {

inline constexpr std::string_view kModelS650 = "PSR-S650";
inline constexpr std::string_view kModelA2000 = "PSR-A2000";

enum class Model { S650, A2000 };

// The model a model field's text stands for: exactly "PSR-S650" is a PSR-S650 file,
// any other text a PSR-A2000 file.
constexpr Model ModelOf(std::string_view modelText) { return modelText == kModelS650 ? Model::S650 : Model::A2000; }

// The name of a model: "PSR-S650" or "PSR-A2000".
constexpr std::string_view ModelName(Model model) { return model == Model::S650 ? kModelS650 : kModelA2000; }

// Whether a text is exactly one of the two model names.
constexpr bool IsModelName(std::string_view text) { return text == kModelS650 || text == kModelA2000; }

// The model a text names exactly; none for a text that is neither name.
constexpr std::optional<Model> NamedModel(std::string_view text) {
  if (!IsModelName(text)) return std::nullopt;
  return ModelOf(text);
}

// The model a conversion turns a file into: the other one.
constexpr Model OtherModel(Model model) { return model == Model::S650 ? Model::A2000 : Model::S650; }

// Files at or above this many bytes cannot be saved: 16 MiB for a PSR-S650 file, 64 MiB for
// a PSR-A2000 one.
constexpr std::uint64_t SizeLimit(Model model) { return model == Model::S650 ? 16777216u : 67108864u; }

// The VVST data bytes whose values are fixed per model: MonoPolyFlag (56) and ModelBytes.
inline constexpr std::size_t kModelByteOffsets[5] = {56, 78, 79, 81, 82};
inline constexpr std::uint8_t kS650ModelBytes[5] = {0, 64, 0, 0, 0};
inline constexpr std::uint8_t kA2000ModelBytes[5] = {1, 4, 16, 6, 16};

}  // namespace quorvan
