/*
 * Returns an icon for a key and index from a lookup that is built on the first request, with a
 * default icon when nothing fits.
 */
#include "FW2/Core/Widgets/Animation/IndexBasedIconHandler.h"

#include "Engine/Core/Strings/Strings.h"

namespace Quill::FW2 {

QUILL_REGISTER(IndexBasedIconHandler, BaseBehaviour);

void KeyedIcons::Describe(TypeBuilder<KeyedIcons>& type) {
    type.Field<&KeyedIcons::Key>("key").Field<&KeyedIcons::IconAssets>("iconAssets");
}

void IndexBasedIconHandler::Describe(TypeBuilder<IndexBasedIconHandler>& type) {
    type.Field<&IndexBasedIconHandler::_iconsList>("iconsList")
        .Field<&IndexBasedIconHandler::_defaultIcon>("defaultIcon");
}

AssetReference IndexBasedIconHandler::GetIcon(const std::string& key, int index) {
    if (!_isInitialized) {
        for (const KeyedIcons& icons : _iconsList) {
            // Keys are lowercased here and in the lookup, so case does not matter. If two entries
            // share a key, the later one wins.
            _iconsDataMap[ToLower(icons.Key)] = icons.IconAssets;
        }
        _isInitialized = true;
    }
    // Turned away before the cast to size_t, which would make a negative index huge.
    if (index < 0) {
        return _defaultIcon;
    }
    const std::vector<AssetReference>* icons = _iconsDataMap.Find(ToLower(key));
    if (icons && index < static_cast<int>(icons->size())) {
        return (*icons)[static_cast<size_t>(index)];
    }
    return _defaultIcon;
}

} // namespace Quill::FW2
