#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A character's level badge: the number on one of three shields, which grow grander with the level.
class ShieldIconImage final : public BaseBehaviour {
public:
    enum class ShieldLevel { Low = 0, High = 1, Max = 2 };

    static void Describe(TypeBuilder<ShieldIconImage>& type);

    /// The number only.
    void SetLevel(int level);
    /// The number, and with setIcon the shield of the level: up to 4, 5 to 9, 10 and above.
    void SetLevel(int level, bool setIcon);
    void SetShieldIconVariantActive(ShieldLevel shieldLevel);

private:
    Handle<SceneObject> _shieldIconLow;
    Handle<SceneObject> _shieldIconHigh;
    Handle<SceneObject> _shieldIconMax;
    Handle<Text> _levelValueTextObject;
};

QUILL_ENUM(ShieldIconImage::ShieldLevel, Low, High, Max);

} // namespace Quill::FW2
