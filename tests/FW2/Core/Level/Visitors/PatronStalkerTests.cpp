/*
 * Tests how a stalker picks a patron among the visitor slots, follows changes in those slots and
 * moves between its phases. The fixture builds a map of five slots and hands the stalker the
 * director's session, then records each phase change it reports. Tests drive it by filling and
 * emptying slots, by changing a fake patron's phase and by calling the stalker's own phase
 * methods. The recorded list also shows which calls report nothing.
 */
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Visitors/PatronStalkerBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"

namespace Quill::Testing {

namespace {

using Constants::PatronPhase;
using Constants::StalkPhase;
using testing::ElementsAre;

/// Five main slots in a row, and a stalker that follows the level's map.
class PatronStalkerTest : public GameTest {
protected:
    // The level is set up before the stalker gets its session, because the director has none to
    // give until then. The subscription comes before a target is set, so the recorded phases are
    // complete.
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Level": {"LevelDirector": {"map": "/Map"}},
          "/Map": {"LevelMap": {"visitorSlots": ["/S0", "/S1", "/S2", "/S3", "/S4"]}},
          "/S0": {"VisitorSlotBehaviour": {}}, "/S1": {"VisitorSlotBehaviour": {}}, "/S2": {"VisitorSlotBehaviour": {}},
          "/S3": {"VisitorSlotBehaviour": {}}, "/S4": {"VisitorSlotBehaviour": {}},
          "/P0": {"FakePatron": {}}, "/P1": {"FakePatron": {}}, "/P3": {"FakePatron": {}}, "/P4": {"FakePatron": {}},
          "/Rat": {"FakePest": {}},
          "/Stalker": {"PatronStalkerBehaviour": {}}})");
        Find<LevelDirector>("Level")->InitLevel(LevelFixture::PathTo("l02", "v1"));
        _stalker = Find<PatronStalkerBehaviour>("Stalker");
        _stalker->SetSession(Find<LevelDirector>("Level")->RootSession());
        _stalker->OnPhaseChangedAsObservable().Subscribe(
            this, [this](const Handle<PatronStalkerBehaviour>& stalker) { _phases.push_back(stalker->Phase()); });
    }

    Handle<VisitorSlotBehaviour> Slot(int index) const {
        return Find<VisitorSlotBehaviour>("S" + std::to_string(index));
    }

    Handle<FakePatron> Patron(std::string_view name) const { return Find<FakePatron>(name); }
    // Hands over the recorded phases and leaves the list empty, so a second call returns only what
    // came later.
    std::vector<StalkPhase> TakePhases() { return std::exchange(_phases, {}); }

    Handle<PatronStalkerBehaviour> _stalker;
    std::vector<StalkPhase> _phases;
};

TEST_F(PatronStalkerTest, ALostTargetGivesWayToTheNearestPatronTheLowerSideFirst) {
    Slot(0)->OnOccupied(Patron("P0"));
    Slot(1)->OnOccupied(Patron("P1"));
    Slot(4)->OnOccupied(Patron("P4"));
    Slot(2)->OnOccupied(Find<FakePest>("Rat"));
    // Slot 2 holds the pest. Slot 1 is one step away and slot 4 two, so the patron in slot 1 is
    // taken.
    _stalker->SetTarget(Slot(2));
    EXPECT_EQ(_stalker->VisitorSlot(), Slot(1)) << "A pest is no patron: it searches out from that slot.";

    Slot(3)->OnOccupied(Patron("P3"));
    _stalker->SetTarget(Slot(3));
    Slot(1)->OnVacated(Patron("P1"));
    EXPECT_EQ(_stalker->Patron(), Patron("P3")) << "Another slot's patron leaving changes nothing.";
    // The target itself leaves now. Slot 4 is one step from slot 3 and slot 0 three, so P4 is
    // next.
    Slot(3)->OnVacated(Patron("P3"));
    EXPECT_EQ(_stalker->VisitorSlot(), Slot(4));
    EXPECT_EQ(_stalker->Patron(), Patron("P4"));
    EXPECT_THAT(TakePhases(), ElementsAre(StalkPhase::Target, StalkPhase::Target, StalkPhase::Target));
}

TEST_F(PatronStalkerTest, WithNobodyLeftItObservesAndTakesTheNextPatronAtOnce) {
    Slot(2)->OnOccupied(Patron("P1"));
    _stalker->SetTarget(Slot(2));
    // Choosing the same target again reports no phase: the list at the end has a single Target
    // before Observe.
    _stalker->SetTarget(Slot(2));
    Slot(2)->OnVacated(Patron("P1"));
    EXPECT_EQ(_stalker->Phase(), StalkPhase::Observe);
    EXPECT_EQ(_stalker->Patron(), nullptr);
    EXPECT_EQ(_stalker->VisitorSlot(), Slot(2)) << "It remembers its slot.";
    // It is observing already, so this adds nothing to the recorded phases.
    _stalker->OnObserve();

    Slot(0)->OnOccupied(Patron("P0"));
    EXPECT_EQ(_stalker->Patron(), Patron("P0"));
    // Unlike OnObserve above, OnTarget reports its phase again although it has not changed, which
    // makes the last of the two Targets.
    _stalker->OnTarget();
    EXPECT_THAT(TakePhases(),
                ElementsAre(StalkPhase::Target, StalkPhase::Observe, StalkPhase::Target, StalkPhase::Target));
}

TEST_F(PatronStalkerTest, ItStalksOnceItsPatronWaitsAndWatchesOnlyOneChange) {
    Slot(1)->OnOccupied(Patron("P1"));
    _stalker->SetTarget(Slot(1));
    _stalker->OnStalk();
    // This change uses up the watch that OnStalk set. The change to Waiting that follows goes
    // unnoticed, and the stalker stays in Target until OnStalk is called again.
    Patron("P1")->SetPhase(PatronPhase::Entering);
    Patron("P1")->SetPhase(PatronPhase::Waiting);
    EXPECT_EQ(_stalker->Phase(), StalkPhase::Target);

    _stalker->OnStalk();
    Patron("P1")->SetPhase(PatronPhase::Waiting);
    EXPECT_EQ(_stalker->Phase(), StalkPhase::Stalk);
    _stalker->OnIdle();
    // The patron is still waiting, so the stalker goes from Idle straight to Stalk without a
    // further phase change.
    _stalker->OnStalk();
    EXPECT_THAT(TakePhases(), ElementsAre(StalkPhase::Target, StalkPhase::Stalk, StalkPhase::Idle, StalkPhase::Stalk));
}

} // namespace

} // namespace Quill::Testing
