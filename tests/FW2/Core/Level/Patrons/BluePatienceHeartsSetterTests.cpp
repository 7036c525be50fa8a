/*
 * Checks how long blue hearts stay up at a counter built from a template. The setter acts on a
 * slot that it is handed, so the test first asks without one, then assigns it, turns the hearts on
 * and hides the order bubble. Hiding the bubble turns the hearts off and ends the setter's hold on
 * the slot.
 */
#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"

namespace Quill::Testing {

namespace {

/// The fixture's level, and a counter of its own whose hearts have one blue heart, made from a template.
class BluePatienceHeartsSetterTest : public PatronFixture {
protected:
    void SetUp() override {
        AddFile("templates/BlueCounter.json", R"({
            "VisitorSlotBehaviour": {"patienceIndicator": "Hearts", "orderIndicator": "Bubble"},
            "BluePatienceHeartsSetter": {"detachOnDeactivate": true},
            "/Hearts": {"PatienceIndicator": {"blueHeartBehaviours": ["Blue"]},
                        "/Blue": {"active": false, "PatienceHeartBehaviour": {}}},
            "/Bubble": {"OrderIndicator": {}}})");
        // The template is added before the base set-up boots the game.
        PatronFixture::SetUp();
        Begin();
    }
};

TEST_F(BluePatienceHeartsSetterTest, BlueHeartsShowUntilTheOrderBubbleGoesAndThenTheSetterLetsGo) {
    const Handle<SceneObject> counter = Spawn("BlueCounter");
    const Handle<BluePatienceHeartsSetter> setter = counter->GetComponent<BluePatienceHeartsSetter>();
    const Handle<SceneObject> blue = counter->FindChild("Hearts/Blue");
    setter->SetBlueHearts(true);
    EXPECT_FALSE(blue->IsActiveSelf()) << "no slot yet";
    setter->AssignSlot(counter->GetComponent<VisitorSlotBehaviour>());
    setter->SetBlueHeartsUntilOrderHidden();
    EXPECT_TRUE(blue->IsActiveSelf());
    // Calling OnHidden by hand reports the bubble as gone without playing any order through.
    counter->FindChild("Bubble")->GetComponent<OrderIndicator>()->OnHidden();
    EXPECT_FALSE(blue->IsActiveSelf());
    setter->SetBlueHearts(true);
    EXPECT_FALSE(blue->IsActiveSelf()) << "it let go of the slot as the hearts went";
}

} // namespace

} // namespace Quill::Testing
