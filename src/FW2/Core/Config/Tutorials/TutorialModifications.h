#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// A change that a step of a tutorial makes to the game while it runs.
struct TutorialModificationBase : public virtual Object {};

using ITutorialModification = TutorialModificationBase;

/// Switches every button off for the step.
struct TutorialDisableButtonsModification final : TutorialModificationBase {};

/// Keeps saving suspended after the tutorial.
struct TutorialDisableSavePersistentModification final : TutorialModificationBase {};

/// Makes the step deaf to input for a moment.
struct TutorialInputDelayModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialInputDelayModification>& type);

    /// Milliseconds.
    int inputDelay = 0;
};

/// Holds back the modifications that are listed after it.
struct TutorialModDelayModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModDelayModification>& type);

    /// Milliseconds.
    int inputDelay = 0;
};

/// Gives a season's coins.
struct TutorialModifyCoinsModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyCoinsModification>& type);

    Ref<SeasonDefinition> season;
    int amount = 0;
    bool triggerCoinVFX = false;
};

/// Gives the last visited chapter its fame resource.
struct TutorialModifyFameModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyFameModification>& type);

    Ref<FameDefinition> fame;
    int amount = 0;
    bool triggerFameVFX = false;
};

/// Gives mana.
struct TutorialModifyManaModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyManaModification>& type);

    int amount = 0;
    bool triggerManaVFX = false;
};

/// Gives party vouchers.
struct TutorialModifyPartyVouchersModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyPartyVouchersModification>& type);

    Ref<PartyVoucherDefinition> voucher;
    int amount = 0;
};

/// Completes one tier of a chapter's quest, and leaves it unclaimed.
struct TutorialModifyQuestTierAsClaimable final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyQuestTierAsClaimable>& type);

    std::string seasonKey;
    std::string chapterKey;
    Ref<QuestDefinition> questDefinition;
    int tierIndex = 0;
};

/// Gives a patron's tokens.
struct TutorialModifyTokensModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModifyTokensModification>& type);

    Ref<PatronDefinition> patron;
    int amount = 0;
    bool triggerTokenVFX = false;
};

/// Takes the workers off a chapter's loadout.
struct TutorialUnequipWorkersModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialUnequipWorkersModification>& type);

    Ref<SeasonDefinition> season;
    Ref<ChapterDefinition> chapter;
};

} // namespace Quill::FW2
