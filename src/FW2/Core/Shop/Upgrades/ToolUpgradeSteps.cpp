/*
 * Finds the upgrade step for a tool's level and reads its price. The price functions treat a
 * missing step as nothing to pay.
 */
#include "FW2/Core/Shop/Upgrades/ToolUpgradeSteps.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Config/GameBalanceConfig.h"

namespace Quill::FW2::ToolUpgradeSteps {

bool TryGetStep(const Ref<ToolConfig>& tool, int level, Ref<ToolConfig::UpgradeConfig>& step) {
    // Cleared first, so a failed lookup never leaves the caller's earlier step in place.
    step = nullptr;
    if (!tool || level >= MaxLevel) {
        return false;
    }
    const std::vector<Ref<ToolConfig::UpgradeConfig>> steps = tool->Upgrades();
    // Level 1 reads entry 0 and level 2 entry 1; level 3 was turned away above.
    if (!HasIndex(steps, level - 1)) {
        return false;
    }
    step = At(steps, level - 1);
    return static_cast<bool>(step);
}

PriceList MainPrices(const Ref<ToolConfig>& tool, int level, const Ref<IGameBalanceConfig>& balance) {
    Ref<ToolConfig::UpgradeConfig> step;
    PriceList prices;
    if (TryGetStep(tool, level, step) && balance) {
        step->TryGetPriceForGroup(balance, &IPriceGroup::Main, prices);
    }
    return prices;
}

int FirstPriceQuantity(const PriceList& prices) {
    // A null first entry also counts as 0.
    return prices.empty() || !prices.front() ? 0 : prices.front()->Quantity();
}

} // namespace Quill::FW2::ToolUpgradeSteps
