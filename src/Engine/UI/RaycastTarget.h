#pragma once

#include "Engine/UI/Graphic.h"

namespace Quill::Engine {

/// An invisible rectangle that catches pointers.
class RaycastTarget : public Graphic {
public:
    void Draw(const CanvasPaint&) override {}

private:
    void FillMesh(Mesh&) override {}
    /// It hid nothing from the player's eyes.
    void OnDisable() override {}
};

} // namespace Quill::Engine
