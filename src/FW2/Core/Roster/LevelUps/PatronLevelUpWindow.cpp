/*
 * Fills the window of one patron's level-up from the patron's config and save record.
 * InitializeData runs the steps in order: load the figure, set name, tags and level, fill in the
 * perk with its icon, work out the patience, then switch the feedback on and run the callback.
 * Figure and icon load asynchronously, so the window may be gone after either wait, and its
 * members are touched again only after an IsAlive check. The perk icon and its asset reference are
 * kept as members until OnCloseWindow releases them.
 */
#include "FW2/Core/Roster/LevelUps/PatronLevelUpWindow.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Roster/CharacterTooltipButton.h"
#include "FW2/Core/Roster/LevelUps/CharacterLevelUpKinds.h"
#include "FW2/Core/Roster/ShieldIconImage.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronLevelUpWindow, LevelUpWindow);

void PatronLevelUpWindow::Describe(TypeBuilder<PatronLevelUpWindow>& type) {
    type.Field<&PatronLevelUpWindow::_onPatronName>("onPatronName")
        .Field<&PatronLevelUpWindow::_onPatronRace>("onPatronRace")
        .Field<&PatronLevelUpWindow::_onPatronClass>("onPatronClass")
        .Field<&PatronLevelUpWindow::_onPatronGender>("onPatronGender")
        .Field<&PatronLevelUpWindow::_onPerkName>("onPerkName")
        .Field<&PatronLevelUpWindow::_onPerkDescription>("onPerkDescription")
        .Field<&PatronLevelUpWindow::_shieldIcon>("shieldIcon")
        .Field<&PatronLevelUpWindow::_levelText>("levelText")
        .Field<&PatronLevelUpWindow::_patronPerkParent>("patronPerkParent")
        .Field<&PatronLevelUpWindow::_perkTooltip>("perkTooltip")
        .Field<&PatronLevelUpWindow::_perkDescriptionObject>("perkDescriptionObject")
        .Field<&PatronLevelUpWindow::_levelUpFeedback>("levelUpFeedback")
        .Method<&PatronLevelUpWindow::OnCloseWindow>("OnCloseWindow")
        .Method<&PatronLevelUpWindow::ResetState>("ResetState");
}

PatronLevelUpWindow::PatronLevelUpWindow() = default;
PatronLevelUpWindow::~PatronLevelUpWindow() = default;

namespace {

/// The short name of the config's tag of that kind; none without one.
template <class TTag>
LocalizedString ShortNameOfPatronTag(const Ref<PatronConfig>& config) {
    // The type of this variable tells TryGetTag which kind of tag to look for.
    Ref<TTag> tag;
    return config->TryGetTag(tag) ? tag->ShortName() : LocalizedString();
}

// Visits the variant, so attributes that hold different number types can be compared and shown as
// one type.
float AsFloat(const AttributeValue& value) {
    return std::visit([](auto number) { return static_cast<float>(number); }, value);
}

/// The first attribute whose value changes between its lowest and its highest level.
Ref<IAbilityAttribute> VaryingAttribute(const Ref<AbilityConfig>& perk) {
    // Only the two end levels are compared: an attribute with 5 at both ends counts as constant
    // even if it differs in between. Null entries are skipped.
    for (const Ref<IAbilityAttribute>& attribute : perk->Attributes()) {
        if (attribute && AsFloat(attribute->UntypedValueAtLevel(attribute->MinLevel())) !=
                             AsFloat(attribute->UntypedValueAtLevel(attribute->MaxLevel()))) {
            return attribute;
        }
    }
    return nullptr;
}

} // namespace

Task<> PatronLevelUpWindow::InitializeData(PatronLevelUpSequence levelUpSequence, Action<> callback) {
    if (!levelUpSequence.patron) {
        co_return;
    }
    const Ref<PatronConfig> config = levelUpSequence.patron->Config().Cast<PatronConfig>();
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    Ref<IPatronSaveData> patron;
    // The level shown further down is read from this record and not from the sequence, so the
    // record must already hold the new level when the window is filled.
    if (!save || !save->Inventory()->TryGetPatron(config->Key(), patron)) {
        co_return;
    }
    // Awaited before any text is set, so the labels keep their old content until the figure has
    // loaded.
    co_await InstantiateWornFigure<PatronLevelUpKind>(config, patron);
    if (!IsAlive()) {
        co_return;
    }
    SetPatronName(config->FullName());
    SetPatronTags(ShortNameOfPatronTag<CharacterRaceTag>(config), ShortNameOfPatronTag<CharacterGenderTag>(config),
                  ShortNameOfPatronTag<CharacterClassTag>(config));
    SetLevel(patron->Level());
    co_await SetPerk(patron->Level(), config);
    if (!IsAlive()) {
        co_return;
    }
    const Ref<IGameProgressionConfig> progression = GameSessionUtility::GetGameConfig()->Progression();
    // The waiting time grows by equal steps from the lowest level to the highest: 20 to 30 seconds
    // over levels 1 to 4 makes three steps of about 3.33.
    const float step = (config->WaitingTimeMax() - config->WaitingTimeMin()) /
                       static_cast<float>(progression->MaxPatronLevel() - progression->MinPatronLevel());
    // Level 2 is the first level-up and starts from the minimum, hence the 2. With a minimum of 20
    // and a step of 3.33, level 3 counts from 23.33 to 26.67, shown as 23.3 and 26.7. Rounding
    // comes after the sum, so its error does not add up over the levels.
    const float previous = config->WaitingTimeMin() + step * static_cast<float>(patron->Level() - 2);
    // A step of a third of the range would read "33.33333s", wider than its label: a tenth of a second is shown.
    const auto shown = [](float seconds) { return static_cast<float>(RoundToDecimals(seconds, 1)); };
    SetPatience(shown(previous), shown(previous + step));
    ShowDetailWindowCharacterAnimation();
    if (_levelUpFeedback) {
        _levelUpFeedback->SetActive(true);
    }
    // Last on purpose: whoever waits for the callback finds the figure, texts and icon already
    // handled.
    callback.InvokeIfSet();
}

