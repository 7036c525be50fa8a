#pragma once

#include "FW2/Core/Level/Gameplay/TutorialSignals.h"

namespace Quill::FW2 {

/// What a tutorial target hears of the running lesson: each step begun, each action asked of a target, and the
/// lesson's end. The element and the list's handler answer the same three signals, each in its own way.
class TutorialEventFollower {
public:
    virtual ~TutorialEventFollower() = default;

    /// Hands a lesson signal to the handler of its kind; the lesson's other signals are not a target's business.
    void OnTutorialEvent(const Ref<ITutorialEventData>& record);

protected:
    virtual void OnTutorialNext(const TutorialNextEventData& record) = 0;
    virtual void OnTutorialAction(const TutorialActionEventData& record) = 0;
    virtual void OnTutorialEnded(const TutorialEndedEventData& record) = 0;
};

} // namespace Quill::FW2
