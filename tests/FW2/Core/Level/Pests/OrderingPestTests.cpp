/*
 * Runs ordering pests and the order tricker inside a booted game, with scenes written as JSON and
 * time moved on by Step. The first fixture gives two pests a placer, an order and three items
 * each; Prepare brings a pest to the point where PlaceOrder can be called, and a listener collects
 * the names of items the game is told cannot be served. The second fixture builds two visitor
 * slots with one order entry each and checks which look the tricker puts into an entry. Placing,
 * faking and loading finish in later frames, so what is checked before a Step matters as much as
 * what is checked after it.
 */
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Pests/OrderPlacerBehaviour.h"
#include "FW2/Core/Level/Pests/OrderVisualTrickerBehaviour.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OrderPhase = Constants::OrderPhase;

/// Two ordering pests in a running level, one that fakes its order and one that steals it, each ordering three
/// items.
class OrderingPestTest : public LevelFixture {
protected:
    void SetUp() override {
        // The game must be booted before the scene loads, and the scene before anything is looked
        // up or a session begins. Both pests name their children A, B and C, so an item is reached
        // by its path, such as "Stealer/B".
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Level": {"LevelDirector": {}},
          "/Faker": {"OrderPlacerBehaviour": {}, "OrderBehaviour": {},
                     "OrderFakerBehaviour": {"order": ".", "orderPlacer": "."},
                     "/A": {"ItemBehaviour": {}}, "/B": {"ItemBehaviour": {}}, "/C": {"ItemBehaviour": {}}},
          "/Stealer": {"OrderPlacerBehaviour": {}, "OrderBehaviour": {},
                       "OrderStealerBehaviour": {"order": ".", "orderPlacer": "."},
                       "/A": {"ItemBehaviour": {}}, "/B": {"ItemBehaviour": {}}, "/C": {"ItemBehaviour": {}}}})");
        director = Find<LevelDirector>("Level");
        session = Begin("l01", "v1");
        // Only the broadcast is recorded here, not the state on the item. The two can differ: a
        // faked order marks its items while this list stays empty. Names go in as they are
        // announced, so the tests can check their order too.
        GameSessionEventBroadcaster::Subscribe<OnItemUnfulfillableEventData>(
            this,
            [this](const OnItemUnfulfillableEventData& e) { unfulfillable.push_back(e.item->GetObject()->Name()); });
    }

    /// Its order of three, decided and attached; not yet placed.
    Handle<OrderPlacerBehaviour> Prepare(const std::string& pest) {
        const Handle<OrderPlacerBehaviour> placer = Find<OrderPlacerBehaviour>(pest);
        placer->SetSession(session);
        // The whole catalogue is offered, which leaves the placer with a decision. The items set
        // on the order below are the scene's own, so the tests do not depend on what was decided.
        placer->Decide(session->ItemCatalog()->Items());
        const Handle<OrderBehaviour> order = Find<OrderBehaviour>(pest);
        std::vector<Handle<IItem>> items;
        for (const char* name : {"A", "B", "C"}) {
            const Handle<IItem> item = Find<ItemBehaviour>(pest + "/" + name);
            // Each item is marked as ordered before it joins the order, in the sequence A, B, C
            // that the announcements are later compared with.
            item->AddState(New<OrderedItemState>());
            items.push_back(item);
        }
        // Attaching empties the order.
        order->AttachToOrderPlacer(placer);
        order->SetItems(items);
        return placer;
    }

    // Reads the state from the items themselves, whether or not the game was told about it. Asking
    // for the interface counts an item whichever concrete state marks it.
    static int UnfulfillableCount(const Handle<OrderBehaviour>& order) {
        return static_cast<int>(std::ranges::count_if(
            order->Items(), [](const Handle<IItem>& item) { return item->HasState<IUnfulfillableItemState>(); }));
    }

    Handle<LevelSession> session;
    std::vector<std::string> unfulfillable;
};

