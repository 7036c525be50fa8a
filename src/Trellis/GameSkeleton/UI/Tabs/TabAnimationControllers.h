#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::Trellis {

// An override calls `next` exactly once, when its animation has ended; until then the selection stands still.

/// Animates a group: before the old tab is deselected, and after the new one's view has been shown. Both hooks are
/// given the tab that is being selected.
class UITabSelectionGroupAnimationController : public BaseBehaviour {
public:
    virtual void AnimateSelect(const Handle<IUITabSelectionGroup>& tabGroup,
                               const Handle<IUISelectableTabContainer>& container, const Action<>& next,
                               const UIOptions& options);
    virtual void AnimateDeselect(const Handle<IUITabSelectionGroup>& tabGroup,
                                 const Handle<IUISelectableTabContainer>& container, const Action<>& next,
                                 const UIOptions& options);
};

/// Animates one tab. Its `options` hold just the tab's completion, not the caller's.
class UISelectableTabContainerAnimationController : public BaseBehaviour {
public:
    virtual void AnimateOnSelect(const Handle<IUITabSelectionGroup>& tabGroup,
                                 const Handle<IUISelectableTabContainer>& container, const Action<>& next,
                                 const UIOptions& options);
    virtual void AnimateOnDeselect(const Handle<IUITabSelectionGroup>& tabGroup,
                                   const Handle<IUISelectableTabContainer>& container, const Action<>& next,
                                   const UIOptions& options);
};

} // namespace Quill::Trellis
