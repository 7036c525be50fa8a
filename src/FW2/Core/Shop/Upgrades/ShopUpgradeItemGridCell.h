#pragma once

#include "FW2/Core/Widgets/Cells/IntegratedDataSourceCellContainer.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"

namespace Quill::FW2 {

/// The node of one grid section of the upgrade shop. It states no measures of its own, and its container may take
/// over its links: a getter that finds nothing leaves the cell's own field to answer.
class ShopUpgradeItemGridCell final : public UICell {
public:
    static void Describe(TypeBuilder<ShopUpgradeItemGridCell>& type);

    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;
    bool ReusesContainer() const override { return false; }
    std::string ContainerReuseIdentifier() const override { return {}; }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
};

/// A grid section of the upgrade shop, its own cell: the tools come from the list source beside it.
class ShopUpgradeItemGridCellContainer final : public IntegratedDataSourceCellContainerOf<ShopUpgradeItemGridCell> {
public:
    static void Describe(TypeBuilder<ShopUpgradeItemGridCellContainer>& type);

    const Handle<RectTransform>& ContentRect() const { return _contentRect; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Handle<RectTransform> _contentRect;
};

} // namespace Quill::FW2
