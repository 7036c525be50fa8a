/*
 * Follows coins and hearts from the event that launches them to the target where they land. The
 * fixture builds a scene with one shared target and five animators, and listens for the last icon
 * of each flight. Every landing becomes a line of text with the animator's path and the x it
 * reached, so a test can check who flew, where to and, for hearts, in what order. Tests trigger a
 * payment or a serve, wait for the flights to end and then take the list.
 */
#include "FW2/Core/Items/Orders/OrderTest.h"
#include "FW2/Core/Level/Animation/HeartAnimatorHandler.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Patience/PatienceIndicator.h"
#include "FW2/Core/Level/Patience/PatienceRestoreView.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

#include <fmt/format.h>

namespace Quill::Testing {

namespace {

/// An animator of one id, whose icons take half a second to land wherever its id's target stands.
std::string Flier(const std::string& id, int count) {
    // Doubled braces are fmt's escape for single ones, so only the two bare pairs are filled, with
    // the id and the count.
    return fmt::format(R"({{"ResourceAnimator": {{"resourceConfigs": [{{"animatorId": "{}", "toAnimateCount": {},
        "poolSize": 20, "resourceIconAsset": "@Icon", "originTransform": ".", "useConstantTravelTime": true,
        "travelTime": 0.2, "spawnDuration": 0.3}}]}}}})",
                       id, count);
}

/// A payment's coins and a served patron's hearts fly to where their targets stand.
class CoinFlightTest : public OrderTest {
protected:
    // The template files are added before the shop opens because its scene refers to them. The
    // purse lists its groups as "earnings" and "HEARTS" while the animators say "Earnings" and
    // "Hearts", so the flights arrive only if ids match regardless of case. Gold and silver share
    // one template and hence one id.
    void OpenWithFliers() {
        AddFile("Icon.json", "{}");
        AddFile("Gold.json", Flier("Earnings", 1));
        AddFile("Heart.json", Flier("Hearts", 1));
        OpenShop(R"(
            "/Purse": {"position": [6, 6], "ResourceAnimatorTarget": {"targetGroupIds": ["earnings", "HEARTS"]}},
            "/Pile": {"PaymentView": {"goldAnimator": "Gold", "silverAnimator": "Silver"},
                      "/Gold": {"template": "@Gold"}, "/Silver": {"template": "@Gold"}},
            "/MapleHearts": {"HeartAnimatorHandler": {"visitorSlot": "/MapleSeat",
                             "animatorSequence": ["First", "Second", "Third"]},
                             "/First": {"template": "@Heart"}, "/Second": {"template": "@Heart"},
                             "/Third": {"template": "@Heart"}},
            "/MapleRow": {"PatienceIndicator": {},
                          "PatienceRestoreView": {"visitorSlot": "/MapleSeat", "patienceIndicator": "."}},)");
        for (const char* path :
             {"Pile/Gold", "Pile/Silver", "MapleHearts/First", "MapleHearts/Second", "MapleHearts/Third"}) {
            // Wrapping the literal in std::string compares the text, where two plain pointers
            // would compare addresses. The listener can keep the path pointer by value, since
            // string literals live as long as the program.
            Find<ResourceAnimator>(path)->AddOnLastResourceReachTargetListener(
                path == std::string("Pile/Gold") || path == std::string("Pile/Silver") ? "Earnings" : "Hearts",
                Find(path), [this, path](const Handle<SceneObject>& copy) {
                    _landed.push_back(fmt::format("{} at {}", path, copy->GetTransform()->Position().x));
                });
        }
    }

    // Hands over the list and leaves it empty, so each check sees only the landings since the
    // previous one.
    std::vector<std::string> TakeLanded() { return std::exchange(_landed, {}); }

private:
    std::vector<std::string> _landed;
};

