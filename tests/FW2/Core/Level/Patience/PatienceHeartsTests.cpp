/*
 * Checks what a visitor slot shows for a waiting patron: a row of patience hearts and the badges
 * for fame and loyalty. Tests open a level from JSON through `OpenSlot`, which binds Maple's
 * patience to a `PatienceIndicator`. They then set the patience left with `SkipHeartsTo` and
 * either push it to the widgets with `UpdateHearts` or let `Step` run the ticks. Results are read
 * back from the widgets themselves: fill, active child objects and label texts. The badge tests
 * drive the controller by slot calls and published session events instead, and the last test looks
 * at the colours of a drawn frame.
 */
#include "FW2/Core/Level/Affinity/AffinityBehaviour.h"
#include "FW2/Core/Level/Animation/HeartAnimatorHandler.h"
#include "FW2/Core/Level/Badges/BonusViewControllers.h"
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"
#include "FW2/Core/Level/Givers/ShopFloorTest.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Patience/PatienceIndicator.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Host/Support/DrawingTest.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

// Starts with a comma because it continues a JSON object that already has members.
constexpr const char* PatronParts = R"(, "PatienceBehaviour": {}, "FameGiverBehaviour": {}, "AffinityBehaviour": {})";
// The `json` delimiter is needed: the text holds `SetActive(true)"`, and the `)"` in it would end
// a plain raw string there.
constexpr const char* SlotParts = R"json(,
    "/Hearts": {"template": "@templates/level/PatienceHearts", "position": [0, 1],
                "PatienceIndicator": {"onWarning": "Warn:SetActive(true)", "onWarningReset": "Warn:SetActive(false)"},
                "/Warn": {"active": false}},
    "/Badges": {"template": "@templates/level/BonusBadges", "position": [0, -0.5]})json";

/// Maple at a slot of the sample game, with the slot's row of hearts and its badges from the game's templates.
template <class Fixture>
class SlotViewFixture : public ShopFloorFixture<Fixture> {
protected:
    // `more` is joined straight onto `SlotParts`, so it must start with a comma too. The order
    // matters: patience is tied to its patron before the indicator is tied to that patience, so a
    // test starts with a row already attached and can call `UpdateHearts` at once.
    void OpenSlot(const std::string& more = "") {
        this->Open(PatronParts, SlotParts + more);
        _patience = this->template Find<PatienceBehaviour>("Maple");
        _patience->AttachToPatron(this->_maple);
        _indicator = this->template Find<PatienceIndicator>("Hearts");
        _indicator->AttachToPatience(_patience);
    }

    // Takes a bare name or a path. Tests that add a second row from the same template use the
    // path, since both rows then have an `H4`.
    Handle<PatienceHeartBehaviour> Heart(const std::string& name) const {
        return this->template Find<PatienceHeartBehaviour>(name);
    }
    bool Shows(const std::string& path) const { return this->Find(path)->IsActiveInHierarchy(); }

    Handle<PatienceBehaviour> _patience;
    Handle<PatienceIndicator> _indicator;
};

using PatienceHeartsTest = SlotViewFixture<EngineTest>;