void PatronLevelUpWindow::SetPatronName(const LocalizedString& name) {
    // The event hands the new text to its listeners before SetName, which sizes the label to the
    // text it holds by then.
    _onPatronName.Raise(name);
    SetName();
}

void PatronLevelUpWindow::SetPatronTags(const LocalizedString& race, const LocalizedString& gender,
                                        const LocalizedString& occupation) {
    // As with the name, all three texts go out before SetTags sizes their labels.
    _onPatronRace.Raise(race);
    _onPatronGender.Raise(gender);
    _onPatronClass.Raise(occupation);
    SetTags();
}

void PatronLevelUpWindow::SetLevel(int level) {
    if (_shieldIcon) {
        _shieldIcon->SetLevel(level, true);
    }
    if (_levelText) {
        _levelText->SetText(Format("{0}", level));
    }
}

Task<> PatronLevelUpWindow::SetPerk(int level, Ref<PatronConfig> config) {
    NamedArguments arguments;
    for (const Ref<IPatronPerkDefinition>& definition : config->GetDefaultPerks()) {
        const Ref<PatronPerkConfig> perk = definition ? definition->Config() : nullptr;
        if (!perk) {
            continue;
        }
        _onPerkName.Raise(perk->FullName());
        const Ref<IAbilityAttribute> attribute = VaryingAttribute(perk);
        if (!attribute) {
            co_return;
        }
        // The returned number also becomes the tooltip's PERK_VALUE, so the tooltip and the
        // counted value agree.
        const float current = SetPerkValueAtLevel(level, attribute);
        // Only one perk's value varies with the level; a second one would name the same argument.
        if (!arguments.Contains("PERK_VALUE")) {
            arguments.Add("PERK_VALUE", current);
        }
        if (_perkTooltip) {
            _perkTooltip->UpdateTooltipText(perk->Description().GetLocalizedString(arguments), std::nullopt);
        }
        if (_perkDescriptionObject) {
            _perkDescriptionObject->SetStringReference(perk->ShortDescription());
        }
        AssetReference icon;
        if (TryGetAbilityIcon(perk, icon)) {
            _patronPerkAssetReference = icon;
        }
        if (!_patronPerkAssetReference) {
            continue;
        }
        const Handle<SceneObject> instance = co_await InstantiateIcon(*_patronPerkAssetReference, _patronPerkParent);
        // The icon may have loaded after the window was destroyed; storing the instance then would
        // write to a member that no longer exists.
        if (!IsAlive()) {
            co_return;
        }
        _patronPerkInstance = instance;
    }
}

// Works on the display texts, so the numbers match what the player reads elsewhere. With "10%" at
// level 2 and "12.5%" at level 3, level 3 counts from 10 to 12.5 with the suffix "%" and returns
// 12.5. A text without a number counts as 0.
float PatronLevelUpWindow::SetPerkValueAtLevel(int level, const Ref<IAbilityAttribute>& attribute) {
    const std::string previousText = level < 2 ? "0" : attribute->DisplayValueAtLevel(level - 1);
    float previous = 0;
    float current = 0;
    std::string suffix;
    // The suffix is taken from the previous level's text; the call for the current level reads the
    // number alone.
    TryParseValueSuffix(previousText, previous, suffix);
    TryParseValueSuffix(attribute->DisplayValueAtLevel(level), current);
    // At the first level the previous value is a bare 0, so the value shows without its suffix.
    SetPerkValue(previous, current, suffix);
    return current;
}

void PatronLevelUpWindow::ReleasePerkInstance() {
    // Both are needed here: the instance is destroyed first and its asset released after it, so
    // the icon never outlives what it draws.
    if (_patronPerkAssetReference && _patronPerkInstance) {
        // The instance gives its asset back as it goes.
        Destroy(_patronPerkInstance);
        _patronPerkInstance = nullptr;
        _patronPerkAssetReference->Release();
        return;
    }
    // Reached when at least one of the two is missing. The optional stays set after a release, so
    // a second call in a row logs only the warning about the instance.
    if (!_patronPerkAssetReference) {
        Log::Warning("_patronPerkAssetReference is null, cannot release instance or asset.");
    }
    if (!_patronPerkInstance) {
        Log::Warning("_patronPerkInstance is null, cannot release instance.");
    }
}

void PatronLevelUpWindow::OnCloseWindow(const Ref<UIButtonClickEvent>& e) {
    // The icon goes before the click is handled, because handling it may close the window.
    ReleasePerkInstance();
    OnCloseButtonClicked(e);
}

void PatronLevelUpWindow::ResetState() {
    // Switched off here so that InitializeData turns it from off to on the next time. The perk
    // icon is not released here; OnCloseWindow does that.
    if (_levelUpFeedback) {
        _levelUpFeedback->SetActive(false);
    }
    GetObject()->SetActive(false);
}

} // namespace Quill::FW2
