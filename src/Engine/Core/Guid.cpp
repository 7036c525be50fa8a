/*
 * Formats two 64-bit random draws as one identifier.
 */
#include "Engine/Core/Guid.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::Engine {

std::string NewGuid() {
    constexpr std::uint64_t version = 0x4000;
    constexpr std::uint64_t variant = 0x8000;
    Random& random = Random::Identifiers();
    const std::uint64_t high = random.NextBits();
    const std::uint64_t low = random.NextBits();
    // Bits 12 to 15 of `high` give way to the version digit; `low >> 50` leaves 14 bits beneath
    // the variant's two.
    return Format("{0:x8}-{1:x4}-{2:x4}-{3:x4}-{4:x12}", high >> 32, high >> 16 & 0xFFFF, version | (high & 0xFFF),
                  variant | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace Quill::Engine
