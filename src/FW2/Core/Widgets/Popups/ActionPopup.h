#pragma once

#include "FW2/Core/Widgets/Popups/SimplePopup.h"

namespace Quill::FW2 {

/// A question with up to three buttons, each running what the caller handed over. The buttons do not close it.
class ActionPopup final : public UICanvasView {
public:
    static void Describe(TypeBuilder<ActionPopup>& type);

    // Each form leaves the actions that it does not name as they were.
    void SetAction(Action<> action1);
    void SetAction(Action<> action1, Action<> action2);
    void SetAction(Action<> action1, Action<> action2, Action<> action3);

    void OnAction1(const Ref<UIButtonClickEvent>& click);
    void OnAction2(const Ref<UIButtonClickEvent>& click);
    void OnAction3(const Ref<UIButtonClickEvent>& click);

    using UICanvasView::Dismiss;
    void Dismiss() { ClosePopup(*this); }

private:
    Action<> _onAction1;
    Action<> _onAction2;
    Action<> _onAction3;
};

} // namespace Quill::FW2
