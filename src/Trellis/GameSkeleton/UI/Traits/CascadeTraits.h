#pragma once

#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIViewEvents.h"

namespace Quill::Trellis {

/// Base of the traits that pass a transition of their view on to its subviews: to all, or if "forceAll" is cleared, to
/// those with the matching `CascadesWithSuperview` mark.
class CascadesOnDirectUIViewEvents : public InvokesOnDirectUIViewEvents {
public:
    static void Describe(TypeBuilder<CascadesOnDirectUIViewEvents>& type);

protected:
    using Transition = void (IUIView::*)(const Handle<IUIView>&, const UIViewCompletion&, const UIOptions&);

    void Cascade(Transition transition, const std::type_info& marker) const;

private:
    bool _forceAll = true;
};

/// Presents its view's subviews again whenever that is presented.
class PresentsSubviewsOnDirectPresent final : public CascadesOnDirectUIViewEvents {
public:
    UIViewEventTypes Events() const override { return UIViewEventTypes::OnPresent; }
    void OnPresent(const UIViewTransitionEvent& event) override;
};

/// Dismisses its view's subviews with it.
class DismissesSubviewsOnDirectDismiss final : public CascadesOnDirectUIViewEvents {
public:
    UIViewEventTypes Events() const override { return UIViewEventTypes::OnDismiss; }
    void OnDismiss(const UIViewTransitionEvent& event) override;
};

/// Shows its view's subviews with it.
class ShowsSubviewsOnDirectShow final : public CascadesOnDirectUIViewEvents {
public:
    UIViewEventTypes Events() const override { return UIViewEventTypes::OnShow; }
    void OnShow(const UIViewTransitionEvent& event) override;
};

/// Hides its view's subviews with it.
class HidesSubviewsOnDirectHide final : public CascadesOnDirectUIViewEvents {
public:
    UIViewEventTypes Events() const override { return UIViewEventTypes::OnHide; }
    void OnHide(const UIViewTransitionEvent& event) override;
};

} // namespace Quill::Trellis
