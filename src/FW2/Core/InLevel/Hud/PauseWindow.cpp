/*
 * Runs the pause menu of a level: it pauses, resumes, restarts or exits through the gameplay
 * controller and raises events for the scene to show the matching panels. Two stored actions carry
 * the menu's state: what a click on the overlay does, and what the confirm button does. Each panel
 * that opens or closes replaces the overlay action, so a click outside a panel acts like its own
 * close button. Clicks mostly end in PlayThenResolve, which plays the current feedback and
 * resolves the click once that completes. The controller arrives with OnGameStart; before that the
 * buttons only raise events, and a lost focus is stored for later.
 */
#include "FW2/Core/InLevel/Hud/PauseWindow.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Settings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Pointer/EventSystem.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/InLevel/Hud/LevelStartTransition.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PauseWindow, BaseBehaviour);

void PauseWindow::Describe(TypeBuilder<PauseWindow>& type) {
    using Self = PauseWindow;
    type.Field<&Self::_venueHeader>("venueHeader")
        .Field<&Self::_levelSubheader>("levelSubheader")
        .Field<&Self::_overlayTransform>("overlayTransform")
        .Field<&Self::_recipeHidePlayer>("recipeHidePlayer")
        .Field<&Self::_recipeShowPlayer>("recipeShowPlayer")
        .Field<&Self::_quit>("quit")
        .Field<&Self::_retry>("retry")
        .Field<&Self::_level>("level")
        .Field<&Self::_onUpdateActionWords>("onUpdateActionWords")
        .Field<&Self::_onPauseButtonClicked>("onPauseButtonClicked")
        .Field<&Self::_onResumeButtonClicked>("onResumeButtonClicked")
        .Field<&Self::_onRequireConfirmation>("onRequireConfirmation")
        .Field<&Self::_onConfirmWindowCancel>("onConfirmWindowCancel")
        .Field<&Self::_onQuitConfirmed>("onQuitConfirmed")
        .Field<&Self::_onRetryConfirmed>("onRetryConfirmed")
        .Field<&Self::_onRecipeButtonClicked>("onRecipeButtonClicked")
        .Field<&Self::_onRecipeCloseButtonClicked>("onRecipeCloseButtonClicked")
        .Field<&Self::_onRecipeExitButtonClicked>("onRecipeExitButtonClicked")
        .Field<&Self::_currentEventSystem>("currentEventSystem")
        .Method<&Self::SetFeedbackResolver>("SetFeedbackResolver")
        .Method<&Self::OnInitialized>("OnInitialized")
        .Method<&Self::OnGameStart>("OnGameStart")
        .Method<&Self::OnPauseButtonClicked>("OnPauseButtonClicked")
        .Method<&Self::OnResumeButtonClicked>("OnResumeButtonClicked")
        .Method<&Self::OnQuitButtonClicked>("OnQuitButtonClicked")
        .Method<&Self::OnRetryButtonClicked>("OnRetryButtonClicked")
        .Method<&Self::OnOverlayClicked>("OnOverlayClicked")
        .Method<&Self::OnConfirmWindowConfirm>("OnConfirmWindowConfirm")
        .Method<&Self::OnConfirmWindowCancel>("OnConfirmWindowCancel")
        .Method<&Self::OnRecipeButtonClicked>("OnRecipeButtonClicked")
        .Method<&Self::OnRecipeCloseButtonClicked>("OnRecipeCloseButtonClicked")
        .Method<&Self::OnRecipeExitButtonClicked>("OnRecipeExitButtonClicked")
        .Method<&Self::OnSettingsWindowDismissHandle>("OnSettingsWindowDismissHandle")
        .Method<&Self::BringToFront>("BringToFront")
        .Method<&Self::EnableEventSystem>("EnableEventSystem")
        .Method<&Self::OnUpdateActionWords>("OnUpdateActionWords");
}

void PauseWindow::OnDisable() {
    // Drops a pause still waiting for the level to start, so a window that was disabled in the
    // meantime does not pause the level when OnGameStart comes.
    _deferredPause = nullptr;
}

