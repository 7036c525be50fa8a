#pragma once

#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// What a purchase lacked, which decides the panel of a shortage.
enum class PopUpType { COIN = 0, VOUCHER = 1, OTHER_RESOURCE = 2 };
QUILL_ENUM(PopUpType, COIN, VOUCHER, OTHER_RESOURCE);

/// One panel of a shortage: the missing coins, the gems that would buy them and the amounts on the exchange button.
class NotEnoughPopUp final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<NotEnoughPopUp>& type);

    static constexpr const char* RESOURCE_ICON = "RESOURCE_ICON";
    static constexpr const char* RESOURCE_NUMBER = "RESOURCE_NUMBER";

    void SetCostTextValues(const std::string& textIcon, int availableCoin, int coinNeeded, int gemNeeded);

private:
    void OnEnable() override { _onEnable.Raise(); }
    void OnDisable() override { _onDisable.Raise(); }

    Event<> _onEnable;
    Event<> _onDisable;
    Handle<LocalizedText> _coinNeededText;
    Handle<LocalizedText> _gemConversionText;
    Handle<Text> _coinButtonAmount;
    Handle<Text> _plusText;
    Handle<Text> _gemButtonAmount;
};

} // namespace Quill::FW2
