/*
 * Fills the perk section of the patron detail window: icon, name, short description, values and
 * tooltip. SetPerks is the full, asynchronous path: it walks the default perks and stops at the
 * first whose icon LoadPerkIcon can place. SetPerkValueText redoes only the numbers, for the first
 * perk, and leaves the icon alone. Both end in ShowPerkValues, which relies on them having checked
 * that the perk has an attribute to show.
 */
#include "Engine/Async/Cancellation.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Abilities/AbilityDefinition.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Roster/CharacterTooltipButton.h"
#include "FW2/Core/Roster/Patrons/PatronDetailWindow.h"
#include "FW2/Core/Roster/Patrons/PerkAttributeText.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"

#include <stdexcept>

namespace Quill::FW2 {

namespace {

/// Let the perk's texts lay themselves out before the window is shown.
constexpr int PerkSettleMilliseconds = 50;

// A null perk and a config of another type both end in the exception, so the result can be
// dereferenced unchecked.
Ref<PatronPerkConfig> PerkConfigOf(const Ref<IPatronPerkDefinition>& perk) {
    const Ref<PatronPerkConfig> config = perk ? perk->Config().As<PatronPerkConfig>() : nullptr;
    if (!config) {
        throw std::runtime_error("A patron's perk has a config that is not a patron perk's.");
    }
    return config;
}

} // namespace

// Needs _patronDefinition set, with a PatronConfig behind it.
Task<> PatronDetailWindow::SetPerks() {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const int level = RecordLevel();
    const Ref<PatronConfig> patron = _patronDefinition->Config().As<PatronConfig>();
    for (const Ref<IPatronPerkDefinition>& perk : patron->GetDefaultPerks()) {
        const Ref<PatronPerkConfig> config = PerkConfigOf(perk);
        const bool shown = co_await LoadPerkIcon(config);
        // The window may have been destroyed while the icon loaded, so this test must come before
        // any member is used again.
        if (!IsAlive()) {
            co_return;
        }
        // A perk whose icon cannot be placed is passed over: if the first of two fails, the second
        // is shown.
        if (!shown) {
            continue;
        }
        if (!PerkAttributeText::FindShownAttribute(*config)) {
            co_return;
        }
        ShowPerkValues(config, level);
        if (_abilityDescription) {
            _abilityDescription->SetStringReference(config->ShortDescription());
            _abilityDescription->RefreshString();
        }
        FitTextWidth(_abilityValueCurrent ? _abilityValueCurrent->GetObject() : nullptr);
        FitTextWidth(_abilityValueNext ? _abilityValueNext->GetObject() : nullptr);
        // A caller awaiting this task waits for the pause too. No member is used afterwards, so no
        // further IsAlive test is needed.
        co_await Delay(PerkSettleMilliseconds);
        co_return;
    }
}

// The perk is taken by value so that the coroutine holds its own reference while suspended.
Task<bool> PatronDetailWindow::LoadPerkIcon(Ref<PatronPerkConfig> perk) {
    // The old icon goes first, so it does not linger when the new perk has none.
    if (_patronPerkInstance) {
        Destroy(_patronPerkInstance);
        _patronPerkInstance = nullptr;
    }
    const Ref<ISkinConfig> skin = perk->GetDefaultSkin();
    AssetReference icon;
    if (!skin || !skin->TryGetAssetForType(Constants::AbilityAssetType::Icon, icon)) {
        co_return false;
    }
    const Handle<SceneObject> parent = _patronPerkParent ? _patronPerkParent->GetObject() : nullptr;
    const Handle<SceneObject> instance = co_await icon.InstantiateAsync({.parent = parent});
    // Nothing would keep track of the new instance once the window is gone, so it is destroyed at
    // once.
    if (!IsAlive()) {
        Destroy(instance);
        co_return false;
    }
    // Stored before the RectTransform test, so the next call can destroy even an instance that
    // lacks one.
    _patronPerkInstance = instance;
    const Handle<RectTransform> rect = instance ? instance->GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        co_return false;
    }
    rect->SetOffsetMin(Vec2(0.0f));
    rect->SetOffsetMax(Vec2(0.0f));
    rect->SetLocalScale(Vec3(1.0f));
    if (_abilityName) {
        _abilityName->SetStringReference(perk->FullName());
        _abilityName->RefreshString();
    }
    co_return true;
}

void PatronDetailWindow::SetPerkValueText() {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const std::vector<Ref<IPatronPerkDefinition>> perks =
        _patronDefinition->Config().As<PatronConfig>()->GetDefaultPerks();
    if (perks.empty()) {
        return;
    }
    // Unlike PerkConfigOf, this ignores an unsuitable perk instead of throwing.
    const Ref<PatronPerkConfig> config = perks.front() ? perks.front()->Config().As<PatronPerkConfig>() : nullptr;
    if (!config || !PerkAttributeText::FindShownAttribute(*config)) {
        return;
    }
    ShowPerkValues(config, RecordLevel());
    FitTextWidth(_abilityValueCurrent ? _abilityValueCurrent->GetObject() : nullptr);
    FitTextWidth(_abilityValueNext ? _abilityValueNext->GetObject() : nullptr);
}

// The perk must have a varying attribute, since the result of the lookup is dereferenced without a
// test.
void PatronDetailWindow::ShowPerkValues(const Ref<PatronPerkConfig>& perk, int level) {
    const Ref<IAbilityAttribute> attribute = PerkAttributeText::FindShownAttribute(*perk);
    if (_abilityValueCurrent) {
        _abilityValueCurrent->GetObject()->SetActive(true);
        _abilityValueCurrent->SetText(PerkAttributeText::PairText(*attribute, level));
    }
    // The arrow and the next value share this flag, so level + 1 is asked for only below the
    // maximum: at level 3 the labels show levels 3 and 4. Without a save record both are hidden.
    const bool showNext = _patronData && !_patronData->IsMaxLevel(GameConfig()->Progression());
    if (_abilityArrow) {
        _abilityArrow->SetActive(showNext);
    }
    if (_abilityValueNext) {
        _abilityValueNext->GetObject()->SetActive(showNext);
        if (showNext) {
            _abilityValueNext->SetText(PerkAttributeText::PairText(*attribute, level + 1));
        }
    }
    if (_patronPerkTooltip) {
        const NamedArguments arguments{
            {std::string(PerkAttributeText::PerkValueArgument), PerkAttributeText::TooltipValue(*attribute, level)}};
        _patronPerkTooltip->UpdateTooltipText(perk->Description().GetLocalizedString(arguments), std::nullopt);
    }
}

} // namespace Quill::FW2
