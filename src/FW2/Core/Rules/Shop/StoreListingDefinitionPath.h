/*
 * Holds one shop listing under two forms, its address and its definition, and lets callers either
 * read them or have them sent to subscribers. An emit call reads through the matching accessor and
 * raises what that returns, so subscribers receive the value as it stands at that moment.
 */
#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Data/GameConfigContentPath.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"

#include <string>

namespace Quill::FW2 {

/// Names a listing of the shop. Given the address or the listing, it looks the other up until it has found it.
class StoreListingDefinitionPath final : public GameConfigContentPath {
public:
    static void Describe(TypeBuilder<StoreListingDefinitionPath>& type);

    StoreListingDefinitionPath() = default;
    explicit StoreListingDefinitionPath(std::string address);
    explicit StoreListingDefinitionPath(Ref<IStoreListingDefinition> storeListing);

    const std::string& Address() const;
    Ref<IStoreListingDefinition> StoreListingDefinition() const;

    void EmitStoreListingAddress() { _onEmitAddress.Raise(Address()); }
    void EmitStoreListingDefinition() { _onEmitDefinition.Raise(StoreListingDefinition()); }
    Observable<std::string> OnEmitStoreListingAddressAsObservable() const { return _onEmitAddress; }
    Observable<Ref<IStoreListingDefinition>> OnEmitStoreListingDefinitionAsObservable() const {
        return _onEmitDefinition;
    }

private:
    // Both are mutable because the accessors are const, yet a look-up through them has to keep the
    // half it found.
    mutable std::string _address;
    mutable Ref<IStoreListingDefinition> _storeListing;
    Event<std::string> _onEmitAddress;
    Event<Ref<IStoreListingDefinition>> _onEmitDefinition;
};

} // namespace Quill::FW2
