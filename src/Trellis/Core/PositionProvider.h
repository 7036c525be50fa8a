#pragma once

#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Trellis {

/// Names a point in the world, such as the place that a reward flies to.
class IPositionProvider : public virtual Object {
public:
    virtual Vec3 GetPosition() const = 0;
};

/// A provider that a scene can hold.
class PositionProvider : public BaseBehaviour, public virtual IPositionProvider {};

/// Gives the position of a transform: its own, unless it is given another.
class TransformPositionProvider final : public PositionProvider {
public:
    static void Describe(TypeBuilder<TransformPositionProvider>& type);

    Vec3 GetPosition() const override { return _transform->Position(); }

private:
    void OnAwake() override;

    Handle<Transform> _transform;
};

} // namespace Quill::Trellis
