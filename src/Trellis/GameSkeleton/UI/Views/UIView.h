#pragma once

#include "Trellis/GameSkeleton/UI/Views/UIViewAnimationController.h"
#include "Trellis/GameSkeleton/UI/Views/UIViewBase.h"

#include <typeindex>
#include <unordered_map>

namespace Quill::Trellis {

/// The standard view: a screen, a popup, or a panel inside one.
///
/// A link that would put a view below itself is not made, and a destroyed view drops out of its superview's list.
class UIView : public UIViewBase {
public:
    static constexpr std::string_view NonComponentViewError = "Tried to operate on non-component view.";

    static void Describe(TypeBuilder<UIView>& type);

    std::string Id() const override { return _id; }
    uint32_t PanelMask() const override { return _panelMask; }
    virtual Handle<UIViewAnimationController> AnimationController() const { return _animationController; }

    std::vector<std::string> Tags() const override { return _tags; }
    bool AddTag(const std::string& viewTag) override;
    bool RemoveTag(const std::string& viewTag) override;

    std::vector<Handle<IUITrait>> Traits() const override;
    /// Refuses what is no `UITrait`, and a second trait of one class.
    bool AddTrait(const Handle<IUITrait>& trait) override;
    bool RemoveTrait(const Handle<IUITrait>& trait) override;
    /// Looks at the view's own object first. Remembers the answer, even a negative one.
    bool HasTrait(const std::type_info& type) const override;
    using IUIView::HasTrait;

    // Both are false while its object is inactive.
    bool IsHidden() const override;
    bool IsEnabled() const override;
    void SetHidden(bool isHidden) override { _isHidden = isHidden; }
    void SetEnabled(bool isEnabled) override;

    Handle<IUIView> Superview() const override { return _superview; }
    UIViewList Subviews() const override;

    // One call on either side links or unlinks both. A view that does not fit is logged, and nothing changes.
    void AddSubview(const Handle<IUIView>& subview) override;
    void RemoveSubview(const Handle<IUIView>& subview) override;
    void AddToSuperview(const Handle<IUIView>& superview) override;
    void RemoveFromSuperview() override;
    void InsertSubviewAt(const Handle<IUIView>& subview, int index) override;
    void InsertSubviewAfter(const Handle<IUIView>& subview, const Handle<IUIView>& siblingSubview) override;
    /// Unlike the other ways in, this raises no added-subview event.
    void InsertSubviewBefore(const Handle<IUIView>& subview, const Handle<IUIView>& siblingSubview) override;

    // These reorder the list only; the scene's objects stay where they are.
    void BringSubviewToFront(const Handle<IUIView>& subview) override;
    void SendSubviewToBack(const Handle<IUIView>& subview) override;
    void ExchangeSubviewsAt(int indexA, int indexB) override;
    void ExchangeSubviews(const Handle<IUIView>& subViewA, const Handle<IUIView>& subViewB) override;

    Observable<UIViewHierarchyEvent> OnAddedSubviewAsObservable() const override { return _onAddedSubview; }
    Observable<UIViewHierarchyEvent> OnRemovedSubviewAsObservable() const override { return _onRemovedSubview; }
    Observable<UIViewHierarchyEvent> OnAddedToSuperviewAsObservable() const override { return _onAddedToSuperview; }
    Observable<UIViewHierarchyEvent> OnRemovedFromSuperviewAsObservable() const override {
        return _onRemovedFromSuperview;
    }

    void Present(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
                 const UIOptions& options = {}) override;
    /// The view leaves the tree when its own animation starts, not when that ends.
    void Dismiss(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
                 const UIOptions& options = {}) override;
    void Show(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
              const UIOptions& options = {}) override;
    void Hide(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
              const UIOptions& options = {}) override;

    /// Presents the view on that object, and gives it. Throws `MissingComponentError` when there is none.
    Handle<IUIView> Present(const Handle<SceneObject>& object, const UIViewCompletion& completion = {},
                            const UIOptions& options = {});
    /// The same for a new copy of a template, which may be given by any of its components.
    Handle<IUIView> InstantiateAndPresent(const Handle<SceneElement>& original, const Placement& placement = {},
                                          const UIViewCompletion& completion = {}, const UIOptions& options = {});
    /// Loads a view scene, whose root view is presented here once that scene is initialised.
    Ref<GameSceneHandle> LoadAndPresent(const GameScene& gameScene, const UIViewCompletion& completion = {},
                                        const UIOptions& options = {});

    // Each runs the view's own animation, then the completion, then the event.
    void OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnShow(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

    Observable<UIViewTransitionEvent> OnPresentAsObservable() const override { return _onPresent; }
    Observable<UIViewTransitionEvent> OnDismissAsObservable() const override { return _onDismiss; }
    Observable<UIViewTransitionEvent> OnShowAsObservable() const override { return _onShow; }
    Observable<UIViewTransitionEvent> OnHideAsObservable() const override { return _onHide; }

protected:
    void OnAwake() override { InitializeCaches(); }

    virtual void InitializeCaches();
    virtual bool TryFindTraitAndCacheResults(const std::type_info& type) const;
    Handle<Object> FindTrait(const std::type_info& type) const override;

private:
    using AnimationHook = decltype(&UIViewAnimationController::AnimatePresent);

    void CacheTrait(const std::type_info& type, const Handle<UITrait>& trait) const;

    UIViewList& LiveSubviews();
    bool RequireSubview(const Handle<IUIView>& view) const;
    bool CanInsertSubview(const Handle<IUIView>& view) const;
    void ClaimSubview(const Handle<IUIView>& subview);

    void Animate(AnimationHook hook, Handle<Object> sender, Handle<IUIView> view, const UIOptions& options,
                 const Action<>& step);
    void RunOwnHalf(AnimationHook hook, const Event<UIViewTransitionEvent>& event, const Handle<Object>& sender,
                    const UIViewCompletion& completion, const UIOptions& options);

    std::string _id;
    uint32_t _panelMask = 0;
    std::vector<std::string> _tags;
    /// They may sit on any object.
    std::vector<Handle<UITrait>> _traits;
    mutable std::unordered_map<std::type_index, Handle<UITrait>> _traitLUT;
    mutable std::unordered_map<std::type_index, bool> _traitExistenceCache;
    Handle<UIViewAnimationController> _animationController;
    Handle<IUIView> _superview;
    UIViewList _subviews;

    Event<UIViewTransitionEvent> _onPresent;
    Event<UIViewTransitionEvent> _onDismiss;
    Event<UIViewTransitionEvent> _onShow;
    Event<UIViewTransitionEvent> _onHide;
    Event<UIViewHierarchyEvent> _onAddedSubview;
    Event<UIViewHierarchyEvent> _onRemovedSubview;
    Event<UIViewHierarchyEvent> _onAddedToSuperview;
    Event<UIViewHierarchyEvent> _onRemovedFromSuperview;

    bool _isHidden = false;
    bool _isEnabled = true;
};

} // namespace Quill::Trellis
