/*
 * Applies the changes that a tutorial step makes to the save, the buttons or itself when a
 * modification is attached to it. Each OnAddedTo does its work at once, and those that touch the
 * save reach it through GameSessionUtility, so a save must be loaded by then. Several also set a
 * flag on the owning step from their trigger field, apart from the change to the data. Only the
 * button modification undoes its work on removal; the others leave their changes in place.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialModifications.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Controls/Selectable.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Widgets/UIPointerHandlers.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(TutorialDisableButtonsModification, TutorialModificationBase);
QUILL_REGISTER(TutorialDisableSavePersistentModification, TutorialModificationBase);
QUILL_REGISTER(TutorialInputDelayModification, TutorialModificationBase);
QUILL_REGISTER(TutorialModifyCoinsModification, TutorialModificationBase);
QUILL_REGISTER(TutorialModifyFameModification, TutorialModificationBase);
QUILL_REGISTER(TutorialModifyManaModification, TutorialModificationBase);
QUILL_REGISTER(TutorialModifyPartyVouchersModification, TutorialModificationBase);
QUILL_REGISTER(TutorialModifyQuestTierAsClaimable, TutorialModificationBase);
QUILL_REGISTER(TutorialModifyTokensModification, TutorialModificationBase);
QUILL_REGISTER(TutorialUnequipWorkersModification, TutorialModificationBase);

void TutorialInputDelayModification::Describe(TypeBuilder<TutorialInputDelayModification>& type) {
    type.Field<&TutorialInputDelayModification::inputDelay>("inputDelay");
}

void TutorialModifyCoinsModification::Describe(TypeBuilder<TutorialModifyCoinsModification>& type) {
    type.Field<&TutorialModifyCoinsModification::season>("season")
        .Field<&TutorialModifyCoinsModification::amount>("amount")
        .Field<&TutorialModifyCoinsModification::triggerCoinVFX>("triggerCoinVFX");
}

void TutorialModifyFameModification::Describe(TypeBuilder<TutorialModifyFameModification>& type) {
    type.Field<&TutorialModifyFameModification::fame>("fame")
        .Field<&TutorialModifyFameModification::amount>("amount")
        .Field<&TutorialModifyFameModification::triggerFameVFX>("triggerFameVFX");
}

void TutorialModifyManaModification::Describe(TypeBuilder<TutorialModifyManaModification>& type) {
    type.Field<&TutorialModifyManaModification::amount>("amount")
        .Field<&TutorialModifyManaModification::triggerManaVFX>("triggerManaVFX");
}

void TutorialModifyPartyVouchersModification::Describe(TypeBuilder<TutorialModifyPartyVouchersModification>& type) {
    type.Field<&TutorialModifyPartyVouchersModification::voucher>("voucher")
        .Field<&TutorialModifyPartyVouchersModification::amount>("amount");
}

void TutorialModifyQuestTierAsClaimable::Describe(TypeBuilder<TutorialModifyQuestTierAsClaimable>& type) {
    type.Field<&TutorialModifyQuestTierAsClaimable::seasonKey>("seasonKey")
        .Field<&TutorialModifyQuestTierAsClaimable::chapterKey>("chapterKey")
        .Field<&TutorialModifyQuestTierAsClaimable::questDefinition>("questDefinition")
        .Field<&TutorialModifyQuestTierAsClaimable::tierIndex>("tierIndex");
}

void TutorialModifyTokensModification::Describe(TypeBuilder<TutorialModifyTokensModification>& type) {
    type.Field<&TutorialModifyTokensModification::patron>("patron")
        .Field<&TutorialModifyTokensModification::amount>("amount")
        .Field<&TutorialModifyTokensModification::triggerTokenVFX>("triggerTokenVFX");
}

void TutorialUnequipWorkersModification::Describe(TypeBuilder<TutorialUnequipWorkersModification>& type) {
    type.Field<&TutorialUnequipWorkersModification::season>("season")
        .Field<&TutorialUnequipWorkersModification::chapter>("chapter");
}

namespace {

/// Every button that is on now, and the input handler beside it.
void SetButtonsInteractable(bool interactable) {
    // The scene is searched anew on each call and no list is kept between them, so the call that
    // switches on works on whatever buttons it finds then, not on a remembered set.
    for (const Handle<Selectable>& selectable : Global<SceneManager>().FindComponents<Selectable>()) {
        selectable->SetInteractable(interactable);
        // The pointer-down handler is a component of its own beside the button, so it is switched
        // separately; a button without one is simply skipped.
        if (const Handle<UIPointerDownHandler> handler = selectable->GetComponent<UIPointerDownHandler>()) {
            handler->SetEnabled(interactable);
        }
    }
}

// Dereferences the save without a check, so callers must run while one is loaded.
Ref<IPlayerInventoryData> Inventory() {
    return GameSessionUtility::GetPlayerSaveData()->Inventory();
}

// The save itself must exist, but the chapter may not: callers test the result for null before
// they use it.
Ref<IChapterSaveData> FindChapter(const std::string& seasonKey, const std::string& chapterKey) {
    return GameSessionUtility::GetPlayerSaveData()->Progress()->FindChapter(seasonKey, chapterKey);
}

} // namespace

void TutorialDisableButtonsModification::OnAddedTo(Tutorial::TutorialStep& /*owner*/) {
    SetButtonsInteractable(false);
}

