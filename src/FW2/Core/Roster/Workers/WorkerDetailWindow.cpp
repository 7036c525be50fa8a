/*
 * Fills the detail window of one worker: texts, tags, mana cost, proficiency gauge, first ability
 * and figure. Two Initialize overloads lead here, one given the definition and save record
 * directly, the other finding them by key through a game data provider. Both store the definition
 * and record first, because the setters read them back from the members instead of taking them as
 * arguments. Portrait and ability icon load asynchronously, so the window may be destroyed during
 * a wait, and the code checks IsAlive before it goes on using members.
 */
#include "FW2/Core/Roster/Workers/WorkerDetailWindow.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Roster/CharacterSkins.h"
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"
#include "FW2/Core/Roster/TemporaryAbilityCatalog.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(WorkerDetailWindow, DetailWindow);

namespace {

constexpr std::string_view ArcadeConfigurationKey = "arcade";
constexpr std::string_view GemKey = "gem";
constexpr std::string_view MedalKey = "prestige";
// Looked up in the resource catalog of the worker's own config to find the points the worker
// holds.
constexpr std::string_view ProficiencyResourceKey = "wpp";
/// A fitted figure's scale for a profession's override of 1.
constexpr float ProfessionScaleUnit = 240.0f;

/// The View of that skin, if it has one.
AssetReference ViewOf(const Ref<ISkinConfig>& skin) {
    AssetReference view;
    if (skin) {
        skin->TryGetAssetForType(Constants::WorkerAssetType::View, view);
    }
    return view;
}

// With the label or the tag missing nothing is written, so a label keeps the text it had before.
void ShowTagName(const Handle<LocalizedText>& label, const Ref<NamedTagBase>& tag) {
    if (label && tag) {
        label->SetStringReference(tag->ShortName());
    }
}

void ShowIndicator(const Handle<ResourceIndicator>& indicator, bool shown) {
    if (indicator) {
        indicator->GetObject()->SetActive(shown);
    }
}

void ShowResource(const Handle<ResourceIndicator>& indicator, std::string_view key, bool animate) {
    if (!indicator) {
        return;
    }
    if (animate) {
        indicator->AnimateValueFromSaveData(std::string(key), 0);
    } else {
        indicator->SetValueFromSaveData(std::string(key), 0);
    }
}

/// The text label on the object of a localized-text binding, which some labels write directly.
Handle<Text> TextOf(const Handle<LocalizedText>& binding) {
    // The labels that use this take text already formatted with arguments, which is written
    // straight to the Text component and not through the string reference.
    return binding ? binding->GetObject()->GetComponent<Text>() : nullptr;
}

} // namespace

void WorkerDetailWindow::Describe(TypeBuilder<WorkerDetailWindow>& type) {
    using Self = WorkerDetailWindow;
    type.Field<&Self::skinViewReference>("skinViewReference")
        .Field<&Self::_workerAbilityNameKey>("workerAbilityNameKey")
        .Field<&Self::_workerAbilityDescriptionKey>("workerAbilityDescriptionKey")
        .Field<&Self::_workerLocationNameKey>("workerLocationNameKey")
        .Field<&Self::_genericWorkerKeys>("genericWorkerKeys")
        .Field<&Self::_genericLocation>("genericLocation")
        .Field<&Self::_specificLocation>("specificLocation")
        .Field<&Self::_locationTooltipArgumentKey>("locationTooltipArgumentKey")
        .Field<&Self::_professionScaleOverrides>("professionScaleOverrides")
        .Field<&Self::_workerTagGender>("workerTagGender")
        .Field<&Self::_workerTagRace>("workerTagRace")
        .Field<&Self::_workerTagProfession>("workerTagProfession")
        .Field<&Self::_manaObject>("manaObject")
        .Field<&Self::_manaText>("manaText")
        .Field<&Self::_workerPPGauge>("workerPPGauge")
        .Field<&Self::_locationText>("locationText")
        .Field<&Self::_locationTooltip>("locationTooltip")
        .Field<&Self::_locationTooltipText>("locationTooltipText")
        .Field<&Self::_abilityContainer>("abilityContainer")
        .Field<&Self::_abilityName>("abilityName")
        .Field<&Self::_abilityDescription>("abilityDescription")
        .Field<&Self::_abilityDescriptionSecond>("abilityDescriptionSecond")
        .Field<&Self::_workerAbilityParent>("workerAbilityParent")
        .Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_levelUpWindows>("levelUpWindows")
        .Field<&Self::_tagsObject>("tagsObject")
        .Field<&Self::_abilityCatalog>("abilityCatalog")
        .Field<&Self::_medalIndicator>("medalIndicator")
        .Field<&Self::_gemIndicator>("gemIndicator")
        .Field<&Self::_disableCustomization>("disableCustomization")
        .Method<&Self::ShowSkinResourceIndicator>("ShowSkinResourceIndicator")
        .Method<&Self::HideSkinResourceIndicator>("HideSkinResourceIndicator")
        .Method<&Self::DisplayLocationTooltip>("DisplayLocationTooltip")
        .Method<&Self::ReleasePerkInstance>("ReleasePerkInstance");
}

