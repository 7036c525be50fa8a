#include "FW2/Core/Save/Triggers/RefillTriggerRecords.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"
#include "FW2/Core/Save/CurrentPlayerSave.h"
#include "FW2/Core/Save/PlayerInventoryData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(ManaRefillTriggerData, ScheduledTriggerData);
QUILL_REGISTER(IncentivizedAdAllowanceTriggerData, ScheduledTriggerData);

namespace {

/// A config without a positive interval has no finite count of intervals: the threshold alone limits the refill.
std::int64_t WholeIntervals(TimeSpan elapsed, TimeSpan interval) {
    if (interval.Ticks() <= 0) {
        return std::numeric_limits<int>::max();
    }
    return elapsed.Ticks() / interval.Ticks();
}

} // namespace

void ManaRefillTriggerData::Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerInventoryData> inventory;
    if (!CurrentPlayerSave::GetAndInitialize(gameConfig, inventory)) {
        return;
    }
    const Ref<ManaDefinition> mana = gameConfig->Content()->UniversalMana();
    Ref<CountableResourceData> record;
    if (!inventory->TryGetResource(mana, record)) {
        inventory->AddResource(mana);
        record = inventory->GetResource(mana);
    }
    inventory->ModifyResource(mana, RefillAmount(definition, record ? record->Quantity() : 0, dateTimeUTC));
    ScheduledTriggerData::Refresh(definition, dateTimeUTC);
}

int ManaRefillTriggerData::RefillAmount(const Ref<ITriggerDefinition>& definition, int quantity,
                                        DateTime dateTimeUTC) const {
    if (LastRefreshUTC() == DateTime::MinValue()) {
        return 0;
    }
    const auto config = definition->Config().As<ManaRefillTriggerConfig>();
    if (!config) {
        return 1;
    }
    const TimeSpan interval = TimeSpan::FromSeconds(config->IntervalInSeconds());
    // An interval that would end past the end of the calendar is not over by any time there is.
    if (interval > DateTime::MaxValue() - LastRefreshUTC()) {
        return 1;
    }
    const DateTime next = LastRefreshUTC() + interval;
    if (!config->Evaluate(next, dateTimeUTC)) {
        return 1;
    }
    const std::int64_t room = std::int64_t{config->ManaThreshold()} - quantity - 1;
    const std::int64_t amount = std::min(WholeIntervals(dateTimeUTC - next, interval), room) + 1;
    // Above the threshold the scheduler may still find a refill due; it must not take mana away.
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

void IncentivizedAdAllowanceTriggerData::Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerInventoryData> inventory;
    if (CurrentPlayerSave::GetAndInitialize(gameConfig, inventory)) {
        for (const Ref<IResourceDefinition>& resource : gameConfig->Content()->Resources()->Resources()) {
            if (!resource.Is<IncentivizedAdTicketDefinition>()) {
                continue;
            }
            // A fresh record drops what was consumed, so that the count can rise to the most again.
            inventory->TryRemoveResource(resource);
            inventory->SetResource(resource, resource->MaxQuantity());
        }
    }
    ScheduledTriggerData::Refresh(definition, dateTimeUTC);
}

} // namespace Quill::FW2
