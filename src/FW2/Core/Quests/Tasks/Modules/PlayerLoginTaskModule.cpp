#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"

#include "Engine/IO/Settings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerLoginTaskModule, TaskModule);

void PlayerLoginTaskModule::Start(const Ref<ITaskTracker>& taskTracker) {
    CountingTaskModule::Start(taskTracker);
    if (HasLoggedInToday()) {
        return;
    }
    Global<Settings>().SetString(LastLoginKey, DateTimeExtensions::ToStringInvariantUTC(DateTime::UtcNow()));
    Count(1);
}

bool PlayerLoginTaskModule::HasLoggedInToday() {
    if (!Global<Settings>().HasKey(LastLoginKey)) {
        return false;
    }
    // A text that reads as no time counts as a login long ago.
    DateTime lastLogin;
    DateTimeHelper::TryParseExact(Global<Settings>().GetString(LastLoginKey), lastLogin);
    return lastLogin.Date() >= DateTime::UtcNow().Date();
}

} // namespace Quill::FW2
