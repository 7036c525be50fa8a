/*
 * Lets one frame pass before a click is resolved and its window closed; the parameters are taken
 * by value because the coroutine still needs them after it has been suspended.
 */
#include "FW2/Core/Profile/ProfileWindowClicks.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

Routine ProfileWindowClicks::ResolveAfterFrame(Handle<IUIResolver> resolver, Handle<IUIResolver> window,
                                               Ref<UIButtonClickEvent> click, Handle<SceneObject> closing) {
    if (!click || !click->IsResolvable()) {
        co_return;
    }
    co_await NextFrame();
    if (resolver) {
        resolver->Resolve(click);
    }
    if (window) {
        window->Resolve(click);
    }
    if (closing) {
        Destroy(closing);
    }
}

} // namespace Quill::FW2
