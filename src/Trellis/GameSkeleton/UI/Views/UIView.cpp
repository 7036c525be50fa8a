/*
 * Holds a view's state, its place in a tree of views, its traits and its animated transitions. A
 * tree link is kept on both sides, in the superview's list and in the subview's pointer: the
 * method called changes its own side first and calls the other side only if that one still
 * disagrees, which ends the mutual calls. Trait lookups go through two caches, filled from the
 * trait list on awake and added to as types are asked for. Transitions go through Animate, which
 * gives the step to the animation controller, or runs it at once when there is none.
 */
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/LiveLinks.h"
#include "Trellis/GameSkeleton/UI/Presentable.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"
#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

namespace Quill::Trellis {

namespace {

// The same message is logged for a subview that is already listed and for a sibling that is not,
// as well as for a view that is no component.
bool AcceptViewArgument(bool isFit) {
    if (!isFit) {
        Log::Error(UIView::NonComponentViewError);
    }
    return isFit;
}

bool RequireComponentView(const Handle<IUIView>& view) {
    return AcceptViewArgument(view.Is<Component>());
}

// Refuses a view as its own superview, and a superview that lies below the subview. If B is under
// A, adding A to B asks whether B descends from A, and the link is refused. Nothing is logged for
// this.
bool WouldCloseLoop(const IUIView& superview, const IUIView& subview) {
    return &superview == &subview || superview.IsDescendantOf(subview);
}

} // namespace

QUILL_REGISTER(UIView, UIViewBase);

void UIView::Describe(TypeBuilder<UIView>& type) {
    type.Field<&UIView::_id>("id")
        .Field<&UIView::_panelMask>("panelMask")
        .Field<&UIView::_tags>("tags")
        .Field<&UIView::_traits>("traits")
        .Field<&UIView::_animationController>("animationController")
        .Field<&UIView::_superview>("superview")
        .Field<&UIView::_subviews>("subviews")
        .Field<&UIView::_onPresent>("onPresent")
        .Field<&UIView::_onDismiss>("onDismiss")
        .Field<&UIView::_onShow>("onShow")
        .Field<&UIView::_onHide>("onHide")
        .Field<&UIView::_onAddedSubview>("onAddedSubview")
        .Field<&UIView::_onRemovedSubview>("onRemovedSubview")
        .Field<&UIView::_onAddedToSuperview>("onAddedToSuperview")
        .Field<&UIView::_onRemovedFromSuperview>("onRemovedFromSuperview")
        .Field<&UIView::_isHidden>("isHidden")
        .Field<&UIView::_isEnabled>("isEnabled");
}

bool UIView::AddTag(const std::string& viewTag) {
    return AddUnique(_tags, viewTag);
}

bool UIView::RemoveTag(const std::string& viewTag) {
    return Remove(_tags, viewTag);
}

std::vector<Handle<IUITrait>> UIView::Traits() const {
    return LiveLinks<IUITrait>(_traits);
}

bool UIView::AddTrait(const Handle<IUITrait>& trait) {
    const Handle<UITrait> added = trait.As<UITrait>();
    const auto isOfSameClass = [&](const Handle<IUITrait>& listed) { return &listed->GetType() == &added->GetType(); };
    // The null test must come first, since the comparison dereferences the added trait. Classes
    // are compared exactly, so a trait of a derived class may sit beside one of its base class.
    if (!added || Any(Traits(), isOfSameClass)) {
        return false;
    }
    _traits.push_back(added);
    // Overwrites a negative answer that may have been remembered for this class before the trait
    // was added.
    CacheTrait(added->GetType().Info(), added);
    return true;
}

bool UIView::RemoveTrait(const Handle<IUITrait>& trait) {
    if (!trait || !Remove(_traits, trait)) {
        return false;
    }
    // One trait can be cached under several types, for instance its own class and a base class it
    // was once asked for by. Each such entry is turned into a negative answer, or HasTrait would
    // go on reporting the removed trait.
    for (auto& [type, cached] : _traitLUT) {
        if (cached == trait) {
            cached = nullptr;
            _traitExistenceCache[type] = false;
        }
    }
    return true;
}

bool UIView::HasTrait(const std::type_info& type) const {
    const auto cached = _traitExistenceCache.find(type);
    return cached != _traitExistenceCache.end() ? cached->second : TryFindTraitAndCacheResults(type);
}

void UIView::InitializeCaches() {
    _traitLUT.clear();
    _traitExistenceCache.clear();
    for (const Handle<UITrait>& trait : _traits) {
        // The list may hold empty links or two traits of one class, as it can be filled without
        // AddTrait. Empty links are skipped and the first trait of a class wins.
        if (trait && !_traitLUT.contains(trait->GetType().Info())) {
            CacheTrait(trait->GetType().Info(), trait);
        }
    }
}

// Results are cached under the type asked for, which may be a base of the trait's own class. A
// neighbour that is no UITrait counts as present but is not cached, so the next call looks again.
// When the list has no match either, the null passed to CacheTrait records the negative answer.
bool UIView::TryFindTraitAndCacheResults(const std::type_info& type) const {
    if (const Handle<Object> neighbour = GetObject()->ViewAs(type)) {
        if (const Handle<UITrait> trait = neighbour.As<UITrait>()) {
            CacheTrait(type, trait);
        }
        return true;
    }
    const Handle<UITrait> listed = IUIView::FindTrait(type).As<UITrait>();
    CacheTrait(type, listed);
    return static_cast<bool>(listed);
}

Handle<Object> UIView::FindTrait(const std::type_info& type) const {
    // HasTrait has to run before the lookup, because it fills _traitLUT for a type not asked for
    // until now.
    if (!HasTrait(type)) {
        return nullptr;
    }
    const auto cached = _traitLUT.find(type);
    return cached != _traitLUT.end() ? cached->second : nullptr;
}

// Writes both maps together so that they agree; a null trait is stored as a negative answer.
void UIView::CacheTrait(const std::type_info& type, const Handle<UITrait>& trait) const {
    _traitLUT[type] = trait;
    _traitExistenceCache[type] = static_cast<bool>(trait);
}

bool UIView::IsHidden() const {
    return _isHidden && GetObject()->IsActiveInHierarchy();
}

bool UIView::IsEnabled() const {
    return _isEnabled && IsActiveAndEnabled();
}

// Sets the flag and the component's own state, as IsEnabled needs both. The qualified call reaches
// the base version and does not come back to this override.
void UIView::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Component::SetEnabled(isEnabled);
}

