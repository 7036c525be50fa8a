/*
 * Springs the content to the anchor point of a page, on request or after a swipe. While enabled it
 * listens to the scroller and the layout: a tracked drag notes the page to step from and stops a
 * running jump, a swipe steps one page from there, and focus changes keep that starting page close
 * to the one in view. StartJumping grabs the content, and either the spring's completion or
 * StopJumping releases it. _isJumping tells those paths whether there is a jump to end.
 */
#include "Trellis/GameSkeleton/UI/Cells/UIPageJumper.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time/Time.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIAnimationDynamics.h"

#include <utility>

namespace Quill::Trellis {

namespace {

// Tests bits rather than equality, so a diagonal swipe counts towards each of its sides.
bool GoesTowards(SwipeDirection direction, SwipeDirection side) {
    return (direction & side) != SwipeDirection::None;
}

} // namespace

QUILL_REGISTER(UIPageJumper, UIBehaviour);

void UIPageJumper::Describe(TypeBuilder<UIPageJumper>& type) {
    type.Field<&UIPageJumper::_scroller>("scroller")
        .Field<&UIPageJumper::_content>("content")
        .Field<&UIPageJumper::_layout>("layout")
        .Field<&UIPageJumper::_jumpSpringMass>("jumpSpringMass")
        .Field<&UIPageJumper::_jumpSpringStiffness>("jumpSpringStiffness")
        .Field<&UIPageJumper::_jumpSpringDampingRatio>("jumpSpringDampingRatio")
        .Field<&UIPageJumper::_jumpThreshold>("jumpThreshold")
        .Field<&UIPageJumper::_onJumping>("onJumping")
        .Field<&UIPageJumper::_onJumped>("onJumped")
        .Method<&UIPageJumper::JumpToPage>("JumpToPage")
        .Method<&UIPageJumper::StopJumping>("StopJumping");
}

// A swipe past either end lands here too: from page 0 a step of -1 asks for page -1, the lookup
// fails, and no jump starts.
void UIPageJumper::JumpToPage(int pageIndex) {
    Ref<UIPage> page;
    if (_layout && _layout->TryGetPage(pageIndex, page)) {
        StartJumping(page);
    }
}

void UIPageJumper::StartJumping(const Ref<UIPage>& page) {
    if (!_content || !page) {
        return;
    }
    // Ends an earlier jump first, or two springs would both write the content offset.
    StopJumping();
    _isJumping = true;
    _onJumping.Raise({this, page});
    GrabControl(_content);
    // Copied, so a layout pass that rewrites the page's anchor point does not move the target of a
    // running jump.
    const Vec2 rest = page->focusAnchorPoint;
    const Handle<UIPageJumper> self = this;
    const auto step = [this](Vec2 value, Vec2 /*velocity*/) { _content->SetContentOffset(value); };
    const auto completed = [this, page](Vec2 value, Vec2 /*velocity*/) {
        _content->SetContentOffset(value);
        // The jump's state is cleared and the content released before the event, so a listener can
        // start the next jump at once.
        _jumpRoutine = {};
        _isJumping = false;
        ReleaseControl(_content);
        _onJumped.Raise({this, page});
    };
    const UISpring spring{_jumpSpringMass, _jumpSpringStiffness, _jumpSpringDampingRatio};
    _jumpRoutine = StartRoutine(UIAnimationDynamics::SpringRoutine2D(
        spring, _content->ContentOffset(), Vec2(), _jumpThreshold, rest,
        [self] { return self ? self->GetTime() : Time::Unscaled(); }, WhileAlive(this, step),
        WhileAlive(this, completed)));
}

// Without a running jump this returns early, so callers need not check first and the content is
// not released a second time.
void UIPageJumper::StopJumping() {
    if (!_isJumping) {
        return;
    }
    std::exchange(_jumpRoutine, {}).Stop();
    _isJumping = false;
    ReleaseControl(_content);
}

void UIPageJumper::GrabControl(const Handle<UIScrollable>& content) {
    content->OnControlGrabbedBy(this);
}

void UIPageJumper::ReleaseControl(const Handle<UIScrollable>& content) {
    content->OnControlReleasedBy(this);
}

float UIPageJumper::GetTime() const {
    return Time::Unscaled();
}

void UIPageJumper::OnEnable() {
    if (_scroller) {
        _onScrollerSwiped = _scroller->OnSwipedAsObservable().Subscribe(this, &UIPageJumper::OnScrollerSwiped);
        _onScrollerDragTracked =
            _scroller->OnDragTrackedAsObservable().Subscribe(this, &UIPageJumper::OnScrollerDragTracked);
    }
    if (_layout) {
        _onPageFocused = _layout->OnPageFocusedAsObservable().Subscribe(this, &UIPageJumper::OnPageFocused);
    }
}

void UIPageJumper::OnDisable() {
    std::exchange(_onScrollerSwiped, {}).Dispose();
    std::exchange(_onScrollerDragTracked, {}).Dispose();
    std::exchange(_onPageFocused, {}).Dispose();
}

// The starting page is kept apart from the focused one because the drag itself can change focus.
// If it starts on page 2 and brings page 3 into focus, a forward swipe still goes to 3, not 4.
void UIPageJumper::OnScrollerDragTracked(const UIScrollerDragEvent& /*event*/) {
    // With no page in view the swipe steps from the page it would have stepped from before.
    if (_layout && _layout->FocusedPage()) {
        _swipeStartPageIndex = _layout->FocusedPage()->flatIndex;
    }
    StopJumping();
}

void UIPageJumper::OnScrollerSwiped(const UIScrollerSwipeEvent& event) {
    if (!_layout) {
        return;
    }
    const int step = StepOf(event.data.swipeDirection);
    if (step != 0) {
        JumpToPage(_swipeStartPageIndex + step);
    }
}

// With a starting page of 2, focusing page 3 changes nothing, focusing page 5 moves the start to
// 4, and focusing page 0 moves it to 1.
void UIPageJumper::OnPageFocused(const UIPageLayoutEvent& event) {
    _focusedPageIndex = event.page->flatIndex;
    // The page a swipe steps from never trails the page in view by more than one.
    if (_focusedPageIndex < _swipeStartPageIndex - 1) {
        _swipeStartPageIndex = _focusedPageIndex + 1;
    } else if (_focusedPageIndex > _swipeStartPageIndex + 1) {
        _swipeStartPageIndex = _focusedPageIndex - 1;
    }
}

// Content follows the finger, so a swipe towards the left uncovers what lies on the right: the
// next page for LeftToRight, the previous one for RightToLeft. The caller must have checked
// _layout.
int UIPageJumper::StepOf(SwipeDirection direction) const {
    switch (_layout->PaginationDirection()) {
    case UIPaginationDirection::LeftToRight:
        return GoesTowards(direction, SwipeDirection::LeftSide)    ? 1
               : GoesTowards(direction, SwipeDirection::RightSide) ? -1
                                                                   : 0;
    case UIPaginationDirection::RightToLeft:
        return GoesTowards(direction, SwipeDirection::LeftSide)    ? -1
               : GoesTowards(direction, SwipeDirection::RightSide) ? 1
                                                                   : 0;
    case UIPaginationDirection::TopToBottom:
        return GoesTowards(direction, SwipeDirection::BottomSide) ? -1
               : GoesTowards(direction, SwipeDirection::TopSide)  ? 1
                                                                  : 0;
    case UIPaginationDirection::BottomToTop:
        return GoesTowards(direction, SwipeDirection::BottomSide) ? 1
               : GoesTowards(direction, SwipeDirection::TopSide)  ? -1
                                                                  : 0;
    }
    throw OutOfRangeError("Unknown pagination direction.");
}

} // namespace Quill::Trellis
