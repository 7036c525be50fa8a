/*
 * Shows how many of a party's vouchers the player has, next to an icon taken from the voucher's
 * default skin. Show sets the value at once and leaves the icon to ShowIcon, which finishes later
 * and checks the shared request number before it keeps its result.
 */
#include "FW2/Core/Roster/PartyHost/VoucherResourceIndicator.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

QUILL_REGISTER(VoucherResourceIndicator, ResourceIndicator);

void VoucherResourceIndicator::Describe(TypeBuilder<VoucherResourceIndicator>& type) {
    type.Field<&VoucherResourceIndicator::_voucherConfig>("voucherConfig")
        .Field<&VoucherResourceIndicator::_iconRoot>("iconRoot");
}

void VoucherResourceIndicator::Show(const Ref<IPartyVoucherDefinition>& voucherDefinition) {
    if (_icon) {
        Destroy(_icon);
        _icon = nullptr;
    }
    // Raised even when there is no definition, so that an icon still loading for the previous
    // voucher is dropped as well.
    ++_iconRequest;
    if (!voucherDefinition) {
        return;
    }
    SetValueFromSaveData(voucherDefinition->Key(), 0);
    const Ref<ISkinnableConfig> skinnable = voucherDefinition->Config().As<ISkinnableConfig>();
    const Ref<ISkinConfig> skin = skinnable ? skinnable->GetDefaultSkin() : nullptr;
    AssetReference icon;
    if (skin &&
        skin->TryGetAssetForType(
            Constants::AssetType<Constants::ResourceAssetType>(Constants::ResourceAssetType::PriceIcon), icon)) {
        static_cast<void>(ShowIcon(icon));
    }
}

Task<> VoucherResourceIndicator::ShowIcon(AssetReference icon) {
    const int request = _iconRequest;
    const Handle<SceneObject> instance = co_await icon.InstantiateAsync({.parent = _iconRoot});
    // If Show runs for request 1 and again for request 2, the icon of request 1 arrives, finds 2
    // here and is destroyed.
    if (!IsAlive() || request != _iconRequest) {
        Destroy(instance);
        co_return;
    }
    _icon = instance;
}

} // namespace Quill::FW2