TEST_F(OrderingPestTest, APlacerFollowsItsOrderToItsEndAndKeepsItsDecision) {
    const Handle<OrderPlacerBehaviour> placer = Find<OrderPlacerBehaviour>("Faker");
    // Deciding from an empty list still moves the phase on to Decided, but leaves no decision.
    // Phase and HasDecision therefore have to be asked separately.
    placer->Decide({});
    EXPECT_EQ(placer->Phase(), OrderPhase::Decided);
    EXPECT_FALSE(placer->HasDecision());
    // Without an order there is nothing to place.
    placer->PlaceOrder();
    EXPECT_EQ(placer->Phase(), OrderPhase::Decided);

    const Handle<OrderPlacerBehaviour> stealer = Prepare("Stealer");
    EXPECT_TRUE(stealer->HasDecision());
    EXPECT_EQ(stealer->Order(), Find<OrderBehaviour>("Stealer"));
    stealer->PlaceOrder();
    EXPECT_EQ(stealer->Phase(), OrderPhase::Placed);
    // With the stealer on, the first served item would end the order as a theft, as the last test
    // of this fixture shows. Switched off, it lets all three items be served and the order run its
    // normal course.
    Find<OrderStealerBehaviour>("Stealer")->SetEnabled(false);
    for (const char* name : {"A", "B", "C"}) {
        Find<ItemBehaviour>(std::string("Stealer/") + name)->AddState(New<FulfilledItemState>());
    }
    // Serving the last item both completes the phase and lets go of the order. The decision
    // outlives the order, so HasDecision stays true while HasOrder turns false.
    EXPECT_EQ(stealer->Phase(), OrderPhase::Fulfilled);
    EXPECT_EQ(stealer->Order(), nullptr);
    EXPECT_FALSE(stealer->HasOrder());
    EXPECT_TRUE(stealer->HasDecision());
}

TEST_F(OrderingPestTest, AFakedOrderCannotBeServedOnceTheFrameEndsAndTheGameIsNotTold) {
    const Handle<OrderPlacerBehaviour> placer = Prepare("Faker");
    int faked = 0;
    // Subscribed before the order is placed, so that no announcement can be missed.
    Find<OrderFakerBehaviour>("Faker")->OnOrderFakedAsObservable().Subscribe(this, [&faked] { ++faked; });
    placer->PlaceOrder();
    const Handle<OrderBehaviour> order = Find<OrderBehaviour>("Faker");
    // Placing alone marks nothing. The count goes from 0 to 3 in the one frame that follows, so
    // code running in the same frame as PlaceOrder still sees an order that can be served.
    EXPECT_EQ(UnfulfillableCount(order), 0);
    Step();
    EXPECT_EQ(UnfulfillableCount(order), 3);
    // All three items carry the mark by now, yet no broadcast was made; the faker reports through
    // its own observable instead, once for the order and not once per item.
    EXPECT_THAT(unfulfillable, IsEmpty());
    EXPECT_EQ(faked, 1);

    // Invalidating tells the game of every item, those marked already too.
    Find<OrderFakerBehaviour>("Faker")->InvalidateItems();
    EXPECT_THAT(unfulfillable, ElementsAre("A", "B", "C"));
}

TEST_F(OrderingPestTest, AStolenOrderEndsWithItsFirstServedItem) {
    const Handle<OrderPlacerBehaviour> placer = Prepare("Stealer");
    int stolen = 0;
    Find<OrderStealerBehaviour>("Stealer")->OnOrderStolenAsObservable().Subscribe(this, [&stolen] { ++stolen; });
    placer->PlaceOrder();
    const Handle<OrderBehaviour> order = Find<OrderBehaviour>("Stealer");
    // Three frames pass, where the faker needed one, to show that the stealer waits for a served
    // item and not for time.
    Step(3);
    EXPECT_EQ(UnfulfillableCount(order), 0) << "Nothing served, nothing taken.";

    // The middle item is served, so the items taken lie on both sides of it. A and C are announced
    // in the order's sequence, and B, being served, is left out.
    Find<ItemBehaviour>("Stealer/B")->AddState(New<FulfilledItemState>());
    EXPECT_THAT(unfulfillable, ElementsAre("A", "C"));
    EXPECT_EQ(stolen, 1);
    // The watch ended with the theft.
    Find<ItemBehaviour>("Stealer/A")->RemoveStateOfType(typeid(IUnfulfillableItemState));
    Find<ItemBehaviour>("Stealer/A")->AddState(New<FulfilledItemState>());
    EXPECT_EQ(stolen, 1);
}

