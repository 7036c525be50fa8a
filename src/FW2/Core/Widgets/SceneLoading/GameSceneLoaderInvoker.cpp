/*
 * Starts scene loads from a button click or from a countdown. The invoker can hold clicks while
 * its loader works, and hands them to the resolver routine once the loader reports that it is
 * initialized. The button and the timer share one preset loader field, and the timer ends by
 * calling the button's Load.
 */
#include "FW2/Core/Widgets/SceneLoading/GameSceneLoaderInvoker.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameSceneLoaderInvoker, BaseBehaviour);
QUILL_REGISTER(LoadGameSceneButton, BaseBehaviour);
QUILL_REGISTER(LoadGameSceneTimer, LoadGameSceneButton);

void GameSceneLoaderInvoker::Describe(TypeBuilder<GameSceneLoaderInvoker>& type) {
    type.Field<&GameSceneLoaderInvoker::_resolveOnLoad>("resolveOnLoad")
        .Field<&GameSceneLoaderInvoker::_gameSceneLoader>("gameSceneLoader")
        .Method<&GameSceneLoaderInvoker::LoadGameScene>("LoadGameScene")
        .Method<&GameSceneLoaderInvoker::LoadGameSceneOnButtonClick>("LoadGameSceneOnButtonClick");
}

void GameSceneLoaderInvoker::LoadGameSceneOnButtonClick(const Ref<UIButtonClickEvent>& click) {
    if (_resolveOnLoad && click->IsResolvable()) {
        _heldClicks.push_back(click);
        // Holding the click and subscribing both come before the load starts, so a loader that
        // finishes at once still finds the click in OnLoad.
        _gameSceneLoader->OnInitializedAsObservable().Resubscribe(this, &GameSceneLoaderInvoker::OnLoad);
    }
    LoadGameScene();
}

void GameSceneLoaderInvoker::OnLoad() {
    // The list is emptied before any routine starts, so no click is handled twice.
    for (const Ref<UIButtonClickEvent>& click : std::exchange(_heldClicks, {})) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void LoadGameSceneButton::Describe(TypeBuilder<LoadGameSceneButton>& type) {
    type.Field<&LoadGameSceneButton::_loader>("loader").Method<&LoadGameSceneButton::Load>("Load");
}

void LoadGameSceneButton::Load() {
    if (_loader) {
        _loader->Load();
    }
}

void LoadGameSceneTimer::Describe(TypeBuilder<LoadGameSceneTimer>& type) {
    type.Field<&LoadGameSceneTimer::_text>("text").Field<&LoadGameSceneTimer::_timer>("timer");
}

Routine LoadGameSceneTimer::CountDown() {
    ShowTimer();
    // A timer of 1.0 with frames of 0.25 seconds loads after four frames; one at zero or below
    // loads without waiting.
    while (_timer > 0.0f) {
        co_await EndOfFrame();
        _timer -= Time::Delta();
        ShowTimer();
    }
    Load();
}

void LoadGameSceneTimer::ShowTimer() const {
    _text->SetText(Format("Load... {0:F0}", _timer));
}

} // namespace Quill::FW2
