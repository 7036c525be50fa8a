#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::Trellis {

/// Stretches a view's transitions over time. An override calls `next` exactly once, when its animation has ended;
/// until then the transition stands still. The plain hooks run on the presenter's controller, and the `On` hooks on
/// that of the view which is presented, dismissed, shown or hidden.
class UIViewAnimationController : public BaseBehaviour {
public:
    virtual void AnimatePresent(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                                const UIOptions& options);
    virtual void AnimateOnPresent(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                                  const UIOptions& options);
    virtual void AnimateDismiss(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                                const UIOptions& options);
    virtual void AnimateOnDismiss(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                                  const UIOptions& options);
    virtual void AnimateShow(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                             const UIOptions& options);
    virtual void AnimateOnShow(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                               const UIOptions& options);
    virtual void AnimateHide(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                             const UIOptions& options);
    virtual void AnimateOnHide(const Handle<Object>& sender, const Handle<IUIView>& view, const Action<>& next,
                               const UIOptions& options);

protected:
    UIViewAnimationController() = default;
};

} // namespace Quill::Trellis