// With 2.4 hearts left each widget gets the part of 2.4 that falls within its own range: H0 and H1
// are full, H2 keeps 2.4 - 2 = 0.4, and H3 and H4 get nothing.
TEST_F(PatienceHeartsTest, EachHeartShowsItsShareOfThePatienceLeft) {
    OpenSlot();
    ASSERT_EQ(Count(_indicator->RuntimeHearts()), 5);
    // The pair is the stretch of patience the widget stands for, counted in hearts: H2 is the
    // third one and runs from 2 to 3.
    EXPECT_EQ(Heart("H2")->Progress(), (std::pair{2.0f, 3.0f}));
    _patience->SkipHeartsTo(2.4f);
    // No tick runs in this test, so the new value reaches the widgets only through this call.
    _indicator->UpdateHearts(_patience);
    struct Case {
        const char* heart;
        float fill;
        bool faded;
        bool pulse;
        bool broken;
    };
    // Only the heart that is partly used pulses. A heart with nothing left swaps its faded picture
    // for the broken one, so the two are not seen together.
    const Case cases[] = {{"H0", 1.0f, true, false, false},
                          {"H1", 1.0f, true, false, false},
                          {"H2", 0.4f, true, true, false},
                          {"H3", 0.0f, false, false, true},
                          {"H4", 0.0f, false, false, true}};
    for (const Case& each : cases) {
        const std::string heart = std::string("Hearts/") + each.heart;
        // Compared with a tolerance because 2.4f - 2 is not exactly 0.4f.
        EXPECT_NEAR(Heart(heart)->Fill(), each.fill, 1e-5f) << each.heart;
        EXPECT_EQ(Shows(heart + "/Faded"), each.faded) << each.heart;
        EXPECT_EQ(Shows(heart + "/Pulse"), each.pulse) << each.heart;
        EXPECT_EQ(Shows(heart + "/Broken"), each.broken) << each.heart;
    }
    EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Hearts/H0/Faded")->Color().a, PatienceHeartBehaviour::FADED_HEART_ALPHA);
}

TEST_F(PatienceHeartsTest, APatronWhoComesToARowShowsHerOwnHeartsBeforeHerFirstTick) {
    OpenSlot();
    // Empties the row so that even H0 is broken. Detaching leaves the widgets to the next patron,
    // and this is the state that must not show through.
    _patience->SkipHeartsTo(0.0f);
    _indicator->UpdateHearts(_patience);
    ASSERT_TRUE(Shows("Hearts/H0/Broken")) << "the last patron left with no patience";
    _indicator->DetachFromPatience();

    // The next patron, as patient as Maple was.
    _patience->SkipHeartsTo(5.0f);
    // No `UpdateHearts` and no `Step` follow, so attaching alone has to refill the hearts and
    // clear the broken pictures.
    _indicator->AttachToPatience(_patience);
    for (const std::string heart : {"H0", "H2", "H4"}) {
        EXPECT_NEAR(Heart("Hearts/" + heart)->Fill(), 1.0f, 1e-5f) << heart;
        EXPECT_FALSE(Shows("Hearts/" + heart + "/Broken")) << heart;
    }
}

TEST_F(PatienceHeartsTest, APatronWhoComesShowsGoldenHeartsBeforeHerFirstTickOnlyWhereTheLevelHasThem) {
    OpenSlot();
    _indicator->DetachFromPatience();
    // Her first tick may be long in coming, while a lesson holds the shop.
    struct Case {
        int golden;
        const char* shown;
    };
    // The plain case comes again after the golden one to prove that golden widgets are put away
    // when the next patron has none. With two golden hearts the regular ones end at H2, and G0 and
    // G1 take the places of H3 and H4.
    for (const Case& each : {Case{0, "H0 H1 H2 H3 H4 "}, Case{2, "H0 H1 H2 G0 G1 "}, Case{0, "H0 H1 H2 H3 H4 "}}) {
        _patience->SetMaxGoldenHearts(each.golden);
        // The regular hearts that come before the golden ones, 5 - 2 = 3 in the golden case. All
        // three settings are made before attaching, because the attached row is checked without a
        // further update.
        _patience->SetHeartDiff(5 - each.golden);
        _patience->SetGoldenHeartLimit(each.golden);
        _indicator->AttachToPatience(_patience);
        std::string shown;
        // The loop variable is a `std::string` so that the names can be joined with `+`, which two
        // character pointers do not allow.
        for (const std::string heart : {"H0", "H1", "H2", "H3", "H4"}) {
            shown += Shows("Hearts/" + heart + "/Full") ? heart + " " : "";
        }
        for (const std::string heart : {"G0", "G1"}) {
            if (Shows("Hearts/" + heart + "/Full")) {
                shown += heart + " ";
                EXPECT_NEAR(Heart("Hearts/" + heart)->Fill(), 1.0f, 1e-5f) << heart;
            }
        }
        EXPECT_EQ(shown, each.shown) << each.golden << " golden hearts";
        _indicator->DetachFromPatience();
    }
}

