#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Trellis/Fwd.h"

#include <string>
#include <vector>

/// Questions about asset references. An asset has one location, which is its id.
namespace Quill::Trellis::AddressableAssetsUtility {

/// Throws `FormatError` when there is no such asset.
std::string GetPrimaryKey(const AssetReference& assetReference);

/// Empty when there is no such asset.
Task<std::vector<std::string>> GetResourceLocations(AssetReference assetReference);

inline bool IsAddressableValid(const AssetReference& addressable) {
    return addressable.IsSet();
}

} // namespace Quill::Trellis::AddressableAssetsUtility
