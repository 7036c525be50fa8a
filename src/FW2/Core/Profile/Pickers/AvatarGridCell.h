#pragma once

#include "FW2/Core/Widgets/Cells/IntegratedDataSourceCellContainer.h"

namespace Quill::Engine {
class RectTransform;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The grid of a picker inside its scrolling list: a cell that asks its container for its parent and children, and
/// takes no pooled container.
class AvatarGridCell final : public UICell {
public:
    static void Describe(TypeBuilder<AvatarGridCell>& type);

    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;
    bool ReusesContainer() const override { return false; }
    /// Ignored: the grid never takes a pooled container.
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
};

/// The block that holds a picker's grid: its cells come from the picker's data source beside it.
class AvatarGridCellContainer final : public IntegratedDataSourceCellContainer {
public:
    static void Describe(TypeBuilder<AvatarGridCellContainer>& type);

    const Handle<RectTransform>& ContentRect() const { return _contentRect; }

private:
    Handle<RectTransform> _contentRect;
};

} // namespace Quill::FW2
