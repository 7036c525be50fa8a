/*
 * Turns events of a running level into task progress. Listen subscribes a module's handler to the
 * broadcaster; the handler drops events that come before the level has started, applies the
 * filters set in content and passes an amount to Update. The module for summoned workers is the
 * exception and does not ask whether the level has started. No handler here commits, as that is
 * left to the base classes.
 */
#include "FW2/Core/Quests/Tasks/Modules/LevelEventTaskModules.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Items/Content/ItemConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(CoinsEarnedTaskModule, LevelTaskModule);
QUILL_REGISTER(TipsEarnedTaskModule, LevelTaskModule);
QUILL_REGISTER(HeartCollectedTaskModule, LevelTaskModule);
QUILL_REGISTER(GoldenHeartCollectedTaskModule, LevelTaskModule);
QUILL_REGISTER(Combo5xTaskModule, LevelTaskModule);
QUILL_REGISTER(ItemServedTaskModule, LevelTaskModule);
QUILL_REGISTER(PatronLeftDissatisfiedTaskModule, LevelTaskModule);
QUILL_REGISTER(PatronPerkActivatedTaskModule, LevelTaskModule);
QUILL_REGISTER(PatronServedTaskModule, LevelTaskModule);
QUILL_REGISTER(PestEliminatedTaskModule, LevelTaskModule);
QUILL_REGISTER(ToolActivatedTaskModule, LevelTaskModule);
QUILL_REGISTER(WorkerSummonedTaskModule, LevelTaskModule);

Subscription CoinsEarnedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &CoinsEarnedTaskModule::OnCoinsEarned);
}

// Adds the amount in the event, so payments of 30 and 20 coins bring 50 and not 2.
void CoinsEarnedTaskModule::OnCoinsEarned(const IOnCoinsEarned& e) {
    if (Started()) {
        Update(e.coinsAmount);
    }
}

Subscription TipsEarnedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &TipsEarnedTaskModule::OnTipsEarned);
}

void TipsEarnedTaskModule::OnTipsEarned(const IOnTipsEarned& e) {
    if (Started()) {
        Update(e.tipsAmount);
    }
}

Subscription HeartCollectedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &HeartCollectedTaskModule::OnHeartsCollected);
}

void HeartCollectedTaskModule::OnHeartsCollected(const IOnHeartsCollected& e) {
    if (Started()) {
        Update(e.heartAmount);
    }
}

Subscription GoldenHeartCollectedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &GoldenHeartCollectedTaskModule::OnGoldenHeartsCollected);
}

// Golden hearts have their own event and amount; the module for plain hearts listens to a
// different one.
void GoldenHeartCollectedTaskModule::OnGoldenHeartsCollected(const IOnGoldenHeartsCollected& e) {
    if (Started()) {
        Update(e.goldenHeartAmount);
    }
}

Subscription Combo5xTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &Combo5xTaskModule::On5xCombo);
}

// Counts the event itself, one each time it is raised.
void Combo5xTaskModule::On5xCombo(const IOn5xCombo& /*e*/) {
    if (Started()) {
        Update(1);
    }
}

void ItemServedTaskModule::Describe(TypeBuilder<ItemServedTaskModule>& type) {
    type.Field<&ItemServedTaskModule::_specifyItem>("specifyItem").Field<&ItemServedTaskModule::_item>("item");
}

Subscription ItemServedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &ItemServedTaskModule::OnItemServed);
}

// With the switch off the item is not looked at, so even an event without one counts.
void ItemServedTaskModule::OnItemServed(const IOnItemServedEventData& e) {
    if (!Started()) {
        return;
    }
    if (_specifyItem) {
        // An event without an item or config cannot be matched, so it is left out once an item is
        // specified. The match is by key, which does not need both sides to share one config
        // object.
        const Ref<IItemConfig> config = e.item ? e.item->Config() : nullptr;
        if (!config || config->Key() != _item.ConfigKey()) {
            return;
        }
    }
    Update(1);
}

Subscription PatronLeftDissatisfiedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &PatronLeftDissatisfiedTaskModule::OnPatronLeftDissatisfied);
}

// Nothing in the event is read: each patron reported counts as one, whoever it is.
void PatronLeftDissatisfiedTaskModule::OnPatronLeftDissatisfied(const IOnPatronUnservedEventData& /*e*/) {
    if (Started()) {
        Update(1);
    }
}

Subscription PatronPerkActivatedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &PatronPerkActivatedTaskModule::OnPatronPerkActivated);
}

void PatronPerkActivatedTaskModule::OnPatronPerkActivated(const IOnPatronPerkActivatedEventData& /*e*/) {
    if (Started()) {
        Update(1);
    }
}

