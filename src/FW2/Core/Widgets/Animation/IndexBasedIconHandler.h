#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Icons of one key, one for each index (a season's coin, say).
struct KeyedIcons {
    static void Describe(TypeBuilder<KeyedIcons>& type);

    std::string Key;
    std::vector<AssetReference> IconAssets;
};

/// Picks an icon by key and index, for the icons that change with the season.
class IndexBasedIconHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<IndexBasedIconHandler>& type);

    /// The default icon for an unknown key or an index past its list.
    AssetReference GetIcon(const std::string& key, int index);

private:
    std::vector<KeyedIcons> _iconsList;
    AssetReference _defaultIcon;
    OrderedMap<std::string, std::vector<AssetReference>> _iconsDataMap;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
