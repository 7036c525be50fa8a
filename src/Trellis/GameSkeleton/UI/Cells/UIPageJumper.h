#pragma once

#include "Trellis/GameSkeleton/UI/Cells/UIPageLayoutController.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"

namespace Quill::Trellis {

class UIPageJumper;

struct UIPageJumpEvent {
    Handle<UIPageJumper> jumper;
    Ref<UIPage> page;
};

/// Springs a paged scroll view's content to a page: a swipe steps one page from the one that was in view when the
/// pointer went down, and the game can jump to any page. While it jumps it holds the content, so nothing else moves
/// it; a touch stops it where it is.
class UIPageJumper final : public UIBehaviour {
public:
    static void Describe(TypeBuilder<UIPageJumper>& type);

    Handle<IUIScroller> Scroller() const { return _scroller; }
    Handle<IUIScrollable> Content() const { return _content; }
    Handle<UIPageLayoutController> Layout() const { return _layout; }
    Handle<IUIAnchorProvider> AnchorProvider() const { return _layout; }
    bool IsJumping() const { return _isJumping; }

    /// Nothing when the layout has no such page.
    void JumpToPage(int pageIndex);
    void StartJumping(const Ref<UIPage>& page);
    /// Leaves the content where it is, and says nothing.
    void StopJumping();

    void GrabControl(const Handle<UIScrollable>& content);
    void ReleaseControl(const Handle<UIScrollable>& content);
    /// Unscaled seconds, so that the game's time scale does not slow the UI.
    float GetTime() const;

    const Event<UIPageJumpEvent>& OnJumpingEvent() const { return _onJumping; }
    const Event<UIPageJumpEvent>& OnJumpedEvent() const { return _onJumped; }
    Observable<UIPageJumpEvent> OnJumpingAsObservable() const { return _onJumping; }
    Observable<UIPageJumpEvent> OnJumpedAsObservable() const { return _onJumped; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnScrollerDragTracked(const UIScrollerDragEvent& event);
    void OnScrollerSwiped(const UIScrollerSwipeEvent& event);
    void OnPageFocused(const UIPageLayoutEvent& event);
    /// +1, -1, or 0 for a swipe across the pages.
    int StepOf(SwipeDirection direction) const;

    Handle<UIScroller> _scroller;
    Handle<UIScrollable> _content;
    Handle<UIPageLayoutController> _layout;
    float _jumpSpringMass = 1.0f;
    float _jumpSpringStiffness = 100.0f;
    float _jumpSpringDampingRatio = 1.0f;
    float _jumpThreshold = 0.1f;
    Event<UIPageJumpEvent> _onJumping;
    Event<UIPageJumpEvent> _onJumped;
    Subscription _onScrollerSwiped;
    Subscription _onScrollerDragTracked;
    Subscription _onPageFocused;
    RoutineHandle _jumpRoutine;
    bool _isJumping = false;
    int _swipeStartPageIndex = 0;
    int _focusedPageIndex = 0;
};

} // namespace Quill::Trellis
