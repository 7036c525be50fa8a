#include "Trellis/GameSkeleton/UI/Tabs/TabAnimationControllers.h"

namespace Quill::Trellis {

QUILL_REGISTER(UITabSelectionGroupAnimationController, BaseBehaviour);
QUILL_REGISTER(UISelectableTabContainerAnimationController, BaseBehaviour);

void UITabSelectionGroupAnimationController::AnimateSelect(const Handle<IUITabSelectionGroup>&,
                                                           const Handle<IUISelectableTabContainer>&,
                                                           const Action<>& next, const UIOptions&) {
    next.InvokeIfSet();
}

void UITabSelectionGroupAnimationController::AnimateDeselect(const Handle<IUITabSelectionGroup>&,
                                                             const Handle<IUISelectableTabContainer>&,
                                                             const Action<>& next, const UIOptions&) {
    next.InvokeIfSet();
}

void UISelectableTabContainerAnimationController::AnimateOnSelect(const Handle<IUITabSelectionGroup>&,
                                                                  const Handle<IUISelectableTabContainer>&,
                                                                  const Action<>& next, const UIOptions&) {
    next.InvokeIfSet();
}

void UISelectableTabContainerAnimationController::AnimateOnDeselect(const Handle<IUITabSelectionGroup>&,
                                                                    const Handle<IUISelectableTabContainer>&,
                                                                    const Action<>& next, const UIOptions&) {
    next.InvokeIfSet();
}

} // namespace Quill::Trellis
