/*
 * Sets an object's size from a ratio of width to height: one side follows the other, or the
 * rectangle is fitted inside or over its parent.
 */
#include "Engine/UI/Layout/AspectRatioFitter.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(AspectRatioFitter, LayoutController);

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Field<&AspectRatioFitter::_mode>("mode")
        .Field<&AspectRatioFitter::_ratio>("ratio")
        .Method<&AspectRatioFitter::SetRatio>("SetRatio");
}

// Both passes do the whole job: a width that follows the height is only right once heights are settled.
void AspectRatioFitter::Apply(Axis) {
    // Written so that a ratio that is not a number is turned away too, along with zero and
    // negative ones.
    if (!(_ratio > 0.0f)) {
        return;
    }
    RectTransform& rectangle = *GetRectTransform();
    if (_mode == AspectMode::WidthControlsHeight) {
        rectangle.SetSize(Axis::Vertical, rectangle.Size().x / _ratio);
    } else if (_mode == AspectMode::HeightControlsWidth) {
        rectangle.SetSize(Axis::Horizontal, rectangle.Size().y * _ratio);
    } else {
        FitToParent();
    }
}

void AspectRatioFitter::FitToParent() {
    const Handle<SceneObject> parent = GetObject()->Parent();
    if (!parent || !parent->GetRectTransform()) {
        return;
    }
    const Vec2 room = parent->GetRectTransform()->Size();
    const float widthForHeight = room.y * _ratio;
    // In a 200 by 100 parent with ratio 1, fitting takes width 100 and covering takes 200, which
    // makes it 200 high.
    const float width =
        _mode == AspectMode::FitInParent ? std::min(room.x, widthForHeight) : std::max(room.x, widthForHeight);

    RectTransform& rectangle = *GetRectTransform();
    rectangle.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rectangle.SetAnchoredPosition({});
    // With the anchors at the parent's corners the size delta counts from the parent's size, so
    // 100 by 100 in that parent is (-100, 0).
    rectangle.SetSizeDelta(Vec2(width, width / _ratio) - room);
}

} // namespace Quill::Engine
