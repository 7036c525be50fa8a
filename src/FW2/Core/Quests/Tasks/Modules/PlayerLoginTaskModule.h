#pragma once

#include "FW2/Core/Quests/Tasks/TaskModule.h"
#include "FW2/Core/Save/Fwd.h"

#include <string_view>

namespace Quill::FW2 {

/// Days on which the game was played: once a UTC day for the game, on whichever device it is played. The game keeps
/// the day of its last counted login in its session record, which goes wherever the game goes, so on a new UTC day
/// only the first login module of that game to start counts it, and a device that takes the game from the cloud the
/// same day counts nothing more.
class PlayerLoginTaskModule final : public CountingTaskModule<TaskModule> {
public:
    /// The stored setting of the device that holds the time of its last login that counted, for every game.
    static constexpr std::string_view LastLoginKey = "last_login";

    void Start(const Ref<ITaskTracker>& taskTracker) override;

private:
    static bool HasCountedToday(const Ref<IPlayerSessionData>& session);
};

} // namespace Quill::FW2
