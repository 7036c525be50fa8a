/*
 * Works out new quantities and writes them through the records' setters. Both modify functions add
 * the change to what is held and pass the sum to the set function of their kind, so each limit is
 * applied in one place. Spending moves an amount from held to consumed, which leaves the
 * accumulated total as it was.
 */
#include "FW2/Core/Save/Resources/ResourceDataUtility.h"

#include "FW2/Core/Save/Resources/CountableResourceData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quill::FW2::ResourceDataUtility {

int AddQuantities(int left, int right) {
    using Limits = std::numeric_limits<int>;
    // The addition is done in 64 bits because overflow of a signed `int` is undefined.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{left} + right, Limits::min(), Limits::max()));
}

int SetCountableResource(CountableResourceData& resource, int maxQuantity, int value) {
    // `std::clamp` needs its upper bound to be no less than its lower one, so a negative maximum
    // is raised to 0 first.
    resource.SetQuantity(std::clamp(value, 0, std::max(maxQuantity, 0)));
    return resource.Quantity();
}

int SetConsumableResource(ConsumableResourceData& resource, int maxQuantity, int value) {
    const int held = resource.Quantity();
    if (value <= held) {
        resource.SetQuantity(std::max(value, 0));
    } else if (maxQuantity < 1) {
        resource.SetQuantity(value);
    } else {
        // An update may have lowered the maximum below what the player has had. A gain must not become a loss then.
        const std::int64_t room = std::max<std::int64_t>(std::int64_t{maxQuantity} - held - resource.Consumed(), 0);
        // With a maximum of 100, 30 held and 50 consumed, the room is 20, so setting 90 gives 50.
        // With 80 consumed the room would be -10; it is raised to 0 and the 30 stay. The result
        // never exceeds `value`, so the cast loses nothing.
        resource.SetQuantity(static_cast<int>(std::min<std::int64_t>(value, held + room)));
    }
    return resource.Quantity();
}

int ModifyCountableResource(CountableResourceData& resource, int maxQuantity, int modification) {
    return SetCountableResource(resource, maxQuantity, AddQuantities(resource.Quantity(), modification));
}

int ModifyConsumableResource(ConsumableResourceData& resource, int maxQuantity, int modification) {
    return SetConsumableResource(resource, maxQuantity, AddQuantities(resource.Quantity(), modification));
}

bool ConsumeResource(ConsumableResourceData& resource, int quantity) {
    if (quantity < 1 || quantity > resource.Quantity()) {
        return false;
    }
    resource.SetQuantity(resource.Quantity() - quantity);
    resource.SetConsumed(AddQuantities(resource.Consumed(), quantity));
    return true;
}

int ConsumeAllResource(ConsumableResourceData& resource) {
    const int held = resource.Quantity();
    // With nothing held, the call refuses a quantity of 0 and the answer is 0.
    return ConsumeResource(resource, held) ? held : 0;
}

} // namespace Quill::FW2::ResourceDataUtility
