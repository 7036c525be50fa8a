/*
 * Turns swipes and page requests into spring movements that bring the content to a page. While the
 * component is enabled, a tracked drag notes the focused page and stops a running jump, and a
 * swipe then jumps one step from the noted page. StartJumping takes control of the content and
 * starts the spring routine. The jump ends either in FinishJump, which reports it, or in
 * StopJumping, which does not; both give control back.
 */
#include "FW2/Core/Widgets/Cells/UICompositePageJumper.h"

#include "Engine/Core/Time/Time.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPagination.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIAnimationDynamics.h"

namespace Quill::FW2 {

QUILL_REGISTER(UICompositePageJumper, UIBehaviour);

void UICompositePageJumper::Describe(TypeBuilder<UICompositePageJumper>& type) {
    type.Field<&UICompositePageJumper::_scroller>("scroller")
        .Field<&UICompositePageJumper::_content>("content")
        .Field<&UICompositePageJumper::_layout>("layout")
        .Field<&UICompositePageJumper::_jumpSpringMass>("jumpSpringMass")
        .Field<&UICompositePageJumper::_jumpSpringStiffness>("jumpSpringStiffness")
        .Field<&UICompositePageJumper::_jumpSpringDampingRatio>("jumpSpringDampingRatio")
        .Field<&UICompositePageJumper::_jumpThreshold>("jumpThreshold")
        .Field<&UICompositePageJumper::_onJumping>("onJumping")
        .Field<&UICompositePageJumper::_onJumped>("onJumped")
        .Method<&UICompositePageJumper::JumpToPage>("JumpToPage")
        .Method<&UICompositePageJumper::StopJumping>("StopJumping");
}

void UICompositePageJumper::OnEnable() {
    if (_scroller) {
        _onScrollerSwiped = _scroller->OnSwipedAsObservable().Subscribe(
            this, [this](const UIScrollerSwipeEvent& event) { OnScrollerSwiped(event); });
        _onScrollerDragTracked = _scroller->OnDragTrackedAsObservable().Subscribe(
            this, [this](const UIScrollerDragEvent& event) { OnScrollerDragTracked(event); });
    }
    if (_layout) {
        _onPageFocused = _layout->OnPageFocusedAsObservable().Subscribe(
            this, [this](const UICompositePageLayoutEvent& event) { OnPageFocused(event); });
    }
}

void UICompositePageJumper::OnDisable() {
    _onScrollerSwiped.Dispose();
    _onScrollerDragTracked.Dispose();
    _onPageFocused.Dispose();
}

void UICompositePageJumper::OnScrollerDragTracked(const UIScrollerDragEvent& /*event*/) {
    // Without a focused page (a layout without pages) the swipe keeps stepping from where it last did.
    if (const Ref<UICompositePage> focused = _layout->FocusedPage()) {
        // A negative position is raised to 0, so that a swipe steps from the first page.
        _swipeStartPageIndex = std::max(_layout->PositionOf(focused), 0);
    }
    StopJumping();
}

// Keeps the page a swipe steps from within one place of the focused page. From a start of 2,
// focusing 5 moves the start to 4, so a forward swipe lands on 5 and not on 3, which is already
// behind. Focusing 3 leaves the start at 2.
void UICompositePageJumper::OnPageFocused(const UICompositePageLayoutEvent& event) {
    const int focused = _layout->PositionOf(event.page);
    if (focused < _swipeStartPageIndex - 1) {
        _swipeStartPageIndex = focused + 1;
    } else if (focused > _swipeStartPageIndex + 1) {
        _swipeStartPageIndex = focused - 1;
    }
}

void UICompositePageJumper::OnScrollerSwiped(const UIScrollerSwipeEvent& event) {
    const int step = UICellStacking::PageStepForSwipe(_layout->LayoutDirection(), event.data.swipeDirection);
    Ref<UICompositePage> page;
    // A step of 0 turns no page, and neither does a step to a position where the layout finds
    // none.
    if (step != 0 && _layout->TryGetPage(_swipeStartPageIndex + step, page)) {
        StartJumping(page);
    }
}

void UICompositePageJumper::JumpToPage(int pageIndex) {
    Ref<UICompositePage> page;
    // The argument is a section index, while swipes count positions. If section 1 of 0, 1 and 2
    // made no page, index 2 finds the page at position 1.
    if (_layout->TryGetPageForSectionIndex(pageIndex, page)) {
        StartJumping(page);
    }
}

void UICompositePageJumper::StartJumping(const Ref<UICompositePage>& page) {
    // Ending the old jump first releases its control and stops its routine, so each grab has one
    // release.
    StopJumping();
    // Set before the event, so that listeners who ask IsJumping hear true.
    _isJumping = true;
    _onJumping.Raise({.jumper = this, .page = page});
    GrabControl(_content);
    const UISpring spring{
        .mass = _jumpSpringMass, .stiffness = _jumpSpringStiffness, .dampingRatio = _jumpSpringDampingRatio};
    // The update callback captures this handle and not the jumper, so moving the content does not
    // depend on the jumper still existing.
    const Handle<UIScrollable> content = _content;
    _jumpRoutine = StartRoutine(UIAnimationDynamics::SpringRoutine2D(
        spring, content->ContentOffset(), Vec2(0.0f), _jumpThreshold, page->focusAnchorPoint,
        [self = Handle<UICompositePageJumper>(this)] { return self ? self->GetTime() : Time::Unscaled(); },
        [content](Vec2 offset, Vec2 /*velocity*/) {
            if (content) {
                content->SetContentOffset(offset);
            }
        },
        WhileAlive(this, [this, page](Vec2 offset, Vec2 /*velocity*/) { FinishJump(page, offset); })));
}

void UICompositePageJumper::FinishJump(const Ref<UICompositePage>& page, Vec2 offset) {
    if (_content) {
        _content->SetContentOffset(offset);
    }
    // The jump's state is cleared before the event goes out, so a listener can start another jump
    // from it without this method wiping the new routine or releasing its control.
    _isJumping = false;
    _jumpRoutine = {};
    ReleaseControl(_content);
    _onJumped.Raise({.jumper = this, .page = page});
}

void UICompositePageJumper::StopJumping() {
    // Drags call this whether or not a jump runs; without the test they would release control that
    // was never taken.
    if (!_isJumping) {
        return;
    }
    _jumpRoutine.Stop();
    _jumpRoutine = {};
    _isJumping = false;
    ReleaseControl(_content);
}

float UICompositePageJumper::GetTime() const {
    return Time::Unscaled();
}

void UICompositePageJumper::GrabControl(const Handle<IUIScrollable>& content) {
    content->OnControlGrabbedBy(this);
}

void UICompositePageJumper::ReleaseControl(const Handle<IUIScrollable>& content) {
    content->OnControlReleasedBy(this);
}

} // namespace Quill::FW2
