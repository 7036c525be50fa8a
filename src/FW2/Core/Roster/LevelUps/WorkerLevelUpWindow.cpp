/*
 * Fills the window that shows a worker who has levelled up or has just joined. InitializeData
 * reads which of the two it is from the sequence, finds the worker in the save, loads the figure,
 * scales it for the profession, raises name and tags, and picks the banner; SetWorkerAbility then
 * loads the icon and shows the value before and after. The level badge and the callback come last.
 * The ability's instance and asset reference stay in members between that step and
 * ReleaseAbilityInstance, and each wait is followed by a check that the window still lives.
 */
#include "FW2/Core/Roster/LevelUps/WorkerLevelUpWindow.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Roster/LevelUps/CharacterLevelUpKinds.h"
#include "FW2/Core/Roster/LevelUps/LevelIcon.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Visibility.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(WorkerLevelUpWindow, LevelUpWindow);

void WorkerLevelUpWindow::Describe(TypeBuilder<WorkerLevelUpWindow>& type) {
    // The ability's instance, its asset reference and the worker's definition are not described,
    // as they are set while the window is being filled.
    type.Field<&WorkerLevelUpWindow::_workerAbilityParent>("workerAbilityParent")
        .Field<&WorkerLevelUpWindow::_abilityDescription>("abilityDescription")
        .Field<&WorkerLevelUpWindow::_abilityShortDescription>("abilityShortDescription")
        .Field<&WorkerLevelUpWindow::_levelIcon>("levelIcon")
        .Field<&WorkerLevelUpWindow::_levelUpBanner>("levelUpBanner")
        .Field<&WorkerLevelUpWindow::_unlockBanner>("unlockBanner")
        .Field<&WorkerLevelUpWindow::_onWorkerName>("onWorkerName")
        .Field<&WorkerLevelUpWindow::_onWorkerRace>("onWorkerRace")
        .Field<&WorkerLevelUpWindow::_onWorkerProfession>("onWorkerProfession")
        .Field<&WorkerLevelUpWindow::_onWorkerGender>("onWorkerGender")
        .Field<&WorkerLevelUpWindow::_onAbilityName>("onAbilityName")
        .Field<&WorkerLevelUpWindow::_onAbilityDescription>("onAbilityDescription")
        .Field<&WorkerLevelUpWindow::_onAbilityShortDescription>("onAbilityShortDescription")
        .Field<&WorkerLevelUpWindow::_mmfFeedback>("mmfFeedback")
        .Field<&WorkerLevelUpWindow::_professionScaleOverrides>("professionScaleOverrides")
        .Method<&WorkerLevelUpWindow::ReleaseAbilityInstance>("ReleaseAbilityInstance")
        .Method<&WorkerLevelUpWindow::ResetState>("ResetState");
}

// Defined here, where LevelIcon is a complete type; the header only declares it.
WorkerLevelUpWindow::WorkerLevelUpWindow() = default;
WorkerLevelUpWindow::~WorkerLevelUpWindow() = default;

namespace {

// A config without a tag of this type gives no value, and SetWorkerTags then leaves that label
// alone.
template <class TTag>
std::optional<LocalizedString> ShortNameOfWorkerTag(const Ref<WorkerConfig>& config) {
    Ref<TTag> tag;
    return config->TryGetTag(tag) ? std::optional(tag->ShortName()) : std::nullopt;
}

float NumberOf(const AttributeValue& value) {
    return std::visit([](auto number) { return static_cast<float>(number); }, value);
}

} // namespace

