/*
 * Settles a click through its resolver a frame later, or, when there is nothing to resolve, goes
 * straight on to the follow-up action inside the call.
 */
#include "FW2/Core/AppServices/SaveSlots/ClickResolution.h"

#include "Engine/Async/Routine.h"

namespace Quill::FW2 {

namespace {

Routine ResolveNextFrame(Handle<IUIResolver> resolver, Ref<UIButtonClickEvent> click, Action<> then) {
    co_await NextFrame();
    // Tested after the wait, as the resolver may be gone by then.
    if (resolver) {
        resolver->Resolve(click);
    }
    then.InvokeIfSet();
}

} // namespace

void ResolveClicks(BaseBehaviour& owner, IUIResolver& resolver, const Ref<UIButtonClickEvent>& click, Action<> then) {
    if (click && click->IsResolvable()) {
        owner.StartRoutine(ResolveNextFrame(&resolver, click, std::move(then)));
        return;
    }
    then.InvokeIfSet();
}

} // namespace Quill::FW2
