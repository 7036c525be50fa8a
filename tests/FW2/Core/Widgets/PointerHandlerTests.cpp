/*
 * Builds a small canvas and taps or holds its objects with a simulated hand to check long presses
 * and the relaying of pointer events. A and B both send their downs to one publisher, and A alone
 * sends its ups there. Two responders turn what they hear into objects switched on: one names A as
 * its own, the other names nobody. The tests read those marks back as text and clear them, while
 * the long press is observed directly through its handler.
 */
#include "FW2/Core/Widgets/UIHoverable.h"
#include "FW2/Core/Widgets/UIPointerEventPublisher.h"
#include "FW2/Core/Widgets/UIPointerHandlers.h"
#include "FW2/Core/Widgets/UIPointerLongPressHandler.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"

namespace Quill::FW2 {

namespace {

using Testing::Hand;

class PointerHandlerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"json({"/Events": {"EventSystem": {}},
          "/Canvas": {"Canvas": {}, "GraphicRaycaster": {},
            "/Delete": {"anchor": "center", "size": [200, 100], "RaycastTarget": {},
              "UIPointerLongPressHandler": {"longPressDuration": 1.0}},
            "/A": {"anchor": "top", "size": [200, 100], "RaycastTarget": {},
              "UIPointerDownHandler": {"onPointerDown": "/Publisher:OnPointerDown"},
              "UIPointerUpHandler": {"onPointerUp": "/Publisher:OnPointerUp"}},
            "/B": {"anchor": "bottom", "size": [200, 100], "RaycastTarget": {},
              "UIPointerDownHandler": {"onPointerDown": "/Publisher:OnPointerDown"}}},
          "/Publisher": {"UIPointerEventPublisher": {}},
          "/Mine": {"UIPointerEventResponder": {"pointerDown": "/Canvas/A", "pointerUp": "/Canvas/A",
                                                "onUIPointerDown": "/MineHeardDown:SetActive(true)",
                                                "onUIPointerUp": "/MineHeardUp:SetActive(true)"}},
          "/Anyone": {"UIPointerEventResponder": {"onUIPointerDown": "/AnyoneHeardDown:SetActive(true)",
                                                  "onUIPointerUp": "/AnyoneHeardUp:SetActive(true)"}},
          "/MineHeardDown": {"active": false}, "/MineHeardUp": {"active": false},
          "/AnyoneHeardDown": {"active": false}, "/AnyoneHeardUp": {"active": false}})json");
        Step();
    }

    // Lists the marks in the fixed order of the loop, not in the order they were heard. Reading
    // also switches all four off, so a call reports just what came since the previous one.
    std::string Heard() const {
        std::string heard;
        for (const std::string name : {"MineHeardDown", "MineHeardUp", "AnyoneHeardDown", "AnyoneHeardUp"}) {
            if (Find(name)->IsActiveSelf()) {
                heard += name + " ";
            }
            Find(name)->SetActive(false);
        }
        return heard;
    }

    Handle<UIPointerLongPressHandler> Delete() const { return Find<UIPointerLongPressHandler>("Delete"); }
};

TEST_F(PointerHandlerTest, ALongPressFiresOnReleaseOnlyWhenHeldLongEnough) {
    int held = 0;
    int longPresses = 0;
    float remainingAtPress = -1.0f;
    Delete()->OnHeldAsObservable().Subscribe(this, [&](const Handle<UIPointerLongPressHandler>& handler) {
        // The count before the increment singles out the first notification, so the time kept is
        // the full 1.0 s and not a later, smaller one.
        if (held++ == 0) {
            remainingAtPress = handler->RemainingTime();
        }
    });
    Delete()->OnPointerLongPressAsObservable().Subscribe(this, [&] { ++longPresses; });

    Hand::Mouse(*this).Press("Canvas/Delete");
    StepSeconds(0.8f);
    Hand::Mouse(*this).Release();
    EXPECT_EQ(longPresses, 0);
    EXPECT_FLOAT_EQ(remainingAtPress, 1.0f);
    EXPECT_GT(held, 40);

    Hand::Mouse(*this).Press("Canvas/Delete");
    StepSeconds(0.5f);
    // A second press starts the count again.
    Hand::Mouse(*this).Release().Press("Canvas/Delete");
    // The second press has lasted 0.7 s here and 1.2 s after the next step, so it passes the 1.0 s
    // duration while still held. The remaining time then stands at zero, not below it.
    StepSeconds(0.7f);
    EXPECT_EQ(longPresses, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(longPresses, 0) << "nothing fires while it is held";
    EXPECT_FLOAT_EQ(Delete()->RemainingTime(), 0.0f);
    // Cleared before the release, so that a notification sent by the release itself or in the
    // three steps after it would be counted.
    held = 0;
    Hand::Mouse(*this).Release();
    EXPECT_EQ(longPresses, 1);
    Step(3);
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(Delete()->IsTracking());
}

TEST_F(PointerHandlerTest, AResponderIgnoresOnlyItsOwnHandlers) {
    Hand(*this).Tap("Canvas/A");
    // The responder that names A for both down and up stays silent, and the one that names nothing
    // hears both.
    EXPECT_EQ(Heard(), "AnyoneHeardDown AnyoneHeardUp ");
    Hand(*this).Tap("Canvas/B");
    // B has a down handler but no up handler, so nobody hears an up. Since B is not A, both
    // responders hear the down.
    EXPECT_EQ(Heard(), "MineHeardDown AnyoneHeardDown ");
    // Both responders depend on the publisher: with it disabled, the same tap on B leaves no mark.
    Find<UIPointerEventPublisher>("Publisher")->SetEnabled(false);
    Hand(*this).Tap("Canvas/B");
    EXPECT_EQ(Heard(), "");
}

} // namespace

} // namespace Quill::FW2
