#include "Trellis/GameSkeleton/UI/Signals/UIViewEventPublisher.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIViewEventPublisher, ScopedSignalPublisher<UIViewEventBroadcaster>);

void UIViewEventPublisher::Describe(TypeBuilder<UIViewEventPublisher>& type) {
    type.Method<&UIViewEventPublisher::OnPresent>("OnPresent")
        .Method<&UIViewEventPublisher::OnDismiss>("OnDismiss")
        .Method<&UIViewEventPublisher::OnShow>("OnShow")
        .Method<&UIViewEventPublisher::OnHide>("OnHide");
}

} // namespace Quill::Trellis
