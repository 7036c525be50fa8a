/*
 * Reads attributes of abilities, tools, decorations and pests from short JSON and checks how a
 * level becomes a value and a value becomes text. A level picks an entry from the list, affinity
 * may add to it, and the bounds are applied before the number is shown. Several cases turn on
 * fields that are left out, because their defaults take part in the result.
 */
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Economy/EconomyFixture.h"

namespace Quill::FW2 {
namespace {

class AttributeTest : public EconomyFixture {
protected:
    /// An attribute of the class `T` with these fields, whose identifier has the suffix "Gold".
    template <class T>
    static Ref<T> WithSuffix(const std::string& fields) {
        // The fields follow a comma, so they must hold at least one member and no braces of their
        // own. The key "gold" is displayed as "Gold".
        return Read<T>(R"({"identifier": {"key": "id", "suffix": "gold"}, )" + fields + "}");
    }
};

TEST_F(AttributeTest, ALevelOutsideTheListTakesTheNearestValue) {
    const auto bonus = Read<AbilityConfig::BonusValueAttribute>(R"({"values": [5, 7.5, 10], "maxValue": 100})");
    // Levels count from one: level 2 reads the second entry, 7.5. Levels below 1 take the first
    // entry and those above 3 the last.
    for (const auto& [level, value] : {std::pair{-3, 5.0f}, {0, 5.0f}, {1, 5.0f}, {2, 7.5f}, {3, 10.0f}, {99, 10.0f}}) {
        EXPECT_EQ(bonus->ValueAtLevel(level), value) << level;
    }
    EXPECT_EQ(bonus->MaxLevel(), 3);
    EXPECT_EQ(bonus->UntypedValueAtLevel(2), AttributeValue(7.5f));
}

TEST_F(AttributeTest, BoundsHoldEveryValue) {
    // A maxValue that is left out counts as 0, which pulls the 4 down to 0. With no entries the
    // default value is used, and it is bounded too: 2 becomes 1. When the bounds cross, the lower
    // one wins here, so 2.5 becomes 3.
    const std::pair<const char*, float> cases[] = {
        {R"({"values": [4]})", 0.0f},
        {R"({"values": [], "defaultValue": 2, "maxValue": 1})", 1.0f},
        {R"({"defaultValue": 2, "maxValue": 5})", 2.0f},
        {R"({"values": [0.5], "minValue": 1, "maxValue": 3})", 1.0f},
        {R"({"values": [2.5], "minValue": 3, "maxValue": 1})", 3.0f},
    };
    for (const auto& [json, value] : cases) {
        EXPECT_EQ(Read<ToolConfig::CooldownTimeAttribute>(json)->ValueAtLevel(1), value) << json;
    }
    // These attributes refuse crossed bounds instead of picking one. The second case crosses them
    // by leaving out maxValue, which puts it below the minimum of 3.
    EXPECT_THROW(Read<ToolConfig::HitsAttribute>(R"({"minValue": 3, "maxValue": 1})")->ValueAtLevel(1), ArgumentError);
    EXPECT_THROW(Read<DecorationConfig::BonusCountAttribute>(R"({"minValue": 3})")->Value(), ArgumentError);
}

TEST_F(AttributeTest, AListThatIsLeftOutDiffersFromAnEmptyOne) {
    const auto absent = Read<AbilityConfig::DurationAffinityAbilityAttribute>("{}");
    const auto empty = Read<AbilityConfig::DurationAffinityAbilityAttribute>(R"({"values": [], "affinityValues": []})");
    // A missing list counts as one level, an empty one as none. Affinity counts from zero, so its
    // highest level is one less: 0 and -1.
    EXPECT_EQ(std::pair(absent->MaxLevel(), absent->MaxAffinityLevel()), std::pair(1, 0));
    EXPECT_EQ(std::pair(empty->MaxLevel(), empty->MaxAffinityLevel()), std::pair(0, -1));
    EXPECT_EQ(empty->ValueAtLevel(1, 1), 0.0f);

    // With a list, the highest level is the number of upgrades plus one, so two upgrades give 3;
    // without a list it is 0.
    EXPECT_EQ(Read<ToolConfig>("{}")->MaxUpgradeLevel(), 0);
    EXPECT_EQ(Read<ToolConfig>(R"({"upgrades": []})")->MaxUpgradeLevel(), 1);
    EXPECT_EQ(Read<ToolConfig>(R"({"upgrades": [{}, {}]})")->MaxUpgradeLevel(), 3);
}

TEST_F(AttributeTest, AffinityAddsToTheLevelsValueWithinTheBounds) {
    using Attribute = AbilityConfig::BonusValueAffinityAbilityAttribute;
    const auto bonus = Read<Attribute>(R"({"values": [1, 2], "affinityValues": [0, 0.5, 1], "maxValue": 2.75})");
    // Affinity indexes its list from zero and is held to its ends. At level 2, affinity 1 gives 2
    // + 0.5 = 2.5, while affinity 2 gives 2 + 1 = 3, which the maximum cuts to 2.75.
    for (const auto& [affinity, value] : {std::pair{-1, 2.0f}, {0, 2.0f}, {1, 2.5f}, {2, 2.75f}}) {
        EXPECT_EQ(bonus->ValueAtLevel(2, affinity), value) << affinity;
    }
    // Affinity 7 falls back to the last entry: 1 + 1 = 2.
    EXPECT_EQ(bonus->ValueAtLevel(1, 7), 2.0f);

    const auto crossed = Read<Attribute>(R"({"values": [2], "minValue": 3, "maxValue": 1})");
    EXPECT_EQ(crossed->ValueAtLevel(1), 3.0f);
    // The same attribute answers 3 without affinity but throws with it, because the two overloads
    // treat crossed bounds differently.
    EXPECT_THROW(crossed->ValueAtLevel(1, 0), ArgumentError);
}

TEST_F(AttributeTest, EachKindShowsItsNumberInItsOwnWay) {
    const std::string negative = R"({"values": [-0.25], "minValue": -1, "maxValue": 1})";
    EXPECT_EQ(Read<AbilityConfig::BonusValueAttribute>(negative)->DisplayValueAtLevel(1), "-0.25");
    // Percent kinds show the size without its sign, and only the affinity kind adds the percent
    // sign. The bounds of -1 and 1 leave -0.25 as it is.
    EXPECT_EQ(Read<AbilityConfig::PercentAbilityAttribute>(negative)->DisplayValueAtLevel(1), "25");
    EXPECT_EQ(Read<AbilityConfig::PercentAffinityAbilityAttribute>(negative)->DisplayValueAtLevel(1, 0), "25%");

    EXPECT_EQ(WithSuffix<ToolConfig::PortionsAttribute>(R"("values": [2], "maxValue": 9)")->DisplayValueAtLevel(1),
              "2Gold");
    EXPECT_EQ(WithSuffix<DecorationConfig::BonusPercentAttribute>(R"("value": 0.25, "maxValue": 1)")->DisplayValue(),
              "25%Gold");
    EXPECT_EQ(
        Read<DecorationConfig::BonusCountAttribute>(R"({"identifier": {}, "value": 7, "maxValue": 5})")->DisplayValue(),
        "5");
    // No maxValue is given and 0.25 still shows in full, so a missing maximum does not pull this
    // kind down to 0.
    EXPECT_EQ(Read<PestConfig::PercentAttribute>(R"({"value": 0.25})")->DisplayValue(), "25%");
}

TEST_F(AttributeTest, IsFoundByKeyByKindOrByBoth) {
    const auto ability = Read<AbilityConfig>(R"({"attributes": [
        {"$type": "CooldownTimeAttribute"},
        {"$type": "DurationAffinityAbilityAttribute", "identifier": {"key": "a"}},
        {"$type": "BonusValueAttribute", "identifier": {"key": "b"}},
        {"$type": "BonusValueAttribute", "identifier": {"key": "a"}}]})");
    const auto& attributes = ability->Attributes();
    const auto identifier = Read<AbilityAttributeIdentifier>(R"({"key": "a"})");

    // The key alone takes the first match, at index 1, although index 3 has the same key.
    EXPECT_EQ(ability->GetAttribute(identifier), attributes[1]);
    EXPECT_EQ(ability->GetAttribute<AbilityConfig::TimeAttribute>().Get(), attributes[0].Get());
    // Both conditions must hold: index 1 has the key but not the kind, and index 2 the kind but
    // another key, which leaves index 3.
    EXPECT_EQ(ability->GetAttribute<AbilityConfig::FloatAttribute>(identifier).Get(), attributes[3].Get());
    EXPECT_FALSE(ability->GetAttribute<AbilityConfig::IntAttribute>());
    // A null identifier finds nothing, even though the first attribute has no identifier either.
    EXPECT_FALSE(ability->GetAttribute(nullptr));
}

} // namespace
} // namespace Quill::FW2
