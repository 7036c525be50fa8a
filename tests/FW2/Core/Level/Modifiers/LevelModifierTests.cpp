/*
 * Checks how modifiers and mutations change a running level and how their effects end. A modifier
 * behaviour puts its modifications into a session when it is enabled, or on request, and takes
 * them out when disabled. A mutation is applied to a session and lasts until that session is
 * disposed of, which stopping the level brings about. The tests begin a level through the
 * fixture's director, then look at the session, its limit and the handles to the mutations.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Modifiers/LevelModifierBehaviour.h"
#include "FW2/Core/Level/Modifiers/LevelMutationBehaviour.h"
#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Session/LevelModifications.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::FW2 {

namespace {

using Testing::LevelFixture;

class LevelModifierTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // This scene is loaded after the base fixture has found its director, which the tests go
        // on using to begin levels. "Bonus" and "OnRequest" start inactive so that a test can hand
        // them a session before they are enabled.
        LoadGameScene(GameScene::DialogueTester, R"({
          "/Bonus": {"active": false, "LevelModifierBehaviour": {"modifications": [
            {"$type": "LevelTimeScaleModification", "stackable": true, "multValue": 1},
            {"$type": "LevelLimitModification", "stackable": true, "limitType": "Time", "modValue": 30}]}},
          "/OnRequest": {"active": false, "LevelModifierBehaviour": {"activationConditions": "None", "modifications": [
            {"$type": "LevelLimitModification", "stackable": true, "limitType": "Time", "modValue": 5}]}},
          "/Limit": {"AppetizerLimitMutationBehaviour": {}},
          "/Patrons": {"PatronMutationBehaviour": {}, "PatronModifierBehaviour": {}},
          "/Bare": {"PatronMutationBehaviour": {}}})");
    }
};

TEST_F(LevelModifierTest, AModifierChangesTheLevelWhileItIsEnabled) {
    const Handle<LevelSession> session = Begin("l02", "v1");
    const Handle<LevelModifierBehaviour> bonus = Find<LevelModifierBehaviour>("Bonus");
    bonus->SetSession(session);
    // Activation applies the list, so the session has to be set first. The time limit goes from 60
    // to 60 + 30 = 90.
    Find("Bonus")->SetActive(true);
    EXPECT_FLOAT_EQ(session->Limit()->LimitValue(), 90.0f);
    // The multiplier of 1 is added to the normal scale of 1, so time runs twice as fast: four
    // frames of 0.25 seconds move the patience timer by 2 seconds.
    Run(1.0f);
    EXPECT_FLOAT_EQ(director->PatienceTimer()->ElapsedTime(), 2.0f);

    Ref<StackableLevelAttributeModification> first;
    ASSERT_TRUE(bonus->TryGetModification(first));
    EXPECT_TRUE(first.Is<LevelTimeScaleModification>()) << "The first of that kind, in list order.";

    // One modification is taken out behind the modifier's back. Deactivating must then cope with
    // its absence and still remove the other, bringing 90 back to 60.
    session->RemoveModification(bonus->GetModification<LevelTimeScaleModification>());
    Find("Bonus")->SetActive(false);
    EXPECT_FLOAT_EQ(session->Limit()->LimitValue(), 60.0f);
    EXPECT_TRUE(session->Modifications().empty()) << "What the session had dropped is skipped.";

    const Handle<LevelModifierBehaviour> onRequest = Find<LevelModifierBehaviour>("OnRequest");
    onRequest->SetSession(session);
    Find("OnRequest")->SetActive(true);
    EXPECT_FLOAT_EQ(session->Limit()->LimitValue(), 60.0f) << "It waits to be asked.";
    // With its activation conditions set to "None", being enabled applies nothing. This explicit
    // call adds the 5 seconds, making 65.
    onRequest->ApplyModifications();
    EXPECT_FLOAT_EQ(session->Limit()->LimitValue(), 65.0f);
}

TEST_F(LevelModifierTest, AnAppetizerLimitIsSetAnnouncedAndEndsWithItsSession) {
    const Handle<AppetizerLimitMutationBehaviour> limit = Find<AppetizerLimitMutationBehaviour>("Limit");
    // A negative limit is not kept as given: -5 is stored as -1.
    limit->AddLimit(-5);
    EXPECT_EQ(limit->LimitCount(), -1);
    limit->AddLimit(3);
    limit->AddLimit(1);
    EXPECT_EQ(limit->LimitCount(), 1) << "It sets, and does not add.";

    std::vector<int> announced;
    // The subscription has to be in place before OnApply, which is where the limit is announced.
    // The limits set earlier on are not announced again, so just the final 1 arrives.
    GameSessionEventBroadcaster::Subscribe<ILevelAppetizerLimitedEventData>(
        this, [&announced](const ILevelAppetizerLimitedEventData& signal) { announced.push_back(signal.limitCount); });
    const Handle<LevelSession> session = Begin("l02", "v1");
    limit->OnApply(session, nullptr, nullptr);
    EXPECT_EQ(announced, std::vector<int>{1});
    EXPECT_EQ(limit->Session(), session);

    director->StopLevel();
    // The handle is checked after one more frame, by which time the mutation has been destroyed
    // and its handle tests false.
    Step();
    EXPECT_FALSE(limit) << "Disposing the session reverts the mutation, which goes.";
}

TEST_F(LevelModifierTest, APatronMutationModifiesPatronsWithCopiesOnlyWhileItsLevelLasts) {
    const Handle<PatronMutationBehaviour> mutation = Find<PatronMutationBehaviour>("Patrons");
    const Handle<PatronModifierBehaviour> modifier = Find<PatronModifierBehaviour>("Patrons");
    EXPECT_EQ(mutation->PatronModifier(), modifier);
    EXPECT_FALSE(modifier->IsEnabled()) << "It modifies nobody before it is applied.";

    const auto shared =
        ReadJson<Ref<IPatronModification>>(Json::Parse(R"({"$type": "PatronPatienceModification", "modifications":
        [{"$type": "TimerTimeScaleModification", "multValue": -0.5, "priority": 1}]})"));
    // The modifier receives clones, so a modification shared with other users is not tied to what
    // happens to this one. The clone has to be deep, because the nested timer modification could
    // otherwise still be shared.
    mutation->AddModifications({shared, nullptr});
    ASSERT_EQ(modifier->Modifications().size(), 1U) << "An empty entry is skipped.";
    const auto copy = modifier->Modifications()[0].Cast<PatronPatienceModification>();
    EXPECT_NE(copy, shared);
    EXPECT_NE(copy->Modifications()[0], shared.Cast<PatronPatienceModification>()->Modifications()[0])
        << "What it holds is copied too.";
    // The references differ, yet the written forms, types included, must match: cloning loses no
    // value on the way.
    EXPECT_EQ(WriteWithType(*copy), WriteWithType(*shared));
    EXPECT_EQ(PatronMutationBehaviour::DeepClone(nullptr), nullptr);

    Find<PatronMutationBehaviour>("Bare")->AddModifications({shared});
    EXPECT_TRUE(Find("Bare")) << "Without a patron modifier it ignores them.";

    const Handle<LevelSession> session = Begin("l02", "v1");
    // Applying hands the session on to the patron modifier and enables it. Until then the
    // modifications are held but affect no patron.
    mutation->OnApply(session, nullptr, nullptr);
    EXPECT_TRUE(modifier->IsEnabled());
    EXPECT_EQ(modifier->Session(), Handle<ILevelSession>(session));

    director->StopLevel();
    Step();
    EXPECT_FALSE(mutation) << "Disposing the session reverts it, and the mutation goes.";
}

TEST_F(LevelModifierTest, TheMarketDayOfTheFourthLevelPutsItsPatronMutationIntoTheLevel) {
    const Handle<LevelSession> session = Begin("l04", "v0");
    // The mutation is not expected the moment the level starts, so the test steps until one
    // appears. The assertion also guards the access to the first element below.
    ASSERT_TRUE(StepUntil([&session] { return !session->Mutations().empty(); }));
    const Handle<PatronMutationBehaviour> mutation = session->Mutations()[0].As<PatronMutationBehaviour>();
    // The cast yields an empty handle for a mutation of another type, so the test stops here
    // before using it.
    ASSERT_TRUE(mutation);
    // Unlike in the test above, nothing here calls OnApply: the level has applied the mutation
    // itself, and the enabled modifier with its session shows it.
    EXPECT_TRUE(mutation->PatronModifier()->IsEnabled());
    EXPECT_EQ(mutation->PatronModifier()->Session(), Handle<ILevelSession>(session));

    director->StopLevel();
    Step();
    EXPECT_FALSE(mutation);
}

} // namespace

} // namespace Quill::FW2
