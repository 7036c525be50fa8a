#pragma once

#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

class PriceIconLoader;
class PriceValueEvent;

/// One price on a button or card: what is paid and how much, as text. It says nothing of whether the player can pay;
/// its companions show the amount and the currency's icon.
class PriceIndicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PriceIndicator>& type);

    const Ref<IPayable>& Currency() const { return _currency; }
    void SetCurrency(const Ref<IPayable>& currency);
    const std::string& Value() const { return _value; }
    void SetValue(const std::string& value);

    void SetPrice(const Ref<IPriceDefinition>& priceDefinition);
    /// Also tells both companions at once, which must be set, whether or not they are listening.
    void SetPrice(const Ref<IPayable>& currency, int value);

    Observable<Handle<PriceIndicator>> OnCurrencySetAsObservable() const { return _onCurrencySet; }
    Observable<Handle<PriceIndicator>> OnValueSetAsObservable() const { return _onValueSet; }

private:
    Event<Handle<PriceIndicator>> _onCurrencySet;
    Event<Handle<PriceIndicator>> _onValueSet;
    Handle<PriceValueEvent> _priceValueEvent;
    Handle<PriceIconLoader> _priceIconLoader;
    Ref<IPayable> _currency;
    std::string _value;
};

/// Hands a price's amount on to whatever content binds, usually a label.
class PriceValueEvent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PriceValueEvent>& type);

    void OnValueSet(const Handle<PriceIndicator>& priceIndicator);
    void SetValue(const Handle<PriceIndicator>& priceIndicator) { OnValueSet(priceIndicator); }

    Observable<std::string> OnValueSetAsObservable() const { return _onValueSet; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<PriceIndicator> _priceIndicator;
    Event<std::string> _onValueSet;
    Subscription _onPriceIndicatorValueSet;
};

} // namespace Quill::FW2
