#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::Trellis {

// An override calls `next` exactly once, when its animation has ended; until then the push or pop stands still.

/// Animates a stack, after the container's view has been presented or dismissed.
class UINavigationStackAnimationController : public BaseBehaviour {
public:
    virtual void AnimatePush(const Handle<IUINavigationStack>& navigationStack,
                             const Handle<IUIStackableContainer>& stackableContainer, const Action<>& next,
                             const UIOptions& options);
    virtual void AnimatePop(const Handle<IUINavigationStack>& navigationStack,
                            const Handle<IUIStackableContainer>& stackableContainer, const Action<>& next,
                            const UIOptions& options);

protected:
    UINavigationStackAnimationController() = default;
};

/// Animates a container, as the last step. Its `options` hold just the container's completion, not the caller's.
class UIStackableContainerAnimationController : public BaseBehaviour {
public:
    virtual void AnimateOnPush(const Handle<IUINavigationStack>& navigationStack,
                               const Handle<IUIStackableContainer>& container, const Action<>& next,
                               const UIOptions& options);
    virtual void AnimateOnPop(const Handle<IUINavigationStack>& navigationStack,
                              const Handle<IUIStackableContainer>& container, const Action<>& next,
                              const UIOptions& options);
};

} // namespace Quill::Trellis
