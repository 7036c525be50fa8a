#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Dialogue/DialogueCatalogs.h"
#include "FW2/Core/Config/Dialogue/DialogueExtras.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A panel that a story line opens after its text: a two-way choice, or the window where the player names
/// themselves. Its buttons and animations are bound in its template, and every panel ends by calling `Exit`.
class DialogueInteractable final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<DialogueInteractable>& type);

    /// Fills the answers, loads the panel's sprites and plays its entry. An answer that cannot be shown raises its
    /// fail event instead.
    Task<> Initialize(LocalizedString choice1, LocalizedString choice2);

    void SetSuccessState(bool state) { _successState = state; }
    /// What a skip does in place of the player.
    void DoDefaultActions() { _onDoDefault.Raise(); }
    void CompleteDefaultAction() { _onDefaultActionComplete.Raise(this); }
    /// `resultVariant` is the number of the answer.
    void Exit(int resultVariant);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    Observable<InteractableResult> OnExitAsObservable() const { return _exitInteractable; }
    /// The same stream as `OnExitAsObservable`: a default action is over when the panel exits.
    Observable<InteractableResult> OnDefaultActionCompleteAsObservable() const { return _exitInteractable; }

private:
    void FillChoice(const Handle<Text>& label, const LocalizedString& choice, const Event<>& onFail);

    std::string _name;
    Handle<Text> _choiceString1;
    Handle<Text> _choiceString2;
    Event<> _enterInteractable;
    Event<InteractableResult> _exitInteractable;
    Event<> _onDoDefault;
    Event<Handle<DialogueInteractable>> _onDefaultActionComplete;
    Event<> _onFailToPopulateChoiceString1;
    Event<> _onFailToPopulateChoiceString2;
    bool _successState = false;
};

/// Opens a story line's interactable on the stage and tells the story how the player left it. After a skip it runs
/// the default action of each interactable that the rest of the story would have opened.
///
/// At most one interactable lives: the next one replaces it.
class DialogueInteractableController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DialogueInteractableController>& type);

    /// Nothing for no item, which is a name that the catalogue does not hold.
    void LoadInteractable(const Ref<DialogueInteractableListItem>& item);
    void LoadDialogueChoiceInteractable(const Ref<DialogueInteractableListItem>& item, const LocalizedString& choice1,
                                        const LocalizedString& choice2);
    /// A missing item ends the run there, without its completion.
    Task<> DoDefaultInteractions(std::vector<Ref<DialogueInteractableListItem>> items);
    /// A default instance is neither initialised nor heard.
    Task<> InstantiateInteractable(AssetReference prefab, bool doDefault, LocalizedString choice1,
                                   LocalizedString choice2);
    void OnExitInteractable(const InteractableResult& result);
    void DisposeAsset();

    const Handle<DialogueInteractable>& InteractableInstance() const { return _interactableInstance; }

private:
    void OnDisable() override;
    Routine AwaitDefaultActions(std::vector<Handle<DialogueInteractable>> instances);

    Handle<SceneObject> _interactableRoot;
    Event<InteractableResult> _onExitInteractable;
    Event<> _onDefaultInteractionsComplete;
    Handle<DialogueInteractable> _interactableInstance;
    Subscriptions _interactableExitDisposable;
    Subscriptions _interactableDefaultDisposable;
    bool _isWaitingForDefaultAction = false;
};

} // namespace Quill::FW2