TEST_F(PatienceHeartsTest, AHeartShowsEachChangeOfItsFillAndAFullOneOverridesItsMaterial) {
    OpenSlot();
    const Handle<PatienceHeartBehaviour> emptying = Heart("Hearts/H2");
    const Handle<SpriteRenderer> full = Find<SpriteRenderer>("Hearts/H0/Full");
    // Emptied first, so a `Fill` entry found below must have been written by an update in this
    // test and not while the level was opened.
    full->Properties().floats.clear();
    // The values visit both ends of H2's range, 3.0 for full and 2.0 for empty, and also repeat
    // one value and go back up. H0 is full at all of them, yet its material still has to receive
    // the fill.
    for (const float left : {2.8f, 2.5f, 2.5f, 2.1f, 3.0f, 2.0f}) {
        _patience->SkipHeartsTo(left);
        _indicator->UpdateHearts(_patience);
        EXPECT_NEAR(emptying->Fill(), left - 2.0f, 1e-5f) << left;
        EXPECT_TRUE(full->Properties().floats.contains(MaterialProperty::Fill)) << left;
    }
}

TEST_F(PatienceHeartsTest, EachUpdateSetsHowManyHeartsFlyOffAndASlotHandsOnItsRow) {
    // `Row` is a second indicator beside the one `OpenSlot` attached. It alone names the two
    // flight handlers, so only its updates set their counts.
    OpenSlot(R"(, "/Flight": {"HeartAnimatorHandler": {}}, "/GoldFlight": {"HeartAnimatorHandler": {}},
                 "/Row": {"template": "@templates/level/PatienceHearts",
                          "PatienceIndicator": {"heartResource": "/Flight", "goldHeartResource": "/GoldFlight"}},
                 "/Slot": {"VisitorSlotBehaviour": {"patienceIndicator": "/Row"}},
                 "/Getter": {"GetPatienceIndicatorFromVisitorSlot": {}})");
    const Handle<PatienceIndicator> row = Find<PatienceIndicator>("Row");
    row->AttachToPatience(_patience);
    _patience->SkipHeartsTo(2.4f);
    row->UpdateHearts(_patience);
    // Two whole hearts and the started third one make three from 2.4. The golden count is set
    // apart and is zero, as this patience has no golden hearts.
    EXPECT_EQ(Find<HeartAnimatorHandler>("Flight")->HeartsToAnimate(), 3);
    EXPECT_EQ(Find<HeartAnimatorHandler>("GoldFlight")->HeartsToAnimate(), 0);

    const Handle<GetPatienceIndicatorFromVisitorSlot> getter = Find<GetPatienceIndicatorFromVisitorSlot>("Getter");
    getter->GetAndCache(Find<VisitorSlotBehaviour>("Slot"));
    // A patience is no visitor slot, so this second call must leave the cached list with the
    // single row from the first.
    getter->GetAndCache(_patience);
    EXPECT_THAT(getter->Components(), ElementsAre(row)) << "Only a visitor slot has a row to hand on.";
}

