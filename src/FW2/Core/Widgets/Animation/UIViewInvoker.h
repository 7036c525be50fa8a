#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Navigation/NavigationAnimationControllers.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

/// Lets a click or an animation event present, dismiss, show or hide a view: through `invoker` if content names
/// one, or else by the view itself.
class UIViewInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UIViewInvoker>& type);

    void Show(const Handle<UIView>& view) { Performer(view)->Show(view, {}, {}); }
    void Hide(const Handle<UIView>& view) { Performer(view)->Hide(view, {}, {}); }
    void Present(const Handle<UIView>& view) { Performer(view)->Present(view, {}, {}); }
    void Dismiss(const Handle<UIView>& view) { Performer(view)->Dismiss(view, {}, {}); }

private:
    Handle<UIView> Performer(const Handle<UIView>& view) const { return _invoker ? _invoker : view; }

    Handle<UIView> _invoker;
};

/// Plays one feedback as a container is pushed and another as it is popped; the stack waits for each to complete.
class UIStackableContainerFeedbackController final : public UIStackableContainerAnimationController {
public:
    static void Describe(TypeBuilder<UIStackableContainerFeedbackController>& type);

    void AnimateOnPush(const Handle<IUINavigationStack>& navigationStack,
                       const Handle<IUIStackableContainer>& container, const Action<>& next,
                       const UIOptions& options) override;
    void AnimateOnPop(const Handle<IUINavigationStack>& navigationStack, const Handle<IUIStackableContainer>& container,
                      const Action<>& next, const UIOptions& options) override;

private:
    /// A later completion of the same player does not call `next` again.
    void PlayThen(const Handle<FeedbackPlayer>& feedback, const Action<>& next);

    Handle<FeedbackPlayer> _showFeedback;
    Handle<FeedbackPlayer> _hideFeedback;
};

} // namespace Quill::FW2
