#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <string>

namespace Quill::Engine {
class EventSystem;
class FeedbackPlayer;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class GameSceneController;
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class SettingsSceneLoader;

/// The level's pause menu: it pauses and resumes the level, asks before quitting or retrying, opens the recipe book
/// and the settings from the paused level, and pauses the level when the game loses or regains focus. What shows and
/// hides is the scene's work; the window decides what happens to the level and when each click is resolved.
class PauseWindow final : public BaseBehaviour, public virtual IUIResolver {
public:
    /// The stored setting that lets focus changes pause the level: 1, or absent, for yes.
    static constexpr std::string_view PauseOnFocusKey = "PAUSE_ON_FOCUS";

    static void Describe(TypeBuilder<PauseWindow>& type);

    using Click = Ref<UIButtonClickEvent>;

    const Handle<FeedbackPlayer>& FeedbackResolver() const { return _feedbackResolver; }
    /// The feedback to play before the next click is resolved.
    void SetFeedbackResolver(const Handle<FeedbackPlayer>& player) { _feedbackResolver = player; }

    void OnInitialized(const Handle<GameSceneController>& sceneController);
    void OnGameStart(const Handle<VenueGameplayController>& controller);
    void OnPauseButtonClicked(const Click& click);
    void OnResumeButtonClicked(const Click& click);
    void OnQuitButtonClicked(const Click& click);
    void OnRetryButtonClicked(const Click& click);
    void OnOverlayClicked(const Click& click);
    void OnConfirmWindowConfirm(const Click& click);
    void OnConfirmWindowCancel(const Click& click);
    void OnRecipeButtonClicked(const Click& click);
    void OnRecipeCloseButtonClicked(const Click& click);
    void OnRecipeExitButtonClicked(const Click& click);
    void OnSettingsWindowDismissHandle(const Handle<SettingsSceneLoader>& loader);
    /// The target is drawn above the overlay, which is drawn above everything else.
    void BringToFront(const Handle<Transform>& target);
    void EnableEventSystem();
    void OnUpdateActionWords(const LocalizedString& text);

private:
    using ClickAction = Action<Click>;

    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Plays the feedback resolver, if there is one, and then resolves the click.
    void PlayThenResolve(const Click& click);
    /// Plays the closing feedback, then forgets it and runs `then`.
    void PlayFeedbackThen(Action<> then);
    void ResolveNextFrame(const Click& click);
    void OnRetryConfirmed(const Click& click);
    void OnQuitConfirmed(const Click& quitClick, const Click& click);
    void MoveOverlayBack();
    void SetOverlayAction(void (PauseWindow::*action)(const Click&));

    Handle<Engine::Text> _venueHeader;
    Handle<Engine::Text> _levelSubheader;
    Handle<Transform> _overlayTransform;
    Handle<FeedbackPlayer> _recipeHidePlayer;
    Handle<FeedbackPlayer> _recipeShowPlayer;
    LocalizedString _quit;
    LocalizedString _retry;
    LocalizedString _level;
    Event<std::string> _onUpdateActionWords;
    Event<> _onPauseButtonClicked;
    Event<> _onResumeButtonClicked;
    Event<> _onRequireConfirmation;
    Event<> _onConfirmWindowCancel;
    Event<> _onQuitConfirmed;
    Event<> _onRetryConfirmed;
    Event<> _onRecipeButtonClicked;
    Event<> _onRecipeCloseButtonClicked;
    Event<> _onRecipeExitButtonClicked;

    Handle<VenueGameplayController> _gameplayController;
    Handle<Engine::EventSystem> _currentEventSystem;
    Action<> _deferredPause;
    ClickAction _onOverlayButtonClicked;
    ClickAction _onConfirmButtonClicked;
    int _levelNumber = 0;
    int _starNumber = 0;
    Handle<FeedbackPlayer> _feedbackResolver;
};

} // namespace Quill::FW2
