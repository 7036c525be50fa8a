/*
 * On being enabled, walks a list of configured entries and rewrites the local scale of their
 * target objects, with the per-axis flags deciding which components come from the entry.
 */
#include "FW2/Core/Level/PatronModifications/ScaleOnEnable.h"

namespace Quill::FW2 {

QUILL_REGISTER(ScaleOnEnable, BaseBehaviour);

void ObjectScaleSettings::Describe(TypeBuilder<ObjectScaleSettings>& type) {
    type.Field<&ObjectScaleSettings::_targetObject>("targetObject")
        .Field<&ObjectScaleSettings::_scaleX>("scaleX")
        .Field<&ObjectScaleSettings::_scaleY>("scaleY")
        .Field<&ObjectScaleSettings::_scaleZ>("scaleZ")
        .Field<&ObjectScaleSettings::_targetScale>("targetScale");
}

std::string ObjectScaleSettings::GetFoldoutGroupName() const {
    return _targetObject ? _targetObject->Name() : "Scale Settings";
}

void ScaleOnEnable::Describe(TypeBuilder<ScaleOnEnable>& type) {
    type.Field<&ScaleOnEnable::_objectsToScale>("objectsToScale");
}

void ScaleOnEnable::OnEnable() {
    for (const ObjectScaleSettings& settings : _objectsToScale) {
        const Handle<SceneObject> target = settings.TargetObject();
        if (!target) {
            continue;
        }
        // Starting from the current scale is what preserves the unflagged axes. With a local scale
        // of (2, 2, 2), a target scale of (1, 3, 1) and only the Y flag set, the result is (2, 3,
        // 2). The values are absolute, so enabling again does not multiply them.
        _newScale = target->GetTransform()->LocalScale();
        if (settings.ScaleX()) {
            _newScale.x = settings.TargetScale().x;
        }
        if (settings.ScaleY()) {
            _newScale.y = settings.TargetScale().y;
        }
        if (settings.ScaleZ()) {
            _newScale.z = settings.TargetScale().z;
        }
        target->GetTransform()->SetLocalScale(_newScale);
    }
}

} // namespace Quill::FW2
