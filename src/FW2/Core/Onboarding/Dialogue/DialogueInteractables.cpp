/*
 * Puts one interactive prefab at a time on a dialogue's stage and reports how it ended. The
 * controller instantiates the prefab, initializes its DialogueInteractable with the choice texts
 * and passes its exit result on through an event. A default run instead loads the listed items in
 * turn and then triggers default actions, waiting for an exit after each. Loading is asynchronous,
 * so after each wait the code checks that the controller is still alive, and a newer request
 * replaces the instance on show.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueInteractables.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSprites.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueInteractable, BaseBehaviour);
QUILL_REGISTER(DialogueInteractableController, BaseBehaviour);

void DialogueInteractable::Describe(TypeBuilder<DialogueInteractable>& type) {
    type.Field<&DialogueInteractable::_name>("name")
        .Field<&DialogueInteractable::_choiceString1>("choiceString1")
        .Field<&DialogueInteractable::_choiceString2>("choiceString2")
        .Field<&DialogueInteractable::_enterInteractable>("enterInteractable")
        .Field<&DialogueInteractable::_exitInteractable>("exitInteractable")
        .Field<&DialogueInteractable::_onDoDefault>("onDoDefault")
        .Field<&DialogueInteractable::_onDefaultActionComplete>("onDefaultActionComplete")
        .Field<&DialogueInteractable::_onFailToPopulateChoiceString1>("onFailToPopulateChoiceString1")
        .Field<&DialogueInteractable::_onFailToPopulateChoiceString2>("onFailToPopulateChoiceString2")
        .Method<&DialogueInteractable::SetSuccessState>("SetSuccessState")
        .Method<&DialogueInteractable::DoDefaultActions>("DoDefaultActions")
        .Method<&DialogueInteractable::CompleteDefaultAction>("CompleteDefaultAction")
        .Method<&DialogueInteractable::Exit>("Exit")
        .Method<&DialogueInteractable::ResolveClicks>("ResolveClicks");
}

// The choices are taken by value because the coroutine can outlive the caller's strings. The enter
// event waits for the sprites, so nothing that listens to it sees a half-loaded prefab.
Task<> DialogueInteractable::Initialize(LocalizedString choice1, LocalizedString choice2) {
    Log::Info(GetObject()->Name() + " init called");
    FillChoice(_choiceString1, choice1, _onFailToPopulateChoiceString1);
    FillChoice(_choiceString2, choice2, _onFailToPopulateChoiceString2);
    co_await LoadSpritesBelow(GetObject());
    if (!IsAlive()) {
        co_return;
    }
    _enterInteractable.Raise();
}

// A missing label, an empty choice and a choice that resolves to no text are treated alike: the
// fail event is raised and the label is left as it was.
void DialogueInteractable::FillChoice(const Handle<Text>& label, const LocalizedString& choice, const Event<>& onFail) {
    const std::string text = choice.IsEmpty() ? std::string() : choice.GetLocalizedString();
    if (!label || text.empty()) {
        onFail.Raise();
        return;
    }
    label->SetText(text);
}

void DialogueInteractable::Exit(int resultVariant) {
    // Sends _successState as it stands at this moment, so it has to be set before the exit.
    _exitInteractable.Raise({.name = _name, .result = _successState, .variant = resultVariant});
}

void DialogueInteractable::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void DialogueInteractableController::Describe(TypeBuilder<DialogueInteractableController>& type) {
    type.Field<&DialogueInteractableController::_interactableRoot>("interactableRoot")
        .Field<&DialogueInteractableController::_onExitInteractable>("onExitInteractable")
        .Field<&DialogueInteractableController::_onDefaultInteractionsComplete>("onDefaultInteractionsComplete")
        .Method<&DialogueInteractableController::LoadInteractable>("LoadInteractable")
        .Method<&DialogueInteractableController::LoadDialogueChoiceInteractable>("LoadDialogueChoiceInteractable")
        .Method<&DialogueInteractableController::DoDefaultInteractions>("DoDefaultInteractions")
        .Method<&DialogueInteractableController::DisposeAsset>("DisposeAsset");
}

void DialogueInteractableController::LoadInteractable(const Ref<DialogueInteractableListItem>& item) {
    if (item) {
        // The task is not awaited, so the caller cannot count on the instance being there when
        // this returns.
        InstantiateInteractable(item->prefab, false, {}, {});
    }
}

void DialogueInteractableController::LoadDialogueChoiceInteractable(const Ref<DialogueInteractableListItem>& item,
                                                                    const LocalizedString& choice1,
                                                                    const LocalizedString& choice2) {
    if (item) {
        InstantiateInteractable(item->prefab, false, choice1, choice2);
    }
}

Task<> DialogueInteractableController::InstantiateInteractable(AssetReference prefab, bool doDefault,
                                                               LocalizedString choice1, LocalizedString choice2) {
    // The old instance goes before the new one loads, so the stage is empty in between.
    if (_interactableInstance) {
        DisposeAsset();
    }
    const Handle<SceneObject> instance = co_await prefab.InstantiateAsync({.parent = _interactableRoot});
    // The instance was still created although its controller is gone, so it must be destroyed here
    // or nobody would own it.
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    // Another request may have put its own up meanwhile; the later one wins.
    if (_interactableInstance) {
        DisposeAsset();
    }
    _interactableInstance = instance->GetComponent<DialogueInteractable>();
    instance->GetTransform()->SetLocalPosition(Vec3(0.0f));
    instance->GetTransform()->SetLocalScale(Vec3(1.0f));
    // In a default run, AwaitDefaultActions does the initializing and listens for the exit itself.
    // A prefab without a DialogueInteractable also stops here, but stays recorded nowhere.
    if (doDefault || !_interactableInstance) {
        co_return;
    }
    // Keeps hold of this request's own instance, since the field can change during the wait. The
    // comparison afterwards stops an outdated request from subscribing.
    const Handle<DialogueInteractable> interactable = _interactableInstance;
    co_await interactable->Initialize(choice1, choice2);
    if (!IsAlive() || !interactable || interactable != _interactableInstance) {
        co_return;
    }
    _interactableExitDisposable +=
        interactable->OnExitAsObservable().Subscribe(this, &DialogueInteractableController::OnExitInteractable);
}

void DialogueInteractableController::OnExitInteractable(const InteractableResult& result) {
    _onExitInteractable.Raise(result);
}

Task<> DialogueInteractableController::DoDefaultInteractions(std::vector<Ref<DialogueInteractableListItem>> items) {
    std::vector<Handle<DialogueInteractable>> instances;
    for (const Ref<DialogueInteractableListItem>& item : items) {
        // A null entry ends the whole run: no default actions start and the completion event is
        // not raised.
        if (!item) {
            co_return;
        }
        co_await InstantiateInteractable(item->prefab, true, {}, {});
        if (!IsAlive()) {
            co_return;
        }
        instances.push_back(_interactableInstance);
    }
    // An empty list also gets here, and then the completion event is raised with no action run.
    StartRoutine(AwaitDefaultActions(std::move(instances)));
}

Routine DialogueInteractableController::AwaitDefaultActions(std::vector<Handle<DialogueInteractable>> instances) {
    // Each instance replaced the one before, so the run drives the last one once for every listed entry.
    for (std::size_t index = 0; index < instances.size(); ++index) {
        const Handle<DialogueInteractable> current = _interactableInstance;
        // The instance can be disposed of between two rounds. The loop then ends early, and the
        // completion event is still raised.
        if (!current) {
            break;
        }
        // Set before the actions start, because an exit may be raised from within
        // DoDefaultActions. Setting it afterwards would overwrite that exit's false and leave the
        // loop below waiting.
        _isWaitingForDefaultAction = true;
        current->Initialize({}, {});
        _interactableDefaultDisposable += current->OnExitAsObservable().Subscribe(
            this, [this](const InteractableResult&) { _isWaitingForDefaultAction = false; });
        current->DoDefaultActions();
        // Only an exit clears the flag, so a default action has to end in one for the run to go
        // on.
        while (_isWaitingForDefaultAction) {
            co_await NextFrame();
        }
    }
    _onDefaultInteractionsComplete.Raise();
}

// Can be called with nothing on show. The exit subscription is dropped in either case, so results
// of the old instance are no longer passed on, while the subscriptions of a default run stay until
// OnDisable.
void DialogueInteractableController::DisposeAsset() {
    if (_interactableInstance) {
        Destroy(_interactableInstance->GetObject());
        _interactableInstance = nullptr;
    }
    _interactableExitDisposable.Clear();
}

void DialogueInteractableController::OnDisable() {
    DisposeAsset();
    _interactableDefaultDisposable.Clear();
}

} // namespace Quill::FW2
