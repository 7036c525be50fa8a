#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quill::Engine {

class Json;

/// An exact number with six decimals, for prices: 19.99 times 100 is 1999, which a double misses.
/// A result beyond some nine trillion throws `OutOfRangeError`.
class Decimal {
public:
    Decimal() = default;
    template <std::integral Integer>
    Decimal(Integer whole) : _millionths(Product(static_cast<std::int64_t>(whole), One)) {}

    /// Rounds to the nearest millionth.
    static Decimal FromDouble(double value);
    static Decimal FromJson(const Json& json);
    Json ToJson() const;

    double AsDouble() const { return static_cast<double>(_millionths) / One; }
    /// Truncates toward zero.
    std::int64_t AsInt64() const { return _millionths / One; }
    /// Takes a format of NumberText.h; without one, writes no needless zeros.
    std::string ToString(std::string_view format = {}) const;

    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const { return *this + other * -1; }
    Decimal operator*(std::int64_t factor) const { return FromMillionths(Product(_millionths, factor)); }
    /// Truncates toward zero after the sixth decimal. Throws `ArgumentError` for zero.
    Decimal operator/(std::int64_t divisor) const;
    auto operator<=>(const Decimal&) const = default;

private:
    static constexpr std::int64_t One = 1'000'000;

    static Decimal FromMillionths(std::int64_t millionths);
    static std::int64_t Product(std::int64_t left, std::int64_t right);

    std::int64_t _millionths = 0;
};

} // namespace Quill::Engine
