#include "FW2/Migration/LegacyLevelTransfer.h"

#include "Engine/Core/Numeric.h"
#include "FW2/Fwd.h"

#include <cstdint>
#include <limits>

namespace Quill::FW2::LegacyLevelTransfer {

int TransferredLevelCount(int highestLevelCompleted, int newLevelCount, int totalLevels) {
    if (totalLevels == 0) {
        return 0;
    }
    // The counts come from a player's file; a product past the integer range must not wrap into a negative count.
    const std::int64_t scaled = static_cast<std::int64_t>(highestLevelCompleted) * newLevelCount + totalLevels - 1;
    return static_cast<int>(Clamp(scaled / totalLevels, std::int64_t{std::numeric_limits<int>::min()},
                                  std::int64_t{std::numeric_limits<int>::max()}));
}

} // namespace Quill::FW2::LegacyLevelTransfer
