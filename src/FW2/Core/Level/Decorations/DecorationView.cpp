/*
 * Registers the decoration's view, its instantiator and its icon marker, and publishes the view's
 * six events with the six calls that raise them, so that each can be reached by name.
 */
#include "FW2/Core/Level/Decorations/DecorationView.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationView, ViewBehaviour);
QUILL_REGISTER(DecorationViewInstantiator, DynamicRuntimeInstantiator<DecorationView>);
QUILL_REGISTER(DecorationIcon, BaseBehaviour);

void DecorationView::Describe(TypeBuilder<DecorationView>& type) {
    // The identifier and the skin are not described here: they reach a view through its setters.
    type.Field<&DecorationView::_onBuild>("onBuild")
        .Field<&DecorationView::_onShow>("onShow")
        .Field<&DecorationView::_onHide>("onHide")
        .Field<&DecorationView::_onPreview>("onPreview")
        .Field<&DecorationView::_onGameplayEnter>("onGameplayEnter")
        .Field<&DecorationView::_onGameplayExit>("onGameplayExit")
        .Method<&DecorationView::Build>("Build")
        .Method<&DecorationView::Show>("Show")
        .Method<&DecorationView::Hide>("Hide")
        .Method<&DecorationView::Preview>("Preview")
        .Method<&DecorationView::EnterGameplay>("EnterGameplay")
        .Method<&DecorationView::ExitGameplay>("ExitGameplay");
}

} // namespace Quill::FW2
