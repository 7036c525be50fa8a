#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

namespace Quill::FW2 {

/// A grid of a few cards: a row is only as wide as the cards it has to hold, up to `mostPerLine`, so that a section of
/// one or two cards stands in the middle of a centred grid rather than in the first slots of a full row. Once there
/// are more cards than a row holds, the last row is packed against its start as in any grid.
class FittedCardGridLayoutController final : public UIGridSectionLayoutController {
public:
    static void Describe(TypeBuilder<FittedCardGridLayoutController>& type);

protected:
    Vec2 RefreshContentSize(const UIIndexPath& indexPath, Vec2 startContentSize) override;

private:
    int _mostPerLine = 1;
};

} // namespace Quill::FW2
