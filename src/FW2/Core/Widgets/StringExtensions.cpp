/*
 * Packs the three parts of a version text into one integer that can be compared.
 */
#include "FW2/Core/Widgets/StringExtensions.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Quill::FW2 {

int StringExtensions::ToVersionInt(std::string_view version) {
    const std::vector<std::string> parts = Split(version, '.');
    // The parts are held in 64 bits so that the sum can exceed an `int` and be caught below.
    const std::int64_t major = ParseInt(At(parts, 0));
    const std::int64_t minor = ParseInt(At(parts, 1));
    const std::int64_t patch = ParseInt(At(parts, 2));
    // Minor and patch get three digits each, so order holds while both stay below 1,000. The
    // largest result that fits is 2147.483.647.
    const std::int64_t value = major * 1'000'000 + minor * 1'000 + patch;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw OutOfRangeError("The version " + std::string(version) + " is too large to compare.");
    }
    return static_cast<int>(value);
}

} // namespace Quill::FW2
