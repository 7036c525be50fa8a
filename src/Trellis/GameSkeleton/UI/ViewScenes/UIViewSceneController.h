#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Tabs/UITabSelectionGroup.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Trellis {

/// Loads a view scene with the operation "load", and is handed its controller in place of having its view attached.
class IUIViewSceneLoader : public virtual Object {
public:
    virtual Ref<GameSceneHandle> Load(const GameScene& gameScene, const UIViewSceneLoaderCompletion& completion,
                                      const UIOptions& options) = 0;
    virtual void OnLoad(const Handle<UIViewSceneController>& controller, const UIViewSceneLoaderCompletion& completion,
                        const UIOptions& options);
};

/// The controller of a screen. When its scene is initialised, it attaches the root view to whoever asked for the
/// scene, in the way that the scene's parameters say. Its sequence must have the phase "OnObjectsLoaded".
///
/// Dismissing the root view does not unload the scene; a subclass or a binding does that.
class UIViewSceneController : public GameSceneController {
public:
    static void Describe(TypeBuilder<UIViewSceneController>& type);

    virtual Handle<UIView> View() const { return _view; }
    virtual bool IsStackable() const { return _isStackable; }
    virtual Handle<UIStackableContainer> StackableContainer() const { return _stackableContainer; }
    virtual bool IsTabbable() const { return _isTabbable; }
    virtual Handle<UISelectableTabContainer> TabContainer() const { return _tabContainer; }

protected:
    // False for a parameter that is absent or has another type. A sender that is null counts as present.
    virtual bool TryGetSenderFromParams(Handle<Object>& sender) const;
    virtual bool TryGetOperationFromParams(std::string& operation) const;
    virtual bool TryGetOptionsFromParams(UIOptions& options) const;
    virtual bool TryGetTabIndexFromParams(int& tabIndex) const;
    virtual bool TryGetCompletionHandleFromParams(UIViewCompletion& completion) const;
    virtual bool TryGetNavigationCompletionHandleFromParams(UINavigationCompletion& completion) const;
    virtual bool TryGetTabCompletionHandleFromParams(UITabCompletion& completion) const;
    virtual bool TryGetLoaderCompletionHandleFromParams(UIViewSceneLoaderCompletion& completion) const;

    /// Runs at the end of the phase "OnObjectsLoaded". An override calls this one, which reports the controller
    /// initialised, or throws when the scene or the sender does not suit the operation.
    virtual void OnSceneObjectsLoaded();
    virtual void OnInitializedSelfWithNoSender() { GameSceneController::SetInitialized(); }
    virtual void OnInitializedWithSender(const Handle<Object>& sender);

    // Each stores its operation for `OnInitialized`.
    virtual void OnInitializedWithViewSceneLoader(const Handle<IUIViewSceneLoader>& loader,
                                                  const UIViewSceneLoaderCompletion& completion,
                                                  const UIOptions& options);
    virtual void OnInitializedWithSenderView(const Handle<IUIView>& sender, const UIViewCompletion& completion,
                                             const UIOptions& options);
    virtual void OnInitializedWithSenderObject(const Handle<Object>& sender, const UIViewCompletion& completion,
                                               const UIOptions& options);
    virtual void OnInitializedWithNavigationStackPush(const Handle<IUINavigationStack>& stack,
                                                      const UINavigationCompletion& completion,
                                                      const UIOptions& options);
    virtual void OnInitializedWithTabGroupSelect(const Handle<IUITabSelectionGroup>& group,
                                                 const UITabCompletion& completion, const UIOptions& options);
    virtual void OnInitializedWithTabGroupAssign(const Handle<IUITabSelectionGroup>& group,
                                                 const UITabCompletion& completion, const UIOptions& options);

    /// Attaches the root view: after the scene's handle has completed, and before the controller's own event.
    void OnInitialized() override;

private:
    void PrepareLoad(const Handle<Object>& sender, const UIOptions& options);
    void PreparePresent(const Handle<Object>& sender, const UIOptions& options);
    void PreparePush(const Handle<Object>& sender, const UIOptions& options);
    void PrepareSelect(const Handle<Object>& sender, const UIOptions& options);
    void PrepareAssign(const Handle<Object>& sender, const UIOptions& options);
    void DeferUntilInitialized(Action<> attach);

    Handle<UIView> _view;
    bool _isStackable = false;
    Handle<UIStackableContainer> _stackableContainer;
    bool _isTabbable = false;
    Handle<UISelectableTabContainer> _tabContainer;
    Action<> _deferredOnInitialized;
};

/// The controller of a screen that has a navigation stack of its own.
class UINavigationStackViewSceneController : public UIViewSceneController {
public:
    static void Describe(TypeBuilder<UINavigationStackViewSceneController>& type);

    virtual Handle<UINavigationStack> NavigationStack() const { return _navigationStack; }

private:
    Handle<UINavigationStack> _navigationStack;
};

/// The controller of a screen that has a tab group of its own.
class UITabViewSceneController : public UIViewSceneController {
public:
    static void Describe(TypeBuilder<UITabViewSceneController>& type);

    virtual Handle<UITabSelectionGroup> TabGroup() const { return _tabGroup; }

private:
    Handle<UITabSelectionGroup> _tabGroup;
};

} // namespace Quill::Trellis
