#pragma once

#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Quill::Engine {

class Skeleton;
class SkeletonPart;
class WorldSkeleton;

/// Splits the `WorldSkeleton` on its object among several renderers, so that other things can be sorted between them:
/// a patron's body behind the counter and the hands on it. While it is disabled the figure is drawn in one piece.
class RenderSeparator final : public Component {
public:
    static void Describe(TypeBuilder<RenderSeparator>& type);

    /// From back to front.
    const std::vector<Handle<SkeletonPart>>& Parts() const { return _parts; }

private:
    friend class WorldSkeleton;

    void OnEnable() override;
    void OnDisable() override;
    void Distribute(const Skeleton& skeleton);

    /// Each of these slots begins the next part. A figure that has none of them goes to the first part whole.
    std::vector<std::string> _splitAt;
    std::vector<Handle<SkeletonPart>> _parts;
    Handle<WorldSkeleton> _figure;
};

} // namespace Quill::Engine
