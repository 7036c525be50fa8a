/*
 * Fixes the results of the numeric helpers where plain C++ arithmetic would overflow, divide by
 * zero or round differently, and checks that Decimal keeps prices exact.
 */
#include "Engine/Core/Numeric.h"

#include "Engine/Core/Decimal.h"
#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Quill::Engine {
namespace {

TEST(Numeric, ConversionsSaturateAndRoundHalvesToEven) {
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(CeilToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-INFINITY), std::numeric_limits<int>::min());
    // 2 to the power 63 is one more than the largest int64, so a plain cast would be undefined.
    EXPECT_EQ(TruncateToInt64(0x1p63), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit, 0.12.
    EXPECT_EQ(RoundToDecimals(0.125, 2), 0.12);
}

TEST(Numeric, ClampsDifferOverCrossedBounds) {
    EXPECT_THROW(Clamp(1, 0, -1), ArgumentError);
    EXPECT_THROW(ClampChecked(1, 0, -1), ArgumentError);
    // With floats, crossed bounds do not throw: -5 is below the lower bound 0, which is returned.
    EXPECT_EQ(Clamp(-5.0f, 0.0f, -1.0f), 0.0f);
    // Raising to 0 leaves 1 as it is, then the upper bound brings it down to -1.
    EXPECT_EQ(ClampLowerFirst(1, 0, -1), -1);
}

TEST(Numeric, TolerancesAndDegenerateRanges) {
    EXPECT_TRUE(Approximately(0, 0));
    // The tolerance grows with the values; near zero even 1e-9 counts as different.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(0, 1e-9f));
    EXPECT_TRUE(NearlyEqual(Vec2(0, 0), Vec2(0.9e-5f, 0)));
    EXPECT_FALSE(NearlyEqual(Vec2(0, 0), Vec2(1e-5f, 0)));
    EXPECT_EQ(Normalized(Vec2(1e-5f, 0)), Vec2(0, 0));
    EXPECT_EQ(Normalized(Vec3(0, -4, 0)), Vec3(0, -1, 0));
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
    EXPECT_EQ(MoveTowards(0.95f, 1, 0.1f), 1);
    EXPECT_EQ(Repeat(-1, 4), 3);
    // Goes up to 4 and one step back, to 3.
    EXPECT_EQ(PingPong(5, 4), 3);
}

TEST(Decimal, PricesConvertToMinorUnitsExactly) {
    // In doubles 19.99 * 100 falls just below 1999 and would truncate to 1998.
    EXPECT_EQ((Decimal::FromDouble(19.99) * 100).AsInt64(), 1999);
    EXPECT_EQ((Decimal::FromDouble(-1.999) * 100).AsInt64(), -199);
    EXPECT_EQ(Decimal(499) / 100, Decimal::FromDouble(4.99));
    EXPECT_EQ((Decimal(5) - Decimal::FromDouble(0.1)).ToString(), "4.9");
    EXPECT_THROW(Decimal::FromDouble(1e13), OutOfRangeError);
    EXPECT_THROW(Decimal(9'000'000'000'000) * 2, OutOfRangeError);
}

} // namespace
} // namespace Quill::Engine