WorkerDetailWindow::WorkerDetailWindow() = default;
WorkerDetailWindow::~WorkerDetailWindow() = default;

Ref<IPlayerSaveData> WorkerDetailWindow::PlayerData() const {
    return GameSessionUtility::GetPlayerSaveData();
}

Ref<IGameConfig> WorkerDetailWindow::GameConfig() const {
    return GameSessionUtility::GetGameConfig();
}

// False also when there is no save or no definition, so the acquisition hint is shown in those
// cases.
bool WorkerDetailWindow::IsAcquired() const {
    const Ref<IPlayerSaveData> save = PlayerData();
    return save && _workerDefinition && WorkerDataUtility::IsWorkerAcquired(save->Inventory(), _workerDefinition);
}

// Null until a definition is stored, so the setters that use it test the result before reading
// anything.
Ref<WorkerConfig> WorkerDetailWindow::Config() const {
    return _workerDefinition ? _workerDefinition->Config().As<WorkerConfig>() : nullptr;
}

// Makes the group transparent before any content changes, so that a half-filled window is not seen
// while the assets load.
void WorkerDetailWindow::BeginInitialize() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

// The arguments are taken by value because the coroutine goes on using them after its first wait,
// when references to the caller's objects might no longer be valid. The record may be null for a
// worker the player does not have; skin selection and proficiency are then skipped.
Task<> WorkerDetailWindow::Initialize(Ref<FW2::WorkerDefinition> definition, Ref<WorkerSaveData> data) {
    BeginInitialize();
    _workerDefinition = definition;
    _workerData = data;
    const Ref<WorkerConfig> config = Config();
    if (!config) {
        co_return;
    }
    const Ref<ISkinConfig> skin = CharacterSkins::WorkerSkin(config, data);
    if (data) {
        InitializeSkinSelection(definition);
    }
    SetName(config->FullName());
    SetDescription(config->Description());
    SetMana(config->ManaCost());
    SetLocation(config->Location());
    SetHint(config->AcquisitionHint(), !IsAcquired());
    SetTags();
    // SetProficiency leaves the points alone when it finds no record or no matching resource.
    // Clearing them first keeps a previous worker's points from staying in the window.
    _workerPP = 0;
    SetProficiency();
    ApplyProfessionScale(config);
    // A task starts at once, so the ability and the figure load side by side.
    Task<> abilities = SetAbilities();
    // The lookup writes straight into skinViewReference, which is then what gets loaded. Without a
    // skin or a view for it no portrait is loaded, but the rest of the window is still filled.
    if (skin && skin->TryGetAssetForType(Constants::WorkerAssetType::View, skinViewReference)) {
        co_await InstantiatePortrait(skinViewReference, true);
    }
    // Awaited even when there was no portrait to load, so the ability part is finished before the
    // window is tested and the indicators are set.
    co_await std::move(abilities);
    if (!IsAlive()) {
        co_return;
    }
    SetGemDisplay(false);
    SetMedalDisplay(false);
}

