/*
 * Checks that a view controller keeps mood changes made before it has a view and replays them on
 * assignment if its template asks for that, and otherwise drops them. One arrived patron's view
 * serves both passes.
 */
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronView.h"

namespace Quill::Testing {

namespace {

/// The fixture's level, and view controllers that hold back what comes before their view, or not.
class PatronViewControllerTest : public PatronFixture {
protected:
    void SetUp() override {
        for (const char* defers : {"true", "false"}) {
            // Registers ViewControllertrue and ViewControllerfalse, the names the test builds
            // again when it spawns.
            AddFile(std::string("templates/ViewController") + defers + ".json",
                    std::string(R"({"PatronViewController": {"deferActionsUntilViewAssigned": )") + defers + "}}");
        }
        PatronFixture::SetUp();
        Begin();
    }
};

TEST_F(PatronViewControllerTest, AViewControllerHoldsBackWhatComesBeforeItsViewOnlyWhenAsked) {
    const Handle<PatronBehaviour> patron = Arrive();
    for (const bool defers : {true, false}) {
        SCOPED_TRACE(defers);
        const Handle<PatronViewController> controller =
            Spawn(std::string("ViewController") + (defers ? "true" : "false"))->GetComponent<PatronViewController>();
        // Two changes go in through both overloads, and the later one, Angry, must be what a
        // deferring controller leaves on the view.
        controller->SetMood(static_cast<int>(Constants::PatronMood::Bored));
        controller->SetMood(Constants::PatronMood::Angry);
        // Gives the view a known mood, so a controller that drops its calls leaves it Happy.
        patron->View()->SetMood(Constants::PatronMood::Happy);
        controller->SetPatronView(patron->View());
        EXPECT_EQ(patron->View()->LastKnownMood(),
                  defers ? Constants::PatronMood::Angry : Constants::PatronMood::Happy);
        controller->SetPatronView(nullptr);
        controller->SetPatronView(patron->View());
        // Resets the mood before another assignment: were the waiting calls kept after their
        // replay, Angry would come back here.
        patron->View()->SetMood(Constants::PatronMood::Happy);
        controller->SetPatronView(patron->View());
        EXPECT_EQ(patron->View()->LastKnownMood(), Constants::PatronMood::Happy) << "what waited runs once";
    }
}

} // namespace

} // namespace Quill::Testing
