#pragma once

#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Events/Event.h"
#include "Engine/UI/MeshGraphic.h"

namespace Quill::Engine {

/// An animated figure on a canvas. It stands on the pivot of its rectangle, whose size does not change its own.
class CanvasSkeleton final : public MeshGraphic, public AnimatedSkeleton {
public:
    CanvasSkeleton();

    static void Describe(TypeBuilder<CanvasSkeleton>& type);

    /// A frozen figure stands still, and is still drawn.
    bool IsFrozen() const { return _isFrozen; }
    void SetFrozen(bool isFrozen);

    /// Makes the rectangle, and its pivot, those of the figure as it stands now. False if nothing of it shows.
    bool MatchRectToBounds();

    /// Emits after each filling of its mesh.
    Observable<> MeshUpdated() const { return _meshUpdated; }

    void Update() override;
    void LateUpdate() override;
    const Component& AsComponent() const override { return *this; }

private:
    void OnAwake() override;
    void OnEnable() override;
    float UnitsPerPixel() const override;
    void ShowPose(const Skeleton& skeleton) override;

    bool _isFrozen = false;
    Event<> _meshUpdated;
};

} // namespace Quill::Engine
