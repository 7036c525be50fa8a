/*
 * Gives concrete groups the steps they share: Members picks the children to lay out, InnerSize and
 * AlignedStart measure the room and find the first edge, and Place writes one child's rectangle on
 * one axis. Place keeps no state, so it has to be called once per axis.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/LayoutElement.h"

namespace Quill::Engine {

QUILL_REGISTER(LayoutGroup, LayoutController);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field<&LayoutGroup::_padding>("padding").Field<&LayoutGroup::_alignment>("alignment");
}

Handle<LayoutGroup> LayoutGroup::Around(const SceneObject& object) {
    const SceneObject* parent = object.ParentNode();
    const Handle<LayoutGroup> group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? group : nullptr;
}

std::vector<Handle<RectTransform>> LayoutGroup::Members() const {
    std::vector<Handle<RectTransform>> members;
    for (const SceneObject* child = GetObject()->FirstChild(); child; child = child->NextSibling()) {
        const Handle<LayoutElement> element = child->GetComponent<LayoutElement>();
        // A disabled element has no say, so its child stays a member.
        const bool isLeftOut = element && element->IsEnabled() && element->IgnoresLayout();
        if (child->IsActiveSelf() && child->GetRectTransform() && !isLeftOut) {
            members.push_back(child->GetRectTransform());
        }
    }
    return members;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Along(axis, GetRectTransform()->Size() - _padding.Total());
}

float LayoutGroup::AlignedStart(Axis axis, float contentSize) const {
    // With a left padding of 10, an inner width of 100, content of 60 and a leading share of 0.5,
    // the start is 10 + 20 = 30. Content larger than the room makes the spare negative and shifts
    // the start outwards by the same share.
    const float spare = InnerSize(axis) - contentSize;
    return Along(axis, Vec2(_padding.left, _padding.top) + LeadingShare(_alignment) * spare);
}

void LayoutGroup::Place(const Handle<RectTransform>& member, Axis axis, float start, float size) {
    if (!member) {
        return;
    }
    const Ref<RectTransform> rectangle = member;
    const Vec2 topLeft(0.0f, 1.0f);
    if (rectangle->AnchorMin() != topLeft || rectangle->AnchorMax() != topLeft) {
        // With both anchors in one point the size delta is the whole size, so writing the former
        // size back keeps the extent of the axis that is not being placed.
        const Vec2 formerSize = rectangle->Size();
        rectangle->SetAnchors(topLeft, topLeft);
        rectangle->SetSizeDelta(formerSize);
    }

    Vec2 position = rectangle->AnchoredPosition();
    if (axis == Axis::Horizontal) {
        position.x = start + size * rectangle->Pivot().x;
    } else {
        // Y grows upwards from the top edge: start 10, size 40 and a pivot of 0.5 give -10 - 20 =
        // -30.
        position.y = -start - size * (1.0f - rectangle->Pivot().y);
    }
    rectangle->SetAnchoredPosition(position);
    rectangle->SetSize(axis, size);
}

} // namespace Quill::Engine
