/*
 * Folds two numbers into one; the unordered variants sort the pair first, so that swapped
 * arguments give the same result.
 */
#include "Vellum/Core/PairingUtility.h"

#include <algorithm>

namespace Quill::Vellum::PairingUtility {

namespace {

/// 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
uint32_t ZigZag(int value) {
    // The right shift of a negative value gives all ones, which flips the doubled bits: -2 becomes
    // 3.
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}

} // namespace

int ComputeSzudnik(int first, int second) {
    const uint32_t left = ZigZag(first);
    const uint32_t right = ZigZag(second);
    const bool isLeftSmaller = static_cast<int>(left) < static_cast<int>(right);
    // The order matters: (1, -1) zigzags to 2 and 1 and gives 4 + 2 + 1 = 7, while (-1, 1) gives 4
    // + 1 = 5.
    return static_cast<int>(isLeftSmaller ? right * right + left : left * left + left + right);
}

int ComputeSzudnikUnordered(int first, int second) {
    return ComputeSzudnik(std::min(first, second), std::max(first, second));
}

uint32_t ComputeCantor(uint32_t first, uint32_t second) {
    const uint32_t sum = first + second;
    // For (1, 2) the sum is 3, so this gives 2 + 6 = 8.
    return second + ((sum * (sum + 1)) >> 1);
}

uint32_t ComputeCantorUnordered(uint32_t first, uint32_t second) {
    return ComputeCantor(std::min(first, second), std::max(first, second));
}

} // namespace Quill::Vellum::PairingUtility