void TutorialDisableButtonsModification::OnRemovedFrom(Tutorial::TutorialStep& /*owner*/) {
    SetButtonsInteractable(true);
}

// There is no matching OnRemovedFrom, so taking the modification off the step does not turn this
// back.
void TutorialDisableSavePersistentModification::OnAddedTo(Tutorial::TutorialStep& owner) {
    owner.SetPersistentlyDisableSaving(true);
}

void TutorialInputDelayModification::OnAddedTo(Tutorial::TutorialStep& owner) {
    owner.SetInputDelay(inputDelay);
}

void TutorialModifyCoinsModification::OnAddedTo(Tutorial::TutorialStep& owner) {
    // The amount is added whatever the trigger says; triggerCoinVFX only decides the flag passed
    // to the step on the next line.
    Inventory()->ModifyCoinsForSeason(season, amount);
    owner.SetModifiesCoins(triggerCoinVFX);
}

void TutorialModifyFameModification::OnAddedTo(Tutorial::TutorialStep& owner) {
    // Only the resource is made sure of, with the fame's own starting quantity: the amount is not applied.
    Ref<IChapterSaveData> chapter;
    // A missing fame definition or a player with no last visited chapter skips the resource, yet
    // the flag below is still set on the step.
    if (fame && GameSessionUtility::GetLastVisitedChapterData(chapter)) {
        chapter->AddResource(fame);
    }
    owner.SetModifiesFame(triggerFameVFX);
}

void TutorialModifyManaModification::OnAddedTo(Tutorial::TutorialStep& owner) {
    Ref<IChapterDefinition> chapter;
    // The result is not tested here: the chapter stays null when none was visited, and the branch
    // for the chapter's own mana checks for that.
    GameSessionUtility::GetLastVisitedChapterDefinition(chapter);
    // Universal mana takes precedence and lives in the player's inventory. The chapter's own mana,
    // kept in the chapter's save data, is used only when the game config defines no universal one.
    if (const Ref<ManaDefinition> universal = GameSessionUtility::GetGameConfig()->Content()->UniversalMana()) {
        const Ref<IPlayerInventoryData> inventory = Inventory();
        Ref<CountableResourceData> held;
        // A player without this mana gets a holding first, so that the amount below has something
        // to be applied to. With an existing holding, only the amount is applied.
        if (!inventory->TryGetResource(universal, held)) {
            inventory->TryAddResource(universal, held);
        }
        inventory->ModifyResource(universal, amount);
    } else if (const Ref<ManaDefinition> own = chapter ? chapter->Config()->Mana() : nullptr) {
        Ref<IChapterSaveData> chapterData;
        // Leaves before the flag is set, so the step is not told of a mana change that did not
        // happen. The final branch, with no mana defined at all, does the same.
        if (!GameSessionUtility::GetLastVisitedChapterData(chapterData)) {
            return;
        }
        chapterData->ModifyResource(own, amount);
    } else {
        return;
    }
    owner.SetModifiesMana(triggerManaVFX);
}

