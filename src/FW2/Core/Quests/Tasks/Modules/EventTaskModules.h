#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Quests/Tasks/TaskModule.h"
#include "Vellum/Framework/DataConfig.h"

/// Modules that count what the player does between levels. Each report is committed at once.
namespace Quill::FW2 {

/// Appetizers handed to waiting patrons. One given while appetizers are unlimited commits without counting.
class AppetizersGivenTaskModule final : public CountingTaskModule<TaskModule> {
public:
    virtual void OnAppetizerGiven(const IOnAppetizerGiven& e);

private:
    Subscription Listen() override;
};

/// Chests opened in the reward popup.
class ChestOpenedTaskModule final : public CountingTaskModule<TaskModule> {
public:
    virtual void OnChestOpened(const IOnChestOpened& e);

private:
    Subscription Listen() override;
};

/// Coins paid for anything.
class CoinsSpentTaskModule final : public CountingTaskModule<TaskModule> {
public:
    virtual void OnCoinSpent(const IOnCoinSpent& e);

private:
    Subscription Listen() override;
};

/// Parties hosted.
class PartyHostedTaskModule final : public CountingTaskModule<TaskModule> {
public:
    virtual void OnPartyHosted(const IOnPartyHosted& e);

private:
    Subscription Listen() override;
};

/// Tools of one chapter brought to their last level.
class ToolUpgradedToMaxTaskModule final : public CountingTaskModule<TaskModule> {
public:
    static void Describe(TypeBuilder<ToolUpgradedToMaxTaskModule>& type);

    virtual void OnToolUpgradedToMax(const IOnToolUpgradedToMax& e);

private:
    Subscription Listen() override;

    DataConfigWrapper<IChapterConfig> _chapter;
};

/// Tiers of venue quests claimed; with "specifyVenue", only claimed tiers of that chapter's quests.
class VenueQuestCompletedTaskModule final : public CountingTaskModule<TaskModule> {
public:
    static void Describe(TypeBuilder<VenueQuestCompletedTaskModule>& type);

    virtual void OnVenueQuestCompleted(const IOnVenueQuestCompleted& e);

private:
    Subscription Listen() override;
    bool IsClaimedInChapter(const IOnVenueQuestCompleted& e) const;

    bool _specifyVenue = false;
    DataConfigWrapper<IChapterConfig> _chapter;
};

} // namespace Quill::FW2