// Unlike the other overload, this one loads one thing after another: the portrait, then the
// ability, then the remaining texts. The figure can therefore be in place while the labels still
// hold their old contents.
Task<> WorkerDetailWindow::Initialize(std::string characterKey, Handle<PatronWorkerGameDataProvider> gameDataProvider,
                                      std::string /*detailWindowKey*/, bool disableCustomization) {
    BeginInitialize();
    FindWorker(characterKey, gameDataProvider);
    const Ref<WorkerConfig> config = Config();
    // Without a worn skin the one keyed "default" is shown, whichever skin the config flags as its default.
    skinViewReference = ViewOf(CharacterSkins::WorkerSkinByWornKey(config, _workerData));
    if (_workerData) {
        InitializeSkinSelection(_workerDefinition);
    }
    ApplyProfessionScale(config);
    co_await InstantiatePortrait(AssetReference(skinViewReference), true);
    // The config is tested only after the portrait step, so a worker without one still goes
    // through that step but gets no texts. The window is tested too, since it may have closed
    // during the load.
    if (!IsAlive() || !config) {
        co_return;
    }
    SetName(config->FullName());
    co_await SetAbilities();
    if (!IsAlive()) {
        co_return;
    }
    SetDescription(config->Description());
    SetMana(config->ManaCost());
    SetLocation(config->Location());
    // The lock state comes from the game data provider here, where the other overload asks the
    // player's save.
    SetHint(config->AcquisitionHint(), !gameDataProvider->IsWorkerUnlocked(characterKey));
    SetTags();
    SetGemDisplay(false);
    SetMedalDisplay(false);
    _workerPP = 0;
    SetProficiency();
    ShowDetailWindowCharacterAnimation();
    // Raised last, so that listeners act on a window that is already filled.
    if (disableCustomization) {
        _disableCustomization.Raise();
    }
}

// Stores the provider, the record and the definition for the setters. If the catalog has no such
// worker, a new empty definition takes its place, so the definition is never null after this call,
// while the record may be.
void WorkerDetailWindow::FindWorker(const std::string& characterKey,
                                    const Handle<PatronWorkerGameDataProvider>& gameDataProvider) {
    _gameDataProvider = gameDataProvider;
    _workerData = gameDataProvider ? gameDataProvider->GetWorkerFromSaveData(characterKey) : nullptr;
    Ref<IWorkerDefinition> found;
    if (gameDataProvider && gameDataProvider->GetWorkerFromCatalog(characterKey, found)) {
        _workerDefinition = found;
    } else {
        _workerDefinition = New<FW2::WorkerDefinition>();
    }
}

void WorkerDetailWindow::SetMana(int manaCost) {
    _mana = manaCost;
    if (_manaText) {
        _manaText->SetText(AmountText::Figure(manaCost));
    }
}

void WorkerDetailWindow::SetLocation(const LocalizedString& location) {
    if (_locationText) {
        _locationText->SetStringReference(location);
    }
    if (!_locationTooltipText) {
        return;
    }
    const std::string key = _workerDefinition ? _workerDefinition->Key() : std::string();
    // Workers listed as generic get a fixed tooltip sentence. Others get the specific sentence
    // with their location put in as a named argument, under a key that is set in data and has to
    // match the placeholder in that sentence.
    if (std::ranges::find(_genericWorkerKeys, key) != _genericWorkerKeys.end()) {
        _locationTooltipText->SetText(_genericLocation.GetLocalizedString());
        return;
    }
    NamedArguments arguments;
    arguments.Add(_locationTooltipArgumentKey, TextArgument(location));
    _locationTooltipText->SetText(_specificLocation.GetLocalizedString(arguments));
}

void WorkerDetailWindow::SetTags() {
    const Ref<WorkerConfig> config = Config();
    if (!config) {
        return;
    }
    Ref<CharacterProfessionTag> profession;
    Ref<CharacterRaceTag> race;
    Ref<CharacterGenderTag> gender;
    // The type of the reference passed in selects which tag is looked up. A tag the config does
    // not have leaves its reference null, and ShowTagName then skips that label.
    config->TryGetTag(profession);
    config->TryGetTag(race);
    config->TryGetTag(gender);
    ShowTagName(_workerTagProfession, profession);
    ShowTagName(_workerTagRace, race);
    ShowTagName(_workerTagGender, gender);
    // The widths are set only after all the texts, because a label's preferred width depends on
    // the text it holds.
    for (const Handle<LocalizedText>& label : {_workerTagProfession, _workerTagRace, _workerTagGender}) {
        if (label) {
            ResizeLabel(label->GetObject());
        }
    }
}

void WorkerDetailWindow::ResizeLabel(const Handle<SceneObject>& label) {
    if (!label) {
        return;
    }
    const Handle<Text> text = label->GetComponent<Text>();
    const Handle<RectTransform> rect = label->GetComponent<RectTransform>();
    if (text && rect) {
        rect->SetSize(Axis::Horizontal, text->PreferredWidth());
    }
}

