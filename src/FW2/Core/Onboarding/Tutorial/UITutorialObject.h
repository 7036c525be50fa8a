#pragma once

#include "FW2/Core/Onboarding/Tutorial/TutorialEventFollower.h"
#include "FW2/Core/Onboarding/Tutorial/UITutorialObjectBase.h"

namespace Quill::FW2 {

/// Marks a fixed element of a screen as a tutorial target: it answers the steps that name it, reports taps on it to
/// the running tutorial and locks its button while a step waits for something else.
class UITutorialObject final : public UITutorialObjectBase, public TutorialEventFollower {
public:
    /// Frames between a tap on a copy and its report, so that the copy is gone when the next step looks.
    static constexpr int CloneTapDelayFrames = 3;

    static void Describe(TypeBuilder<UITutorialObject>& type);

    void Initialize() override;
    void ShowTargetObject() override;
    /// While a tutorial runs it also stops listening, so that a copy alone answers for it.
    void HideTargetObject() override;

    void OnTutorialStart() { SetCanvasGroup(true); }
    void OnFreeControl(const std::string& targetKey);
    void OnTutorialEnd();
    void LockOnTapDuringTutorial();
    void Dispose();

private:
    void OnEnable() override { Initialize(); }
    void OnDestroy() override { Dispose(); }

    void OnTargetButtonClicked(const Ref<UIButtonClickEvent>& click) override;
    void OnTutorialNext(const TutorialNextEventData& record) override;
    void OnTutorialAction(const TutorialActionEventData& record) override;
    void OnTutorialEnded(const TutorialEndedEventData& record) override;
    Routine ReportTapAfterFrames(int frames);
    void RemoveHighlightAndReportTap();

    Event<std::string> _onTutorialPingEvent;
    Event<std::string> _onTutorialActionEvent;
    Event<std::string> _onTutorialSequenceProgress;
    Event<std::string> _onTutorialSequenceEnd;
    bool _disallowInteractionDuringFreeControl = false;
    Subscription _tutorialEventListener;
};

} // namespace Quill::FW2
