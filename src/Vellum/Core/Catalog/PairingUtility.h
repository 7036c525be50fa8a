#pragma once

#include <algorithm>
#include <cstdint>

/// Folds two integers into one, to key a table by a pair. All arithmetic wraps at 32 bits.
namespace Quill::Vellum::PairingUtility {

/// Maps 0, -1, 1, -2 ... to 0, 1, 2, 3 ...
constexpr uint32_t Zigzag(int value) {
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}

constexpr int ComputeSzudnik(int first, int second) {
    const uint32_t left = Zigzag(first);
    const uint32_t right = Zigzag(second);
    if (static_cast<int>(left) >= static_cast<int>(right)) {
        return static_cast<int>(left * left + left + right);
    }
    return static_cast<int>(right * right + left);
}

constexpr int ComputeSzudnikUnordered(int first, int second) {
    return ComputeSzudnik(std::min(first, second), std::max(first, second));
}

constexpr uint32_t ComputeCantor(uint32_t first, uint32_t second) {
    const uint32_t sum = first + second;
    return second + ((sum * (sum + 1)) >> 1);
}

constexpr uint32_t ComputeCantorUnordered(uint32_t first, uint32_t second) {
    return ComputeCantor(std::min(first, second), std::max(first, second));
}

} // namespace Quill::Vellum::PairingUtility
