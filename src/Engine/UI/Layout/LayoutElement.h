#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Layout/Layout.h"

namespace Quill::Engine {

/// States what room its object asks for, over the word of its text or image, or takes it out of its parent's layout.
class LayoutElement final : public Component, public ILayoutElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignoresLayout);

    LayoutDemand Demand(Axis axis) const override { return axis == Axis::Horizontal ? _width : _height; }
    void SetDemand(Axis axis, const LayoutDemand& demand);
    LayoutPriority Priority() const override { return LayoutPriority::Explicit; }

private:
    void OnEnable() override { Layout::Invalidate(*this); }
    void OnDisable() override { Layout::Invalidate(*this); }

    LayoutDemand _width;
    LayoutDemand _height;
    bool _ignoreLayout = false;
};

} // namespace Quill::Engine
