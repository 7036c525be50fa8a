/*
 * Drops the panel's subscriptions through DisposeListeners before a present, dismiss or hide
 * reaches UIView. Streams must therefore be handed over after OnPresent has run, since a
 * subscription made earlier ends there, and again after a hide.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsPanel.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsPanel, UIView);

void VenueLevelsPanel::OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion,
                                 const UIOptions& options) {
    DisposeListeners();
    UIView::OnPresent(sender, completion, options);
}

void VenueLevelsPanel::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                                 const UIOptions& options) {
    DisposeListeners();
    UIView::OnDismiss(sender, completion, options);
}

void VenueLevelsPanel::OnHide(const Handle<Object>& sender, const UIViewCompletion& completion,
                              const UIOptions& options) {
    DisposeListeners();
    UIView::OnHide(sender, completion, options);
}

} // namespace Quill::FW2
