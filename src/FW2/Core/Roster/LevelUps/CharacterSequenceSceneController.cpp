/*
 * Loads the sequence scene, hands the options' entries to a CharacterSequenceController, and
 * closes the scene after the last one. LoadScene passes the options along as scene parameters, and
 * OnSceneObjectsLoaded reads them back, starts the first entry and keeps the close callback.
 * Button clicks only have their event resolved a frame later; moving on or closing happens in
 * DoCloseWindow, which is registered by name. The scene to unload is found through a global
 * record, not through a member.
 */
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"

#include "Engine/Core/Global.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceController.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/ProgressHandle.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterSequenceSceneController, UIViewSceneControllerWithOptions<LevelUpUISceneOptions>);

namespace {

/// The controller of the sequence whose objects were loaded last, which closing unloads.
struct LoadedCharacterSequence {
    // One record is shared by all instances of the controller, so a newly loaded sequence
    // overwrites the handle of an earlier one.
    Handle<UIViewSceneController> sceneController;
};

} // namespace

void CharacterSequenceSceneController::Describe(TypeBuilder<CharacterSequenceSceneController>& type) {
    type.Field<&CharacterSequenceSceneController::_characterSequenceController>("characterSequenceController")
        .Method<&CharacterSequenceSceneController::OnClickCloseButton>("OnClickCloseButton")
        .Method<&CharacterSequenceSceneController::OnClickContinueButton>("OnClickContinueButton")
        .Method<&CharacterSequenceSceneController::DoCloseWindow>("DoCloseWindow");
}

CharacterSequenceSceneController::CharacterSequenceSceneController() = default;
CharacterSequenceSceneController::~CharacterSequenceSceneController() = default;

void CharacterSequenceSceneController::LoadScene(const Ref<LevelUpUISceneOptions>& options, Action<> callback) {
    GameSceneParameters parameters = ParametersFor(options);
    parameters.emplace_back(UISceneParameter::Operation, std::string(UISceneOperation::Present));
    const Ref<GameSceneHandle> load = GameSceneManager::Instance()->LoadGameScene(
        GameScene::CharacterSequence, GameSceneLoadMode::Additive, std::move(parameters));
    // The load has already been requested here; without a callback there is nothing left to do,
    // and without a handle the callback is never run.
    if (!load || !callback) {
        return;
    }
    // The callback is captured by copy because the load can complete after LoadScene has returned.
    // First() limits it to a single run.
    load->Completed().First().Subscribe(load, [callback](const Ref<ProgressHandle>&) { callback(); });
}

void CharacterSequenceSceneController::OnSceneObjectsLoaded() {
    const Handle<UIViewSceneController> controller =
        GameSceneUtility::GetOwningGameSceneController(*this).As<UIViewSceneController>();
    if (!controller) {
        return;
    }
    // Recorded before the options are looked at, so that DoCloseWindow can still unload a scene
    // that stops at one of the checks below.
    Global<LoadedCharacterSequence>().sceneController = controller;
    const Ref<LevelUpUISceneOptions> options = GetOptions();
    if (!options) {
        return;
    }
    const std::vector<CharacterSequence> sequences = options->Sequences();
    // Options without an entry show nothing, and the scene never reports itself initialised.
    if (sequences.empty()) {
        return;
    }
    // The opener hears of the opening before the first window is filled. The steps after this one
    // run even when no sequence controller is assigned.
    options->OpenSceneCallback().InvokeIfSet();
    if (_characterSequenceController) {
        _characterSequenceController->Initialize(sequences);
    }
    _onCloseCallback = options->CloseSceneCallback();
    SetInitialized();
}

// An event that is null or no longer resolvable is dropped without starting a routine.
void CharacterSequenceSceneController::ResolveNextFrame(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

void CharacterSequenceSceneController::OnClickCloseButton(const Ref<UIButtonClickEvent>& e) {
    ResolveNextFrame(e);
}

void CharacterSequenceSceneController::OnClickContinueButton(const Ref<UIButtonClickEvent>& e) {
    ResolveNextFrame(e);
}

void CharacterSequenceSceneController::DoCloseWindow() {
    // The count leaves out the entry on screen. With three entries, Initialize shows the first and
    // leaves 2; two calls show the others and bring the count to 1 and then 0; the third call
    // closes.
    if (_characterSequenceController && _characterSequenceController->SequenceQueueCount() > 0) {
        _characterSequenceController->ContinueSequence();
        return;
    }
    // Done before the unload, while the windows still exist.
    if (_characterSequenceController) {
        _characterSequenceController->CloseSequence();
    }
    // Taken first: unloading may destroy this controller, and the callback must run all the same, once.
    const Action<> onClose = std::exchange(_onCloseCallback, {});
    // With no recorded controller nothing is unloaded, but the close callback still runs.
    if (const Handle<UIViewSceneController> loaded = Global<LoadedCharacterSequence>().sceneController) {
        loaded->UnloadScene();
    }
    onClose.InvokeIfSet();
}

} // namespace Quill::FW2
