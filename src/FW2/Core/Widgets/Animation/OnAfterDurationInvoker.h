#pragma once

#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Keeps a group of controls hidden for some seconds while a label counts them down, then reveals it: a close or skip
/// button that the player may use only after a wait.
class OnAfterDurationInvoker final : public BaseBehaviour {
public:
    enum class Trigger { Created, FirstFrame, Enabled, Manual };

    static void Describe(TypeBuilder<OnAfterDurationInvoker>& type);

    /// Starts the countdown, or starts it over.
    void OnTrigger();

    static void HideCanvasGroup(CanvasGroup& group);
    static void ShowCanvasGroup(CanvasGroup& group);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { _disposable.Dispose(); }

    void HideAndResetLabel();
    void ShowLabel(int seconds);
    void OnTick();

    Trigger _trigger = Trigger::Created;
    int _countdown = 0;
    LocalizedString _countdownTextReference;
    Handle<Text> _countdownText;
    Handle<CanvasGroup> _canvasGroupToReveal;
    Event<> _onAfterDurationCallback;

    Subscription _disposable;
    int _ticks = 0;
};

QUILL_ENUM(OnAfterDurationInvoker::Trigger, Created, FirstFrame, Enabled, Manual);

} // namespace Quill::FW2
