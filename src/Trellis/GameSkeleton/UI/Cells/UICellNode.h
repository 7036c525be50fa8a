#pragma once

#include "Trellis/GameSkeleton/UI/Cells/IUICell.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollAxis.h"

#include <optional>

namespace Quill::Trellis {

/// One block of a layout that stacks its cells, such as a section or a page. Layouts share them with whoever still
/// holds one from an earlier reload.
class UICellNode : public virtual Object {
public:
    bool isVisible = false;
    /// The node's number: its section or page index.
    int flatIndex = 0;
    UIIndexPath indexPath;
    Handle<IUICell> cell;
    Vec2 cellSize{0.0f};
    UIEdgeSize cellPadding;
    /// In content coordinates, the padding included.
    Vec2 contentBoundsMin{0.0f};
    Vec2 contentBoundsMax{0.0f};

    /// The size with the padding.
    Vec2 OuterSize() const;
};

/// Where stacked blocks go, one after another.
enum class UICompositeLayoutDirection : uint8_t { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
QUILL_ENUM(UICompositeLayoutDirection, LeftToRight, RightToLeft, TopToBottom, BottomToTop);

/// What the layouts that stack their blocks have in common: the stacking, the range of blocks in view, where a
/// block's container goes, and the offsets that centre a block.
namespace UICellStacking {

/// Throws `OutOfRangeError` for a value beyond the four directions.
bool IsHorizontal(UICompositeLayoutDirection direction);
/// Whether the first block sits at the far end of the axis.
bool IsReversed(UICompositeLayoutDirection direction);
/// The component along the stacking axis.
float AlongAxis(UICompositeLayoutDirection direction, Vec2 value);
/// The node's box without its padding, as a section layout gets it.
UIBounds InnerBounds(const UICellNode& node);

/// Grows the content by one block: along the axis by its length, across it to its breadth.
void GrowContent(UICompositeLayoutDirection direction, Vec2& contentSize, Vec2 outerSize);

/// Places the nodes one after another from the content's start corner, each centred across the axis by the content's
/// pivot.
template <class Node>
void Stack(UICompositeLayoutDirection direction, Vec2 contentSize, Vec2 contentPivot,
           const std::vector<Ref<Node>>& nodes);

/// The positions of the nodes to show, or none. With a uniform extent the range is computed; without, it is the first
/// run of nodes that overlap the visible span, edges included.
template <class Node>
std::optional<std::pair<int, int>>
VisibleRange(UICompositeLayoutDirection direction, const std::vector<Ref<Node>>& nodes, const UIBounds& visible,
             Vec2 contentSize, Vec2 contentPivot, std::optional<float> uniformExtent);

/// Where a block's container goes: by its pivot within the block along the axis, and within the visible span across
/// it.
Vec2 ContainerPosition(UICompositeLayoutDirection direction, const UICellNode& node, const UIBounds& visible,
                       Vec2 containerPivot);

/// The content offset that brings the node's centre to the bounds' anchor.
Vec2 CentringOffset(UICompositeLayoutDirection direction, const UICellNode& node);

/// The first of the nearest, or (0, 0) for none.
Vec2 NearestPoint(const std::vector<Vec2>& points, Vec2 referencePoint);

/// The anchor point at the start of the direction's axis, and the one at its end.
Vec2 FirstAnchorPoint(UICompositeLayoutDirection direction, const std::vector<Vec2>& points);
Vec2 LastAnchorPoint(UICompositeLayoutDirection direction, const std::vector<Vec2>& points);

// The untyped cores of the templates.
void StackNodes(UICompositeLayoutDirection direction, Vec2 contentSize, Vec2 contentPivot,
                const std::vector<UICellNode*>& nodes);
std::optional<std::pair<int, int>> FindVisibleRange(UICompositeLayoutDirection direction,
                                                    const std::vector<UICellNode*>& nodes, const UIBounds& visible,
                                                    Vec2 contentSize, Vec2 contentPivot,
                                                    std::optional<float> uniformExtent);

template <class Node>
std::vector<UICellNode*> Untyped(const std::vector<Ref<Node>>& nodes) {
    std::vector<UICellNode*> untyped;
    untyped.reserve(nodes.size());
    for (const Ref<Node>& node : nodes) {
        untyped.push_back(node.Get());
    }
    return untyped;
}

template <class Node>
void Stack(UICompositeLayoutDirection direction, Vec2 contentSize, Vec2 contentPivot,
           const std::vector<Ref<Node>>& nodes) {
    StackNodes(direction, contentSize, contentPivot, Untyped(nodes));
}

template <class Node>
std::optional<std::pair<int, int>>
VisibleRange(UICompositeLayoutDirection direction, const std::vector<Ref<Node>>& nodes, const UIBounds& visible,
             Vec2 contentSize, Vec2 contentPivot, std::optional<float> uniformExtent) {
    return FindVisibleRange(direction, Untyped(nodes), visible, contentSize, contentPivot, uniformExtent);
}

} // namespace UICellStacking

} // namespace Quill::Trellis
