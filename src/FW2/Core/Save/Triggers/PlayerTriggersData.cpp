/*
 * Makes, keeps and removes the records of scheduled triggers, and numbers the classes that the
 * saved list can hold. A new record starts from a definition: the class of its config picks a
 * factory from a table, and the result goes into the keyed list unless its key is taken. The
 * factory table and the union are separate lists, so a new kind of trigger needs an entry in both.
 */
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"

#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"

namespace Quill::FW2 {

namespace {

// Gives null when the config is of another class, which tells the caller to try the next kind.
template <class TConfig, class TData>
Ref<ITriggerData> NewTriggerIf(const Ref<ITriggerDefinition>& definition) {
    return definition->Config().Is<TConfig>() ? New<TData>(definition) : nullptr;
}

Ref<ITriggerData> NewTriggerFor(const Ref<ITriggerDefinition>& definition) {
    static constexpr Ref<ITriggerData> (*kinds[])(const Ref<ITriggerDefinition>&) = {
        NewTriggerIf<IDailyFortuneTriggerConfig, DailyFortuneTriggerData>,
        NewTriggerIf<IDailyLoginTriggerConfig, DailyLoginTriggerData>,
        NewTriggerIf<IDailyOfferTriggerConfig, DailyOfferTriggerData>,
        NewTriggerIf<IDailyPartyTriggerConfig, DailyPartyTriggerData>,
        NewTriggerIf<IDailyQuestTriggerConfig, DailyQuestTriggerData>,
        NewTriggerIf<IWeeklyChestTriggerConfig, WeeklyChestTriggerData>,
        NewTriggerIf<IReturningPlayerTriggerConfig, ReturningPlayerTriggerData>,
        NewTriggerIf<IInfiniteManaTriggerConfig, InfiniteManaTriggerData>,
        NewTriggerIf<IManaRefillTriggerConfig, ManaRefillTriggerData>,
        NewTriggerIf<IIncentivizedAdAllowanceTriggerConfig, IncentivizedAdAllowanceTriggerData>,
    };
    // The first factory that returns a record wins, so the order of the table would matter if a
    // config ever matched two rows.
    for (const auto newTrigger : kinds) {
        if (const Ref<ITriggerData> trigger = newTrigger(definition)) {
            return trigger;
        }
    }
    return nullptr;
}

} // namespace

QUILL_REGISTER(PlayerTriggersData, BaseVersionedMessagePackMap);

void PlayerTriggersData::Describe(TypeBuilder<PlayerTriggersData>& type) {
    KeyTable(type).Row<&PlayerTriggersData::_scheduledTriggers>("scheduled");
}

// The list is declared for the interface `ITriggerData`, so it is handed the union that tells the
// concrete classes apart.
PlayerTriggersData::PlayerTriggersData() : _scheduledTriggers(TriggerUnion()) {}

bool PlayerTriggersData::InitializeTrigger(const Ref<ITriggerDefinition>& definition, Ref<ITriggerData>& trigger) {
    // Runs before the config is matched, so the list is made present even when no kind fits and
    // nothing is added.
    _scheduledTriggers.MakePresent();
    trigger = NewTriggerFor(definition);
    // A null record may be passed on: AddTrigger tests for it first, and the return below then
    // gives false.
    AddTrigger(trigger);
    return static_cast<bool>(trigger);
}

bool PlayerTriggersData::AddTrigger(const Ref<ITriggerData>& trigger) {
    return trigger && TryAddRecord(_scheduledTriggers, trigger);
}

bool PlayerTriggersData::TryRemoveTrigger(std::string_view key) {
    return TryRemoveRecord(_scheduledTriggers, key);
}

const RecordUnion& TriggerUnion() {
    // Built on the first call and shared by reference from then on. The keys are written out, not
    // counted, so the gap between 9 and 100 is harmless. Case 0 is the plain base class, which no
    // factory above makes.
    static const RecordUnion cases("ITriggerData", {
                                                       RecordUnion::Of<ScheduledTriggerData>(0),
                                                       RecordUnion::Of<DailyFortuneTriggerData>(1),
                                                       RecordUnion::Of<DailyLoginTriggerData>(2),
                                                       RecordUnion::Of<DailyOfferTriggerData>(3),
                                                       RecordUnion::Of<DailyPartyTriggerData>(4),
                                                       RecordUnion::Of<DailyQuestTriggerData>(5),
                                                       RecordUnion::Of<WeeklyChestTriggerData>(6),
                                                       RecordUnion::Of<ReturningPlayerTriggerData>(7),
                                                       RecordUnion::Of<InfiniteManaTriggerData>(8),
                                                       RecordUnion::Of<ManaRefillTriggerData>(9),
                                                       RecordUnion::Of<IncentivizedAdAllowanceTriggerData>(100),
                                                   });
    return cases;
}

} // namespace Quill::FW2