Task<> WorkerLevelUpWindow::InitializeData(CharacterSequence sequence, Action<> callback) {
    // At most one of the two pointers is set, and both point into the coroutine's own copy of the
    // sequence, so they can still be asked after the waits.
    const auto* unlock = std::get_if<WorkerUnlockSequence>(&sequence);
    const auto* levelUp = std::get_if<WorkerLevelUpSequence>(&sequence);
    if (!unlock && !levelUp) {
        throw InvalidCastError("The worker's window shows a worker's level-up or unlock only.");
    }
    _workerDefinition = unlock ? unlock->worker : levelUp->worker;
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    const Ref<WorkerConfig> config = _workerDefinition ? _workerDefinition->Config().As<WorkerConfig>() : nullptr;
    Ref<IWorkerSaveData> worker;
    // The record is needed for the figure and for the level, and is looked up by the config's key.
    if (!save || !config || !save->Inventory()->TryGetWorker(config->Key(), worker)) {
        co_return;
    }
    co_await InstantiateWornFigure<WorkerLevelUpKind>(config, worker);
    if (!IsAlive()) {
        co_return;
    }
    // Must follow the figure's load, since it resizes the loaded spine.
    ApplyProfessionScale(config);
    SetWorkerName(config->FullName());
    SetWorkerTags(ShortNameOfWorkerTag<CharacterRaceTag>(config), ShortNameOfWorkerTag<CharacterGenderTag>(config),
                  ShortNameOfWorkerTag<CharacterProfessionTag>(config));
    if (_levelUpBanner) {
        _levelUpBanner->SetActive(levelUp != nullptr);
    }
    if (_unlockBanner) {
        _unlockBanner->SetActive(unlock != nullptr);
    }
    if (_mmfFeedback) {
        _mmfFeedback->SetActive(true);
    }
    // A worker who has just joined counts as level 1, whatever the record says.
    const int level = levelUp ? worker->Level() : 1;
    // SetWorkerAbility may give up early over missing content; the badge and the callback below
    // still follow as long as the window lives.
    co_await SetWorkerAbility(level, config);
    if (!IsAlive()) {
        co_return;
    }
    if (_levelIcon) {
        _levelIcon->SetLevel(level);
        // Level 10 is the first to get the Max badge; level 9 still has NotMax.
        _levelIcon->SetLevelIconVariantActive(level > 9 ? LevelIcon::IconLevel::Max : LevelIcon::IconLevel::NotMax);
    }
    callback.InvokeIfSet();
}

void WorkerLevelUpWindow::SetWorkerName(const std::optional<LocalizedString>& name) {
    if (name) {
        _onWorkerName.Raise(*name);
    }
    SetName();
}

void WorkerLevelUpWindow::SetWorkerTags(const std::optional<LocalizedString>& race,
                                        const std::optional<LocalizedString>& gender,
                                        const std::optional<LocalizedString>& profession) {
    if (race) {
        _onWorkerRace.Raise(*race);
    }
    if (gender) {
        _onWorkerGender.Raise(*gender);
    }
    if (profession) {
        _onWorkerProfession.Raise(*profession);
    }
    SetTags();
}

// Looks for the first override whose profession has the same key as the worker's. No match and a
// stored scale of 0, which is the field's default, come to the same: the figure keeps its size. An
// override of 1.25 sets the local scale to 1.25 * 240 = 300.
void WorkerLevelUpWindow::ApplyProfessionScale(const Ref<WorkerConfig>& workerConfig) {
    Ref<CharacterProfessionTag> profession;
    if (_professionScaleOverrides.empty() || !workerConfig || !workerConfig->TryGetTag(profession)) {
        return;
    }
    const auto found =
        std::ranges::find_if(_professionScaleOverrides, [&profession](const ProfessionScaleOverride& each) {
            return each.profession && each.profession->Key() == profession->Key();
        });
    const float scale = found != _professionScaleOverrides.end() ? found->scale : 0.0f;
    // In place of the uniform size that a loaded worker is given.
    if (scale != 0.0f && LoadedSpine()) {
        LoadedSpine()->GetTransform()->SetLocalScale(Vec3(scale * 240.0f));
    }
}

