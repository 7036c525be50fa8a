/*
 * Places container objects in the scene and settles the size, pivot and padding that a container
 * uses. The measures come in two kinds: the current ones, read from the rectangle when there is
 * one, and the target ones, picked from a style, then a cell, then a default. An integrated
 * container joins the two, since as a cell it offers its current measures as its preferences.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

#include "Engine/Scene/RectTransform.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellContainerBase, UIBehaviour);
QUILL_REGISTER(UICellContainer, UICellContainerBase);
QUILL_REGISTER(UICellIntegratedContainerBase, UICellContainer);

// With `keepPosition` the world placement is held and the local values change to suit the new
// parent. Without it the local values are held, so the object moves with its new parent.
void UICellContainerBase::SetParent(const Handle<IUICellContainer>& container, bool keepPosition) {
    const Handle<UICellContainerBase> parent = container.As<UICellContainerBase>();
    if (!parent) {
        return;
    }
    GetObject()->SetParent(parent->GetObject(), keepPosition ? Keep::WorldPlacement : Keep::LocalPlacement);
}

Vec2 UICellContainerBase::Position() const {
    return Vec2(GetTransform()->Position());
}

void UICellContainerBase::SetPosition(Vec2 position) {
    GetTransform()->SetPosition(Vec3(position, 0.0f));
}

Vec2 UICellContainerBase::LocalPosition() const {
    return Vec2(GetTransform()->LocalPosition());
}

// Depth 0 is measured from the parent here. Under an unrotated, unscaled parent at world depth 5
// the object lands at depth 5, while `SetPosition` would put it at world depth 0.
void UICellContainerBase::SetLocalPosition(Vec2 position) {
    GetTransform()->SetLocalPosition(Vec3(position, 0.0f));
}

void UICellContainer::Describe(TypeBuilder<UICellContainer>& type) {
    type.Field<&UICellContainer::_cell>("cell")
        .Field<&UICellContainer::_style>("style")
        .Field<&UICellContainer::_size>("size")
        .Field<&UICellContainer::_pivot>("pivot")
        .Field<&UICellContainer::_padding>("padding")
        .Field<&UICellContainer::_isReusable>("isReusable")
        .Field<&UICellContainer::_reuseIdentifier>("reuseIdentifier");
}

Vec2 UICellContainer::Size() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Size() : _size;
}

void UICellContainer::SetSize(Vec2 size) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetSize(size);
    } else {
        // The field is written only without a rectangle, so on a rectangle it keeps its old value
        // and must not be read directly; use `Size()`.
        _size = size;
    }
}

Vec2 UICellContainer::Pivot() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Pivot() : _pivot;
}

void UICellContainer::SetPivot(Vec2 pivot) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetPivot(pivot);
    } else {
        _pivot = pivot;
    }
}

Vec2 UICellContainer::GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const {
    // A style ends the search even when its size is zero, and the cell is then not asked.
    if (style) {
        return style->Size();
    }
    Vec2 size;
    // The value counts only when the call returns true. Without a style, a cell that answers true
    // with (120, 40) gives (120, 40), and one that answers false gives (0, 0).
    if (cell && cell->TryGetPreferredSize(size)) {
        return size;
    }
    return Vec2(0.0f);
}

Vec2 UICellContainer::GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const {
    if (style) {
        return style->Pivot();
    }
    Vec2 pivot;
    if (cell && cell->TryGetPreferredPivot(pivot)) {
        return pivot;
    }
    return Vec2(0.5f);
}

UIEdgeSize UICellContainer::GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const {
    if (style) {
        return style->Padding();
    }
    UIEdgeSize padding;
    if (cell && cell->TryGetPreferredPadding(padding)) {
        return padding;
    }
    return {};
}

bool UICellContainer::ShowSizePropertyInInspector() const {
    return static_cast<bool>(GetRectTransform());
}

bool UICellContainer::ShowPivotPropertyInInspector() const {
    return static_cast<bool>(GetRectTransform());
}

// It always answers true, so `GetTargetSize` never reaches its default for such a cell. Without a
// style, a 200 by 80 rectangle gives a target of (200, 80).
bool UICellIntegratedContainerBase::TryGetPreferredSize(Vec2& size) const {
    size = Size();
    return true;
}

bool UICellIntegratedContainerBase::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Pivot();
    return true;
}

bool UICellIntegratedContainerBase::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = Padding();
    return true;
}

} // namespace Quill::Trellis
