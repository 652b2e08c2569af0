#pragma once
// How the commands reach the store of the sounds' marks: the file of --db FILE, else the
// user's own store.
#include <memory>

#include "Command.h"
#include "tags/SoundStore.h"

namespace quorvan::cli {

// The option every command of the store takes.
inline constexpr std::string_view kStoreOption = "db";

// The store of `call`, opened, its notices written to stderr; Refusal when none can be had.
std::unique_ptr<SoundStore> OpenStore(const Invocation& call);

}  // namespace quorvan::cli
