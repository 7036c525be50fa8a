/*
 * Builds the names under which list changes are announced, and raises announcements with this
 * object as the sender.
 */
#include "FW2/Core/Save/Bases/PropertyNotifier.h"

#include <utility>

namespace Quill::FW2 {

std::string PropertyNotifier::GetOnAddedPropertyName(std::string_view elementType) {
    // "ToolSkinData" becomes "OnAddedToolSkinData".
    return "OnAdded" + std::string(elementType);
}

std::string PropertyNotifier::GetOnRemovedPropertyName(std::string_view elementType) {
    return "OnRemoved" + std::string(elementType);
}

void PropertyNotifier::OnPropertyChanged(std::string propertyName) {
    _propertyChanged.Raise(this, std::move(propertyName));
}

} // namespace Quill::FW2
