/*
 * Attaches a loaded scene's root view to whoever asked for the scene. Once the scene's objects are
 * loaded, the controller reads the sender and the operation from the scene's parameters, and a
 * Prepare method checks that they fit and fetches the completion. An OnInitializedWith method then
 * stores the attaching call in _deferredOnInitialized and reports the controller initialised.
 * OnInitialized takes that call out and runs it, so the sender receives the view, its container or
 * the controller only at that point. A scene without a sender stores no call and is just reported
 * initialised.
 */
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"

#include <utility>

namespace Quill::Trellis {

namespace {

// Resets the value before reading, so a caller that ignores the result still holds a defined
// default when there is no scene instance, such as 0 for the tab index. The instance is tested
// first because the lookup goes through it.
template <class T>
bool TryGetViewSceneParameter(const GameSceneController& controller, std::string_view name, T& value) {
    value = T();
    return controller.HasGameSceneInstance() && controller.GetGameSceneInstance()->TryGetParameter(name, value);
}

// An empty completion counts as absent. View, navigation, tab and loader completions share one
// parameter key, so the type that the caller asks for decides whether the stored one is found.
template <class Completion>
bool TryGetViewSceneCompletion(const GameSceneController& controller, Completion& completion) {
    return TryGetViewSceneParameter(controller, UISceneParameter::Completion, completion) && completion;
}

// The Prepare methods call this before they defer anything, so a throw here leaves the controller
// not reported as initialised.
void RequireForOperation(bool isMet, const char* message) {
    if (!isMet) {
        throw InvalidOperationError(message);
    }
}

} // namespace

// By default the controller only goes to the completion, with the loader as sender. With an empty
// completion nothing happens, and no view is attached in either case.
void IUIViewSceneLoader::OnLoad(const Handle<UIViewSceneController>& controller,
                                const UIViewSceneLoaderCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(this, controller, options);
}

QUILL_REGISTER(UIViewSceneController, GameSceneController);
QUILL_REGISTER(UINavigationStackViewSceneController, UIViewSceneController);
QUILL_REGISTER(UITabViewSceneController, UIViewSceneController);

// The tag ties OnSceneObjectsLoaded to its phase. It is the entry point for the whole attaching
// sequence, so without the tag the parameters would not be read in that phase.
void UIViewSceneController::Describe(TypeBuilder<UIViewSceneController>& type) {
    type.Field<&UIViewSceneController::_view>("view")
        .Field<&UIViewSceneController::_isStackable>("isStackable")
        .Field<&UIViewSceneController::_stackableContainer>("stackableContainer")
        .Field<&UIViewSceneController::_isTabbable>("isTabbable")
        .Field<&UIViewSceneController::_tabContainer>("tabContainer")
        .Tagged<&UIViewSceneController::OnSceneObjectsLoaded>("OnSceneObjectsLoaded",
                                                              GameSceneInitializationPhase::OnObjectsLoaded);
}

// Presence and type are judged apart by reading into an AnyValue first: the result says only
// whether the parameter was there. A null sender thus gives true with sender set to null, and
// OnSceneObjectsLoaded takes the path for scenes with a sender.
bool UIViewSceneController::TryGetSenderFromParams(Handle<Object>& sender) const {
    AnyValue value;
    const bool isPresent = TryGetViewSceneParameter(*this, UISceneParameter::Sender, value);
    sender = nullptr;
    value.TryGet(sender);
    return isPresent;
}

bool UIViewSceneController::TryGetOperationFromParams(std::string& operation) const {
    return TryGetViewSceneParameter(*this, UISceneParameter::Operation, operation);
}

bool UIViewSceneController::TryGetOptionsFromParams(UIOptions& options) const {
    return TryGetViewSceneParameter(*this, UISceneParameter::Options, options);
}

bool UIViewSceneController::TryGetTabIndexFromParams(int& tabIndex) const {
    return TryGetViewSceneParameter(*this, UISceneParameter::TabIndex, tabIndex);
}

bool UIViewSceneController::TryGetCompletionHandleFromParams(UIViewCompletion& completion) const {
    return TryGetViewSceneCompletion(*this, completion);
}

bool UIViewSceneController::TryGetNavigationCompletionHandleFromParams(UINavigationCompletion& completion) const {
    return TryGetViewSceneCompletion(*this, completion);
}

bool UIViewSceneController::TryGetTabCompletionHandleFromParams(UITabCompletion& completion) const {
    return TryGetViewSceneCompletion(*this, completion);
}

bool UIViewSceneController::TryGetLoaderCompletionHandleFromParams(UIViewSceneLoaderCompletion& completion) const {
    return TryGetViewSceneCompletion(*this, completion);
}

void UIViewSceneController::OnSceneObjectsLoaded() {
    // Checked before the sender is read, so a scene opened without a sender needs a root view too.
    // The deferred calls use View() later with no test of their own.
    if (!View()) {
        throw MissingComponentError("SceneControllers that inherit from UIViewSceneController must have a root view.");
    }
    if (Handle<Object> sender; TryGetSenderFromParams(sender)) {
        OnInitializedWithSender(sender);
    } else {
        OnInitializedSelfWithNoSender();
    }
}

// A missing operation falls back to UISceneOperation::Default and missing options to an empty
// UIOptions, so a sender alone is enough. A new operation needs a branch here whose path ends in
// DeferUntilInitialized or a throw; otherwise the controller is not reported initialised.
void UIViewSceneController::OnInitializedWithSender(const Handle<Object>& sender) {
    std::string operation;
    if (!TryGetOperationFromParams(operation)) {
        operation = UISceneOperation::Default;
    }
    UIOptions options;
    TryGetOptionsFromParams(options);

    if (operation == UISceneOperation::Load) {
        PrepareLoad(sender, options);
    } else if (operation == UISceneOperation::Present) {
        PreparePresent(sender, options);
    } else if (operation == UISceneOperation::Push) {
        PreparePush(sender, options);
    } else if (operation == UISceneOperation::Select) {
        PrepareSelect(sender, options);
    } else if (operation == UISceneOperation::Assign) {
        PrepareAssign(sender, options);
    } else {
        // The scene comes up all the same, or whoever waits for it would wait for ever.
        Log::Error("Unknown view scene operation: " + operation);
        OnInitializedSelfWithNoSender();
    }
}

void UIViewSceneController::PrepareLoad(const Handle<Object>& sender, const UIOptions& options) {
    RequireForOperation(sender.Is<IUIViewSceneLoader>(),
                        "Tried to load view scene using an object that doesn't implement IUIViewSceneLoader.");
    UIViewSceneLoaderCompletion completion;
    // A missing completion is no error. The result is ignored and the empty completion is passed
    // on, as in the other Prepare methods.
    TryGetLoaderCompletionHandleFromParams(completion);
    OnInitializedWithViewSceneLoader(sender.As<IUIViewSceneLoader>(), completion, options);
}

// The sender's type decides who leads. A sender that is a view is asked to present the root view;
// any other object is merely named as the sender when the root view runs its own OnPresent.
void UIViewSceneController::PreparePresent(const Handle<Object>& sender, const UIOptions& options) {
    UIViewCompletion completion;
    TryGetCompletionHandleFromParams(completion);
    if (const Handle<IUIView> senderView = sender.As<IUIView>()) {
        OnInitializedWithSenderView(senderView, completion, options);
    } else {
        OnInitializedWithSenderObject(sender, completion, options);
    }
}

void UIViewSceneController::PreparePush(const Handle<Object>& sender, const UIOptions& options) {
    // The controller's own flag is tested before the sender's type, so when both are unfit the
    // first message is the one thrown.
    RequireForOperation(IsStackable(), "Tried to push non-stackable view to the navigation stack.");
    RequireForOperation(sender.Is<IUINavigationStack>(),
                        "Tried to push view using an object that doesn't implement IUINavigationStack.");
    UINavigationCompletion completion;
    TryGetNavigationCompletionHandleFromParams(completion);
    OnInitializedWithNavigationStackPush(sender.As<IUINavigationStack>(), completion, options);
}

// Makes the same two demands as PrepareAssign. The two differ in what the group is asked to do
// once the controller is initialised.
void UIViewSceneController::PrepareSelect(const Handle<Object>& sender, const UIOptions& options) {
    RequireForOperation(IsTabbable(), "Tried to select non-tabbable view from tab group.");
    RequireForOperation(sender.Is<IUITabSelectionGroup>(),
                        "Tried to select view using an object that doesn't implement IUITabSelectionGroup");
    UITabCompletion completion;
    TryGetTabCompletionHandleFromParams(completion);
    OnInitializedWithTabGroupSelect(sender.As<IUITabSelectionGroup>(), completion, options);
}

void UIViewSceneController::PrepareAssign(const Handle<Object>& sender, const UIOptions& options) {
    RequireForOperation(IsTabbable(), "Tried to assign non-tabbable view from tab group.");
    RequireForOperation(sender.Is<IUITabSelectionGroup>(),
                        "Tried to assign view using an object that doesn't implement IUITabSelectionGroup");
    UITabCompletion completion;
    TryGetTabCompletionHandleFromParams(completion);
    OnInitializedWithTabGroupAssign(sender.As<IUITabSelectionGroup>(), completion, options);
}

void UIViewSceneController::OnInitializedWithViewSceneLoader(const Handle<IUIViewSceneLoader>& loader,
                                                             const UIViewSceneLoaderCompletion& completion,
                                                             const UIOptions& options) {
    // The capture copies the loader, completion and options out of their references, because the
    // call may run after those arguments are gone. The deferred calls below do the same, and they
    // ask for View() or a container when they run, not when they are stored.
    DeferUntilInitialized([=, this] { loader->OnLoad(this, completion, options); });
}

void UIViewSceneController::OnInitializedWithSenderView(const Handle<IUIView>& sender,
                                                        const UIViewCompletion& completion, const UIOptions& options) {
    DeferUntilInitialized([=, this] { sender->Present(View(), completion, options); });
}

void UIViewSceneController::OnInitializedWithSenderObject(const Handle<Object>& sender,
                                                          const UIViewCompletion& completion,
                                                          const UIOptions& options) {
    // No sender view is there to lead the transition, so the root view runs its own part directly.
    DeferUntilInitialized([=, this] { View()->OnPresent(sender, completion, options); });
}

void UIViewSceneController::OnInitializedWithNavigationStackPush(const Handle<IUINavigationStack>& stack,
                                                                 const UINavigationCompletion& completion,
                                                                 const UIOptions& options) {
    DeferUntilInitialized([=, this] { stack->Push(StackableContainer(), completion, options); });
}

void UIViewSceneController::OnInitializedWithTabGroupSelect(const Handle<IUITabSelectionGroup>& group,
                                                            const UITabCompletion& completion,
                                                            const UIOptions& options) {
    DeferUntilInitialized([=, this] {
        // The container joins the group before it is selected, so the group already holds it by
        // then. The completion goes with Select alone, so it is not handed over twice.
        group->Assign(TabContainer());
        group->Select(TabContainer(), completion, options);
    });
}

void UIViewSceneController::OnInitializedWithTabGroupAssign(const Handle<IUITabSelectionGroup>& group,
                                                            const UITabCompletion& completion,
                                                            const UIOptions& options) {
    // Presence decides, not the value: a passed index of 0 takes the first branch and asks for
    // position 0, while a missing index leaves the position to the group.
    if (int tabIndex = 0; TryGetTabIndexFromParams(tabIndex)) {
        DeferUntilInitialized([=, this] { group->Assign(TabContainer(), tabIndex, completion, options); });
    } else {
        DeferUntilInitialized([=, this] { group->Assign(TabContainer(), completion, options); });
    }
}

// The call is stored before SetInitialized, so it is in place however soon OnInitialized follows.
// In the reverse order OnInitialized could find nothing to run. There is one slot, so a second
// call before then replaces the first.
void UIViewSceneController::DeferUntilInitialized(Action<> attach) {
    _deferredOnInitialized = std::move(attach);
    GameSceneController::SetInitialized();
}

void UIViewSceneController::OnInitialized() {
    // The slot is emptied before the call runs, so a repeated OnInitialized does not attach the
    // view twice. It is empty from the start for a scene without a sender, hence InvokeIfSet.
    std::exchange(_deferredOnInitialized, nullptr).InvokeIfSet();
    GameSceneController::OnInitialized();
}

// Lists only the field this class adds; the fields of UIViewSceneController are described by that
// class.
void UINavigationStackViewSceneController::Describe(TypeBuilder<UINavigationStackViewSceneController>& type) {
    type.Field<&UINavigationStackViewSceneController::_navigationStack>("navigationStack");
}

void UITabViewSceneController::Describe(TypeBuilder<UITabViewSceneController>& type) {
    type.Field<&UITabViewSceneController::_tabGroup>("tabGroup");
}

} // namespace Quill::Trellis
