#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Fwd.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

using OrderComplexityGroups = OrderedMap<Constants::PaymentGroup, OrderedSet<int>>;

/// Shares out every complexity that an order of up to three servable items can have among the sizes of payment:
/// evenly, and in the order they come up, which is single items first.
OrderComplexityGroups GroupOrderComplexities(const IItemCatalog& catalog);

} // namespace Quill::FW2
