#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class OnScheduledTriggerRefreshEventData;

/// Makes the daily-login item when a screen's trigger refresher has refreshed the daily-login trigger, so that a new
/// day of the calendar is offered once, where the player is. While it is disabled (the hub disables it while a level
/// plays over it) the new day waits, and is offered as soon as it is enabled again.
class DailyLoginItemSpawner final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DailyLoginItemSpawner>& type);

    /// Bound to the refresher's refresh event; the other triggers it refreshes are none of the calendar's business.
    void OnScheduledTriggerRefresh(const OnScheduledTriggerRefreshEventData& e);

private:
    void OnEnable() override;
    Task<> SpawnItem(AssetReference item);

    AssetReference _itemTemplate;
    bool _isDayWaiting = false;
};

} // namespace Quill::FW2
