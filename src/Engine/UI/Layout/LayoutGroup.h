#pragma once

#include "Engine/UI/Alignment.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Layout/LayoutController.h"
#include "Engine/UI/Padding.h"

#include <vector>

namespace Quill::Engine {

/// Base of the components that place their object's active children, and ask for the room those need.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// The enabled group on the object's parent, if there is one.
    static Handle<LayoutGroup> Around(const SceneObject& object);

    const Engine::Padding& Padding() const { return _padding; }
    void SetPadding(const Engine::Padding& padding) { Change(_padding, padding); }
    Engine::Alignment Alignment() const { return _alignment; }
    void SetAlignment(Engine::Alignment alignment) { Change(_alignment, alignment); }

protected:
    std::vector<Handle<RectTransform>> Members() const;

    /// The group's size without its padding.
    float InnerSize(Axis axis) const;

    /// Where content of that size starts, from the left or the top edge.
    float AlignedStart(Axis axis, float contentSize) const;

    static void Place(const Handle<RectTransform>& member, Axis axis, float start, float size);

private:
    Engine::Padding _padding;
    Engine::Alignment _alignment = Alignment::TopLeft;
};

} // namespace Quill::Engine
