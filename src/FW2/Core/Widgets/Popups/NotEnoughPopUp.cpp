/*
 * Writes a shortage's icons and figures into one panel. Localized texts receive them as named
 * arguments, while the button's labels get a ready-made string. Every widget is optional and is
 * skipped when it is not set.
 */
#include "FW2/Core/Widgets/Popups/NotEnoughPopUp.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(NotEnoughPopUp, BaseBehaviour);

void NotEnoughPopUp::Describe(TypeBuilder<NotEnoughPopUp>& type) {
    type.Field<&NotEnoughPopUp::_onEnable>("onEnable")
        .Field<&NotEnoughPopUp::_onDisable>("onDisable")
        .Field<&NotEnoughPopUp::_coinNeededText>("coinNeededText")
        .Field<&NotEnoughPopUp::_gemConversionText>("gemConversionText")
        .Field<&NotEnoughPopUp::_coinButtonAmount>("coinButtonAmount")
        .Field<&NotEnoughPopUp::_plusText>("plusText")
        .Field<&NotEnoughPopUp::_gemButtonAmount>("gemButtonAmount")
        .Method<&NotEnoughPopUp::SetCostTextValues>("SetCostTextValues");
}

namespace {

// Empty while the config, its content or the universal gem is missing; the figures are then shown
// without an icon.
std::string UniversalGemIcon() {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    if (!gameConfig || !gameConfig->Content() || !gameConfig->Content()->UniversalGem()) {
        return {};
    }
    return gameConfig->Content()->UniversalGem()->Config()->TextIcon();
}

// Only hands over the arguments; RefreshAndShow follows once everything is filled in.
void SetCostArguments(const Handle<LocalizedText>& text, const std::string& icon, int number) {
    if (!text) {
        return;
    }
    NamedArguments arguments;
    arguments[NotEnoughPopUp::RESOURCE_ICON] = icon;
    arguments[NotEnoughPopUp::RESOURCE_NUMBER] = AmountText::Figure(number);
    text->StringReference().SetArguments(std::move(arguments));
}

void RefreshAndShow(const Handle<LocalizedText>& text) {
    if (!text) {
        return;
    }
    // Refreshed before it is activated, so that the text does not appear with its former figures.
    text->RefreshString();
    text->GetObject()->SetActive(true);
}

} // namespace

void NotEnoughPopUp::SetCostTextValues(const std::string& textIcon, int availableCoin, int coinNeeded, int gemNeeded) {
    const std::string gemIcon = UniversalGemIcon();
    SetCostArguments(_coinNeededText, textIcon, coinNeeded);
    SetCostArguments(_gemConversionText, gemIcon, gemNeeded);
    // The button lists what the purchase would take, not what is missing. With 70 coins held and
    // 30 missing at 5 gems, it shows 70 coins plus 5 gems, while the text names the 30.
    if (_coinButtonAmount) {
        _coinButtonAmount->SetText(Format("{0} {1}", textIcon, AmountText::Figure(availableCoin)));
    }
    // With nothing owned the button names the gems alone.
    const bool ownsCoins = availableCoin > 0;
    if (_coinButtonAmount) {
        // Set in both directions, so a panel filled with 0 coins and later with 70 shows its label
        // again. The plus sign follows the same rule.
        _coinButtonAmount->GetObject()->SetActive(ownsCoins);
    }
    if (_plusText) {
        _plusText->GetObject()->SetActive(ownsCoins);
    }
    if (_gemButtonAmount) {
        _gemButtonAmount->SetText(Format("{0} {1}", gemIcon, AmountText::Figure(gemNeeded)));
    }
    RefreshAndShow(_coinNeededText);
    RefreshAndShow(_gemConversionText);
}

} // namespace Quill::FW2
