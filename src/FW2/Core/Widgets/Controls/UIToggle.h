#pragma once

#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <vector>

namespace Quill::FW2 {

/// Hides a whole interface so the player can look at the scene behind it, and brings it back on a tap anywhere: the
/// tap lands on an invisible overlay that is raised while the interface is hidden.
class UIToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UIToggle>& type);

    void OnHideUIPressed(const Ref<UIButtonClickEvent>& click);
    void OnShowUIPressed(const Ref<UIButtonClickEvent>& click);

private:
    void OnAwake() override;
    void SetInterfaceShown(bool isShown);
    void Finish(const Ref<UIButtonClickEvent>& click);

    std::vector<Handle<CanvasGroup>> _UICanvasGroupList;
    Handle<Component> _rootController;
    Handle<IUIResolver> _rootResolver;
    Handle<SceneObject> _invisibleOverlay;
};

} // namespace Quill::FW2
