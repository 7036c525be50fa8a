#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Fwd.h"

/// The upgrade step that a tool's level leads to, as the shop reads it. The step at level L is entry L - 1 of the
/// tool's upgrades; a level that has no step (the top one, or a record that the config no longer covers) has none,
/// and then there is nothing to pay and nothing to claim.
namespace Quill::FW2::ToolUpgradeSteps {

/// The top level of a tool.
inline constexpr int MaxLevel = 3;

bool TryGetStep(const Ref<ToolConfig>& tool, int level, Ref<ToolConfig::UpgradeConfig>& step);
/// The step's prices in the group Main; empty without a step.
PriceList MainPrices(const Ref<ToolConfig>& tool, int level, const Ref<IGameBalanceConfig>& balance);
/// The quantity of the first of them, 0 without any.
int FirstPriceQuantity(const PriceList& prices);

} // namespace Quill::FW2::ToolUpgradeSteps
