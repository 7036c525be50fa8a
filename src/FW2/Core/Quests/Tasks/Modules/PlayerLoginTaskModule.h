#pragma once

#include "FW2/Core/Quests/Tasks/TaskModule.h"

#include <string_view>

namespace Quill::FW2 {

/// Days on which the game was played. The device keeps the day of the last login for all save slots and all tasks,
/// so on a new UTC day only the first login module to start counts it.
class PlayerLoginTaskModule final : public CountingTaskModule<TaskModule> {
public:
    /// The stored setting that holds the time of the last login that counted.
    static constexpr std::string_view LastLoginKey = "last_login";

    void Start(const Ref<ITaskTracker>& taskTracker) override;

private:
    static bool HasLoggedInToday();
};

} // namespace Quill::FW2
