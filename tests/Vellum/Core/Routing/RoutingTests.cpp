/*
 * Checks which slot the router picks for an added ingredient under each strategy. Arrange() fills
 * the slots and places an order, a strategy is set, and Route() turns the answer into a slot
 * number, with 0 for none. The later tests change one condition at a time, such as a busy item or
 * an absent catalog, and watch the route move.
 */
#include "Vellum/Core/Routing/RoutingStrategies.h"
#include "Vellum/Support/ShopFloorTest.h"

namespace Quill::Testing {

namespace {

class RoutingTest : public ShopFloorTest {
protected:
    using enum SmartItemSlotRouter::RoutingStrategy;

    /// Lays out the slots as "A-C", with a fresh order.
    void Arrange(const std::string& slots, const std::string& order = "") {
        _mapper->EnableTrackedOrders();
        for (int number = 1; number <= 3; ++number) {
            Slot(number)->RemoveItem();
            // Slots count from 1 and the text from 0, so the text needs a character for each of
            // the three slots.
            if (slots[number - 1] != '-') {
                Store({slots[number - 1]}, number);
            }
        }
        Order(order);
    }

    /// The slot's number, or 0.
    int Route(const std::string& key) const {
        // Starts on a real slot, so that a failed search must also clear the route to pass the
        // check below.
        Handle<IItemSlot> route = Slot(1);
        const bool isFound = _router.TryGetRoute(Kind(key), _station->ItemSlots(), route);
        EXPECT_EQ(isFound, static_cast<bool>(route));
        return IndexOf(_station->ItemSlots(), route) + 1;
    }

    SmartItemSlotRouter _router;
};

// Depth prefers the most complex item that takes D: in "AC-" that is C, 2 against 1, so slot 2.
// Breadth takes the empty slot 3 there and, with none free, the simplest item, such as A in "CAG".
TEST_F(RoutingTest, EachStrategyRanksTheSlotsInItsOwnWay) {
    // Smart strategies look at the order first. In "FA-" with one F ordered, slot 1 already covers
    // it and SmartBreadth takes empty slot 3; with two ordered, D on A makes the missing F, so
    // slot 2.
    struct Case {
        SmartItemSlotRouter::RoutingStrategy strategy;
        std::string slots;
        std::string order;
        std::string added;
        int route;
    };
    // Complexities: A 1, C 2, F 2, G 3. D goes into an empty layer of A and of G, and onto all of C.
    const Case cases[] = {
        {Simple, "A--", "", "D", 2},
        {Simple, "A--", "", "B", 0},
        {Depth, "AC-", "", "D", 2},
        {Depth, "-AA", "", "D", 2},
        {Depth, "E--", "", "D", 2},
        {Breadth, "AC-", "", "D", 3},
        {Breadth, "CAG", "", "D", 2},
        {Breadth, "EEE", "", "D", 0},
        {LayeredDepthXDepth, "GC-", "", "D", 2},
        {LayeredDepthXDepth, "AG-", "", "D", 2},
        {LayeredDepthXBreadth, "GA-", "", "D", 2},
        {LayeredBreadthXDepth, "CAG", "", "D", 3},
        {LayeredBreadthXBreadth, "CGA", "", "D", 3},
        {LayeredBreadthXBreadth, "CG-", "", "D", 3},
        {SmartDepth, "CA-", "", "D", 1},
        {SmartDepth, "CA-", "F", "D", 2},
        {SmartDepth, "AC-", "FE", "D", 2},
        {SmartDepth, "CF-", "C", "B", 2},
        {SmartBreadth, "CA-", "", "D", 3},
        {SmartBreadth, "CA-", "F", "D", 2},
        {SmartBreadth, "FA-", "F", "D", 3},
        {SmartBreadth, "FA-", "FF", "D", 2},
        {SmartBreadth, "CAE", "", "D", 2},
        {SmartLayeredDepthXDepth, "AG-", "", "D", 2},
        {SmartLayeredDepthXBreadth, "GA-", "", "D", 2},
        {SmartLayeredDepthXDepth, "GCA", "F", "D", 3},
        {SmartLayeredBreadthXDepth, "CAG", "", "D", 3},
        {SmartLayeredBreadthXBreadth, "CGA", "", "D", 3},
        {SmartLayeredBreadthXBreadth, "CG-", "E", "D", 1},
    };
    Open();
    for (const Case& test : cases) {
        // The cases share one scene, so an earlier case's items and order must not count in the
        // next.
        Arrange(test.slots, test.order);
        _router.SetRoutingStrategy(test.strategy);
        EXPECT_EQ(Route(test.added), test.route) << EnumName(test.strategy) << " " << test.slots << " " << test.order;
    }
}

TEST_F(RoutingTest, NonDestructiveRoutingSparesWhatAnOrderWaitsFor) {
    Open();
    Arrange("CA-", "R");
    _mapper->EnableTrackedOrders();
    Slot(2)->RemapItem();
    const Ref<SmartDepthRoutingStrategy> strategy = New<SmartDepthRoutingStrategy>();
    _router.SetStrategy(strategy);
    EXPECT_EQ(Route("D"), 1);
    // With the same slots, order and ingredient, this flag alone moves the route from C to A.
    strategy->SetNonDestructivePrioritization(true);
    EXPECT_EQ(Route("D"), 2);
}

TEST_F(RoutingTest, AnItemLinedUpAtAnotherStationDoesNotCount) {
    Open();
    Arrange("FA-", "F");
    _router.SetRoutingStrategy(SmartBreadth);
    // While this F counts, the table above gives slot 3. Without its preparer it no longer covers
    // the order, so D goes onto A.
    Slot(1)->Item()->GetState<IPreparedItemState>()->SetPreparer(nullptr);
    EXPECT_EQ(Route("D"), 2);
}

TEST_F(RoutingTest, BusyItemsArePassedOverAndUnpreparedOnesCountOnlyBesidePreparedOnes) {
    Open();
    EXPECT_EQ(Route("A"), 0);
    _router.SetRoutingStrategy(SmartDepth);
    _router.SetRoutingStrategy(static_cast<SmartItemSlotRouter::RoutingStrategy>(13));
    // Put in without being stored, so this C is passed over for the empty slot 2. Once a stored C
    // stands beside it, it counts, and the lower slot wins the tie.
    Slot(1)->SetItem(Make("C"));
    EXPECT_EQ(Route("D"), 2);
    Store("C", 2);
    EXPECT_EQ(Route("D"), 1);

    Order("E");
    // Either C plus D would make the ordered E, but items being processed are ruled out.
    Slot(2)->Item()->AddState(New<ProcessingItemStateBase>());
    Slot(1)->Item()->AddState(New<ProcessingItemStateBase>());
    EXPECT_EQ(Route("D"), 3);
}

TEST_F(RoutingTest, WithoutACatalogNothingMerges) {
    Open();
    Arrange("CA-");
    _router.SetRoutingStrategy(Depth);
    ItemCatalogUtility::SetActiveItemCatalogProvider(nullptr);
    // Depth would pick C in slot 1. With no recipe to confirm, D falls back to the empty slot, and
    // each item tried logs an error.
    EXPECT_EQ(Route("D"), 3);
    EXPECT_TRUE(TookError("No valid catalog to validate recipe between C and D."));
    EXPECT_TRUE(TookError("No valid catalog to validate recipe between A and D."));
}

} // namespace

} // namespace Quill::Testing
