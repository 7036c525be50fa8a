/*
 * Sorts a tutorial record by its concrete type and passes it to one handler, trying next, then
 * action, then ended; a record of another type is ignored.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialEventFollower.h"

namespace Quill::FW2 {

void TutorialEventFollower::OnTutorialEvent(const Ref<ITutorialEventData>& record) {
    if (const Ref<TutorialNextEventData> next = record.As<TutorialNextEventData>()) {
        OnTutorialNext(*next);
    } else if (const Ref<TutorialActionEventData> action = record.As<TutorialActionEventData>()) {
        OnTutorialAction(*action);
    } else if (const Ref<TutorialEndedEventData> ended = record.As<TutorialEndedEventData>()) {
        OnTutorialEnded(*ended);
    }
}

} // namespace Quill::FW2
