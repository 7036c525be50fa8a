/*
 * Stacks blocks such as sections or pages along one of four directions and answers questions about
 * their placing. GrowContent sums the content size while blocks are measured, then StackNodes
 * writes each node's content bounds, which InnerBounds, ContainerPosition and CentringOffset read,
 * so stacking has to come first. FindVisibleRange reads them too, unless a uniform extent lets it
 * work from sizes alone. No state is kept between calls beyond the nodes passed in. The y axis
 * points up, so TopToBottom starts at the highest y and counts as reversed.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellNode.h"

#include "Trellis/GameSkeleton/UI/Cells/UIPagination.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"

#include <string>

namespace Quill::Trellis {

Vec2 UICellNode::OuterSize() const {
    return {cellSize.x + cellPadding.left + cellPadding.right, cellSize.y + cellPadding.top + cellPadding.bottom};
}

namespace UICellStacking {

namespace {

[[noreturn]] void ThrowUnknownDirection(UICompositeLayoutDirection direction) {
    throw OutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'direction', actual "
                          "value " +
                          std::to_string(static_cast<int>(direction)) + ")");
}

bool Overlaps(float lowest, float highest, float visibleLowest, float visibleHighest) {
    return lowest <= visibleHighest && highest >= visibleLowest;
}

} // namespace

bool IsHorizontal(UICompositeLayoutDirection direction) {
    switch (direction) {
    case UICompositeLayoutDirection::LeftToRight:
    case UICompositeLayoutDirection::RightToLeft:
        return true;
    case UICompositeLayoutDirection::TopToBottom:
    case UICompositeLayoutDirection::BottomToTop:
        return false;
    }
    ThrowUnknownDirection(direction);
}

bool IsReversed(UICompositeLayoutDirection direction) {
    return direction == UICompositeLayoutDirection::RightToLeft || direction == UICompositeLayoutDirection::TopToBottom;
}

float AlongAxis(UICompositeLayoutDirection direction, Vec2 value) {
    return IsHorizontal(direction) ? value.x : value.y;
}

UIBounds InnerBounds(const UICellNode& node) {
    const UIEdgeSize& padding = node.cellPadding;
    // Top padding comes off the maximum and bottom padding is added to the minimum, because y
    // grows upwards. After StackNodes the box left over has the node's cellSize.
    return {.min = {node.contentBoundsMin.x + padding.left, node.contentBoundsMin.y + padding.bottom},
            .max = {node.contentBoundsMax.x - padding.right, node.contentBoundsMax.y - padding.top}};
}

void GrowContent(UICompositeLayoutDirection direction, Vec2& contentSize, Vec2 outerSize) {
    if (IsHorizontal(direction)) {
        // Blocks of 100 by 40 and 50 by 60 side by side grow an empty content to 150 by 60. No gap
        // is added, which matches StackNodes, where a block starts where the one before it ended.
        contentSize.x += outerSize.x;
        contentSize.y = std::max(contentSize.y, outerSize.y);
    } else {
        contentSize.x = std::max(contentSize.x, outerSize.x);
        contentSize.y += outerSize.y;
    }
}

void StackNodes(UICompositeLayoutDirection direction, Vec2 contentSize, Vec2 contentPivot,
                const std::vector<UICellNode*>& nodes) {
    if (nodes.empty()) {
        return;
    }
    // Throws for an unknown direction before any node is touched, so the switch below needs no
    // default.
    const bool isHorizontal = IsHorizontal(direction);
    // The content's pivot is the origin of content coordinates. With a width of 300 and a pivot of
    // 0, LeftToRight starts at 0, while RightToLeft starts at 300 and gives a first block of 100
    // the span 200 to 300.
    Vec2 cursor = IsReversed(direction) ? contentSize - contentSize * contentPivot : -contentSize * contentPivot;
    for (UICellNode* node : nodes) {
        const Vec2 outer = node->OuterSize();
        Vec2& min = node->contentBoundsMin;
        Vec2& max = node->contentBoundsMax;
        switch (direction) {
        case UICompositeLayoutDirection::LeftToRight:
            min.x = cursor.x;
            max.x = cursor.x + outer.x;
            cursor.x += outer.x;
            break;
        case UICompositeLayoutDirection::RightToLeft:
            min.x = cursor.x - outer.x;
            max.x = cursor.x;
            cursor.x -= outer.x;
            break;
        case UICompositeLayoutDirection::TopToBottom:
            min.y = cursor.y - outer.y;
            max.y = cursor.y;
            cursor.y -= outer.y;
            break;
        case UICompositeLayoutDirection::BottomToTop:
            min.y = cursor.y;
            max.y = cursor.y + outer.y;
            cursor.y += outer.y;
            break;
        }
        if (isHorizontal) {
            // Across the axis the block's own breadth is split by the pivot: a height of 60 with a
            // pivot of 1 gives -60 to 0, so blocks of different breadth line up on the origin.
            min.y = -contentPivot.y * outer.y;
            max.y = outer.y - contentPivot.y * outer.y;
        } else {
            min.x = -contentPivot.x * outer.x;
            max.x = outer.x - contentPivot.x * outer.x;
        }
    }
}

std::optional<std::pair<int, int>> FindVisibleRange(UICompositeLayoutDirection direction,
                                                    const std::vector<UICellNode*>& nodes, const UIBounds& visible,
                                                    Vec2 contentSize, Vec2 contentPivot,
                                                    std::optional<float> uniformExtent) {
    const int count = static_cast<int>(nodes.size());
    const float visibleLowest = AlongAxis(direction, visible.min);
    const float visibleHighest = AlongAxis(direction, visible.max);
    int first = 0;
    int last = -1;
    if (uniformExtent) {
        // Blocks are counted from the low end of the axis. Four blocks of 100 from a start of 0,
        // seen from 150 to 320, give 1 and 3; seen from 500 on they give 4 and 3, which ends as no
        // range.
        const float start = AlongAxis(direction, -contentPivot * contentSize);
        // Clamped before mirroring, so that an extent of zero gives an empty range instead of an overflow.
        first = Clamp(TruncateToInt((visibleLowest - start) / *uniformExtent), 0, count);
        last = Clamp(TruncateToInt((visibleHighest - start) / *uniformExtent), -1, count - 1);
        // Reversed directions have block 0 at the high end, so the two counts are mirrored and
        // swap roles: 1 to 3 of four blocks becomes 0 to 2.
        if (IsReversed(direction)) {
            const int mirroredFirst = count - 1 - last;
            last = count - 1 - first;
            first = mirroredFirst;
        }
    } else {
        int position = 0;
        // Stacked bounds follow one another along the axis, so the search can stop where the first
        // run ends. If nothing overlaps, first ends at count and last stays -1, which yields no
        // range.
        while (position < count &&
               !Overlaps(AlongAxis(direction, nodes[position]->contentBoundsMin),
                         AlongAxis(direction, nodes[position]->contentBoundsMax), visibleLowest, visibleHighest)) {
            ++position;
        }
        first = position;
        while (position < count &&
               Overlaps(AlongAxis(direction, nodes[position]->contentBoundsMin),
                        AlongAxis(direction, nodes[position]->contentBoundsMax), visibleLowest, visibleHighest)) {
            last = position;
            ++position;
        }
    }
    if (first > last) {
        return std::nullopt;
    }
    return std::pair(first, last);
}

Vec2 ContainerPosition(UICompositeLayoutDirection direction, const UICellNode& node, const UIBounds& visible,
                       Vec2 containerPivot) {
    // Clamping keeps the result inside the block along the axis and inside the visible span across
    // it. A block from 100 to 300 with a pivot of 0.25 gives 150.
    const Vec2 pivot(Clamp01(containerPivot.x), Clamp01(containerPivot.y));
    const Vec2& min = node.contentBoundsMin;
    const Vec2& max = node.contentBoundsMax;
    if (IsHorizontal(direction)) {
        return {min.x + (max.x - min.x) * pivot.x, visible.min.y + (visible.max.y - visible.min.y) * pivot.y};
    }
    return {visible.min.x + (visible.max.x - visible.min.x) * pivot.x, min.y + (max.y - min.y) * pivot.y};
}

Vec2 CentringOffset(UICompositeLayoutDirection direction, const UICellNode& node) {
    const Vec2& min = node.contentBoundsMin;
    const Vec2& max = node.contentBoundsMax;
    if (IsHorizontal(direction)) {
        return {-(min.x + (max.x - min.x) * 0.5f), 0.0f};
    }
    return {0.0f, -(min.y + (max.y - min.y) * 0.5f)};
}

int PageStepForSwipe(UICompositeLayoutDirection direction, SwipeDirection swipe) {
    // Sides are tested as flags, so a diagonal swipe counts by its part along the axis and one
    // purely across it gives 0. If both sides of the axis are set, the one tested first wins.
    const auto has = [swipe](SwipeDirection side) { return (swipe & side) != SwipeDirection::None; };
    switch (direction) {
    case UICompositeLayoutDirection::LeftToRight:
        return has(SwipeDirection::LeftSide) ? 1 : has(SwipeDirection::RightSide) ? -1 : 0;
    case UICompositeLayoutDirection::RightToLeft:
        return has(SwipeDirection::LeftSide) ? -1 : has(SwipeDirection::RightSide) ? 1 : 0;
    case UICompositeLayoutDirection::TopToBottom:
        return has(SwipeDirection::BottomSide) ? -1 : has(SwipeDirection::TopSide) ? 1 : 0;
    case UICompositeLayoutDirection::BottomToTop:
        return has(SwipeDirection::BottomSide) ? 1 : has(SwipeDirection::TopSide) ? -1 : 0;
    }
    ThrowUnknownDirection(direction);
}

Vec2 NearestPoint(const std::vector<Vec2>& points, Vec2 referencePoint) {
    Vec2 nearest(0.0f);
    float nearestDistance = 0.0f;
    for (size_t index = 0; index < points.size(); ++index) {
        const float distance = glm::distance(points[index], referencePoint);
        // The first point is taken whatever its distance, since nearestDistance starts at 0 and no
        // distance is below that. The strict comparison keeps the earlier of two equally near
        // points.
        if (index == 0 || distance < nearestDistance) {
            nearest = points[index];
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vec2 FirstAnchorPoint(UICompositeLayoutDirection direction, const std::vector<Vec2>& points) {
    if (points.empty()) {
        return Vec2(0.0f);
    }
    // The points are taken to run from the low end of the axis to the high end, so a reversed
    // direction starts at the last one.
    return IsReversed(direction) ? points.back() : points.front();
}

Vec2 LastAnchorPoint(UICompositeLayoutDirection direction, const std::vector<Vec2>& points) {
    if (points.empty()) {
        return Vec2(0.0f);
    }
    return IsReversed(direction) ? points.front() : points.back();
}

} // namespace UICellStacking

} // namespace Quill::Trellis
