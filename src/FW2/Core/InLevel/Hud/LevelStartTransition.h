#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string_view>

namespace Quill::Engine {
class LocalizedText;
class RectTransform;
} // namespace Quill::Engine

namespace Quill::Trellis {
class GameSceneController;
}

namespace Quill::FW2 {

class VenueGameplayOptions;

/// The sign that opens a level: the shop's name, and the level's number and star. It passes the milestones of its
/// animation on to the rest of the display.
class LevelStartTransition final : public BaseBehaviour {
public:
    static constexpr std::string_view LEVEL_NUMBER_ARGUMENT = "LEVEL_NUMBER";

    static void Describe(TypeBuilder<LevelStartTransition>& type);

    void OnInitialized(const Handle<GameSceneController>& sceneController);
    void OnGameRestart();
    void OnTransitionOpenComplete() { _onTranstitionStartComplete.Raise(); }
    void OnTransitionCloseComplete() { _onTransitionEnd.Raise(); }

private:
    void ShowLevelNumber(const VenueGameplayOptions& options);

    Handle<Engine::LocalizedText> _levelNumber;
    Handle<Engine::RectTransform> _signBoard;
    Handle<Engine::RectTransform> _container;
    Event<> _onTransitionStart;
    Event<> _onTranstitionStartComplete;
    Event<> _onTransitionEnd;
    Event<LocalizedString> _onShopNameChanged;
    Event<Ref<VenueGameplayOptions>> _onOptionsFetched;
};

/// The star that a variant's key is shown with: the extra shifts, which have none, show as the third.
int ShownStarOf(std::string_view variantKey);

} // namespace Quill::FW2