// Seven widgets for five hearts leave 7 - 5 = 2 over. The surplus is taken from the front: A and B
// are hidden, C becomes the first heart with the range 0 to 1, and G ends the row with 4 to 5.
TEST_F(PatienceHeartsTest, MoreWidgetsThanHeartsLeaveTheFirstOnesOut) {
    // The game's patrons have five hearts.
    OpenSlot(R"(, "/Seven": {"PatienceIndicator": {"heartBehaviours": ["A", "B", "C", "D", "E", "F", "G"]},
                 "/A": {"PatienceHeartBehaviour": {}}, "/B": {"PatienceHeartBehaviour": {}},
                 "/C": {"PatienceHeartBehaviour": {}}, "/D": {"PatienceHeartBehaviour": {}},
                 "/E": {"PatienceHeartBehaviour": {}}, "/F": {"PatienceHeartBehaviour": {}},
                 "/G": {"PatienceHeartBehaviour": {}}})");
    const Handle<PatienceIndicator> row = Find<PatienceIndicator>("Seven");
    row->AttachToPatience(_patience);
    EXPECT_EQ(Count(row->RuntimeHearts()), 5);
    EXPECT_FALSE(Shows("Seven/A"));
    EXPECT_FALSE(Shows("Seven/B"));
    EXPECT_TRUE(Shows("Seven/C"));
    EXPECT_EQ(Find<PatienceHeartBehaviour>("Seven/C")->Progress(), (std::pair{0.0f, 1.0f}));
    EXPECT_EQ(Find<PatienceHeartBehaviour>("Seven/G")->Progress(), (std::pair{4.0f, 5.0f}));
    EXPECT_EQ(Count(row->RuntimeGoldenHearts()), 0) << "It has no golden widgets.";
}

TEST_F(PatienceHeartsTest, GoldenHeartsStandOverTheLastRegularOnes) {
    OpenSlot();
    // Five hearts, of which the last two are golden.
    _patience->SetMaxGoldenHearts(2);
    _patience->SetHeartDiff(3);
    _patience->SetGoldenHeartLimit(2);
    // Attached anew, because the row was first bound in `OpenSlot`, before the golden settings
    // were made.
    _indicator->AttachToPatience(_patience);
    ASSERT_EQ(_patience->CurrentGoldenHeartsCount(), 2);
    // The place in the row where the golden hearts begin: three regular hearts stand before them,
    // so G0 covers H3 and G1 covers H4.
    EXPECT_EQ(_indicator->GoldenHeartIndexOffset(), 3);
    _indicator->UpdateHearts(_patience);
    EXPECT_EQ(Count(_indicator->RuntimeGoldenHearts()), 2);
    EXPECT_TRUE(Shows("Hearts/H2/Full"));
    EXPECT_FALSE(Shows("Hearts/H3/Full")) << "A golden heart stands there.";
    EXPECT_FALSE(Shows("Hearts/H4/Full"));
    // Patience is lost from the golden end first. At 4.0 of 5 only 4 - 3 = 1 golden heart is left,
    // so G0 stays full over H3 while G1 empties and uncovers H4.
    _patience->SkipHeartsTo(4.0f);
    _indicator->UpdateHearts(_patience);
    ASSERT_EQ(_patience->CurrentGoldenHeartsCount(), 1);
    EXPECT_FALSE(Shows("Hearts/H3/Full"));
    EXPECT_TRUE(Shows("Hearts/H4/Full")) << "One golden heart lost: the regular one shows again.";
    EXPECT_NEAR(Heart("Hearts/G0")->Fill(), 1.0f, 1e-5f);
    EXPECT_NEAR(Heart("Hearts/G1")->Fill(), 0.0f, 1e-5f);
    _indicator->ResetGoldenHearts();
    EXPECT_EQ(Count(_indicator->RuntimeGoldenHearts()), 0);
}

