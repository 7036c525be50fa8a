#pragma once

#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// The player's vouchers for a party, with the voucher's own icon.
class VoucherResourceIndicator final : public ResourceIndicator {
public:
    static void Describe(TypeBuilder<VoucherResourceIndicator>& type);

    Ref<PartyVoucherConfig> VoucherConfig() const { return _voucherConfig.Config(); }

    void Show(const Ref<IPartyVoucherDefinition>& voucherDefinition);

private:
    Task<> ShowIcon(AssetReference icon);

    DataConfigWrapper<PartyVoucherConfig> _voucherConfig;
    Handle<SceneObject> _iconRoot;
    Handle<SceneObject> _icon;
    /// Counts the icons asked for, so that an icon that arrives after a newer one was asked for is dropped.
    int _iconRequest = 0;
};

} // namespace Quill::FW2
