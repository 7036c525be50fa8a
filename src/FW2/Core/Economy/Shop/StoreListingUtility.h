#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Economy/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// Turns a listing of the running game's shop into its address, and back. Both fail when the game has no shop.
namespace StoreListingUtility {

bool TryGetStoreListingAddress(const Ref<IStoreListingDefinition>& storeListingDefinition, std::string& address);
bool TryGetStoreListing(std::string_view address, Ref<IStoreListingDefinition>& storeListingDefinition);

} // namespace StoreListingUtility

} // namespace Quill::FW2
