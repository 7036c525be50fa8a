#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

/// An on/off switch. A click flips it, plays its on or off feedback and says which it became; the click is resolved
/// a frame later.
class UIToggleButton final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<UIToggleButton>& type);

    bool State() const { return _state; }

    void OnToggleSwitchClicked(const Ref<UIButtonClickEvent>& click);
    /// Puts the switch into a known state, raising nothing.
    void SetState(bool state);
    void TriggerState(bool state);
    /// Lays out `target` now, and the fitters above it up to the nearest scrolling list.
    void RebuildLayout(const Handle<RectTransform>& target);

private:
    bool _state = false;
    Handle<FeedbackPlayer> _toggleOnFeedback;
    Handle<FeedbackPlayer> _toggleOffFeedback;
    Event<> _onToggledOn;
    Event<> _onToggledOff;
};

} // namespace Quill::FW2
