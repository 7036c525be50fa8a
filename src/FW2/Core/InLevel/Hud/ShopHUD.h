#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class RectTransform;
}

namespace Quill::FW2 {

/// The level's heads-up display, which starts tucked away; the scene's animation brings it in.
class ShopHUD final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShopHUD>& type);

private:
    void OnFirstFrame() override;

    Handle<Engine::RectTransform> _contentRoot;
    Handle<Engine::RectTransform> _hideTransform;
};

} // namespace Quill::FW2
