#pragma once

#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A worker's level badge: the number on the ordinary badge, or on the grander one of a maxed level.
class LevelIcon final : public Component {
public:
    enum class IconLevel { NotMax = 0, Max = 1 };

    static void Describe(TypeBuilder<LevelIcon>& type);

    void SetLevelIconVariantActive(IconLevel iconLevel);
    void SetLevel(int level);
    /// With `setIcon`, the maxed badge above level 9.
    void SetLevelIcon(int level, bool setIcon);
    /// With `setIcon`, the maxed badge from `maxLevel` on.
    void SetLevelIcon(int level, bool setIcon, int maxLevel);

private:
    Handle<SceneObject> _levelIcon;
    Handle<SceneObject> _levelIconMax;
    Handle<Text> _levelValueTextObject;
};

QUILL_ENUM(LevelIcon::IconLevel, NotMax, Max);

} // namespace Quill::FW2
