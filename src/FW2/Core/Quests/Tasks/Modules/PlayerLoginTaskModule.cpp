#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"

#include "Engine/IO/Settings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

#include <optional>

namespace Quill::FW2 {

QUILL_REGISTER(PlayerLoginTaskModule, TaskModule);

namespace {

/// The device's last login that counted, for whichever game; none when it has not stored one. A text that reads as
/// no time counts as a login long ago.
std::optional<DateTime> DevicesLastLogin() {
    if (!Global<Settings>().HasKey(PlayerLoginTaskModule::LastLoginKey)) {
        return std::nullopt;
    }
    DateTime lastLogin;
    DateTimeHelper::TryParseExact(Global<Settings>().GetString(PlayerLoginTaskModule::LastLoginKey), lastLogin);
    return lastLogin;
}

} // namespace

void PlayerLoginTaskModule::Start(const Ref<ITaskTracker>& taskTracker) {
    CountingTaskModule::Start(taskTracker);
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    const Ref<IPlayerSessionData> session = save ? save->Session() : nullptr;
    if (HasCountedToday(session)) {
        return;
    }
    const DateTime now = DateTime::UtcNow();
    if (session) {
        session->SetCountedLoginUTC(now);
    }
    Global<Settings>().SetString(LastLoginKey, DateTimeExtensions::ToStringInvariantUTC(now));
    Count(1);
}

bool PlayerLoginTaskModule::HasCountedToday(const Ref<IPlayerSessionData>& session) {
    const DateTime today = DateTime::UtcNow().Date();
    if (session && session->CountedLoginUTC()) {
        return session->CountedLoginUTC()->Date() >= today;
    }
    // A game that keeps no day of its own was counted, if at all, by the device's day, as every game was before games
    // kept theirs; but not one begun after the device last counted, which has counted no day yet.
    const std::optional<DateTime> deviceLogin = DevicesLastLogin();
    return deviceLogin && deviceLogin->Date() >= today && (!session || session->FirstLoginUTC() <= *deviceLogin);
}

} // namespace Quill::FW2
