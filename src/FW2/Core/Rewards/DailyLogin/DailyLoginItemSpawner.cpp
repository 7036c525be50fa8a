#include "FW2/Core/Rewards/DailyLogin/DailyLoginItemSpawner.h"

#include "Engine/Core/Global.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/RunningGame.h"
#include "FW2/Core/Rewards/DailyLogin/DailyLoginUIView.h"
#include "FW2/Core/Rules/Market/PendingPaymentChecks.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/ScheduledTriggerRefresher.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

#include <algorithm>
#include <utility>

namespace Quill::FW2 {

namespace {

/// Whether this run has looked for a day that an earlier one left unclaimed.
struct UnclaimedDayCheck {
    bool isDone = false;
};

/// A day is offered as its refresh comes, and the save keeps the refresh. A day refreshed and not claimed, as when the
/// game was quit before its calendar came or while it was open, would otherwise wait for the next day's refresh.
bool SaveHasUnclaimedDay() {
    const Ref<IPlayerSaveData> save = RunningGame::Get().playerData;
    if (!save) {
        return false;
    }
    for (const Ref<ITriggerData>& trigger : save->Triggers()->Triggers()) {
        if (const Ref<IDailyLoginTriggerData> login = trigger.As<IDailyLoginTriggerData>()) {
            return login->LastRefreshUTC() != DateTime::MinValue() &&
                   login->LastClaimedDailyLoginRewardIndexSinceLastRefresh() < login->CurrentDailyLoginRewardIndex();
        }
    }
    return false;
}

/// A calendar on the screen, or one made and still to be shown: its cards and its claim were filled as it was made.
bool IsACalendarOpen() {
    return Global<SceneManager>().FindComponent<DailyLoginUIView>(Inactive::Include) != nullptr;
}

} // namespace

QUILL_REGISTER(DailyLoginItemSpawner, BaseBehaviour);

void DailyLoginItemSpawner::Describe(TypeBuilder<DailyLoginItemSpawner>& type) {
    type.Field<&DailyLoginItemSpawner::_itemTemplate>("itemTemplate")
        .Field<&DailyLoginItemSpawner::_landingChecks>("landingChecks")
        .Method<&DailyLoginItemSpawner::OnScheduledTriggerRefresh>("OnScheduledTriggerRefresh");
}

DailyLoginItemSpawner::DailyLoginItemSpawner() = default;
DailyLoginItemSpawner::~DailyLoginItemSpawner() = default;

void DailyLoginItemSpawner::OnScheduledTriggerRefresh(const OnScheduledTriggerRefreshEventData& e) {
    if (!e.TriggerData().Is<IDailyLoginTriggerData>() || !_itemTemplate.IsSet()) {
        return;
    }
    _isDayWaiting = true;
    OfferWaitingDay();
}

void DailyLoginItemSpawner::OnEnable() {
    // Once a run, so that a calendar closed unclaimed comes back at the next start and not each time the hub opens.
    if (!std::exchange(Global<UnclaimedDayCheck>().isDone, true) && _itemTemplate.IsSet() && SaveHasUnclaimedDay()) {
        _isDayWaiting = true;
    }
    OfferWaitingDay();
}

void DailyLoginItemSpawner::OfferWaitingDay() {
    if (_isDayWaiting && !_offering && IsActiveAndEnabled()) {
        _offering = StartRoutine(OfferWhenCalm());
    }
}

Routine DailyLoginItemSpawner::OfferWhenCalm() {
    // What the screen opens with, a story or a lesson, is decided as its controller initialises, and what it starts
    // disables this spawner or fails a check by the end of that frame.
    co_await WaitUntil([this] {
        const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
        return !controller || controller->IsInitialized();
    });
    co_await EndOfFrame();
    co_await WaitUntil([this] { return IsCalm(); });
    _isDayWaiting = false;
    static_cast<void>(SpawnItem(_itemTemplate));
}

bool DailyLoginItemSpawner::IsCalm() const {
    // A day that turns while a calendar is open waits for it to close: a second one, filled before the first one's
    // claim, would offer that claimed day again, and its claim would give the next.
    return IsActiveAndEnabled() && !IsACalendarOpen() &&
           std::ranges::all_of(_landingChecks, [](const Ref<IProcessPendingPaymentCheck>& check) {
               return !check || check->RunCheck();
           });
}

Task<> DailyLoginItemSpawner::SpawnItem(AssetReference item) {
    const AssetOperationOf<SceneObject> loading = item.InstantiateAsync({.parent = GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> instance = co_await loading;
    // The item has queued the calendar as it was made; nothing more is asked of it.
    if (instance) {
        Destroy(instance);
    }
}

} // namespace Quill::FW2