// Without a save record it returns at once and the gauge keeps what it showed. The provider's
// progression config is preferred when a provider is stored; otherwise the game's own is used.
void WorkerDetailWindow::SetProficiency() {
    if (!_workerData) {
        return;
    }
    const Ref<WorkerConfig> config = Config();
    const Ref<IResourceCatalog> resources = config ? config->Resources() : nullptr;
    Ref<IResourceDefinition> points;
    Ref<CountableResourceData> held;
    if (resources && resources->TryGetResource(ProficiencyResourceKey, points) &&
        _workerData->TryGetResource(points, held)) {
        _workerPP = held->Quantity();
    }
    const Ref<IGameConfig> gameConfig = GameConfig();
    const Ref<GameProgressionConfig> progression = _gameDataProvider
                                                       ? _gameDataProvider->GameProgressionConfig()
                                                       : (gameConfig ? gameConfig->Progression() : nullptr);
    const int level = _workerData->Level();
    // Asks for the points of the next level: at level 4, those for level 5. If there is no such
    // entry, as past the last level, the resource's maximum quantity becomes the gauge's upper
    // value, or 0 when the resource is not configured either.
    if (!progression || !progression->TryGetRequiredWorkerPP(level + 1, _workerPPToNextLevel)) {
        const Ref<WorkerPPDefinition> proficiency = progression ? progression->WorkerPP() : nullptr;
        _workerPPToNextLevel = proficiency ? proficiency->MaxQuantity() : 0;
    }
    if (_workerPPGauge) {
        _workerPPGauge->SetValues(_workerPP, _workerPPToNextLevel);
        _workerPPGauge->SetLevel(level);
    }
}

// Shows only the first ability, and of that only the first attribute. The name is set before the
// attributes are tested, so an ability without attributes still shows its name but gets no new
// description or icon.
Task<> WorkerDetailWindow::SetAbilities() {
    const Ref<WorkerConfig> config = Config();
    if (!config || config->Abilities().empty()) {
        co_return;
    }
    const Ref<IWorkerAbilityDefinition>& first = config->Abilities().front();
    const Ref<WorkerAbilityConfig> ability = first ? first->Config() : nullptr;
    if (!ability) {
        co_return;
    }
    if (_abilityName) {
        _abilityName->SetStringReference(ability->FullName());
    }
    if (ability->Attributes().empty() || !ability->Attributes().front()) {
        co_return;
    }
    // A worker without a record is shown with the ability's value at level 1.
    ShowAbilityDescriptions(*ability, _workerData ? _workerData->Level() : 1);
    co_await LoadAbilityIcon(ability);
}

// The ability must have a non-null first attribute, which SetAbilities checks before calling.
// ABILITY_VALUE has to match the placeholder in the localized texts.
void WorkerDetailWindow::ShowAbilityDescriptions(const WorkerAbilityConfig& ability, int level) {
    NamedArguments arguments;
    arguments.Add("ABILITY_VALUE", TextArgument(ability.Attributes().front()->DisplayValueAtLevel(level)));
    const Handle<Text> firstLabel = TextOf(_abilityDescription);
    const Handle<Text> secondLabel = TextOf(_abilityDescriptionSecond);
    // An ability without a short text of its own has one description, which takes the value.
    const bool oneText = ability.ShortDescription() == ability.Description();
    // With two different texts, the first label shows the long description without arguments and
    // the second the short one with the value. With a single text, the first label shows it with
    // the value and the second is emptied, so the same sentence does not appear twice.
    if (firstLabel) {
        firstLabel->SetText(oneText ? ability.Description().GetLocalizedString(arguments)
                                    : ability.Description().GetLocalizedString());
    }
    if (secondLabel) {
        secondLabel->SetText(oneText ? std::string() : ability.ShortDescription().GetLocalizedString(arguments));
    }
}

