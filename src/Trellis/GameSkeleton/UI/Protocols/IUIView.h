#pragma once

#include "Engine/Events/Event.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quill::Trellis {

/// A transition that has reached its end.
struct UIViewTransitionEvent {
    /// The presenter, or whatever else started it.
    Handle<Object> sender;
    Handle<IUIView> view;
    UIOptions options;
};

/// A change in the tree of `view`; `target` is the subview or superview that came or went.
struct UIViewHierarchyEvent {
    Handle<IUIView> view;
    Handle<IUIView> target;
};

using UIViewList = std::vector<Handle<IUIView>>;

/// Anything that can be put on screen, taken off it, shown or hidden. Views keep a tree of their own, apart from the
/// scene's: a view's superview is the one that presented it. An implementer need only give `Superview` and `Subviews`.
///
/// A transition has two halves. It is called on the presenter (`Present`), which calls the target (`OnPresent`).
/// Present and dismiss change the tree; show and hide only announce. None of them makes anything visible by itself.
class IUIView : public virtual Object {
public:
    virtual std::string Id() const { return {}; }

    virtual std::vector<std::string> Tags() const { return {}; }
    bool HasTag(std::string_view tag) const;
    // False when nothing changed.
    virtual bool AddTag(const std::string& /*viewTag*/) { return false; }
    virtual bool RemoveTag(const std::string& /*viewTag*/) { return false; }

    virtual std::vector<Handle<IUITrait>> Traits() const { return {}; }
    bool ContainsTrait(const Handle<IUITrait>& trait) const;
    virtual bool AddTrait(const Handle<IUITrait>& /*trait*/) { return false; }
    virtual bool RemoveTrait(const Handle<IUITrait>& /*trait*/) { return false; }

    /// Whether it has a trait of that class or interface.
    virtual bool HasTrait(const std::type_info& type) const;
    /// Whether it has a trait of the same class as this one.
    bool HasTrait(const IUITrait& trait) const;

    template <class T>
    bool HasTrait() const {
        return HasTrait(typeid(T));
    }

    template <class T>
    bool TryGetTrait(Handle<T>& trait) const {
        trait = FindTrait(typeid(T)).template As<T>();
        return static_cast<bool>(trait);
    }

    /// Each bit is a part of the screen that the view occupies.
    virtual uint32_t PanelMask() const { return 0; }
    bool SharesPanelsWith(uint32_t panelMask) const { return (panelMask & PanelMask()) != 0; }
    bool SharesPanelsWith(const IUIView& view) const { return SharesPanelsWith(view.PanelMask()); }
    bool ContainsPanels(uint32_t panelMask) const { return (panelMask & PanelMask()) == panelMask; }
    bool ContainsPanels(const IUIView& view) const { return ContainsPanels(view.PanelMask()); }
    uint32_t GetCombinedPanels(uint32_t panelMask) const { return panelMask | PanelMask(); }
    uint32_t GetCombinedPanels(const IUIView& view) const { return GetCombinedPanels(view.PanelMask()); }

    bool IsPresented() const { return static_cast<bool>(PresentingView()); }
    bool IsDismissed() const { return !IsPresented(); }
    virtual bool IsHidden() const { return false; }
    virtual void SetHidden(bool /*isHidden*/) {}
    bool IsShown() const { return !IsHidden(); }
    virtual bool IsEnabled() const { return false; }
    virtual void SetEnabled(bool /*isEnabled*/) {}
    bool IsDisabled() const { return !IsEnabled(); }

    virtual Handle<IUIView> Superview() const = 0;
    /// A copy, from the back-most to the front-most.
    virtual UIViewList Subviews() const = 0;
    Handle<IUIView> Parent() const { return Superview(); }
    UIViewList Children() const { return Subviews(); }
    Handle<IUIView> PresentingView() const { return Parent(); }
    UIViewList PresentedViews() const { return Children(); }

    int GetDepth() const;
    bool IsDescendantOf(const IUIView& view) const;
    bool IsAncestorOf(const IUIView& view) const { return view.IsDescendantOf(*this); }
    /// -1 for a view that is no subview.
    int GetSubviewIndex(const Handle<IUIView>& view) const;

    // Among the direct subviews. The "first" forms throw `InvalidOperationError` when several match.
    Handle<IUIView> FindFirstSubviewWithId(std::string_view id) const;
    UIViewList FindAllSubviewsWithId(std::string_view id) const;
    Handle<IUIView> FindFirstSubviewWithTag(std::string_view tag) const;
    UIViewList FindAllSubviewsWithTag(std::string_view tag) const;

    virtual void AddSubview(const Handle<IUIView>& /*subview*/) {}
    virtual void RemoveSubview(const Handle<IUIView>& /*subview*/) {}
    virtual void AddToSuperview(const Handle<IUIView>& /*superview*/) {}
    virtual void RemoveFromSuperview();
    virtual void InsertSubviewAt(const Handle<IUIView>& /*subview*/, int /*index*/) {}
    virtual void InsertSubviewAfter(const Handle<IUIView>& /*subview*/, const Handle<IUIView>& /*siblingSubview*/) {}
    virtual void InsertSubviewBefore(const Handle<IUIView>& /*subview*/, const Handle<IUIView>& /*siblingSubview*/) {}
    virtual void BringSubviewToFront(const Handle<IUIView>& /*subview*/) {}
    virtual void SendSubviewToBack(const Handle<IUIView>& /*subview*/) {}
    virtual void ExchangeSubviewsAt(int /*indexA*/, int /*indexB*/) {}
    virtual void ExchangeSubviews(const Handle<IUIView>& /*subViewA*/, const Handle<IUIView>& /*subViewB*/) {}

    virtual Observable<UIViewHierarchyEvent> OnAddedSubviewAsObservable() const { return {}; }
    virtual Observable<UIViewHierarchyEvent> OnRemovedSubviewAsObservable() const { return {}; }
    virtual Observable<UIViewHierarchyEvent> OnAddedToSuperviewAsObservable() const { return {}; }
    virtual Observable<UIViewHierarchyEvent> OnRemovedFromSuperviewAsObservable() const { return {}; }

    // The presenter's half. A view may pass itself, which leaves the tree alone.
    virtual void Present(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
                         const UIOptions& options = {});
    virtual void Dismiss(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
                         const UIOptions& options = {});
    virtual void Show(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
                      const UIOptions& options = {});
    virtual void Hide(const Handle<IUIView>& view, const UIViewCompletion& completion = {},
                      const UIOptions& options = {});

    // The target's half, which ends with the completion.
    virtual void OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options);
    virtual void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options);
    virtual void OnShow(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options);
    virtual void OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options);

    virtual Observable<UIViewTransitionEvent> OnPresentAsObservable() const { return {}; }
    virtual Observable<UIViewTransitionEvent> OnDismissAsObservable() const { return {}; }
    virtual Observable<UIViewTransitionEvent> OnShowAsObservable() const { return {}; }
    virtual Observable<UIViewTransitionEvent> OnHideAsObservable() const { return {}; }

protected:
    /// The first of `Traits` that is a `type`.
    virtual Handle<Object> FindTrait(const std::type_info& type) const;
};

} // namespace Quill::Trellis