void TutorialModifyPartyVouchersModification::OnAddedTo(Tutorial::TutorialStep& /*owner*/) {
    if (!voucher) {
        return;
    }
    const Ref<IPlayerInventoryData> inventory = Inventory();
    // The definition is looked up again by key, so the holding is sought under the catalogue's
    // entry and not under the reference stored in this modification.
    const Ref<IResourceDefinition> listed =
        GameSessionUtility::GetGameConfig()->Content()->Resources()->GetResource(voucher->Key());
    Ref<CountableResourceData> held;
    // An existing holding is topped up: 2 held and an amount of 3 make 5. When the catalogue entry
    // is not a party voucher, or the player holds none, the code goes on to create a holding.
    if (listed.Is<PartyVoucherDefinition>() && inventory->TryGetResource(listed, held)) {
        held->SetQuantity(held->Quantity() + amount);
        return;
    }
    // The holding starts with the definition's starting quantity. The definition is shared by every save slot, so it
    // gets its own quantity back at once.
    const int startingQuantity = voucher->StartingQuantity();
    // These three lines belong together and in this order. With a starting quantity of 1 and an
    // amount of 3, the definition reads 3 while the holding is created and 1 again afterwards.
    // Leaving between them would keep the 3 in the shared definition.
    voucher->SetStartingQuantity(amount);
    inventory->TryAddResource(voucher, held);
    voucher->SetStartingQuantity(startingQuantity);
}

void TutorialModifyQuestTierAsClaimable::OnAddedTo(Tutorial::TutorialStep& /*owner*/) {
    const Ref<IChapterSaveData> chapter = FindChapter(seasonKey, chapterKey);
    Ref<IChapterQuestData> quest;
    // The chapter is tested before the quest is looked up in it, and any missing piece ends the
    // call with the save untouched.
    if (!chapter || !questDefinition || !chapter->TryGetQuest(questDefinition->Key(), quest)) {
        return;
    }
    if (Count(quest->Tiers()) < tierIndex) {
        return;
    }
    Ref<TaskTier> tier;
    Ref<ITaskTierData> record;
    // Both sides are needed: the config's tier supplies the target, and the save's record for that
    // tier holds the progress and the claimed mark.
    if (!questDefinition->Config()->TryGetTier(tierIndex, tier) || !quest->TryGetTier(tier, record)) {
        return;
    }
    // Cleared before the progress check, so a tier that was already complete and claimed becomes
    // claimable again even though the method then returns early.
    record->SetIsClaimed(false);
    const std::int64_t target = tier->Target()->Value();
    if (record->Progress() >= target) {
        return;
    }
    // The total only grows: a quest's total is what every tier is measured against.
    quest->SetTotalProgress(std::max(quest->TotalProgress(), target));
    // With a target of 10, a tier progress of 4 and a quest total of 7, both end at 10. Had the
    // total been 25, it would stay 25 and only the tier would move to 10.
    record->SetProgress(target);
}

void TutorialModifyTokensModification::OnAddedTo(Tutorial::TutorialStep& owner) {
    Ref<IPatronSaveData> patronData;
    // A missing patron, in the modification or in the player's inventory, ends the call before the
    // step is flagged.
    if (!patron || !Inventory()->TryGetPatron(patron->Key(), patronData)) {
        return;
    }
    // The token is found through the patron's own resource catalogue, under one key common to all
    // patrons. Each link may be null, and a null carries through to the cast below, which then
    // yields nothing.
    const Ref<PatronDefinition> definition =
        GameSessionUtility::GetGameConfig()->Content()->Patrons()->GetDefinition(patron->Key());
    const Ref<IResourceCatalog> resources = definition ? definition->Config()->Resources() : nullptr;
    const Ref<IResourceDefinition> token =
        resources ? resources->GetResource(Constants::PatronTokenResourceKey) : nullptr;
    if (const Ref<IPatronTokenDefinition> patronToken = token.As<IPatronTokenDefinition>()) {
        patronData->ModifyCurrentTokens(patronToken, amount);
    }
    // Set once the patron was found, even if its catalogue had no token and no amount was applied.
    owner.SetModifiesTokens(triggerTokenVFX);
}

void TutorialUnequipWorkersModification::OnAddedTo(Tutorial::TutorialStep& /*owner*/) {
    Log::Info("removing workers");
    // Both references are needed for the lookup; if either is unset the result is null, and the
    // loadout is left alone.
    const Ref<IChapterSaveData> chapterData = season && chapter ? FindChapter(season->Key(), chapter->Key()) : nullptr;
    if (!chapterData) {
        return;
    }
    const Ref<IChapterLoadoutData> loadout = chapterData->Loadout();
    // Slots 0 to 3 are cleared without first asking whether a worker is in them.
    for (int slot = 0; slot < 4; ++slot) {
        loadout->UnequipWorker(slot);
    }
    Log::Info("workers: " + loadout->GetEquippedWorker(0) + loadout->GetEquippedWorker(1) +
              loadout->GetEquippedWorker(2));
}

} // namespace Quill::FW2
