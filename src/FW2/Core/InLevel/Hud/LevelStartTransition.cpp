/*
 * Prepares the sign shown as a level starts and turns the steps of its animation into events.
 * Initialization takes the gameplay options from the scene controller, writes the level and star
 * number, then raises the shop name, the options and the start event, in that order. A restart
 * puts the two transforms back and raises the start event alone, so the texts from initialization
 * stay. The star rule is a free function because the pause window uses it too, which keeps both
 * displays in step.
 */
#include "FW2/Core/InLevel/Hud/LevelStartTransition.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"

#include <string>

namespace Quill::FW2 {

QUILL_REGISTER(LevelStartTransition, BaseBehaviour);

void LevelStartTransition::Describe(TypeBuilder<LevelStartTransition>& type) {
    using Self = LevelStartTransition;
    type.Field<&Self::_levelNumber>("levelNumber")
        .Field<&Self::_signBoard>("signBoard")
        .Field<&Self::_container>("container")
        .Field<&Self::_onTransitionStart>("onTransitionStart")
        .Field<&Self::_onTranstitionStartComplete>("onTranstitionStartComplete")
        .Field<&Self::_onTransitionEnd>("onTransitionEnd")
        .Field<&Self::_onShopNameChanged>("onShopNameChanged")
        .Field<&Self::_onOptionsFetched>("onOptionsFetched")
        .Method<&Self::OnInitialized>("OnInitialized")
        .Method<&Self::OnGameRestart>("OnGameRestart")
        .Method<&Self::OnTransitionOpenComplete>("OnTransitionOpenComplete")
        .Method<&Self::OnTransitionCloseComplete>("OnTransitionCloseComplete");
}

int ShownStarOf(std::string_view variantKey) {
    const int star = Constants::LevelVariantType::VariantForKey(variantKey).Star();
    return star == 0 ? 3 : star;
}

void LevelStartTransition::OnInitialized(const Handle<GameSceneController>& sceneController) {
    const Handle<VenueGameplaySceneController> gameplayScene = sceneController.As<VenueGameplaySceneController>();
    // A controller of another scene type casts to null and so gives no options; the method then
    // returns without raising any event, and the opening is not started.
    const Ref<VenueGameplayOptions> options = gameplayScene ? gameplayScene->GetOptions() : nullptr;
    if (!options) {
        return;
    }
    LocalizedString venueName;
    if (options->Chapter() && options->Chapter()->Config()) {
        venueName = options->Chapter()->Config()->FullName();
    }
    ShowLevelNumber(*options);
    // Raised even when the chapter or its config is missing; listeners then receive a default
    // LocalizedString.
    _onShopNameChanged.Raise(venueName);
    _onOptionsFetched.Raise(options);
    _onTransitionStart.Raise();
}

void LevelStartTransition::ShowLevelNumber(const VenueGameplayOptions& options) {
    const Ref<ChapterStandardLevelDefinition> level = options.Level().As<ChapterStandardLevelDefinition>();
    if (!level || !options.LevelVariant() || !_levelNumber) {
        return;
    }
    // Level 12 with a variant of star 2 reads "12-2"; with star 0 it reads "12-3".
    const std::string text =
        std::to_string(level->LevelNumber()) + "-" + std::to_string(ShownStarOf(options.LevelVariant()->Key()));
    // Only a string variable of that name takes the number; any other text is left as it is.
    if (_levelNumber->StringReference().TrySetVariable(LEVEL_NUMBER_ARGUMENT, text)) {
        _levelNumber->RefreshString();
    }
}

void LevelStartTransition::OnGameRestart() {
    // Both transforms are reset before the start event, so that whatever listens to it begins from
    // the same pose on each attempt.
    _signBoard->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _container->SetSizeDelta({0.0f, 0.0f});
    _onTransitionStart.Raise();
}

} // namespace Quill::FW2
