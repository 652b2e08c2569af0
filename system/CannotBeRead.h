#pragma once
// The refusal of a file whose bytes could not be had, in the words every command and the
// window use: "The file cannot be read." on the first line and the reason on the second.
#include <string>
#include <string_view>
#include <system_error>

namespace quorvan {

inline constexpr std::string_view kCannotBeRead = "The file cannot be read.";

// kCannotBeRead, a line end and `reason` (a sentence with its full stop).
std::string CannotBeRead(std::string_view reason);

// The same with the system's words for `error`: "The file cannot be read.\nPermission denied."
std::string CannotBeRead(const std::error_code& error);

}  // namespace quorvan
