/*
 * Makes the kinds of tutorial modification known to the reflection system and binds their settings
 * to field names. Each kind is registered under the common base, which lets a single list of base
 * references mix them. The code here only describes data: it grants nothing and changes no game
 * state itself.
 */
#include "FW2/Core/Config/Tutorials/TutorialModifications.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialModificationBase, Object);
// This kind and the persistent save one have no Describe, because they carry no settings: their
// presence in a list is the whole instruction.
QUILL_REGISTER(TutorialDisableButtonsModification, TutorialModificationBase);
QUILL_REGISTER(TutorialDisableSavePersistentModification, TutorialModificationBase);
QUILL_REGISTER(TutorialInputDelayModification, TutorialModificationBase);
QUILL_REGISTER(TutorialModDelayModification, TutorialModificationBase);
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

// Uses the same field name as TutorialInputDelayModification, with another meaning: there the step
// ignores input, here the later modifications wait. The registered type tells the two apart.
void TutorialModDelayModification::Describe(TypeBuilder<TutorialModDelayModification>& type) {
    type.Field<&TutorialModDelayModification::inputDelay>("inputDelay");
}

// The amount defaults to 0 and the effect flag to off, so content has to set both to give coins
// with a visual effect.
void TutorialModifyCoinsModification::Describe(TypeBuilder<TutorialModifyCoinsModification>& type) {
    type.Field<&TutorialModifyCoinsModification::season>("season")
        .Field<&TutorialModifyCoinsModification::amount>("amount")
        .Field<&TutorialModifyCoinsModification::triggerCoinVFX>("triggerCoinVFX");
}

// The fame resource is named by its own definition, not by a season as coins are.
void TutorialModifyFameModification::Describe(TypeBuilder<TutorialModifyFameModification>& type) {
    type.Field<&TutorialModifyFameModification::fame>("fame")
        .Field<&TutorialModifyFameModification::amount>("amount")
        .Field<&TutorialModifyFameModification::triggerFameVFX>("triggerFameVFX");
}

// Mana needs no reference to a definition, while coins, fame, vouchers and tokens each name the
// one they belong to.
void TutorialModifyManaModification::Describe(TypeBuilder<TutorialModifyManaModification>& type) {
    type.Field<&TutorialModifyManaModification::amount>("amount")
        .Field<&TutorialModifyManaModification::triggerManaVFX>("triggerManaVFX");
}

// Has no effect flag, unlike the coins, fame, mana and token kinds.
void TutorialModifyPartyVouchersModification::Describe(TypeBuilder<TutorialModifyPartyVouchersModification>& type) {
    type.Field<&TutorialModifyPartyVouchersModification::voucher>("voucher")
        .Field<&TutorialModifyPartyVouchersModification::amount>("amount");
}

// Season and chapter are given as string keys, but the quest as a reference to its definition. The
// tier index defaults to 0.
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

// Here season and chapter are references to definitions, whereas
// TutorialModifyQuestTierAsClaimable takes them as keys.
void TutorialUnequipWorkersModification::Describe(TypeBuilder<TutorialUnequipWorkersModification>& type) {
    type.Field<&TutorialUnequipWorkersModification::season>("season")
        .Field<&TutorialUnequipWorkersModification::chapter>("chapter");
}

} // namespace Quill::FW2