UIViewList UIView::Subviews() const {
    return LiveLinks<IUIView>(_subviews);
}

void UIView::AddSubview(const Handle<IUIView>& subview) {
    // A subview that is already listed is passed over here in silence; InsertSubviewAt would log
    // it as an error. The count is taken after dead links are dropped, so a list of A, a dead link
    // and B gives index 2, the end.
    if (RequireComponentView(subview) && !Contains(_subviews, subview)) {
        InsertSubviewAt(subview, Count(LiveSubviews()));
    }
}

void UIView::RemoveSubview(const Handle<IUIView>& subview) {
    // The handle is copied into the event before the list changes, because the argument may refer
    // to an element of that very list.
    const UIViewHierarchyEvent change{.view = this, .target = subview};
    if (!RequireComponentView(subview) || !Remove(_subviews, subview)) {
        return;
    }
    _onRemovedSubview.Raise(change);
    // Looked at afresh after the event, since a handler may have destroyed the view or moved it
    // elsewhere. When RemoveFromSuperview started the removal, the pointer is already cleared and
    // the calls stop here.
    if (change.target && change.target->Superview() == this) {
        change.target->RemoveFromSuperview();
    }
}

void UIView::AddToSuperview(const Handle<IUIView>& superview) {
    const UIViewHierarchyEvent change{.view = this, .target = superview};
    if (!RequireComponentView(superview) || _superview == superview || WouldCloseLoop(*superview, *this)) {
        return;
    }
    // The old superview is left first, so a view is not listed by two at once. The new pointer is
    // then set before AddSubview is called, so that ClaimSubview on the other side finds the link
    // made and does not call back.
    RemoveFromSuperview();
    _superview = change.target;
    _onAddedToSuperview.Raise(change);
    if (change.target && change.target->GetSubviewIndex(this) < 0) {
        change.target->AddSubview(this);
    }
}

