#pragma once

#include "FW2/Core/Save/Fwd.h"

/// The rules by which a resource is granted and spent. Features reach them through `IHasGameResourceDataCollection`,
/// which finds or makes the record first. Those that set a quantity give back the one that is then held.
namespace Quill::FW2::ResourceDataUtility {

/// Stops at the ends of `int`.
int AddQuantities(int left, int right);

/// Clamps to between 0 and the maximum, so a maximum of 0 holds nothing.
int SetCountableResource(CountableResourceData& resource, int maxQuantity, int value);

/// The maximum caps a gain by what was ever held, spent or not; below 1 there is no cap. A loss stops at 0 and does not
/// count as spent.
int SetConsumableResource(ConsumableResourceData& resource, int maxQuantity, int value);

/// The held quantity plus `modification`, set by the rule of its kind. So a loss of a consumable is not spent.
int ModifyCountableResource(CountableResourceData& resource, int maxQuantity, int modification);
int ModifyConsumableResource(ConsumableResourceData& resource, int maxQuantity, int modification);

/// False, and nothing changes, for a quantity below 1 or above what is held.
bool ConsumeResource(ConsumableResourceData& resource, int quantity);
/// Gives back what was spent.
int ConsumeAllResource(ConsumableResourceData& resource);

} // namespace Quill::FW2::ResourceDataUtility
