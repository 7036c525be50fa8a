#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Widgets/Cells/UICompositePageLayoutController.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"

namespace Quill::FW2 {

class UICompositePageJumper;

/// A jump to a page began or came to rest.
struct UICompositePageJumpEvent {
    Handle<UICompositePageJumper> jumper;
    Ref<UICompositePage> page;
};

/// Springs the content of a composite page layout to a page: one page on from where a drag began when the drag ends
/// in a swipe, or any page on request, such as from the market's section buttons. While it jumps it controls the
/// content, so that the scroll dynamics leave it alone.
class UICompositePageJumper : public UIBehaviour {
public:
    static void Describe(TypeBuilder<UICompositePageJumper>& type);

    Handle<IUIScroller> Scroller() const { return _scroller; }
    Handle<IUIScrollable> Content() const { return _content; }
    Handle<UICompositePageLayoutController> Layout() const { return _layout; }
    Handle<IUIAnchorProvider> AnchorProvider() const { return _layout; }
    bool IsJumping() const { return _isJumping; }

    virtual const Event<UICompositePageJumpEvent>& OnJumpingEvent() const { return _onJumping; }
    virtual const Event<UICompositePageJumpEvent>& OnJumpedEvent() const { return _onJumped; }
    virtual Observable<UICompositePageJumpEvent> OnJumpingAsObservable() const { return _onJumping; }
    virtual Observable<UICompositePageJumpEvent> OnJumpedAsObservable() const { return _onJumped; }

    /// Jumps to the page of that section, when there is one.
    void JumpToPage(int pageIndex);
    /// Stops any jump, and springs from where the content is, at rest, to the page's anchor point.
    virtual void StartJumping(const Ref<UICompositePage>& page);
    /// Leaves the content where it is, without reporting a jump.
    virtual void StopJumping();
    /// The engine's unscaled time, so that jumps run while the game is paused.
    virtual float GetTime() const;
    virtual void GrabControl(const Handle<IUIScrollable>& content);
    virtual void ReleaseControl(const Handle<IUIScrollable>& content);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnScrollerDragTracked(const UIScrollerDragEvent& event);
    virtual void OnScrollerSwiped(const UIScrollerSwipeEvent& event);
    virtual void OnPageFocused(const UICompositePageLayoutEvent& event);

private:
    void FinishJump(const Ref<UICompositePage>& page, Vec2 offset);

    Handle<UIScroller> _scroller;
    Handle<UIScrollable> _content;
    Handle<UICompositePageLayoutController> _layout;
    float _jumpSpringMass = 1.0f;
    float _jumpSpringStiffness = 100.0f;
    float _jumpSpringDampingRatio = 1.0f;
    float _jumpThreshold = 0.1f;
    Event<UICompositePageJumpEvent> _onJumping;
    Event<UICompositePageJumpEvent> _onJumped;
    bool _isJumping = false;
    RoutineHandle _jumpRoutine;
    /// The position, among the pages, of the page that a swipe steps from.
    int _swipeStartPageIndex = 0;
    Subscription _onScrollerSwiped;
    Subscription _onScrollerDragTracked;
    Subscription _onPageFocused;
};

} // namespace Quill::FW2
