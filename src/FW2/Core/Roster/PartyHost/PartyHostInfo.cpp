/*
 * Fills the odds page by putting a party's figures into the variables of two localized texts and
 * then refreshing them. Initialize does this in one pass, and each paragraph is optional.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostInfo.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Config/Parties/PartyProbabilityConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostInfo, BaseBehaviour);

void PartyHostInfo::Describe(TypeBuilder<PartyHostInfo>& type) {
    type.Field<&PartyHostInfo::_patronCountParagraph>("patronCountParagraph")
        .Field<&PartyHostInfo::_probabilityParagraph>("probabilityParagraph");
}

namespace {

/// Adds the variable when the text lacks it; one of another kind is the content's mistake.
void SetVariable(LocalizedString& text, std::string_view name, TextArgument value) {
    // Compares the kinds before writing, so a number cannot replace a string that the text was
    // written for.
    if (const TextArgument* held = text.Variables().Find(name); held && held->GetKind() != value.GetKind()) {
        throw InvalidOperationError(Format("The variable {0} of {1} holds another kind of value.", name, text.Key()));
    }
    text.SetVariable(name, std::move(value));
}

std::string Percent(float share) {
    // Takes a share of one, so 0.25 becomes 25%.
    return Format("{0}%", share * 100.0f);
}

} // namespace

void PartyHostInfo::Initialize(const Ref<IPartyProbabilityConfig>& config) {
    if (!config) {
        return;
    }
    if (_patronCountParagraph) {
        SetVariable(_patronCountParagraph->StringReference(), PATRON_NUMBER_ARGUMENT, config->DrawCount());
        _patronCountParagraph->RefreshString();
    }
    if (!_probabilityParagraph) {
        return;
    }
    LocalizedString& probability = _probabilityParagraph->StringReference();
    SetVariable(probability, KNOWN_PATRON_TOKEN_ARGUMENT, Percent(config->TokenMaxBaseChance()));
    for (const PartyProbabilityConfig::RarityChance& chance : config->RarityBaseChances()) {
        // The text's variable is found by the enumerator's name, so Common needs
        // NEW_COMMON_PATRON_PERCENT; renaming a rarity means renaming it in the texts too.
        const std::string name = Format("NEW_{0}_PATRON_PERCENT", ToUpper(EnumName(chance.rarity)));
        SetVariable(probability, name, Percent(chance.maxBaseChance));
    }
    // Refreshed once, after the last variable is set, so no half-filled text is built.
    _probabilityParagraph->RefreshString();
}

} // namespace Quill::FW2
