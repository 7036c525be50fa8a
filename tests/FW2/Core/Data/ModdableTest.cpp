/*
 * Checks numbers whose value is worked out from a base and its modifiers as (base * base
 * multiplier + mod) * multiplier. Setting the value works backwards to a new base, and bounds
 * limit what is stored rather than what is read. Floats and integers share this scheme but differ
 * on crossed bounds.
 */
#include "FW2/Core/Data/Moddable.h"

#include "Engine/Reflection/Serialization.h"
#include "Support/EngineTest.h"

#include <climits>

namespace Quill::FW2 {
namespace {

// Reading gives (10 + 2) * 1.5 = 18. Setting 30 solves for the base, 30 / 1.5 - 2 = 18, and with a
// multiplier of 2 it becomes 30 / 2 - 2 = 13.
TEST(ModdableTest, SettingTheValueKeepsTheModifiersInForce) {
    auto number = ModdableFloat::Default();
    number.SetBaseValue(10.0f);
    number.SetModValue(2.0f);
    number.SetMultValue(1.5f);
    EXPECT_EQ(number.Value(), 18.0f);

    number.SetValue(30.0f);
    EXPECT_FLOAT_EQ(number.BaseValue(), 18.0f);
    number.SetMultValue(2.0f);
    number.SetValue(30.0f);
    EXPECT_EQ(number.BaseValue(), 13.0f);
}

// Setting the maximum pulls the stored 25 down to 20, but a later multiplier of 2 may still read
// as 40. The base is then limited to 20 / 2 = 10.
TEST(ModdableTest, BoundsActWhenSettingAndNotWhenReading) {
    auto number = ModdableFloat::Default();
    number.SetValue(25.0f);
    number.SetMaxValue(20.0f);
    EXPECT_EQ(number.Value(), 20.0f);

    number.SetMultValue(2.0f);
    EXPECT_EQ(number.Value(), 40.0f);
    number.SetBaseValue(500.0f);
    EXPECT_EQ(number.BaseValue(), 10.0f);

    // The base bounds are from before this modifier.
    number.SetModValue(5.0f);
    number.SetBaseValue(500.0f);
    // The base is still held at 10, so the value is (10 + 5) * 2 = 30, above the maximum of 20.
    EXPECT_EQ(number.Value(), 30.0f);

    number.RemoveBounds();
    EXPECT_EQ(number.Value(), 30.0f);
    number.SetBaseValue(500.0f);
    EXPECT_EQ(number.BaseValue(), 500.0f);
}

// For floats the minimum set last wins over the lower maximum, while the integer refuses the call.
TEST(ModdableTest, CrossedBoundsThrowOnlyForIntegers) {
    auto real = ModdableFloat::One();
    real.SetMaxValue(5.0f);
    real.SetMinValue(8.0f);
    EXPECT_EQ(real.Value(), 8.0f);

    auto count = ModdableInt::One();
    count.SetMaxValue(5);
    EXPECT_THROW(count.SetMinValue(8), ArgumentError);
}

// With just a minimum set, a base of 12 passes unchanged and gives 12 * 2 + 1 = 25. Adding 1 to
// INT_MAX wraps round instead of being held at the limit.
TEST(ModdableTest, AnUnboundedIntegerTakesAnyBaseAndWraps) {
    auto count = ModdableInt::Default();
    count.SetMinValue(0);
    count.SetBaseValue(12);
    count.SetBaseMultValue(2);
    count.SetModValue(1);
    EXPECT_EQ(count.Value(), 25);

    count = ModdableInt::Default();
    count.SetBaseValue(INT_MAX);
    count.SetModValue(1);
    EXPECT_EQ(count.Value(), INT_MIN);
}

// A plain number leaves the multipliers at one and survives writing and reading. An empty object
// leaves them at zero, so the base can be set to 7 while the value stays 0.
TEST(ModdableTest, ContentTellsAPlainNumberFromAllZeros) {
    auto plain = ReadJson<ModdableFloat>(WriteJson(ReadJson<ModdableFloat>(2.5f)));
    EXPECT_EQ(plain.Value(), 2.5f);
    plain.SetBaseValue(7.0f);
    EXPECT_EQ(plain.Value(), 7.0f);

    auto zeros = ReadJson<ModdableFloat>(Json::MakeObject());
    zeros.SetBaseValue(7.0f);
    EXPECT_EQ(zeros.BaseValue(), 7.0f);
    EXPECT_EQ(zeros.Value(), 0.0f);
}

} // namespace
} // namespace Quill::FW2