Task<> WorkerLevelUpWindow::SetWorkerAbility(int level, Ref<WorkerConfig> config) {
    for (const Ref<IWorkerAbilityDefinition>& definition : config->Abilities()) {
        Ref<IWorkerAbilityDefinition> found;
        if (!definition || !config->TryGetAbility(definition->Key(), found) || !found->Config()) {
            continue;
        }
        const Ref<AbilityConfig> ability = found->Config();
        _onAbilityName.Raise(ability->FullName());
        SetPerkName();
        AssetReference icon;
        if (!TryGetAbilityIcon(definition->Config(), icon)) {
            co_return;
        }
        _workerAbilityAssetReference = icon;
        const Handle<SceneObject> instance = co_await InstantiateIcon(icon, _workerAbilityParent);
        if (!IsAlive()) {
            co_return;
        }
        _workerAbilityInstance = instance;
        // An ability without any attribute is a mistake of the content, and ends the window's filling.
        const Ref<IAbilityAttribute> attribute = At(ability->Attributes(), 0);
        if (!attribute) {
            co_return;
        }
        float current = NumberOf(attribute->UntypedValueAtLevel(level));
        // Below level 2 there is no earlier level to ask for, so the value climbs from 0.
        float previous = level < 2 ? 0.0f : NumberOf(attribute->UntypedValueAtLevel(level - 1));
        // A share from 0 to 1 shows as a percentage, and says so: "20%", where a bare "20" counted nothing.
        const bool isShare = std::abs(NumberOf(attribute->UntypedMinValue())) <= 1.0f &&
                             std::abs(NumberOf(attribute->UntypedMaxValue())) <= 1.0f;
        // The range decides, not the value at hand: with limits 0 and 0.5, values of 0.15 and 0.2
        // show as 15 and 20 with "%", while a value of 1 in a range of 0 to 5 stays 1.
        if (isShare) {
            current *= 100.0f;
            previous *= 100.0f;
        }
        SetPerkValue(previous, current, isShare ? "%" : "");
        // The description gets the scaled value too, 20 and not 0.2 in that case.
        SetAbilityDescription(ability, current);
        _onAbilityShortDescription.Raise(attribute->FullName());
    }
}

// Compares the addresses of the two texts, not their words: the same object from both getters
// means there is no separate short text.
void WorkerLevelUpWindow::SetAbilityDescription(const Ref<AbilityConfig>& ability, float value) {
    // Without a short text of its own, the description itself carries the value.
    if (&ability->ShortDescription() != &ability->Description()) {
        _onAbilityDescription.Raise(ability->Description());
        return;
    }
    if (const Handle<LocalizedText> text =
            _abilityDescription ? _abilityDescription->GetComponent<LocalizedText>() : nullptr) {
        NamedArguments arguments;
        arguments.Add("ABILITY_VALUE", value);
        // The arguments go to a local LocalizedString rather than to the one the ability holds.
        LocalizedString description = ability->Description();
        description.SetArguments(arguments);
        text->SetStringReference(description);
    }
}

// Destroys the icon and releases its asset only when both are known. Clearing the instance
// afterwards makes a second call end in a warning, not in a second release.
void WorkerLevelUpWindow::ReleaseAbilityInstance() {
    if (_workerAbilityAssetReference && _workerAbilityInstance) {
        // The instance gives its asset back as it goes.
        Destroy(_workerAbilityInstance);
        _workerAbilityInstance = nullptr;
        _workerAbilityAssetReference->Release();
        return;
    }
    if (!_workerAbilityAssetReference) {
        Log::Warning("_workerAbilityAssetReference is null, cannot release instance or asset.");
    }
    if (!_workerAbilityInstance) {
        Log::Warning("_workerAbilityInstance is null, cannot release instance.");
    }
}

void WorkerLevelUpWindow::ResetState() {
    SetShown(_mmfFeedback, false);
    GetObject()->SetActive(false);
}

} // namespace Quill::FW2