TEST_F(PatienceHeartsTest, TicksWarnFromTwoHeartsDownAndASuppressionHoldsOneTick) {
    OpenSlot();
    _patience->StartWaiting();
    // One second in four ticks. Five hearts are spread over the duration, so a second costs 5 /
    // duration of a heart; with a duration of 50, for instance, H4 would fall to 0.9.
    Step(4, 0.25f);
    EXPECT_FALSE(Shows("Hearts/Warn"));
    EXPECT_NEAR(Heart("Hearts/H4")->Fill(), 1.0f - 1.0f * 5.0f / _patience->Duration(), 0.1f)
        << "The ticks move the hearts.";
    // This row has no appetizer effect to wait for, so the hold ends by itself with the next tick.
    // Patience goes on running meanwhile, and the tick after that shows the loss.
    _indicator->SuppressProgress();
    const float held = Heart("Hearts/H4")->Fill();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Heart("Hearts/H4")->Fill(), held) << "Held for a tick.";
    EXPECT_FALSE(_indicator->IsProgressSuppressed());
    Step(1, 0.25f);
    EXPECT_LT(Heart("Hearts/H4")->Fill(), held);

    // The tick after each skip is what raises or clears the warning. From 2.0 it falls just below
    // two hearts, and from 3.0 it stays well above.
    _patience->SkipHeartsTo(2.0f);
    Step(1, 0.25f);
    EXPECT_TRUE(Shows("Hearts/Warn")) << "Two hearts or fewer.";
    _patience->SkipHeartsTo(3.0f);
    Step(1, 0.25f);
    EXPECT_FALSE(Shows("Hearts/Warn"));
}

TEST_F(PatienceHeartsTest, AnAppetizersEffectHoldsTheHeartsALittleLongerThanItLasts) {
    // The file must exist before the level is opened, since the level's JSON refers to this
    // template.
    AddFile("templates/FlyingAppetizer.json", "{}");
    OpenSlot(R"(, "/Appetizer": {"ResourceAnimator": {"resourceConfigs": [
        {"animatorId": "appetizer_gameplay", "resourceIconAsset": "@templates/FlyingAppetizer", "poolSize": 1,
         "toAnimateCount": 1, "spawnDuration": 0.3, "useConstantTravelTime": true, "travelTime": 0.7}]}},
        "/Row": {"template": "@templates/level/PatienceHearts", "PatienceIndicator": {"appetizerResource": "/Appetizer"}})");
    // Retires the first row, so `_indicator` means the one that knows the appetizer effect. The
    // effect lasts 0.3 to spawn plus 0.7 to travel, one second in all.
    _indicator->DetachFromPatience();
    _indicator = Find<PatienceIndicator>("Row");
    _indicator->AttachToPatience(_patience);
    Step(2, 0.25f);
    _patience->StartWaiting();
    // Lets the hearts start moving before they are held, so the value compared below comes from a
    // running row.
    Step(1, 0.25f);
    _indicator->SuppressProgress();
    const float held = Heart("Row/H4")->Fill();
    // A second's effect holds for 1.1 seconds: four ticks of a quarter, and the one that ends the hold.
    for (int tick = 1; tick <= 5; ++tick) {
        Step(1, 0.25f);
        EXPECT_FLOAT_EQ(Heart("Row/H4")->Fill(), held) << "tick " << tick;
    }
    Step(1, 0.25f);
    EXPECT_LT(Heart("Row/H4")->Fill(), held);
}

TEST_F(PatienceHeartsTest, BadgesCollectTheVisitQuietlyAndShowItWhenAsked) {
    OpenSlot();
    const Handle<FameGiverBehaviour> fame = Find<FameGiverBehaviour>("Maple");
    fame->AttachToPatron(_maple);
    fame->SetFameGivenBaseValue(7.9f);
    Find<AffinityBehaviour>("Maple")->AttachToPatron(_maple);
    const Handle<OrderBonusViewController> badges = Find<OrderBonusViewController>("Badges");
    badges->OnSlotOccupied(_maple);
    // Repeated on purpose: seating the same patron twice must not leave a second subscription,
    // which the check after the serve would reveal.
    badges->OnSlotOccupied(_maple);
    EXPECT_TRUE(badges->BonusFameViewController()->IsFollowing(_maple->FameGiver()));

    _maple->SetPhase(Constants::PatronPhase::Fulfilled);
    GameSessionEventBroadcaster::Publish(OnPatronServedEventData{{.session = _session, .patron = _maple}});
    // Serving only collects the values. The badge stays hidden until `AnimateBonus` asks for it,
    // but the fame giver is let go already at this point.
    EXPECT_FALSE(Shows("Badges/Fame/Badge")) << "Deferred.";
    EXPECT_FALSE(badges->BonusFameViewController()->IsFollowing(_maple->FameGiver())) << "Shown once.";
    badges->AnimateBonus();
    EXPECT_TRUE(Shows("Badges/Fame/Badge"));
    // The fraction is cut off, not rounded: 7.9 would otherwise read 8.
    EXPECT_EQ(Find<Text>("Badges/Fame/Badge/Label")->GetText(), "7") << "7.9 fame, whole.";
    EXPECT_TRUE(Shows("Badges/Loyalty/Gain"));
    EXPECT_EQ(Find<Text>("Badges/Loyalty/Gain/Label")->GetText(), "2");
    EXPECT_FALSE(Shows("Badges/Loyalty/Loss/Shown"));
    badges->OnSlotFreed();
    EXPECT_EQ(badges->Patron(), nullptr);
}