void PauseWindow::OnInitialized(const Handle<GameSceneController>& sceneController) {
    const Handle<VenueGameplaySceneController> gameplayScene = sceneController.As<VenueGameplaySceneController>();
    const Ref<VenueGameplayOptions> options = gameplayScene ? gameplayScene->GetOptions() : nullptr;
    if (!options) {
        return;
    }
    // Other kinds of level leave the number as it was, which is 0 on a fresh window.
    if (const Ref<ChapterStandardLevelDefinition> level = options->Level().As<ChapterStandardLevelDefinition>()) {
        _levelNumber = level->LevelNumber();
    }
    if (options->LevelVariant()) {
        _starNumber = ShownStarOf(options->LevelVariant()->Key());
    }
    if (_venueHeader && options->Chapter() && options->Chapter()->Config()) {
        _venueHeader->SetText(options->Chapter()->Config()->FullName().GetLocalizedString());
    }
    if (_levelSubheader) {
        // With level 12 and star 3 this gives the localized _level text, a space and "12-3".
        _levelSubheader->SetText(Format("{0} {1}-{2}", _level.GetLocalizedString(), _levelNumber, _starNumber));
    }
}

void PauseWindow::OnGameStart(const Handle<VenueGameplayController>& controller) {
    _gameplayController = controller;
    if (_deferredPause) {
        // The member is emptied before the call because the action runs OnApplicationFocus(false),
        // which stores a new deferred pause if the state does not yet count as in play. Clearing
        // it afterwards would throw that new one away.
        const Action<> pause = std::exchange(_deferredPause, nullptr);
        pause();
    }
}

void PauseWindow::SetOverlayAction(void (PauseWindow::*action)(const Click&)) {
    // Binds the handler to this window, so OnOverlayClicked can run it without knowing which panel
    // is open.
    _onOverlayButtonClicked = [this, action](const Click& click) { (this->*action)(click); };
}

void PauseWindow::OnPauseButtonClicked(const Click& click) {
    // A shift that has ended has nothing left to pause: its results take the screen, and a window left under them
    // would stand over the next attempt after a retry.
    if (_gameplayController && (_gameplayController->State() == GameplayState::Ended ||
                                _gameplayController->State() == GameplayState::Unloading)) {
        // A refused pause still resolves its click, on the next frame and without playing the
        // feedback.
        if (click && click->IsResolvable()) {
            ResolveNextFrame(click);
        }
        return;
    }
    // A lesson holds back nothing: it waits with the level, and its holds come back as the level resumes.
    if (_gameplayController) {
        _gameplayController->Pause(true);
    }
    // While the plain menu is showing, a click beside it resumes the level.
    SetOverlayAction(&PauseWindow::OnResumeButtonClicked);
    _onPauseButtonClicked.Raise();
    PlayThenResolve(click);
}

void PauseWindow::OnResumeButtonClicked(const Click& click) {
    if (_gameplayController) {
        _gameplayController->Pause(false);
    }
    _onResumeButtonClicked.Raise();
    PlayThenResolve(click);
}

void PauseWindow::OnOverlayClicked(const Click& click) {
    if (_onOverlayButtonClicked) {
        // Called through a copy, because handlers such as OnConfirmWindowCancel call
        // SetOverlayAction and so replace the member while it is running. Invoking the member
        // directly would destroy the closure in the middle of its own call.
        const ClickAction action = _onOverlayButtonClicked;
        action(click);
    }
}

void PauseWindow::OnQuitButtonClicked(const Click& click) {
    // While the question is open, a click on the overlay cancels the question instead of resuming
    // the level. Nothing is quit here: the level is left only when OnConfirmWindowConfirm runs the
    // action stored below.
    SetOverlayAction(&PauseWindow::OnConfirmWindowCancel);
    _onConfirmButtonClicked = [this, click](const Click& confirm) { OnQuitConfirmed(click, confirm); };
    _onUpdateActionWords.Raise(_quit.GetLocalizedString());
    _onRequireConfirmation.Raise();
    PlayThenResolve(click);
}