/// Two counters with a bubble of one entry each, and a level whose two servable potions have looks of their own.
class OrderTrickTest : public LevelFixture {
protected:
    void SetUp() override {
        // Each potion gets a config with one default skin and a template for its look. For "tonic"
        // the skin points to templates/items/tonic for play and to templates/tonicLook for the
        // view. The files are added before BootGame, so they are there when the game reads its
        // content.
        for (const char* potion : {"tonic", "elixir"}) {
            const std::string key = potion;
            AddFile(
                "config/items/" + key + ".json",
                R"({"$type": "ItemConfigAsset", "key": ")" + key +
                    R"(", "skins": [{"key": "default", "isDefault": true, "assets": {"Gameplay": "@templates/items/)" +
                    key + R"(", "View": "@templates/)" + key + R"(Look"}}]})");
            AddFile("templates/" + key + "Look.json", R"({"ItemView": {}})");
        }
        BootGame();
        // The trickster's content names no slot and no entry. The slots hang on the map that the
        // director points to, and each entry has an empty Look object under which a view can be
        // placed.
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Level": {"LevelDirector": {"map": "/Map"}},
          "/Map": {"LevelMap": {"visitorSlots": ["/S0", "/S1"]}},
          "/S0": {"VisitorSlotBehaviour": {"orderIndicator": "Bubble"},
                  "/Bubble": {"OrderIndicator": {"orderGroups": [{"views": ["E"]}]},
                              "/E": {"OrderItemView": {"viewRoot": "Look"}, "/Look": {}}}},
          "/S1": {"VisitorSlotBehaviour": {"orderIndicator": "Bubble"},
                  "/Bubble": {"OrderIndicator": {"orderGroups": [{"views": ["E"]}]},
                              "/E": {"OrderItemView": {"viewRoot": "Look"}, "/Look": {}}}},
          "/Tonic": {"template": "@templates/items/tonic"}, "/OtherTonic": {"template": "@templates/items/tonic"},
          "/Trickster": {"OrderVisualTrickerBehaviour": {}}})");
        director = Find<LevelDirector>("Level");
        session = Begin("l01", "v1");
        tricker = Find<OrderVisualTrickerBehaviour>("Trickster");
        first = Find<OrderItemView>("S0/Bubble/E");
        second = Find<OrderItemView>("S1/Bubble/E");
    }

    Handle<LevelSession> session;
    Handle<OrderVisualTrickerBehaviour> tricker;
    Handle<OrderItemView> first;
    Handle<OrderItemView> second;
};

TEST_F(OrderTrickTest, EveryBubbleShowsAnotherPotionWhileTheTrickLasts) {
    first->AttachItem(Find<ItemBehaviour>("Tonic"));
    tricker->Activate(session);
    // Fakes load over frames, so the tests allow three before they look for one.
    Step(3);
    const Handle<ItemView> fake = tricker->FakeViewOf(first);
    ASSERT_TRUE(fake);
    // The entry holds a tonic and only one other potion can be served, so the fake has to be the
    // elixir's look. It must also sit under the entry's own view root, not loose in the scene.
    EXPECT_EQ(fake->GetObject()->Name(), "elixirLook(Clone)");
    EXPECT_EQ(fake->GetObject()->Parent(), Find<SceneObject>("S0/Bubble/E/Look"));

    // An entry that gets its item later is tricked too, and untricked when it loses it.
    second->AttachItem(Find<ItemBehaviour>("OtherTonic"));
    Step(3);
    const Handle<ItemView> secondFake = tricker->FakeViewOf(second);
    ASSERT_TRUE(secondFake);
    // Losing the item ends the trick at once, but the fake object is gone only after the next
    // frame. The handle is therefore checked after a Step; it turns false once its object is
    // destroyed.
    second->DetachItem();
    EXPECT_FALSE(tricker->IsTricked(second));
    Step();
    EXPECT_FALSE(secondFake);

    tricker->Deactivate();
    Step();
    EXPECT_FALSE(fake);
    EXPECT_FALSE(tricker->IsTricked(first));
}

TEST_F(OrderTrickTest, AFakeThatArrivesTooLateIsThrownAway) {
    // A late fake could also be left at the top of the scene instead of in an entry, where looking
    // at the entry's children would not find it.
    const auto expectNoStrayFake = [this] {
        for (const Handle<SceneObject>& root : Find<SceneObject>("S0")->GetScene()->RootObjects()) {
            EXPECT_NE(root->Name(), "elixirLook(Clone)");
        }
    };
    tricker->Activate(session);
    // Unassigned while its fake loads: the fake must not appear in an entry that no longer wants it.
    second->AttachItem(Find<ItemBehaviour>("OtherTonic"));
    // No frame passes between attaching and detaching, so the load cannot have been completed. The
    // three frames that follow are as many as a wanted fake was given to appear in the test
    // before.
    second->DetachItem();
    Step(3);
    EXPECT_FALSE(tricker->IsTricked(second));
    EXPECT_TRUE(Find<SceneObject>("S1/Bubble/E/Look")->Children().empty());
    expectNoStrayFake();

    // The trick ends while a fake loads.
    first->AttachItem(Find<ItemBehaviour>("Tonic"));
    // Here the entry keeps its item and the tricker itself stops, so the late fake has to be
    // refused for a different reason than above.
    tricker->Deactivate();
    Step(3);
    EXPECT_FALSE(tricker->IsTricked(first));
    EXPECT_TRUE(Find<SceneObject>("S0/Bubble/E/Look")->Children().empty());
    expectNoStrayFake();
}

} // namespace

} // namespace Quill::Testing
