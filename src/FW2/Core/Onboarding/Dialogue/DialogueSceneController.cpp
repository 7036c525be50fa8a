/*
 * Opens the dialogue scene on top of the current one and, inside it, finds the story and plays it
 * once. The static functions work for the opener: they pack the story and callbacks into scene
 * parameters and hook up `onDismiss` once the scene has loaded. The controller in the new scene
 * then takes its story from the options or from the bare parameter, and gives it to `_sequence`.
 * The dialogue starts only when the sequence reports its assets loaded.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueSceneController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueSceneController, UnloadsOnDismiss<UIViewSceneControllerWithOptions<DialogueSceneOptions>>);

void DialogueSceneController::Describe(TypeBuilder<DialogueSceneController>& type) {
    using Self = DialogueSceneController;
    // Both overloads are registered under one name, so the casts are needed to say which is meant.
    type.Field<&Self::_sequence>("sequence")
        .Method<static_cast<void (Self::*)(const Ref<DialogueSceneOptions>&)>(&Self::LoadAssetsOnInitialized)>(
            "LoadAssetsOnInitialized")
        .Method<static_cast<void (Self::*)()>(&Self::LoadAssetsOnInitialized)>("LoadAssetsOnInitialized");
}

void DialogueSceneController::LoadAndPresentDialogueScene(const Ref<DialogueConfig>& dialogConfig,
                                                          const Handle<Object>& sender, UIViewCompletion onPresent,
                                                          UIViewCompletion onDismiss, UIOptions options) {
    // The parameters carry the story into the new scene; `LoadAssetsOnInitialized` reads it back
    // under the same `DIALOGUE_CONFIG` key.
    const GameSceneParameters parameters = {
        {std::string(DIALOGUE_CONFIG), AnyValue(dialogConfig)},
        {"sender", AnyValue(sender)},
        {"completion", AnyValue(onPresent)},
        {std::string(DialogueSceneOptions::ParamKey), AnyValue(options)},
        {"operation", AnyValue(std::string("present"))},
    };
    const Ref<GameSceneHandle> load = GameSceneManager::Instance()->LoadGameScene(
        GameScene::FromKey("Dialogue"), GameSceneLoadMode::Additive, parameters);
    // Without a load there is no view to watch, so `onDismiss` is not called.
    if (!load) {
        return;
    }
    // The controller and its view are looked up only after the load completes. A scene with
    // another kind of controller, or with no view, gets no dismissal hook.
    load->Completed().First().Subscribe(load, [load, sender, onDismiss, options](const Ref<ProgressHandle>&) {
        const Handle<GameSceneInstance> instance = load->Owner();
        const Handle<DialogueSceneController> controller =
            instance ? instance->GetGameSceneController().As<DialogueSceneController>() : nullptr;
        const Handle<UIView> view = controller ? controller->View() : nullptr;
        if (!view) {
            return;
        }
        // The controller holds the subscription, so it must outlive the view's dismissal for
        // `onDismiss` to be heard. `First` limits that to one call.
        controller->_dismissCallback = view->OnDismissAsObservable().First().Subscribe(
            controller, [sender, onDismiss, view, options] { onDismiss.InvokeIfSet(sender, view, options); });
    });
}

void DialogueSceneController::LoadAndPresentDialogueScene(const std::string& seasonKey, const std::string& chapterKey,
                                                          int episodeNumber, const Handle<Object>& sender,
                                                          UIViewCompletion onPresent, UIViewCompletion onDismiss,
                                                          UIOptions options) {
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    GameSessionUtility::GetAndInitializeChapter(seasonKey, chapterKey, chapter, chapterData);
    const Ref<StorySceneCatalog> episodes = chapter ? chapter->Config()->Episodes() : nullptr;
    Ref<StorySceneDefinition> episode;
    // The tests run in this order because `episode` may be read only after the lookup succeeds. An
    // unknown chapter gives a null catalogue and ends in the same warning as an unknown episode
    // number.
    if (!episodes || !episodes->TryGetStoryScene(episodeNumber, episode) || !episode->Config()->Dialogue()) {
        Log::Warning(
            Format("Chapter {0} of season {1} has no story for episode {2}.", chapterKey, seasonKey, episodeNumber));
        return;
    }
    LoadAndPresentDialogueScene(episode->Config()->Dialogue(), sender, std::move(onPresent), std::move(onDismiss),
                                std::move(options));
}

void DialogueSceneController::LoadAssetsOnInitialized(const Ref<DialogueSceneOptions>& options) {
    if (!options) {
        return;
    }
    const Ref<IStorySceneDefinition> story = options->StorySceneDefinition();
    const Ref<DialogueConfig> config = story ? story->Config()->Dialogue() : nullptr;
    // This return comes before `_storyRequested` is set, so a later call with a usable story can
    // still play it.
    if (!config) {
        Log::Warning("The story to play has no dialogue.");
        return;
    }
    LoadAssets(config);
}

void DialogueSceneController::LoadAssetsOnInitialized() {
    Ref<DialogueSceneOptions> options;
    // Options win over the bare story. If they are present but their story has no dialogue, the
    // `DIALOGUE_CONFIG` parameter is not tried.
    if (ControllerWithOptions::TryGetOptionsFromParams(options) && options) {
        LoadAssetsOnInitialized(options);
        return;
    }
    Ref<DialogueConfig> config;
    const Handle<GameSceneInstance> instance = GetGameSceneInstance();
    if (instance && instance->TryGetParameter(DIALOGUE_CONFIG, config) && config) {
        LoadAssets(config);
    }
}

void DialogueSceneController::LoadAssets(const Ref<DialogueConfig>& config) {
    // The scene asks both when its options arrive and when its view is presented; one story plays.
    if (_storyRequested) {
        return;
    }
    // Set before the load starts, so a second request is turned away even while the assets are
    // still loading. It is not reset here, so a failed load is not retried by asking again.
    _storyRequested = true;
    _sequence->LoadAssets(config, this, WhileAlive(this, [this] { OnAssetsLoaded(); }));
}

void DialogueSceneController::OnAssetsLoaded() {
    _sequence->StartDialog();
}

} // namespace Quill::FW2
