#pragma once

#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Level/PaymentTippers.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class PatronBehaviour;

/// Tells the slot's payment counter what its patron tips: the balance's tip for the hearts the patron has left, as
/// its modifications adjust it, and a flat bonus on top.
class PaymentTipperBehaviour final : public BaseBehaviour, public virtual IPaymentTipper, public virtual IBonusTipper {
public:
    static void Describe(TypeBuilder<PaymentTipperBehaviour>& type);

    /// Its patron's, once asked.
    Handle<ILevelSession> Session() const;
    Handle<IPatron> Patron() const { return _patron; }
    Handle<IPatience> Patience() const { return _patience; }

    /// Zero without a patron, a patience, a session or a tip for the hearts left; then the modifiers add nothing.
    FW2::PaymentTip PaymentTip() const override;
    float BonusTip() const override { return _bonusTip.Value(); }

    /// Takes the patron's patience as it is now, and becomes the patron's tipper.
    void AttachToPatron(const Handle<PatronBehaviour>& patron);

    // Each adds, and ignores 0.
    void AddBonusTipModifier(float modValue);
    void AddBonusTipMultiplier(float modValue);
    void AddPaymentTipPercentModifier(float modValue);
    void AddPaymentTipPercentMultiplier(float modValue);
    void AddPaymentTipValueModifier(float modValue);
    void AddPaymentTipValueMultiplier(float modValue);

private:
    ModdableFloat _bonusTip = ModdableFloat::Default();
    // Their base values are the balance's for the hearts of the moment, written at each reading.
    mutable ModdableFloat _paymentPercentTip = ModdableFloat::Default();
    mutable ModdableFloat _paymentValueTip = ModdableFloat::Default();
    Handle<IPatron> _patron;
    Handle<IPatience> _patience;
    mutable Handle<ILevelSession> _session;
};

using IModdableBonusTipper = PaymentTipperBehaviour;

} // namespace Quill::FW2
