/*
 * Holds a store listing by its address or its definition and finds the one from the other through
 * StoreListingUtility. Each constructor stores one half and calls the getter for the other, which
 * keeps what it finds. A half that stays empty is looked up again at the next call.
 */
#include "FW2/Core/Rules/Shop/StoreListingDefinitionPath.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoreListingDefinitionPath, GameConfigContentPath);

void StoreListingDefinitionPath::Describe(TypeBuilder<StoreListingDefinitionPath>& type) {
    // The address is registered but the definition is not, so a path given only its address here
    // finds its listing when the getter is first called.
    type.Field<&StoreListingDefinitionPath::_address>("address")
        .Field<&StoreListingDefinitionPath::_onEmitAddress>("onEmitAddress")
        .Field<&StoreListingDefinitionPath::_onEmitDefinition>("onEmitDefinition")
        .Method<&StoreListingDefinitionPath::EmitStoreListingAddress>("EmitStoreListingAddress")
        .Method<&StoreListingDefinitionPath::EmitStoreListingDefinition>("EmitStoreListingDefinition");
}

StoreListingDefinitionPath::StoreListingDefinitionPath(std::string address) : _address(std::move(address)) {
    // Called for its side effect of filling _storeListing.
    StoreListingDefinition();
}

StoreListingDefinitionPath::StoreListingDefinitionPath(Ref<IStoreListingDefinition> storeListing)
    : _storeListing(std::move(storeListing)) {
    Address();
}

const std::string& StoreListingDefinitionPath::Address() const {
    if (_storeListing && IsBlank(_address)) {
        StoreListingUtility::TryGetStoreListingAddress(_storeListing, _address);
    }
    return _address;
}

Ref<IStoreListingDefinition> StoreListingDefinitionPath::StoreListingDefinition() const {
    // A definition already held is kept, and a blank address is not looked up.
    if (!_storeListing && !IsBlank(_address)) {
        StoreListingUtility::TryGetStoreListing(_address, _storeListing);
    }
    return _storeListing;
}

} // namespace Quill::FW2
