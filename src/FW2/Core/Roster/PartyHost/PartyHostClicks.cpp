#include "FW2/Core/Roster/PartyHost/PartyHostClicks.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Global.h"

namespace Quill::FW2 {

void PartyHostClicks::ResolveThen(const Handle<IUIResolver>& resolver, const Ref<IUIResolvable>& click, Action<> then) {
    Global<Scheduler>().After(NextFrame(), [resolver, click, then] {
        // The click is let go even when its view has gone meanwhile, or nothing could press again.
        if (click && click->IsResolvable()) {
            click->ResolveFor(resolver);
        }
        then.InvokeIfSet();
    });
}

} // namespace Quill::FW2
