/*
 * Holds one price as a currency and a text, and announces each half through its own event.
 * Listeners receive the indicator itself and read the new state back from it. The second class is
 * such a listener: while enabled it takes the amount from the indicator and raises it again as a
 * plain string.
 */
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Rewards/Prices/PriceIconLoader.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(PriceIndicator, BaseBehaviour);
QUILL_REGISTER(PriceValueEvent, BaseBehaviour);

void PriceIndicator::Describe(TypeBuilder<PriceIndicator>& type) {
    type.Field<&PriceIndicator::_onCurrencySet>("onCurrencySet")
        .Field<&PriceIndicator::_onValueSet>("onValueSet")
        .Field<&PriceIndicator::_priceValueEvent>("priceValueEvent")
        .Field<&PriceIndicator::_priceIconLoader>("priceIconLoader");
}

void PriceIndicator::SetCurrency(const Ref<IPayable>& currency) {
    // The field is stored before the event is raised, because listeners read the currency from the
    // indicator they are handed.
    _currency = currency;
    _onCurrencySet.Raise(this);
}

void PriceIndicator::SetValue(const std::string& value) {
    _value = value;
    _onValueSet.Raise(this);
}

void PriceIndicator::SetPrice(const Ref<IPriceDefinition>& priceDefinition) {
    const Ref<IPriceConfig> config = priceDefinition->Config();
    // Without a config an empty currency is set and still announced, so listeners have to cope
    // with one. The price definition itself must not be null.
    SetCurrency(config ? config->Content() : nullptr);
    SetValue(AmountText::Figure(priceDefinition->Quantity()));
}

void PriceIndicator::SetPrice(const Ref<IPayable>& currency, int value) {
    SetCurrency(currency);
    SetValue(AmountText::Figure(value));
    // A companion already subscribed to this indicator hears the same price a second time here;
    // one that is disabled hears it through these calls alone.
    _priceValueEvent->OnValueSet(this);
    _priceIconLoader->OnCurrencySet(this);
}

void PriceValueEvent::Describe(TypeBuilder<PriceValueEvent>& type) {
    type.Field<&PriceValueEvent::_priceIndicator>("priceIndicator")
        .Field<&PriceValueEvent::_onValueSet>("onValueSet")
        .Method<&PriceValueEvent::OnValueSet>("OnValueSet")
        .Method<&PriceValueEvent::SetValue>("SetValue");
}

void PriceValueEvent::OnAwake() {
    if (!_priceIndicator) {
        _priceIndicator = GetComponent<PriceIndicator>();
    }
}

void PriceValueEvent::OnEnable() {
    // Subscribing again while a subscription is active would raise the amount twice for each
    // change.
    if (_priceIndicator && !_onPriceIndicatorValueSet.IsActive()) {
        _onPriceIndicatorValueSet = _priceIndicator->OnValueSetAsObservable().Subscribe(
            this, [this](const Handle<PriceIndicator>& indicator) { OnValueSet(indicator); });
    }
}

void PriceValueEvent::OnDisable() {
    _onPriceIndicatorValueSet.Dispose();
}

void PriceValueEvent::OnValueSet(const Handle<PriceIndicator>& priceIndicator) {
    _onValueSet.Raise(priceIndicator->Value());
}

} // namespace Quill::FW2
