#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Which axes of an object's scale to set, and to what.
class ObjectScaleSettings final {
public:
    static void Describe(TypeBuilder<ObjectScaleSettings>& type);

    Handle<SceneObject> TargetObject() const { return _targetObject; }
    bool ScaleX() const { return _scaleX; }
    bool ScaleY() const { return _scaleY; }
    bool ScaleZ() const { return _scaleZ; }
    Vec3 TargetScale() const { return _targetScale; }

    /// The heading of the entry: its target's name.
    std::string GetFoldoutGroupName() const;

private:
    Handle<SceneObject> _targetObject;
    bool _scaleX = false;
    bool _scaleY = false;
    bool _scaleZ = false;
    Vec3 _targetScale{1.0f, 1.0f, 1.0f};
};

/// Sets chosen axes of the scale of objects each time it is enabled, leaving the other axes as they are.
class ScaleOnEnable final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ScaleOnEnable>& type);

private:
    void OnEnable() override;

    std::vector<ObjectScaleSettings> _objectsToScale;
    Vec3 _newScale{1.0f, 1.0f, 1.0f};
};

} // namespace Quill::FW2
