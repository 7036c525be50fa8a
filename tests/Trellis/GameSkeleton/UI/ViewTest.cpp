/*
 * Gives UI tests animations that start at once but end only when the test says so. Each hook
 * writes a line into the shared UIScript and queues its continuation there, so the UI stops
 * halfway through a transition and the test can look at it. EndAnimation runs the oldest
 * continuation and hands back the lines noted so far, and EndAllAnimations repeats this until the
 * queue is empty.
 */
#include "Trellis/GameSkeleton/UI/ViewTest.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Testing {

namespace {

void HoldAnimation(const std::string& hook, const Handle<Object>& item, const Action<>& next,
                   const UIOptions& options) {
    ViewTest::Note(hook + " " + NameOfOwner(item) + " " + DescribeOptions(options));
    // `next` is kept and not called, so whatever follows this animation waits until EndAnimation
    // takes it from the front.
    Global<UIScript>().animations.push_back(next);
}

// The hook's own name is turned into the noted text, so showing a view on an object named Panel
// without options gives "AnimateShow Panel -". The owner parameter stays unnamed because it is not
// noted.
#define HELD_HOOK(Hook, Owner, Item)                                                                                   \
    void Hook(const Handle<Owner>&, const Handle<Item>& item, const Action<>& next, const UIOptions& options)          \
        override {                                                                                                     \
        HoldAnimation(#Hook, item, next, options);                                                                     \
    }

class HeldViewAnimation final : public UIViewAnimationController {
    HELD_HOOK(AnimatePresent, Object, IUIView)
    HELD_HOOK(AnimateOnPresent, Object, IUIView)
    HELD_HOOK(AnimateDismiss, Object, IUIView)
    HELD_HOOK(AnimateOnDismiss, Object, IUIView)
    HELD_HOOK(AnimateShow, Object, IUIView)
    HELD_HOOK(AnimateOnShow, Object, IUIView)
    HELD_HOOK(AnimateHide, Object, IUIView)
    HELD_HOOK(AnimateOnHide, Object, IUIView)
};

class HeldStackAnimation final : public UINavigationStackAnimationController {
    HELD_HOOK(AnimatePush, IUINavigationStack, IUIStackableContainer)
    HELD_HOOK(AnimatePop, IUINavigationStack, IUIStackableContainer)
};

class HeldContainerAnimation final : public UIStackableContainerAnimationController {
    HELD_HOOK(AnimateOnPush, IUINavigationStack, IUIStackableContainer)
    HELD_HOOK(AnimateOnPop, IUINavigationStack, IUIStackableContainer)
};

class HeldGroupAnimation final : public UITabSelectionGroupAnimationController {
    HELD_HOOK(AnimateSelect, IUITabSelectionGroup, IUISelectableTabContainer)
    HELD_HOOK(AnimateDeselect, IUITabSelectionGroup, IUISelectableTabContainer)
};

class HeldTabAnimation final : public UISelectableTabContainerAnimationController {
    HELD_HOOK(AnimateOnSelect, IUITabSelectionGroup, IUISelectableTabContainer)
    HELD_HOOK(AnimateOnDeselect, IUITabSelectionGroup, IUISelectableTabContainer)
};

#undef HELD_HOOK

} // namespace

QUILL_REGISTER(HeldViewAnimation, UIViewAnimationController);
QUILL_REGISTER(HeldStackAnimation, UINavigationStackAnimationController);
QUILL_REGISTER(HeldContainerAnimation, UIStackableContainerAnimationController);
QUILL_REGISTER(HeldGroupAnimation, UITabSelectionGroupAnimationController);
QUILL_REGISTER(HeldTabAnimation, UISelectableTabContainerAnimationController);

std::string NameOfOwner(const Handle<Object>& component) {
    return component.Is<Component>() ? component.As<Component>()->GetObject()->Name() : "none";
}

std::string DescribeOptions(const UIOptions& options) {
    if (options.empty()) {
        return "-";
    }
    const AnyValue& first = options.front();
    // Both completion kinds are ruled out before the value is read as a number.
    const bool isCompletion = first.Is<UINavigationCompletion>() || first.Is<UITabCompletion>();
    return isCompletion ? "completion" : std::to_string(first.Get<int>());
}

ViewTest::Calls ViewTest::EndAnimation() {
    std::deque<Action<>>& animations = Global<UIScript>().animations;
    // The action is copied and popped before it runs, because it may start another animation and
    // so change the same deque.
    const Action<> next = First(animations);
    animations.pop_front();
    next();
    return TakeCalls();
}

void ViewTest::EndAllAnimations() {
    // The queue is checked afresh each time round, so animations started by an ended one are ended
    // too. The calls that EndAnimation returns are dropped here; a test that needs them must end
    // its animations one by one.
    while (!Global<UIScript>().animations.empty()) {
        EndAnimation();
    }
}

} // namespace Quill::Testing
