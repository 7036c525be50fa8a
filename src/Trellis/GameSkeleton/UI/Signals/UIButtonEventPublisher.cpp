#include "Trellis/GameSkeleton/UI/Signals/UIButtonEventPublisher.h"

#include "Engine/Scene/SceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/LiveLinks.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIButtonEventPublisher, UIViewEventPublisher);

void UIButtonEventPublisher::Describe(TypeBuilder<UIButtonEventPublisher>& type) {
    type.Field<&UIButtonEventPublisher::_runtimeBind>("runtimeBind")
        .Field<&UIButtonEventPublisher::_runtimeBindButtons>("runtimeBindButtons")
        .Method<&UIButtonEventPublisher::OnClick>("OnClick")
        .Method<&UIButtonEventPublisher::OnResolve>("OnResolve")
        .Method<&UIButtonEventPublisher::AssignAllSceneButtons>("AssignAllSceneButtons")
        .Method<&UIButtonEventPublisher::AssignAllObjectButtons>("AssignAllObjectButtons");
}

void UIButtonEventPublisher::AssignButtons(const std::vector<Handle<UIButton>>& buttons, bool clear) {
    if (clear) {
        _runtimeBindButtons.clear();
    }
    for (const Handle<UIButton>& button : buttons) {
        if (button->GetObject()->GetScene() == GetObject()->GetScene()) {
            _runtimeBindButtons.push_back(button);
        }
    }
}

void UIButtonEventPublisher::AssignAllSceneButtons(bool clear) {
    AssignButtons(Global<SceneManager>().FindComponents<UIButton>(), clear);
}

void UIButtonEventPublisher::AssignAllObjectButtons(bool clear) {
    AssignButtons(GetComponents<UIButton>(), clear);
}

void UIButtonEventPublisher::OnEnable() {
    RemoveDeadLinks(_runtimeBindButtons);
    for (const Handle<UIButton>& button : _runtimeBindButtons) {
        if (HasFlag(_runtimeBind, RuntimeBindFlags::OnClick)) {
            _runtimeClickEvents += button->OnClickAsObservable().Subscribe(this, &UIButtonEventPublisher::OnClick);
        }
        if (HasFlag(_runtimeBind, RuntimeBindFlags::OnResolve)) {
            _runtimeResolveEvents +=
                button->OnResolveAsObservable().Subscribe(this, &UIButtonEventPublisher::OnResolve);
        }
    }
}

void UIButtonEventPublisher::OnDisable() {
    _runtimeClickEvents.Clear();
    _runtimeResolveEvents.Clear();
}

} // namespace Quill::Trellis
