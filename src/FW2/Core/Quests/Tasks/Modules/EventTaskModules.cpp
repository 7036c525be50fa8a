/*
 * Turns game events from outside a level into task progress. Listen subscribes a module's handler
 * to the broadcaster and hands back the subscription, and the handler then decides whether the
 * event counts and by how much. Two of the modules take a chapter from content and compare it by
 * key.
 */
#include "FW2/Core/Quests/Tasks/Modules/EventTaskModules.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"

namespace Quill::FW2 {

QUILL_REGISTER(AppetizersGivenTaskModule, TaskModule);
QUILL_REGISTER(ChestOpenedTaskModule, TaskModule);
QUILL_REGISTER(CoinsSpentTaskModule, TaskModule);
QUILL_REGISTER(PartyHostedTaskModule, TaskModule);
QUILL_REGISTER(ToolUpgradedToMaxTaskModule, TaskModule);
QUILL_REGISTER(VenueQuestCompletedTaskModule, TaskModule);

Subscription AppetizersGivenTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &AppetizersGivenTaskModule::OnAppetizerGiven);
}

// Update and Commit are separate here because the commit runs either way. Of three appetizers, the
// second given while unlimited, two are counted and three commits are made.
void AppetizersGivenTaskModule::OnAppetizerGiven(const IOnAppetizerGiven& e) {
    if (!e.infiniteAppetizerEnabled) {
        Update(1);
    }
    Commit();
}

Subscription ChestOpenedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &ChestOpenedTaskModule::OnChestOpened);
}

void ChestOpenedTaskModule::OnChestOpened(const IOnChestOpened& /*e*/) {
    Count(1);
}

Subscription CoinsSpentTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &CoinsSpentTaskModule::OnCoinSpent);
}

// Adds the amount and not the number of purchases: one payment of 250 coins adds 250.
void CoinsSpentTaskModule::OnCoinSpent(const IOnCoinSpent& e) {
    Count(e.coinAmount);
}

Subscription PartyHostedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &PartyHostedTaskModule::OnPartyHosted);
}

void PartyHostedTaskModule::OnPartyHosted(const IOnPartyHosted& /*e*/) {
    Count(1);
}

void ToolUpgradedToMaxTaskModule::Describe(TypeBuilder<ToolUpgradedToMaxTaskModule>& type) {
    type.Field<&ToolUpgradedToMaxTaskModule::_chapter>("chapter");
}

Subscription ToolUpgradedToMaxTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &ToolUpgradedToMaxTaskModule::OnToolUpgradedToMax);
}

void ToolUpgradedToMaxTaskModule::OnToolUpgradedToMax(const IOnToolUpgradedToMax& e) {
    // The definition is tested before the config is asked for, and an event lacking either is not
    // counted. There is no switch to accept all chapters, so the chapter must be set for anything
    // to count.
    if (e.chapterDefinition && e.ChapterConfig() && e.ChapterConfig()->Key() == _chapter.ConfigKey()) {
        Count(1);
    }
}

void VenueQuestCompletedTaskModule::Describe(TypeBuilder<VenueQuestCompletedTaskModule>& type) {
    type.Field<&VenueQuestCompletedTaskModule::_specifyVenue>("specifyVenue")
        .Field<&VenueQuestCompletedTaskModule::_chapter>("chapter");
}

Subscription VenueQuestCompletedTaskModule::Listen() {
    return GameSessionEventBroadcaster::Subscribe(this, &VenueQuestCompletedTaskModule::OnVenueQuestCompleted);
}

// Without the switch, each event counts and the chapter is ignored.
void VenueQuestCompletedTaskModule::OnVenueQuestCompleted(const IOnVenueQuestCompleted& e) {
    if (_specifyVenue && !IsClaimedInChapter(e)) {
        return;
    }
    Count(1);
}

// Reads the claim from the save data, so the claim has to be recorded there before the event is
// raised. Anything missing on the way gives false.
bool VenueQuestCompletedTaskModule::IsClaimedInChapter(const IOnVenueQuestCompleted& e) const {
    const Ref<IChapterConfig> chapter = _chapter.Config();
    if (!chapter || !chapter->Quests() || !e.questDefinition || !e.tier) {
        return false;
    }
    const std::string questKey = e.questDefinition->Key();
    Ref<IQuestDefinition> quest;
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapterData;
    Ref<IChapterQuestData> questData;
    // The order matters: each save lookup fills the variable that the next one reads, and the
    // first failure stops the chain. The quest found in the config is not used further; the lookup
    // just proves that the chapter has it. Only the last visited season is searched, so a claim
    // held in another season is not seen.
    if (!chapter->Quests()->TryGetQuest(questKey, quest) || !GameSessionUtility::GetLastVisitedSeasonData(season) ||
        !season->TryGetChapter(chapter->Key(), chapterData) || !chapterData->TryGetQuest(questKey, questData)) {
        return false;
    }
    Ref<ITaskTierData> tierData;
    return questData->TryGetTier(e.tier, tierData) && tierData->IsClaimed();
}

} // namespace Quill::FW2
