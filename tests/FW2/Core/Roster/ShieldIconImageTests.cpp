/*
 * Checks that a shield shows its level as text and, on request, switches between three pictures
 * according to that level. One scene is used throughout, so each step starts from the state that
 * the last one left.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Roster/ShieldIconImage.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using Testing::EngineTest;

class ShieldIconImageTest : public EngineTest {};

TEST_F(ShieldIconImageTest, TheLevelChoosesTheShieldOnlyWhenAsked) {
    LoadScene(R"({"/Shield": {
      "ShieldIconImage": {"shieldIconLow": "Low", "shieldIconHigh": "High", "shieldIconMax": "Max", "levelValueTextObject": "Level"},
      "/Low": {}, "/High": {"active": false}, "/Max": {"active": false}, "/Level": {"Text": {}}}})");
    const Handle<ShieldIconImage> shield = Find<ShieldIconImage>("Shield");
    struct Case {
        int level;
        std::string shown;
    };
    // The cases sit on the edges of the ranges: Low up to 4, High from 5 to 9, Max from 10. A
    // level of -1 falls into Low and is still printed as it is.
    for (const Case& c : {Case{-1, "Low"}, Case{4, "Low"}, Case{5, "High"}, Case{9, "High"}, Case{10, "Max"}}) {
        SCOPED_TRACE(c.level);
        shield->SetLevel(c.level, true);
        EXPECT_EQ(Find<Text>("Shield/Level")->GetText(), std::to_string(c.level));
        for (const std::string variant : {"Low", "High", "Max"}) {
            EXPECT_EQ(Find("Shield/" + variant)->IsActiveSelf(), variant == c.shown) << variant;
        }
    }
    // Without the second argument only the text changes. Level 7 would call for High, but Max
    // stays from the last case of the loop.
    shield->SetLevel(7);
    EXPECT_EQ(Find<Text>("Shield/Level")->GetText(), "7");
    EXPECT_TRUE(Find("Shield/Max")->IsActiveSelf()) << "The number alone leaves the shield.";
}

} // namespace

} // namespace Quill::FW2
