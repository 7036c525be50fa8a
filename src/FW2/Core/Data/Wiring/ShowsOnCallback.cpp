/*
 * Gives content a method that shows this trait's view, and that does nothing while there is no
 * view.
 */
#include "FW2/Core/Data/Wiring/ShowsOnCallback.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShowsOnCallback, UITrait);

void ShowsOnCallback::Describe(TypeBuilder<ShowsOnCallback>& type) {
    type.Method<&ShowsOnCallback::ShowView>("ShowView");
}

void ShowsOnCallback::ShowView() {
    if (HasView()) {
        View()->Show(View());
    }
}

} // namespace Quill::FW2
