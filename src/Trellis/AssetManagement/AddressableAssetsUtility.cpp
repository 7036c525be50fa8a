/*
 * Answers questions about an asset reference by asking the global asset store about its id. One
 * function insists that the asset exists, while the other reports a miss as an empty list.
 */
#include "Trellis/AssetManagement/AddressableAssetsUtility.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"

namespace Quill::Trellis::AddressableAssetsUtility {

std::string GetPrimaryKey(const AssetReference& assetReference) {
    Global<AssetStore>().RequireExists(assetReference.Id());
    return assetReference.Id();
}

Task<std::vector<std::string>> GetResourceLocations(AssetReference assetReference) {
    std::vector<std::string> locations;
    if (Global<AssetStore>().Contains(assetReference.Id())) {
        locations.push_back(assetReference.Id());
    }
    co_return locations;
}

} // namespace Quill::Trellis::AddressableAssetsUtility
