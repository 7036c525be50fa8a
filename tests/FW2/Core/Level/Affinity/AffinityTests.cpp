/*
 * Checks how serving or losing a patron changes its loyalty, who is told, and what remains after
 * detaching. Attach gives a patron its saved loyalty and connects its affinity; Finish sets the
 * closing phase and publishes the matching event. The results are then read from three places: the
 * broadcast noted in `_announced`, the affinity's own observable and the level's progress. Patrons
 * of one kind share the loyalty gained during the level.
 */
#include "FW2/Core/Level/Affinity/AffinityBehaviour.h"
#include "FW2/Core/Level/Givers/ShopFloorTest.h"
#include "FW2/Core/Level/PatronModifications/PatronAttributeModifications.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// Maple and Rowan, both of the kind "maple", with their affinities. The sample chapter keeps loyalty from 0 to 100,
/// in levels from 0, 20 and 50; a served patron gains 2, an angry one loses 1.
class AffinityTest : public ShopFloorTest {
protected:
    void SetUp() override {
        // Both texts start with a comma because they continue JSON that is already begun.
        Open(R"(, "AffinityBehaviour": {})", R"(, "/Rowan": {"PatronBehaviour": {}, "AffinityBehaviour": {}})");
        _rowan = Enter("Rowan");
        // Notes announcements from here on, so a test clears `_announced` before the step whose
        // announcements it wants to compare.
        GameSessionEventBroadcaster::Subscribe<OnAffinityModifiedEventData>(
            this, [this](const OnAffinityModifiedEventData& e) { _announced.push_back(e.modification); });
    }

    /// Gives the patron a record with that loyalty to the chapter, and attaches its affinity.
    Handle<AffinityBehaviour> Attach(const Handle<PatronBehaviour>& patron, int savedLoyalty) {
        const Ref<PatronSaveData> data = New<PatronSaveData>();
        data->SetLoyaltyForChapter(_session->Chapter(), savedLoyalty);
        // The record goes in before attaching, so that the affinity finds the saved loyalty when
        // it connects.
        patron->SetData(data);
        const Handle<AffinityBehaviour> affinity = patron->GetComponent<AffinityBehaviour>();
        affinity->AttachToPatron(patron);
        return affinity;
    }

    void Finish(const Handle<PatronBehaviour>& patron, bool served) {
        // The phase changes before the event is published, so listeners find the patron already in
        // its final phase.
        patron->SetPhase(served ? Constants::PatronPhase::Fulfilled : Constants::PatronPhase::Unfulfilled);
        if (served) {
            GameSessionEventBroadcaster::Publish(OnPatronServedEventData{{.session = _session, .patron = patron}});
        } else {
            GameSessionEventBroadcaster::Publish(OnPatronUnservedEventData{{.session = _session, .patron = patron}});
        }
    }

    float Recorded(const Handle<PatronBehaviour>& patron) const {
        // The result of the lookup is not checked, so the value starts at zero.
        float loyalty = 0.0f;
        Progress()->TryGetAffinityModificationForPatron(patron, loyalty);
        return loyalty;
    }

    Handle<PatronBehaviour> _rowan;
    std::vector<float> _announced;
};

