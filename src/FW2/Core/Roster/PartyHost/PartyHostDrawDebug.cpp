/*
 * Writes the luck and the odds of one draw into a panel's texts, which can be switched on and off;
 * a text that is not set is passed over.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostDrawDebug.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Roster/PartyHost/PartyDrawRequest.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostDrawDebug, Component);

void PartyHostDrawDebug::RarityTextReference::Describe(TypeBuilder<RarityTextReference>& type) {
    type.Field<&RarityTextReference::Rarity>("rarity").Field<&RarityTextReference::Text>("text");
}

void PartyHostDrawDebug::Describe(TypeBuilder<PartyHostDrawDebug>& type) {
    type.Field<&PartyHostDrawDebug::_luckFactorText>("luckFactorText")
        .Field<&PartyHostDrawDebug::_tokenText>("tokenText")
        .Field<&PartyHostDrawDebug::_rarityTexts>("rarityTexts")
        .Method<&PartyHostDrawDebug::ToggleDebugWindow>("ToggleDebugWindow");
}

void PartyHostDrawDebug::ToggleDebugWindow() {
    // Flips the object's own active flag, so a hidden parent does not affect which way it goes.
    GetObject()->SetActive(!GetObject()->IsActiveSelf());
}

void PartyHostDrawDebug::SetDrawInfo(const PartyDrawInfo& drawInfo) {
    if (_luckFactorText) {
        _luckFactorText->SetText(Format("{0}", drawInfo.luckFactor));
    }
    if (_tokenText) {
        // Chances are shares of one: 0.125 is shown as 12.500%.
        _tokenText->SetText(Format("{0:0.000}%", drawInfo.TokenChance() * 100.0f));
    }
    for (const RarityTextReference& rarityText : _rarityTexts) {
        if (!rarityText.Text) {
            continue;
        }
        // Written first, so that a rarity missing from this draw's chances does not keep the
        // figure of an earlier draw.
        rarityText.Text->SetText("0%");
        if (const float* chance = drawInfo.rarityChances.Find(rarityText.Rarity)) {
            rarityText.Text->SetText(Format("{0:0.000}%", *chance * 100.0f));
        }
    }
}

} // namespace Quill::FW2
