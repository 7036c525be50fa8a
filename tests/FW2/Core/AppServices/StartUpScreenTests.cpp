/*
 * Steps two start-up widgets through time and calls, then reads the result from the objects they
 * drive: the width and text of a hold bar, and the red channel of a tinted image.
 */
#include "FW2/Core/Scenes/SaveSlots/SaveSessionProgressIndicator.h"
#include "FW2/Core/Widgets/ColorApplicator.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

class StartUpScreenTest : public KernelTest {};

TEST_F(StartUpScreenTest, AHoldBarFillsInItsTimeAndCountsWholeSeconds) {
    LoadScene(R"json({"/Canvas": {"Canvas": {}, "/Bar": {"anchor": "center", "size": [400, 40],
        "SaveSessionProgressIndicator": {"minSize": 20, "emptyMarker": "Empty", "fullMarker": "Full",
          "fillMarker": "Fill", "timeToFill": 2, "progressStringEvent": "Seconds"},
        "/Empty": {"anchor": "left"}, "/Full": {"anchor": "right"}, "/Fill": {"anchor": "left", "size": [0, 40]},
        "/Seconds": {"Text": {}, "LocalizedText": {"string": {"key": "saveslots.hold",
                                                              "variables": {"SECOND_TIME": 0}}}}}}})json");
    const Handle<SaveSessionProgressIndicator> bar = Find<SaveSessionProgressIndicator>("Bar");
    const auto width = [this] { return Find("Fill")->GetRectTransform()->Size().x; };
    StepSeconds(1.0f);
    // Half of the two seconds fills half the way from minSize 20 to the full 400: 20 + 380 / 2 =
    // 210. The width grows by 190 a second, so the tolerance of 4 allows about 0.02 seconds.
    EXPECT_NEAR(width(), 210.0f, 4.0f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(width(), 400.0f);
    EXPECT_LT(bar->DisplayProgress(), 100.0f);

    // Progress below zero is held at the empty bar, whose width is minSize and not 0.
    bar->SetDisplayProgress(-1.0f);
    EXPECT_FLOAT_EQ(width(), 20.0f);
    // Halves round to the even number: 2.5 shows 2, but 3.5 shows 4.
    for (const auto& [seconds, shown] : {std::pair{2.5f, "Hold 2"}, {3.5f, "Hold 4"}, {2.4f, "Hold 2"}}) {
        bar->SetTime(seconds);
        EXPECT_EQ(Find<Text>("Seconds")->GetText(), shown);
    }
}

TEST_F(StartUpScreenTest, ATintComesOffAgainAndAppliesOnceWhenAsked) {
    LoadScene(R"json({"/Slot": {"ColorApplicator": {"color": "#808080", "applicatorMode": "PreventMultipleApplications",
        "images": ["Face"]}, "/Face": {"Image": {}}},
      "/Twice": {"ColorApplicator": {"color": "#808080", "images": ["Face"]}, "/Face": {"Image": {}}}})json");
    const Handle<ColorApplicator> slot = Find<ColorApplicator>("Slot");
    const auto face = [this](const std::string& path) { return Find<Graphic>(path + "/Face")->Color().r; };
    // Taking off a tint that was never applied must leave the image white.
    slot->ApplyInverseColor();
    EXPECT_FLOAT_EQ(face("Slot"), 1.0f);
    slot->ApplyColor();
    slot->ApplyColor();
    // #80 is 128 / 255, about 0.5. Without PreventMultipleApplications the second call would
    // multiply again and give 0.25, as "Twice" shows below.
    EXPECT_NEAR(face("Slot"), 0.5f, 0.01f);
    slot->ApplyInverseColor();
    EXPECT_NEAR(face("Slot"), 1.0f, 0.0001f);

    Find<ColorApplicator>("Twice")->ApplyColor();
    Find<ColorApplicator>("Twice")->ApplyColor();
    EXPECT_NEAR(face("Twice"), 0.25f, 0.01f);
}

} // namespace

} // namespace Quill::Testing