void PauseWindow::OnRetryButtonClicked(const Click& click) {
    SetOverlayAction(&PauseWindow::OnConfirmWindowCancel);
    // Replaces whatever an earlier question stored, so the shared confirm button acts on the
    // question asked last.
    _onConfirmButtonClicked = [this](const Click& confirm) { OnRetryConfirmed(confirm); };
    _onUpdateActionWords.Raise(_retry.GetLocalizedString());
    _onRequireConfirmation.Raise();
    PlayThenResolve(click);
}

void PauseWindow::OnRetryConfirmed(const Click& click) {
    // Listeners hear of the retry before the controller restarts, so they still see the old
    // attempt.
    _onRetryConfirmed.Raise();
    if (_gameplayController) {
        _gameplayController->Restart(true);
    }
    PlayThenResolve(click);
}

void PauseWindow::OnQuitConfirmed(const Click& quitClick, const Click& click) {
    // Deactivating the window first also runs OnDisable, which discards a waiting pause before the
    // level is left.
    GetObject()->SetActive(false);
    _onQuitConfirmed.Raise();
    if (_gameplayController) {
        _gameplayController->Exit();
    }
    if (quitClick && quitClick->IsResolvable()) {
        ResolveNextFrame(click);
    }
}

void PauseWindow::OnConfirmWindowConfirm(const Click& click) {
    if (_overlayTransform) {
        // Puts the overlay behind its siblings before the confirmed action runs.
        _overlayTransform->GetObject()->SetAsFirstSibling();
    }
    if (_onConfirmButtonClicked) {
        // Copied for the same reason as the overlay action: the member may be reassigned while the
        // closure runs.
        const ClickAction action = _onConfirmButtonClicked;
        action(click);
    }
}

void PauseWindow::OnConfirmWindowCancel(const Click& click) {
    // Back on the plain menu, the overlay resumes the level again and steps back below the panel
    // it had been raised over.
    SetOverlayAction(&PauseWindow::OnResumeButtonClicked);
    MoveOverlayBack();
    _onConfirmWindowCancel.Raise();
    PlayThenResolve(click);
}

void PauseWindow::OnRecipeButtonClicked(const Click& click) {
    // With the recipe book open, a click on the overlay closes the book and leaves the level
    // paused.
    SetOverlayAction(&PauseWindow::OnRecipeCloseButtonClicked);
    if (_recipeHidePlayer) {
        _recipeHidePlayer->Play();
    }
    _onRecipeButtonClicked.Raise();
    PlayThenResolve(click);
}

void PauseWindow::OnRecipeCloseButtonClicked(const Click& click) {
    SetOverlayAction(&PauseWindow::OnResumeButtonClicked);
    MoveOverlayBack();
    _onRecipeCloseButtonClicked.Raise();
    // With no closing feedback to wait for, the show feedback starts at once.
    if (!_feedbackResolver) {
        if (_recipeShowPlayer) {
            _recipeShowPlayer->Play();
        }
        return;
    }
    // Otherwise the show feedback waits for the closing one to complete, so the two do not
    // overlap, and only then is the click resolved.
    PlayFeedbackThen([this, click] {
        if (_recipeShowPlayer) {
            _recipeShowPlayer->Play();
        }
        if (click && click->IsResolvable()) {
            ResolveNextFrame(click);
        }
    });
}

void PauseWindow::OnRecipeExitButtonClicked(const Click& click) {
    _onRecipeExitButtonClicked.Raise();
    // Unlike closing the book, leaving it goes straight back to the level. If there is feedback,
    // the level stays paused until it has finished. PlayFeedbackThen forgets the resolver before
    // running the action, so the resume does not play the same feedback a second time.
    if (!_feedbackResolver) {
        OnResumeButtonClicked(click);
        return;
    }
    PlayFeedbackThen([this, click] { OnResumeButtonClicked(click); });
}

