/*
 * Checks how a perk's attributes become the short texts shown to the player. The fixture parses a
 * perk with three attributes from JSON: one that never changes, a percentage that depends on level
 * and affinity, and a time that depends on level alone. The test first checks which attribute is
 * picked for display and then the texts at several levels.
 */
#include "Engine/Core/Json.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Abilities/AbilityAttribute.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Roster/Patrons/PerkAttributeText.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// A perk whose first attribute is the same at every level and affinity, and whose second is a percentage that grows
/// with both, as the sample's Deep Pockets does.
constexpr const char* PerkJson = R"({"$type": "PatronPerkConfig", "key": "perk", "attributes": [
  {"$type": "BonusValueAffinityAbilityAttribute", "identifier": "@config/abilities/attributes/bonus",
   "values": [2, 2, 2], "affinityValues": [0, 0]},
  {"$type": "PercentAffinityAbilityAttribute", "identifier": "@config/abilities/attributes/bonus",
   "values": [0.1, 0.15, 0.2], "affinityValues": [0, 0.05, 0.1], "minValue": 0, "maxValue": 1},
  {"$type": "CooldownTimeAttribute", "identifier": "@config/abilities/attributes/bonus", "values": [10, 20, 30], "minValue": 0, "maxValue": 100}]})";

class PerkAttributeTextTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        perk = ReadJson<Ref<PatronPerkConfig>>(Json::Parse(PerkJson));
    }

    Ref<PatronPerkConfig> perk;
};

TEST_F(PerkAttributeTextTest, TheFirstAttributeThatChangesIsShownAsARangeOfAffinity) {
    ASSERT_EQ(perk->Attributes().size(), 3u);
    EXPECT_FALSE(PerkAttributeText::IsVarying(*perk->Attributes()[0])) << "the same at every level and affinity";
    EXPECT_TRUE(PerkAttributeText::IsVarying(*perk->Attributes()[1]));
    // The search passes over the constant attribute and stops at the percentage. The cooldown
    // changes with level as well, but it comes later in the list, so order decides.
    EXPECT_EQ(PerkAttributeText::FindShownAttribute(*perk), perk->Attributes()[1]);
    const IAbilityAttribute& percent = *perk->Attributes()[1];
    const IAbilityAttribute& seconds = *perk->Attributes()[2];
    struct Case {
        const IAbilityAttribute* attribute;
        int level;
        std::string pair;
        std::string tooltip;
    };
    // Levels count from 1, so level 3 reads the third value, 0.2. Adding the lowest and highest
    // affinity values, 0 and 0.1, gives "20% - 30%", and the tooltip keeps the upper end. The
    // cooldown has no affinity part, so its range shrinks to a single number.
    for (const Case& c : {Case{&percent, 1, "10% - 20%", "20%"}, Case{&percent, 3, "20% - 30%", "30%"},
                          Case{&seconds, 1, "10", "10"}, Case{&seconds, 2, "20", "20"}}) {
        EXPECT_EQ(PerkAttributeText::PairText(*c.attribute, c.level), c.pair) << c.level;
        EXPECT_EQ(PerkAttributeText::TooltipValue(*c.attribute, c.level), c.tooltip) << c.level;
    }
}

} // namespace

} // namespace Quill::Testing
