/*
 * Passes size and pivot straight through to the object's RectTransform, looked up again on each
 * call, while style and padding live in the container itself. The target getters ignore their
 * arguments and answer through the plain getters, so a subclass that overrides one of those
 * changes both.
 */
#include "FW2/Core/Hub/LevelList/VenueLevelContainerBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelContainerBase, UICellContainerBase);

// The lock flag and the cached rectangle are left out of the description; the rectangle is filled
// in OnAwake instead.
void VenueLevelContainerBase::Describe(TypeBuilder<VenueLevelContainerBase>& type) {
    type.Field<&VenueLevelContainerBase::_style>("style").Field<&VenueLevelContainerBase::_padding>("padding");
}

void VenueLevelContainerBase::OnAwake() {
    // A snapshot: a later SetSize does not refresh it, and without a RectTransform it keeps its
    // initial value.
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        _rect = rectangle->LocalRect();
    }
}

Vec2 VenueLevelContainerBase::Size() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    // With no RectTransform the size reads as zero, and SetSize drops its value silently.
    return rectangle ? rectangle->Size() : Vec2(0.0f);
}

void VenueLevelContainerBase::SetSize(Vec2 size) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetSize(size);
    }
}

Vec2 VenueLevelContainerBase::Pivot() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Pivot() : Vec2(0.0f);
}

void VenueLevelContainerBase::SetPivot(Vec2 pivot) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetPivot(pivot);
    }
}

Vec2 VenueLevelContainerBase::GetTargetSize(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return Size();
}

Vec2 VenueLevelContainerBase::GetTargetPivot(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return Pivot();
}

UIEdgeSize VenueLevelContainerBase::GetTargetPadding(const Handle<IUICell>& /*cell*/,
                                                     const Handle<IUIStyle>& /*style*/) const {
    return Padding();
}

void VenueLevelContainerBase::OnShow() {
    GetObject()->SetActive(true);
}

void VenueLevelContainerBase::OnHide() {
    GetObject()->SetActive(false);
}

void VenueLevelContainerBase::RefuseReuseIdentifier(const char* refusal, const std::string& reuseIdentifier) {
    // The std::string operand makes this a concatenation, so `refusal` must be non-null and carry
    // its own trailing space: "Keeping " with "cell" logs "Keeping cell.".
    Log::Error(refusal + reuseIdentifier + ".");
}

} // namespace Quill::FW2
