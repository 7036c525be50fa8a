#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class IProcessPendingPaymentCheck;
class OnScheduledTriggerRefreshEventData;

/// Makes the daily-login item when a screen's trigger refresher has refreshed the daily-login trigger, so that a new
/// day of the calendar is offered once, where the player is. The day waits for a calm moment of the screen: until its
/// controller has initialised and what the screen opens with has started, while the spawner is disabled (the hub
/// disables it while a level, a story or a lesson has the player), while any of its landing checks fails and while a
/// calendar is open, so that the day is shown as it stands after that calendar's claim. A day that an earlier run left
/// unclaimed is offered again at the first enabling of a run.
class DailyLoginItemSpawner final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DailyLoginItemSpawner>& type);

    DailyLoginItemSpawner();
    ~DailyLoginItemSpawner() override;

    /// Bound to the refresher's refresh event; the other triggers it refreshes are none of the calendar's business.
    void OnScheduledTriggerRefresh(const OnScheduledTriggerRefreshEventData& e);

private:
    void OnEnable() override;
    void OfferWaitingDay();
    Routine OfferWhenCalm();
    bool IsCalm() const;
    Task<> SpawnItem(AssetReference item);

    AssetReference _itemTemplate;
    std::vector<Ref<IProcessPendingPaymentCheck>> _landingChecks;
    bool _isDayWaiting = false;
    RoutineHandle _offering;
};

} // namespace Quill::FW2
