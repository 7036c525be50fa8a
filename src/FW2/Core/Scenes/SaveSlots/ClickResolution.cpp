/*
 * Finishes a click through a routine on the owner when the click can still be resolved, and
 * otherwise calls the continuation before returning.
 */
#include "FW2/Core/Scenes/SaveSlots/ClickResolution.h"

#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

void ResolveClicks(BaseBehaviour& owner, IUIResolver& resolver, const Ref<UIButtonClickEvent>& click, Action<> then) {
    if (click && click->IsResolvable()) {
        owner.StartRoutine(UIResolverExtensions::ResolveAfterFrame(&resolver, click, std::move(then)));
        return;
    }
    then.InvokeIfSet();
}

} // namespace Quill::FW2
