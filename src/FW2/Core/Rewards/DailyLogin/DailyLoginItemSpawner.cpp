#include "FW2/Core/Rewards/DailyLogin/DailyLoginItemSpawner.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/ScheduledTriggerRefresher.h"
#include "Trellis/AssetManagement/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(DailyLoginItemSpawner, BaseBehaviour);

void DailyLoginItemSpawner::Describe(TypeBuilder<DailyLoginItemSpawner>& type) {
    type.Field<&DailyLoginItemSpawner::_itemTemplate>("itemTemplate")
        .Method<&DailyLoginItemSpawner::OnScheduledTriggerRefresh>("OnScheduledTriggerRefresh");
}

void DailyLoginItemSpawner::OnScheduledTriggerRefresh(const OnScheduledTriggerRefreshEventData& e) {
    if (!e.TriggerData().Is<IDailyLoginTriggerData>() || !_itemTemplate.IsSet()) {
        return;
    }
    if (!IsActiveAndEnabled()) {
        _isDayWaiting = true;
        return;
    }
    static_cast<void>(SpawnItem(_itemTemplate));
}

void DailyLoginItemSpawner::OnEnable() {
    if (_isDayWaiting && _itemTemplate.IsSet()) {
        _isDayWaiting = false;
        static_cast<void>(SpawnItem(_itemTemplate));
    }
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
