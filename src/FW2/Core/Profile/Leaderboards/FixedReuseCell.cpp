/*
 * Gives list cells and their containers one reuse identifier that stays as built: an attempt to
 * change it goes to the error log and alters no state. The cell answers false to the layout
 * questions, and the container measures from its own size, pivot and padding without consulting
 * the cell or style it is handed. The links to children are plain storage, so changing them here
 * does not update the other cell.
 */
#include "FW2/Core/Profile/Leaderboards/FixedReuseCell.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(FixedReuseCellContainer, UICellContainer);

FixedReuseCell::FixedReuseCell(std::string reuseIdentifier, std::string refusal)
    : _reuseIdentifier(std::move(reuseIdentifier)), _refusal(std::move(refusal)) {}

// The output is overwritten even though the answer is false, so a caller can't leave a default in
// `size` and expect it to survive. The three methods below do the same.
bool FixedReuseCell::TryGetPreferredSize(Vec2& size) const {
    size = Vec2(0.0f);
    return false;
}

bool FixedReuseCell::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Vec2(0.0f);
    return false;
}

bool FixedReuseCell::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = {};
    return false;
}

bool FixedReuseCell::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    styleIdentifier.clear();
    return false;
}

void FixedReuseCell::SetContainerReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error(_refusal + reuseIdentifier + ".");
}

UICellList FixedReuseCell::ChildCells() const {
    return UICellList(_childCells.begin(), _childCells.end());
}

void FixedReuseCell::SetChildCells(const UICellList& childCells) {
    _childCells.assign(childCells.begin(), childCells.end());
}

void FixedReuseCell::AddChild(const Handle<IUICell>& cell) {
    _childCells.push_back(Ref<IUICell>(cell));
}

// Erases every entry equal to the cell: a child added twice is gone after one call, and a cell
// that isn't a child changes nothing.
void FixedReuseCell::RemoveChild(const Handle<IUICell>& cell) {
    std::erase(_childCells, Ref<IUICell>(cell));
}

void FixedReuseCellContainer::SetReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error(ReuseRefusal() + reuseIdentifier + ".");
}

Vec2 FixedReuseCellContainer::GetTargetSize(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return Size();
}

Vec2 FixedReuseCellContainer::GetTargetPivot(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return Pivot();
}

UIEdgeSize FixedReuseCellContainer::GetTargetPadding(const Handle<IUICell>& /*cell*/,
                                                     const Handle<IUIStyle>& /*style*/) const {
    return Padding();
}

void FixedReuseCellContainer::OnShow() {
    GetObject()->SetActive(true);
}

void FixedReuseCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

} // namespace Quill::FW2