void UIView::RemoveFromSuperview() {
    // Clearing the pointer before anything else keeps RemoveSubview on the old superview from
    // calling back into this method.
    const Handle<IUIView> superview = std::exchange(_superview, nullptr);
    if (!superview) {
        return;
    }
    _onRemovedFromSuperview.Raise({.view = this, .target = superview});
    if (superview && superview->GetSubviewIndex(this) >= 0) {
        superview->RemoveSubview(this);
    }
}

// The superview's list is changed and its event raised before the subview learns of the link.
// Started from AddToSuperview instead, the subview's event comes first, so handlers must not count
// on one order.
void UIView::InsertSubviewAt(const Handle<IUIView>& subview, int index) {
    if (!CanInsertSubview(subview)) {
        return;
    }
    const UIViewHierarchyEvent change{.view = this, .target = subview};
    InsertAt(LiveSubviews(), index, subview);
    _onAddedSubview.Raise(change);
    ClaimSubview(change.target);
}

void UIView::InsertSubviewAfter(const Handle<IUIView>& subview, const Handle<IUIView>& siblingSubview) {
    if (RequireSubview(siblingSubview)) {
        // With A and B listed and A as the sibling, the index is 0 + 1, which puts the new view
        // between them.
        InsertSubviewAt(subview, GetSubviewIndex(siblingSubview) + 1);
    }
}

void UIView::InsertSubviewBefore(const Handle<IUIView>& subview, const Handle<IUIView>& siblingSubview) {
    // This path does not go through InsertSubviewAt, so it has to make the same check itself.
    // Inserting at the sibling's index moves the sibling one place up.
    if (RequireSubview(siblingSubview) && CanInsertSubview(subview)) {
        InsertAt(LiveSubviews(), GetSubviewIndex(siblingSubview), subview);
        ClaimSubview(subview);
    }
}

void UIView::BringSubviewToFront(const Handle<IUIView>& subview) {
    // Uses the plain list removal, not RemoveSubview, so the link stays and no event is raised.
    // The front is the end of the list: bringing A forward in A, B, C gives B, C, A.
    if (RequireComponentView(subview) && Remove(_subviews, subview)) {
        _subviews.push_back(subview);
    }
}

void UIView::SendSubviewToBack(const Handle<IUIView>& subview) {
    if (RequireComponentView(subview) && Remove(_subviews, subview)) {
        InsertAt(_subviews, 0, subview);
    }
}

void UIView::ExchangeSubviewsAt(int indexA, int indexB) {
    // Dead links are dropped before either index is used, so both count live views only.
    UIViewList& subviews = LiveSubviews();
    std::swap(At(subviews, indexA), At(subviews, indexB));
}

void UIView::ExchangeSubviews(const Handle<IUIView>& subViewA, const Handle<IUIView>& subViewB) {
    if (RequireSubview(subViewA) && RequireSubview(subViewB)) {
        ExchangeSubviewsAt(GetSubviewIndex(subViewA), GetSubviewIndex(subViewB));
    }
}

// Subviews gives a filtered list by value, while this prunes the stored list itself, so positions
// computed from it fit the list that is about to change.
UIViewList& UIView::LiveSubviews() {
    RemoveDeadLinks(_subviews);
    return _subviews;
}

bool UIView::RequireSubview(const Handle<IUIView>& view) const {
    return AcceptViewArgument(view && Contains(_subviews, view));
}

