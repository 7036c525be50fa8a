/*
 * Turns the stored save dates into text and adds up the gem figures, reading only the values the
 * summaries were built with.
 */
#include "FW2/Migration/LegacyPlayerSaveDataSummary.h"

#include "Engine/Core/Numeric.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

#include <limits>

namespace Quill::FW2 {

std::string LegacyPlayerInfoSummary::CreatedUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_values.createdUTC);
}

std::string LegacyPlayerInfoSummary::LastSaveUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_values.lastSaveUTC);
}

int LegacyResourcesSummary::TotalGems() const {
    // The braces make the first operand 64-bit, so every addition is done in 64 bits. Gems and
    // coins of 2,000,000,000 each with the rest 0 reach 4,000,000,000 here, and the clamp then
    // returns 2,147,483,647.
    const std::int64_t total = std::int64_t{_gems.gems} + _gems.coins + _gems.prestigeMedals + _gems.eventTickets +
                               _gems.patronTokens + _gems.shopItemSkins + _gems.furnishingSkins;
    return static_cast<int>(
        Clamp(total, std::int64_t{std::numeric_limits<int>::min()}, std::int64_t{std::numeric_limits<int>::max()}));
}

} // namespace Quill::FW2
