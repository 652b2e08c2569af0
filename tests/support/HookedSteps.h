#pragma once
// The system's save steps with a hook before and after each: the hook may do anything there
// (change the target, raise a signal, look at the new file) and may make the step fail.
#include <functional>
#include <optional>
#include <system_error>

#include "files/AtomicWrite.h"

namespace quorvan::test {

enum class SaveStep { Inspect, Create, Write, Sync, Close, Replace };
inline constexpr SaveStep kSaveSteps[] = {SaveStep::Inspect, SaveStep::Create, SaveStep::Write,
                                          SaveStep::Sync,    SaveStep::Close,  SaveStep::Replace};

class HookedSteps final : public SaveSteps {
 public:
  // Before `step`: an error fails it without running it.
  std::function<std::optional<std::error_code>(SaveStep)> before = [](SaveStep) { return std::nullopt; };
  // After `step` ran.
  std::function<void(SaveStep)> after = [](SaveStep) {};

  std::error_code Inspect(const std::filesystem::path& t, SaveTarget& found) override {
    return Run(SaveStep::Inspect, [&] { return real_.Inspect(t, found); });
  }
  std::error_code Create(const SaveTarget& t) override {
    return Run(SaveStep::Create, [&] { return real_.Create(t); });
  }
  std::error_code Write(std::span<const Byte> bytes) override {
    return Run(SaveStep::Write, [&] { return real_.Write(bytes); });
  }
  std::error_code Sync() override {
    return Run(SaveStep::Sync, [&] { return real_.Sync(); });
  }
  std::error_code Close(const SaveTarget& t) override {
    return Run(SaveStep::Close, [&] { return real_.Close(t); });
  }
  std::error_code Replace(const SaveTarget& t, const FileIdentity* expected) override {
    return Run(SaveStep::Replace, [&] { return real_.Replace(t, expected); });
  }
  void Discard() override { real_.Discard(); }
  std::string OwnerNotKept() const override { return real_.OwnerNotKept(); }

 private:
  std::error_code Run(SaveStep step, const std::function<std::error_code()>& real) {
    if (const std::optional<std::error_code> fail = before(step)) return *fail;
    const std::error_code result = real();
    after(step);
    return result;
  }
  SaveSteps& real_ = SystemSaveSteps();
};

}  // namespace quorvan::test