// Each filter is a switch plus a value, and the value has no effect while its switch is off. The
// rarity needs this, as its default, Common, is a real rarity and cannot stand for "any".
void PatronServedTaskModule::Describe(TypeBuilder<PatronServedTaskModule>& type) {
    type.Field<&PatronServedTaskModule::_specifyRarity>("specifyRarity")
        .Field<&PatronServedTaskModule::_rarity>("rarity")
        .Field<&PatronServedTaskModule::_specifyTag>("specifyTag")
        .Field<&PatronServedTaskModule::_tag>("tag");
}

Subscription PatronServedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &PatronServedTaskModule::OnPatronServed);
}

void PatronServedTaskModule::OnPatronServed(const IOnPatronServedEventData& e) {
    if (!Started()) {
        return;
    }
    // A config that is not a PatronConfig gives null here and is not counted, even with both
    // filters off.
    if (const Ref<PatronConfig> patron = e.Config().As<PatronConfig>(); patron && Passes(patron)) {
        Update(1);
    }
}

// Filters that are on must all hold. With both on, a patron of the right rarity but another race
// fails, and with both off any patron passes.
bool PatronServedTaskModule::Passes(const Ref<PatronConfig>& patron) const {
    if (_specifyRarity && patron->Rarity() != _rarity) {
        return false;
    }
    if (_specifyTag) {
        const std::string race = _tag.Key();
        return Any(patron->Tags(), [&](const Ref<ITag>& tag) {
            // A patron's tags can be of several kinds, so the kind is checked before the cast. A
            // tag of another kind does not match even if its key is the same.
            return tag.Is<CharacterRaceTag>() && tag.Cast<CharacterRaceTag>()->Key() == race;
        });
    }
    return true;
}

void PestEliminatedTaskModule::Describe(TypeBuilder<PestEliminatedTaskModule>& type) {
    type.Field<&PestEliminatedTaskModule::_specifyPest>("specifyPest")
        .Field<&PestEliminatedTaskModule::_pests>("pests");
}

Subscription PestEliminatedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &PestEliminatedTaskModule::OnPestEliminated);
}

// One match in the list is enough. With the switch on and an empty list, nothing counts.
void PestEliminatedTaskModule::OnPestEliminated(const IOnPestEliminatedEventData& e) {
    if (!Started()) {
        return;
    }
    if (_specifyPest) {
        const Ref<IPestConfigBridge> pest = e.Config();
        // The null test has to come first, since the lambda reads the pest's key.
        const bool listed = pest && Any(_pests, [&](const DataConfigWrapper<PestConfig>& listedPest) {
                                return listedPest.ConfigKey() == pest->Key();
                            });
        if (!listed) {
            return;
        }
    }
    Update(1);
}

void ToolActivatedTaskModule::Describe(TypeBuilder<ToolActivatedTaskModule>& type) {
    type.Field<&ToolActivatedTaskModule::_tool>("tool");
}

Subscription ToolActivatedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &ToolActivatedTaskModule::OnToolActivatedDurationEnded);
}

// Adds seconds, not uses: activations of 8 and 5 seconds add 13. The event comes when the tool's
// time ends, so the level must be started at that moment and not just when the tool was set off.
// There is no switch here, so a tool has to be chosen in content.
void ToolActivatedTaskModule::OnToolActivatedDurationEnded(const IOnToolActivatedDurationEnded& e) {
    if (Started() && e.toolConfig && e.toolConfig->Key() == _tool.ConfigKey()) {
        Update(e.durationInSeconds);
    }
}

void WorkerSummonedTaskModule::Describe(TypeBuilder<WorkerSummonedTaskModule>& type) {
    type.Field<&WorkerSummonedTaskModule::_specifyWorker>("specifyWorker")
        .Field<&WorkerSummonedTaskModule::_worker>("worker");
}

Subscription WorkerSummonedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &WorkerSummonedTaskModule::OnWorkerSummoned);
}

// Do not add the Started check that the other handlers have: it would drop workers who arrive
// during setup.
void WorkerSummonedTaskModule::OnWorkerSummoned(const IOnWorkerSummonedEventData& e) {
    if (_specifyWorker) {
        // The definition is tested before the config is asked for. Without either, the worker
        // cannot be matched and is not counted.
        const Ref<IWorkerConfig> worker = e.definition ? e.Config() : nullptr;
        if (!worker || worker->Key() != _worker.ConfigKey()) {
            return;
        }
    }
    Update(1);
}

} // namespace Quill::FW2
