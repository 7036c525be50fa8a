/*
 * Lets content call `Show` and `Hide`, each of which raises its own event with this view as
 * argument.
 */
#include "FW2/Core/Data/Wiring/KeeperView.h"

namespace Quill::FW2 {

QUILL_REGISTER(KeeperView, BaseBehaviour);

void KeeperView::Describe(TypeBuilder<KeeperView>& type) {
    type.Field<&KeeperView::_onShow>("onShow")
        .Field<&KeeperView::_onHide>("onHide")
        .Method<&KeeperView::Show>("Show")
        .Method<&KeeperView::Hide>("Hide");
}

} // namespace Quill::FW2
