#pragma once

#include "Trellis/GameSkeleton/UI/Signals/UIViewEventPublisher.h"

namespace Quill::Trellis {

/// Puts on the channel the clicks and resolves of the buttons that it lists, or that content binds to it.
class UIButtonEventPublisher : public UIViewEventPublisher {
public:
    enum class RuntimeBindFlags { None = 0, OnClick = 1, OnResolve = 2, All = 3 };

    static void Describe(TypeBuilder<UIButtonEventPublisher>& type);

    void OnClick(const Ref<UIButtonClickEvent>& click) { Publish(OnUIButtonClickEvent(click)); }
    void OnResolve(const UIButtonResolveEvent& resolve) { Publish(OnUIButtonResolveEvent(resolve)); }

    // These list buttons of its own scene only. They are heard from when it is next enabled.
    void AssignButtons(const std::vector<Handle<UIButton>>& buttons, bool clear);
    void AssignAllSceneButtons(bool clear);
    void AssignAllObjectButtons(bool clear);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RuntimeBindFlags _runtimeBind = RuntimeBindFlags::None;
    std::vector<Handle<UIButton>> _runtimeBindButtons;
    // Those made at the latest enabling.
    Subscriptions _runtimeClickEvents;
    Subscriptions _runtimeResolveEvents;
};
QUILL_ENUM(UIButtonEventPublisher::RuntimeBindFlags, None, OnClick, OnResolve, All);

} // namespace Quill::Trellis