TEST_F(PatienceHeartsTest, ALossShowsApartAndALostLevelShowsNothing) {
    OpenSlot();
    const Handle<AffinityBonusView> loyalty = Find<AffinityBonusView>("Badges/Loyalty");
    // With `true` the value is shown at once and then used up, which is why `BonusValue` is back
    // at 0. The loss label carries the bare amount, 3, without its sign.
    loyalty->SetBonusValue(-3, true);
    EXPECT_TRUE(Shows("Badges/Loyalty/Loss/Shown"));
    EXPECT_EQ(Find<Text>("Badges/Loyalty/Loss/Shown/Label")->GetText(), "3");
    EXPECT_FALSE(Shows("Badges/Loyalty/Gain"));
    EXPECT_EQ(loyalty->BonusValue(), 0);

    const Handle<OrderBonusViewController> badges = Find<OrderBonusViewController>("Badges");
    badges->OnSlotOccupied(_maple);
    // With `false` the 5 is kept back for a later `AnimateBonus`. The failed level comes between
    // the two and must discard it, so the later call has nothing to show.
    Find<FameBonusView>("Badges/Fame")->SetBonusValue(5, false);
    GameSessionEventBroadcaster::Publish(OnLevelFailedEventData{});
    badges->AnimateBonus();
    EXPECT_FALSE(Shows("Badges/Fame/Badge"));
}

/// The same, drawn.
class SlotDrawingTest : public SlotViewFixture<DrawingTest> {};

TEST_F(SlotDrawingTest, APatronsHeartsAndBadgesAreSeen) {
    Screen::SetSize(320, 240);
    OpenSlot(
        R"(, "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 1.5, "background": "#f3e6d0"}})");
    // 2.4 puts full, fading and broken hearts into one picture.
    _patience->SkipHeartsTo(2.4f);
    _indicator->UpdateHearts(_patience);
    Find<FameBonusView>("Badges/Fame")->SetBonusValue(7, true);
    Find<AffinityBonusView>("Badges/Loyalty")->SetBonusValue(2, true);
    Step();
    const Frame frame = Frame::Draw();
    frame.Save("patience-hearts-and-badges");
    // Full hearts are red, the lost ones after the fading one are broken in two and outlined, and the star of the
    // fame badge is gold.
    EXPECT_GT(frame.BoundsOf(Hex("#e8243f"), 8).size.x, 0.0f);
    // The dark outline must reach more than 40 pixels further right than the pink, which places
    // the broken hearts behind the fading one in the row.
    EXPECT_GT(frame.BoundsOf(Hex("#3b2a4a"), 24).Max().x, frame.BoundsOf(Hex("#f7a1b0"), 8).Max().x + 40.0f);
    EXPECT_GT(frame.BoundsOf(Hex("#f5c542"), 8).size.x, 0.0f);
}

} // namespace

} // namespace Quill::Testing
