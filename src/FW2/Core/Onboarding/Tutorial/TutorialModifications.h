#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Config/Tutorials/TutorialModificationBase.h"
#include "FW2/Core/Economy/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// Switches every button off for the step, and on again after it.
struct TutorialDisableButtonsModification final : TutorialModificationBase {
    void OnAddedTo(Tutorial::TutorialStep& owner) override;
    void OnRemovedFrom(Tutorial::TutorialStep& owner) override;
};

/// Keeps saving suspended after the tutorial.
struct TutorialDisableSavePersistentModification final : TutorialModificationBase {
    void OnAddedTo(Tutorial::TutorialStep& owner) override;
};

/// Makes the step deaf to input for a moment.
struct TutorialInputDelayModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialInputDelayModification>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    /// Milliseconds.
    int inputDelay = 0;
};

/// Gives a season's coins.
struct TutorialModifyCoinsModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyCoinsModification>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    Ref<SeasonDefinition> season;
    int amount = 0;
    bool triggerCoinVFX = false;
};

/// Gives the last visited chapter its fame resource.
struct TutorialModifyFameModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyFameModification>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    Ref<FameDefinition> fame;
    int amount = 0;
    bool triggerFameVFX = false;
};

/// Gives mana.
struct TutorialModifyManaModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyManaModification>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    int amount = 0;
    bool triggerManaVFX = false;
};

/// Gives party vouchers. A player without that voucher yet is given a holding of the amount.
struct TutorialModifyPartyVouchersModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyPartyVouchersModification>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    Ref<PartyVoucherDefinition> voucher;
    int amount = 0;
};

/// Completes one tier of a chapter's quest, and leaves it unclaimed. Progress never goes down.
struct TutorialModifyQuestTierAsClaimable final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyQuestTierAsClaimable>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    std::string seasonKey;
    std::string chapterKey;
    Ref<QuestDefinition> questDefinition;
    int tierIndex = 0;
};

/// Gives a patron's tokens.
struct TutorialModifyTokensModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyTokensModification>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    Ref<PatronDefinition> patron;
    int amount = 0;
    bool triggerTokenVFX = false;
};

/// Takes the workers off a chapter's loadout.
struct TutorialUnequipWorkersModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialUnequipWorkersModification>& type);

    void OnAddedTo(Tutorial::TutorialStep& owner) override;

    Ref<SeasonDefinition> season;
    Ref<ChapterDefinition> chapter;
};

} // namespace Quill::FW2