// The previous icon is released before anything else, so an ability without an icon does not keep
// showing the last one. The ability is held by value, which keeps it alive through the waits.
Task<> WorkerDetailWindow::LoadAbilityIcon(Ref<WorkerAbilityConfig> ability) {
    ReleaseAbilityIcon();
    const Ref<ISkinConfig> skin = ability->GetDefaultSkin();
    AssetReference icon;
    if (!skin || !skin->TryGetAssetForType(Constants::AbilityAssetType::Icon, icon) || !icon.IsSet()) {
        co_return;
    }
    // The reference is kept in a member because ReleasePerkInstance tests it to decide whether
    // there is an icon to release.
    _workerAbilityAssetReference = icon;
    const AssetOperationOf<SceneObject> loading = _workerAbilityAssetReference.InstantiateAsync(
        {.parent = _workerAbilityParent ? _workerAbilityParent->GetObject() : GetObject()});
    // Attached before the wait, so that the release is arranged however the wait ends.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> instance = co_await loading;
    // The instance is not stored in the member yet, so if the window is gone this is the only
    // place that still holds it and can destroy it.
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    _workerAbilityInstance = instance;
    if (instance) {
        // Zero offsets put the edges of the icon on its anchors, and the scale is reset below, so
        // the icon's size follows the parent and not the values saved in its prefab.
        if (const Handle<RectTransform> rect = instance->GetComponent<RectTransform>()) {
            rect->SetOffsetMin({0.0f, 0.0f});
            rect->SetOffsetMax({0.0f, 0.0f});
        }
        instance->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    co_await WaitSeconds(0.05f);
    // The window may have closed during the short pause, so it is tested again before the second
    // description is switched on.
    if (IsAlive() && _abilityDescriptionSecond) {
        _abilityDescriptionSecond->GetObject()->SetActive(true);
    }
}

// Can be called at any time and more than once: without an instance it only clears the two
// members.
void WorkerDetailWindow::ReleaseAbilityIcon() {
    if (_workerAbilityInstance) {
        Destroy(_workerAbilityInstance);
    }
    _workerAbilityInstance = nullptr;
    _workerAbilityAssetReference = AssetReference();
}

// The first entry with the worker's profession decides, and later ones are not read. An override
// of 1.25 gives a fit scale of 1.25 * 240 = 300. An entry of 0 or less also ends the search but
// leaves the scale as it was, as does a profession with no entry. Both Initialize overloads call
// this before they load the portrait.
void WorkerDetailWindow::ApplyProfessionScale(const Ref<WorkerConfig>& config) {
    Ref<CharacterProfessionTag> profession;
    if (_professionScaleOverrides.empty() || !config || !config->TryGetTag(profession)) {
        return;
    }
    for (const ProfessionScaleOverride& entry : _professionScaleOverrides) {
        const Ref<CharacterProfessionTag> tag = entry.profession ? entry.profession->Tag() : nullptr;
        // Tags are compared by key, so two separate tag objects for the same profession still
        // match.
        if (tag && tag->Key() == profession->Key()) {
            if (entry.scale > 0.0f) {
                _workerFitScale = entry.scale * ProfessionScaleUnit;
            }
            return;
        }
    }
}

// The arcade configuration uses the medal indicator; any other, or no config at all, uses the gem
// one. HideSkinResourceIndicator must choose in the same way, or the indicator shown here would
// stay on screen.
void WorkerDetailWindow::ShowSkinResourceIndicator() {
    const Ref<IGameConfig> config = GameConfig();
    const bool isArcade = config && config->Key() == ArcadeConfigurationKey;
    ShowIndicator(isArcade ? _medalIndicator : _gemIndicator, true);
}

void WorkerDetailWindow::HideSkinResourceIndicator() {
    const Ref<IGameConfig> config = GameConfig();
    const bool isArcade = config && config->Key() == ArcadeConfigurationKey;
    ShowIndicator(isArcade ? _medalIndicator : _gemIndicator, false);
}

// Both Initialize overloads refresh the gem and the medal values without animation, whichever of
// the two indicators is later shown.
void WorkerDetailWindow::SetGemDisplay(bool animate) {
    ShowResource(_gemIndicator, GemKey, animate);
}

void WorkerDetailWindow::SetMedalDisplay(bool animate) {
    ShowResource(_medalIndicator, MedalKey, animate);
}

void WorkerDetailWindow::DisplayLocationTooltip() {
    if (_locationTooltip) {
        _locationTooltip->ToggleTooltip();
    }
}

// Does nothing unless an icon reference is stored, which happens only once LoadAbilityIcon has
// found an icon to load.
void WorkerDetailWindow::ReleasePerkInstance() {
    if (_workerAbilityAssetReference.IsSet()) {
        ReleaseAbilityIcon();
    }
}

} // namespace Quill::FW2