bool UIView::CanInsertSubview(const Handle<IUIView>& view) const {
    // The component test must pass before WouldCloseLoop, which needs a view to dereference.
    return AcceptViewArgument(view.Is<Component>() && !Contains(_subviews, view)) && !WouldCloseLoop(*this, *view);
}

void UIView::ClaimSubview(const Handle<IUIView>& subview) {
    // Does nothing when the subview already points here, as it does when AddToSuperview began the
    // link.
    if (subview && subview->Superview() != this) {
        subview->AddToSuperview(this);
    }
}

// The base class's own Present becomes the step that the animation controller runs. The qualified
// name matters: an unqualified call would enter this override again. Dismiss, Show and Hide are
// built the same way.
void UIView::Present(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    Animate(&UIViewAnimationController::AnimatePresent, this, view, options,
            [=, this] { IUIView::Present(view, completion, options); });
}

void UIView::Dismiss(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    Animate(&UIViewAnimationController::AnimateDismiss, this, view, options,
            [=, this] { IUIView::Dismiss(view, completion, options); });
}

void UIView::Show(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    Animate(&UIViewAnimationController::AnimateShow, this, view, options,
            [=, this] { IUIView::Show(view, completion, options); });
}

void UIView::Hide(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    Animate(&UIViewAnimationController::AnimateHide, this, view, options,
            [=, this] { IUIView::Hide(view, completion, options); });
}

Handle<IUIView> UIView::Present(const Handle<SceneObject>& object, const UIViewCompletion& completion,
                                const UIOptions& options) {
    const Handle<IUIView> view = RequirePresentable<IUIView>(object);
    Present(view, completion, options);
    return view;
}

Handle<IUIView> UIView::InstantiateAndPresent(const Handle<SceneElement>& original, const Placement& placement,
                                              const UIViewCompletion& completion, const UIOptions& options) {
    return Present(Instantiate(original->GetObject(), placement), completion, options);
}

Ref<GameSceneHandle> UIView::LoadAndPresent(const GameScene& gameScene, const UIViewCompletion& completion,
                                            const UIOptions& options) {
    // This view goes along as the sender, so the loaded scene's controller finds an IUIView there
    // and calls Present on it with its root view.
    return LoadViewScene(gameScene, UISceneOperation::Present, this, completion, options);
}

void UIView::OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    RunOwnHalf(&UIViewAnimationController::AnimateOnPresent, _onPresent, sender, completion, options);
}

void UIView::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    RunOwnHalf(&UIViewAnimationController::AnimateOnDismiss, _onDismiss, sender, completion, options);
}

void UIView::OnShow(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    RunOwnHalf(&UIViewAnimationController::AnimateOnShow, _onShow, sender, completion, options);
}

void UIView::OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    RunOwnHalf(&UIViewAnimationController::AnimateOnHide, _onHide, sender, completion, options);
}

// Without a controller the step has run by the time this returns. With one, the hook decides when
// it runs, so callers must put whatever depends on it into the step or the completion.
void UIView::Animate(AnimationHook hook, Handle<Object> sender, Handle<IUIView> view, const UIOptions& options,
                     const Action<>& step) {
    const Handle<UIViewAnimationController> controller = AnimationController();
    if (!controller) {
        step();
        return;
    }
    // Either side may be destroyed while the animation runs.
    ((*controller).*hook)(sender, view, WhileAlive(this, WhileAlive(view, step)), options);
}

// Here this view is the one being animated and the sender is whoever asked, whereas in Present
// this view is the sender. The event is captured by reference because it is a member of this view,
// whose life WhileAlive checks before a delayed step.
void UIView::RunOwnHalf(AnimationHook hook, const Event<UIViewTransitionEvent>& event, const Handle<Object>& sender,
                        const UIViewCompletion& completion, const UIOptions& options) {
    Animate(hook, sender, this, options, [=, this, &event] {
        completion.InvokeIfSet(sender, this, options);
        event.Raise({.sender = sender, .view = this, .options = options});
    });
}

} // namespace Quill::Trellis