void PauseWindow::OnSettingsWindowDismissHandle(const Handle<SettingsSceneLoader>& loader) {
    if (loader && loader->Options() && loader->Options()->DismissOnClose()) {
        // Settings whose options ask to dismiss on close end the pause as well. No button click
        // belongs to this, so null is passed, and the resolving steps check for it.
        OnResumeButtonClicked(nullptr);
        return;
    }
    // The pause menu stays open under the closed settings.
    SetOverlayAction(&PauseWindow::OnResumeButtonClicked);
    MoveOverlayBack();
}

void PauseWindow::MoveOverlayBack() {
    if (!_overlayTransform) {
        return;
    }
    const Handle<SceneObject> overlay = _overlayTransform->GetObject();
    // Moves the overlay one place back among its siblings and stops at the first: index 5 becomes
    // 4, while 0 stays 0 instead of turning into -1.
    overlay->SetSiblingIndex(std::max(0, overlay->SiblingIndex() - 1));
}

void PauseWindow::BringToFront(const Handle<Transform>& target) {
    // The order of the two moves matters. Each takes the last place, so the target, moved second,
    // ends up after the overlay when they share a parent.
    if (_overlayTransform) {
        _overlayTransform->GetObject()->SetAsLastSibling();
    }
    if (target) {
        target->GetObject()->SetAsLastSibling();
    }
}

void PauseWindow::EnableEventSystem() {
    if (_currentEventSystem) {
        _currentEventSystem->SetEnabled(true);
        // Forgetting the event system makes this work once per assignment; a further call does
        // nothing until the field is set again.
        _currentEventSystem = nullptr;
    }
}

void PauseWindow::OnUpdateActionWords(const LocalizedString& text) {
    _onUpdateActionWords.Raise(text.GetLocalizedString());
}

void PauseWindow::PlayThenResolve(const Click& click) {
    // The click is resolved from the feedback's completion, so with no resolver set this returns
    // without starting a resolve.
    if (!_feedbackResolver) {
        return;
    }
    PlayFeedbackThen([this, click] {
        if (click && click->IsResolvable()) {
            ResolveNextFrame(click);
        }
    });
}

void PauseWindow::PlayFeedbackThen(Action<> then) {
    // Callers must have checked that a resolver is set, since the player is used here without a
    // test.
    const Handle<FeedbackPlayer> player = _feedbackResolver;
    // Drops handlers left from an earlier use. Without this, a player started for a second click
    // would also run the first click's action. It removes other subscribers of the player's
    // completion too.
    player->OnCompleted().Clear();
    player->OnCompleted().Subscribe(this, [this, then] {
        // Reset before the action runs, so that the action sees no finished feedback and a
        // resolver it sets itself is not wiped.
        _feedbackResolver = nullptr;
        then.InvokeIfSet();
    });
    // Started only after subscribing, so that even feedback completing immediately reaches the
    // handler.
    player->Play();
}

void PauseWindow::ResolveNextFrame(const Click& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

void PauseWindow::OnApplicationFocus(bool hasFocus) {
    // The setting defaults to 1, so focus changes pause the level unless 0 has been stored.
    if (Global<Settings>().GetInt(PauseOnFocusKey, 1) == 0) {
        return;
    }
    // A level that is already paused counts as in play too, so that it reaches the check below
    // instead of storing a deferred pause.
    const bool inPlay = _gameplayController && (_gameplayController->State() == GameplayState::Started ||
                                                _gameplayController->State() == GameplayState::Restarted ||
                                                _gameplayController->State() == GameplayState::Paused ||
                                                _gameplayController->State() == GameplayState::Resumed);
    if (!inPlay) {
        // Outside play a lost focus waits for the level to start.
        _deferredPause = hasFocus ? Action<>() : WhileAlive(this, [this] { OnApplicationFocus(false); });
        return;
    }
    // Pausing again would raise the pause event twice and reset the overlay action to resume, even
    // with a question or the recipe book open.
    if (_gameplayController->Paused()) {
        return;
    }
    // Reached for a regained focus as well as a lost one. There is no button behind it, hence the
    // null click.
    OnPauseButtonClicked(nullptr);
}

} // namespace Quill::FW2
