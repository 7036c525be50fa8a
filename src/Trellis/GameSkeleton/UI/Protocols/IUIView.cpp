/*
 * Supplies the default behaviour of views on top of what an implementer gives for the tree, tags
 * and traits. Searches filter copies of those lists, and ancestry is followed through `Superview`.
 * A transition starts at the presenter, which changes the tree where needed and calls the target's
 * hook, and the default hook completes immediately.
 */
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeInfo.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUITrait.h"

namespace Quill::Trellis {

namespace {

// Insists on a unique match: none gives an empty handle, two or more throw.
Handle<IUIView> OnlyMatchingSubview(const UIViewList& matches) {
    if (matches.size() > 1) {
        throw InvalidOperationError("More than one subview matches.");
    }
    return matches.empty() ? nullptr : matches.front();
}

} // namespace

bool IUIView::HasTag(std::string_view tag) const {
    return Contains(Tags(), tag);
}

bool IUIView::ContainsTrait(const Handle<IUITrait>& trait) const {
    return Contains(Traits(), trait);
}

bool IUIView::HasTrait(const std::type_info& type) const {
    return static_cast<bool>(FindTrait(type));
}

// `typeid` on a reference gives the object's dynamic class, so a trait passed as `IUITrait` is
// still compared by its real type.
bool IUIView::HasTrait(const IUITrait& trait) const {
    return HasTrait(typeid(trait));
}

// A view without a superview has depth 0, its subview 1, and that one's subview 2.
int IUIView::GetDepth() const {
    const Handle<IUIView> superview = Superview();
    return superview ? superview->GetDepth() + 1 : 0;
}

// Climbs one superview at a time. A view is not its own descendant.
bool IUIView::IsDescendantOf(const IUIView& view) const {
    const Handle<IUIView> superview = Superview();
    return superview && (superview == &view || superview->IsDescendantOf(view));
}

int IUIView::GetSubviewIndex(const Handle<IUIView>& view) const {
    return IndexOf(Subviews(), view);
}

Handle<IUIView> IUIView::FindFirstSubviewWithId(std::string_view id) const {
    return OnlyMatchingSubview(FindAllSubviewsWithId(id));
}

UIViewList IUIView::FindAllSubviewsWithId(std::string_view id) const {
    return Where(Subviews(), [id](const Handle<IUIView>& subview) { return subview->Id() == id; });
}

Handle<IUIView> IUIView::FindFirstSubviewWithTag(std::string_view tag) const {
    return OnlyMatchingSubview(FindAllSubviewsWithTag(tag));
}

UIViewList IUIView::FindAllSubviewsWithTag(std::string_view tag) const {
    return Where(Subviews(), [tag](const Handle<IUIView>& subview) { return subview->HasTag(tag); });
}

// Leaves the work to the superview's `RemoveSubview`; without a superview nothing happens.
void IUIView::RemoveFromSuperview() {
    if (const Handle<IUIView> superview = Superview()) {
        superview->RemoveSubview(this);
    }
}

void IUIView::Present(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    // `view` may be a field that a listener clears.
    const Ref<IUIView> target = view;
    // Joins the tree before the hook runs, so listeners and the completion find the view already
    // added.
    AddSubview(target);
    target->OnPresent(this, completion, options);
}

void IUIView::Dismiss(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    // `view` may be a field that the completion clears, and a listener may destroy the view itself.
    const Handle<IUIView> target = view;
    // The hook comes before the removal, so a completion called straight away still sees the view
    // in the tree. Removal follows as soon as the hook returns, without waiting for a completion
    // that an override postpones.
    target->OnDismiss(this, completion, options);
    // The handle is empty by now if the view was destroyed during the hook.
    if (target) {
        RemoveSubview(target);
    }
}

// Only forwards to the target: neither this nor `Hide` calls `SetHidden`.
void IUIView::Show(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    view->OnShow(this, completion, options);
}

void IUIView::Hide(const Handle<IUIView>& view, const UIViewCompletion& completion, const UIOptions& options) {
    view->OnHide(this, completion, options);
}

void IUIView::OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(sender, this, options);
}

void IUIView::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(sender, this, options);
}

void IUIView::OnShow(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(sender, this, options);
}

void IUIView::OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(sender, this, options);
}

// `IsA` also accepts traits derived from `type`, so with several candidates the order of `Traits`
// decides. `HasTrait` and `TryGetTrait` both rest on this, and an override changes them together.
Handle<Object> IUIView::FindTrait(const std::type_info& type) const {
    return FirstOrDefault(Traits(), [&type](const Handle<IUITrait>& trait) { return trait->GetType().IsA(type); });
}

} // namespace Quill::Trellis