TEST_F(CoinFlightTest, ACollectedPaymentFliesItsGoldAndItsTipToTheCoinCounter) {
    OpenWithFliers();
    const Handle<PaymentView> pile = Find<PaymentView>("Pile");
    pile->OnPay(Constants::PaymentGroup::Medium, 2);
    // 0.2 seconds of travel plus 0.3 of spawning.
    EXPECT_EQ(Find<ResourceAnimator>("Pile/Gold")->GetTotalAnimateValueDuration("earnings"), 0.5f);
    pile->OnCollected(10.0f, 2.0f);
    EXPECT_TRUE(Find<ResourceAnimator>("Pile/Gold")->IsAnimating("Earnings"));
    Wait(5.0f);
    // Gold and silver fly at the same time, so their landing order is left open; x is 6 because
    // the purse stands at [6, 6].
    EXPECT_THAT(TakeLanded(), testing::UnorderedElementsAre("Pile/Gold at 6", "Pile/Silver at 6"));
    // Matches the poolSize of 20, so the flight has left no additional icons behind.
    EXPECT_EQ(Find("Pile/Gold")->ChildCount(), 20);

    // Without a tip the silver coins do not fly, and the next payment's still do.
    pile->OnPay(Constants::PaymentGroup::Small, 0);
    // Index 1 is the silver animator: with its amount at zero, only gold lands.
    pile->SetAnimatorAmount(1, 0.0f);
    pile->OnCollected(3.0f, 0.0f);
    Wait(5.0f);
    EXPECT_THAT(TakeLanded(), testing::ElementsAre("Pile/Gold at 6"));
    pile->OnPay(Constants::PaymentGroup::Small, 1);
    pile->OnCollected(3.0f, 1.0f);
    Wait(5.0f);
    EXPECT_THAT(TakeLanded(), testing::UnorderedElementsAre("Pile/Gold at 6", "Pile/Silver at 6"));
}

TEST_F(CoinFlightTest, AServedPatronsHeartsFlyTheLastFirstAndOnlyOnce) {
    OpenWithFliers();
    const Handle<TestPatron> maple = Seat("Maple", "C");
    // Five hearts meet a sequence of three animators, so three flights are the most that can land.
    Find<HeartAnimatorHandler>("MapleHearts")->SetHeartsToAnimate(5);
    Step(2);
    Store("C", 1);
    Step();
    TapAndSettle("Maple");
    EXPECT_EQ(Find<HeartAnimatorHandler>("MapleHearts")->HeartsToAnimate(), 0);
    Wait(2.0f);
    EXPECT_THAT(TakeLanded(),
                testing::ElementsAre("MapleHearts/Third at 6", "MapleHearts/Second at 6", "MapleHearts/First at 6"));
    Find<HeartAnimatorHandler>("MapleHearts")->PlayHearts();
    Wait(2.0f);
    EXPECT_TRUE(TakeLanded().empty()) << "the count was used up";
    // A count of 2 uses the first two animators of the sequence and starts from the later one:
    // Second, then First.
    Find<HeartAnimatorHandler>("MapleHearts")->SetHeartsToAnimate(2);
    Find<HeartAnimatorHandler>("MapleHearts")->PlayHearts();
    Wait(2.0f);
    EXPECT_THAT(TakeLanded(), testing::ElementsAre("MapleHearts/Second at 6", "MapleHearts/First at 6"));
}

TEST_F(CoinFlightTest, AnAppetizerHoldsTheHeartsUntilTheOrderIsServed) {
    OpenWithFliers();
    const Handle<PatienceIndicator> row = Find<PatienceIndicator>("MapleRow");
    Seat("Maple", "C");
    // The patience needs its indicator before the appetizer call, which suppresses progress
    // through it.
    PatienceOf("Maple")->SetPatienceIndicator(row);
    PatienceOf("Maple")->OnAppetizerRestore();
    EXPECT_TRUE(row->IsProgressSuppressed());
    Step(2);
    Store("C", 1);
    Step();
    TapAndSettle("Maple");
    EXPECT_FALSE(row->IsProgressSuppressed()) << "the serve lets the hearts move again";

    // Suppressed again by hand, to show that the restore view's own call lifts it without a serve.
    row->SuppressProgress();
    Find<PatienceRestoreView>("MapleRow")->UpdateHeartsOnFulfilled();
    EXPECT_FALSE(row->IsProgressSuppressed());
}

} // namespace

} // namespace Quill::Testing