TEST_F(AffinityTest, AVisitChangesLoyaltyByTheRulesAndTheModifications) {
    struct Case {
        int saved;
        bool served;
        bool angry;
        bool modified;
        float delta;
    };
    // With the modification a served patron gains (2 + 2) x (1 + 0.5) = 6. From 99 that would
    // reach 105, so the cap of 100 leaves 1. An angry patron at 0 would fall to -1, so the floor
    // leaves 0. A delta of zero is still expected to be announced.
    const Case cases[] = {
        {10, true, false, false, 2.0f},  // the served rule
        {10, true, false, true, 6.0f},   // (2 + 2) x 1.5
        {99, true, false, true, 1.0f},   // up to the chapter's maximum
        {100, true, false, false, 0.0f}, // at the maximum: announced all the same
        {10, false, true, false, -1.0f}, // angry
        {0, false, true, false, 0.0f},   // not below the start
    };
    for (const Case& each : cases) {
        // The cases share one patron and one level, so the change recorded by the case before is
        // cleared first.
        Progress()->SetAffinityModificationForPatron(_maple, 0.0f);
        const Handle<AffinityBehaviour> affinity = Attach(_maple, each.saved);
        _maple->SetMood(each.angry ? Constants::PatronMood::Angry : Constants::PatronMood::Happy);
        const Ref<IPatronModification> loyal =
            ReadJson<Ref<IPatronModification>>(Json::Parse(R"({"$type": "PatronAffinityModification",
                "modValue": 2, "multValue": 0.5})"));
        if (each.modified) {
            _maple->AddModification(loyal);
        }
        std::vector<float> shown;
        // `shown` lives for one pass only and is captured by reference, while the affinity
        // component is used again in the next pass. The subscription therefore has to be disposed
        // before the pass ends.
        Subscription showing = affinity->OnAffinityModifiedAsObservable().Subscribe(
            this, [&shown](const Handle<IAffinity>& result) { shown.push_back(result->DeltaLoyalty()); });
        _announced.clear();
        Finish(_maple, each.served);
        EXPECT_THAT(_announced, ElementsAre(each.delta)) << each.saved;
        EXPECT_THAT(shown, ElementsAre(each.delta)) << each.saved;
        EXPECT_FLOAT_EQ(Recorded(_maple), each.delta) << each.saved;
        EXPECT_FLOAT_EQ(affinity->CurrentLoyalty(), static_cast<float>(each.saved))
            << "The patron's own snapshot stays as it was.";
        showing.Dispose();
        // Runs in each pass, also where the modification was not added; either way the modifier
        // must be back at zero.
        _maple->RemoveModification(loyal);
        EXPECT_FLOAT_EQ(affinity->AffinityModifier().Value(), 0.0f) << "All taken back.";
        // Back to Waiting, so the next case finishes a patron that is still being served.
        _maple->SetPhase(Constants::PatronPhase::Waiting);
    }
}

TEST_F(AffinityTest, AnotherPatronOfTheKindSeesTheChange) {
    Attach(_maple, 18);
    const Handle<AffinityBehaviour> rowan = Attach(_rowan, 18);
    EXPECT_EQ(rowan->CurrentLevel()->Level(), 0);
    std::vector<float> shown;
    rowan->OnAffinityModifiedAsObservable().Subscribe(
        this, [&shown](const Handle<IAffinity>& result) { shown.push_back(result->DeltaLoyalty()); });
    // Only Maple is served, yet Rowan's loyalty goes from 18 to 18 + 2 = 20, which is just where
    // level 1 begins.
    Finish(_maple, true);
    EXPECT_FLOAT_EQ(rowan->CurrentLoyalty(), 20.0f);
    EXPECT_FLOAT_EQ(rowan->DeltaLoyalty(), 2.0f);
    EXPECT_EQ(rowan->CurrentLevel()->Level(), 1);
    EXPECT_THAT(shown, ElementsAre(2.0f));
    EXPECT_FLOAT_EQ(rowan->GetSessionAffinity(_rowan), 20.0f) << "Saved, and gained by the kind in this level.";
}

TEST_F(AffinityTest, DetachingForgetsTheLoyalty) {
    // 30 lies between the level starts of 20 and 50, hence level 1 below.
    const Handle<AffinityBehaviour> affinity = Attach(_maple, 30);
    EXPECT_EQ(_maple->Affinity(), Handle<IAffinity>(affinity));
    EXPECT_EQ(affinity->CurrentLevel()->Level(), 1);
    affinity->DetachFromPatron();
    EXPECT_FLOAT_EQ(affinity->CurrentLoyalty(), 0.0f);
    EXPECT_EQ(affinity->CurrentLevel(), nullptr);
    EXPECT_EQ(_maple->Affinity(), nullptr);
    _announced.clear();
    // After detaching, a serve must no longer be announced: the affinity has stopped reacting to
    // the patron's events.
    Finish(_maple, true);
    EXPECT_TRUE(_announced.empty());

    // A snapshot made on its own holds values but offers no change events, so asking for them
    // throws.
    const Ref<AffinityBehaviour::Affinity> snapshot = New<AffinityBehaviour::Affinity>();
    EXPECT_THROW(snapshot->OnAffinityModifiedAsObservable(), NotSupportedError);
}

} // namespace

} // namespace Quill::Testing
