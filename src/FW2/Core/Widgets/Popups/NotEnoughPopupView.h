#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string>

namespace Quill::FW2 {

/// A popup on a navigation stack that names the missing coins and offers to make them up with gems; its confirm
/// button runs the exchange that the caller handed over.
class NotEnoughPopupView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<NotEnoughPopupView>& type);

    void SetResourceRequirement(const std::string& resourceIcon, int coinsNeeded, int coins, int gemsNeeded,
                                Action<> callback);

    void OnConfirmClick(const Ref<UIButtonClickEvent>& click);
    /// Pops the popup off its stack, then plays the hide effect; the click is resolved when that ends.
    void OnCloseClick(const Ref<UIButtonClickEvent>& click);
    void Destroy();

private:
    Handle<LocalizedText> _messageEvent;
    Handle<FeedbackPlayer> _hideFeedback;
    Event<std::string> _onSetButtonText;
    Action<> _callback;
    bool _isClosing = false;
};

} // namespace Quill::FW2
