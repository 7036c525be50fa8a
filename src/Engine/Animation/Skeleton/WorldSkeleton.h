#pragma once

#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Animation/Skeleton/SkeletonMeshSource.h"
#include "Engine/Graphics/DrawContext.h"

namespace Quill::Engine {

class RenderSeparator;

/// An animated figure in the world. While it is disabled the figure stands still; its renderer goes on showing it.
class WorldSkeleton final : public SkeletonMeshSource, public AnimatedSkeleton {
public:
    static void Describe(TypeBuilder<WorldSkeleton>& type);

    /// How the figure, whole or split, answers to sprite masks.
    void SetMaskInteraction(MaskInteraction interaction);

    const Component& AsComponent() const override { return *this; }

private:
    friend class RenderSeparator;

    void OnAwake() override;
    void OnEnable() override;
    float UnitsPerPixel() const override;
    void ShowPose(const Skeleton& skeleton) override;

    /// Set while one is enabled.
    Handle<RenderSeparator> _separator;
};

} // namespace Quill::Engine
