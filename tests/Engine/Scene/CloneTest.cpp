/*
 * Copies object trees and plain objects and checks what becomes of their fields and links.
 * Instantiate serves whatever hangs in a scene, Clone an object that stands alone. The rule
 * checked throughout is that a link to something inside the copied tree moves to its counterpart
 * in the copy, a link leading out of the tree keeps its target, and an object owned through a Ref
 * is duplicated. Stock and its two bases exist for this purpose only; their registration lets the
 * JSON given to LoadScene fill them and the copy find their fields.
 */
#include "Engine/Reflection/Cloner.h"
#include "Engine/Scene/Probe.h"

namespace Quill::Testing {

namespace {

/// Something on a shelf that other components point at through an interface, a virtual base away from the object.
class IShelved : public virtual Object {
public:
    // Called through a copied link, so that the test shows the link leads to a working object and
    // does not merely compare equal.
    virtual int Slot() const = 0;
};

class StockBase : public Component {
public:
    static void Describe(TypeBuilder<StockBase>& type);

    int count = 0;
    float price = 0.0f;
    std::string label;
};

/// A component with a field of most kinds, laid out so that plain fields lie side by side, with and without an
/// undescribed member between them, over a base of its own and beside an interface.
class Stock final : public StockBase, public IShelved {
public:
    static void Describe(TypeBuilder<Stock>& type);

    int Slot() const override { return slot; }

    // A copy that took everything from here to slot as one block would carry untracked along, and
    // the test would then find 42 in the copy where it expects 0.
    bool isOpen = false;
    /// Not described, so never copied.
    int untracked = 0;
    Vec2 place{};
    int slot = 0;
    std::vector<int> sizes;
    std::vector<Handle<Stock>> neighbours;
    Handle<IShelved> shelved;
    // Goes into the copy while it is stale, that is, set once to an object destroyed since, which
    // is not the same state as a link that was never set.
    Handle<Stock> gone;
    Ref<Ingredient> ingredient;
    /// What the copy's own hook saw of its fields, and how often the original was made ready to be copied.
    int countAfterLoad = -1;
    int timesReadied = 0;

private:
    void Ready() { ++timesReadied; }
    // The initial -1 remains if this does not run, and a 0 would mean it ran before count was
    // filled, so the expected 3 proves both that it ran and when.
    void Loaded() { countAfterLoad = count; }
};

// Stock is registered with StockBase alone as its base. Links of type IShelved must still accept
// it, although the interface is not named there.
QUILL_REGISTER(IShelved, Object);
QUILL_REGISTER(StockBase, Component);
QUILL_REGISTER(Stock, StockBase);

void StockBase::Describe(TypeBuilder<StockBase>& type) {
    type.Field<&StockBase::count>("count").Field<&StockBase::price>("price").Field<&StockBase::label>("label");
}

// These names are also the keys used in the JSON below. Members left out here start in a copy from
// their initialisers, which is why countAfterLoad in the copy can only come from its own hook.
void Stock::Describe(TypeBuilder<Stock>& type) {
    type.Field<&Stock::isOpen>("isOpen")
        .Field<&Stock::place>("place")
        .Field<&Stock::slot>("slot")
        .Field<&Stock::sizes>("sizes")
        .Field<&Stock::neighbours>("neighbours")
        .Field<&Stock::shelved>("shelved")
        .Field<&Stock::gone>("gone")
        .Field<&Stock::ingredient>("ingredient")
        .BeforeSave<&Stock::Ready>()
        .AfterLoad<&Stock::Loaded>();
}

} // namespace

class CloneTest : public EngineTest {};

TEST_F(CloneTest, ACopyHasTheOriginalsFieldsWithLinksInsideItsTreeFollowingTheCopy) {
    LoadScene(R"({
        "/Outside": {"Stock": {}},
        "/Shelf": {
            "Stock": {"count": 3, "price": 1.5, "label": "a label longer than the short ones", "isOpen": true,
                      "place": [4, 5], "slot": 6, "sizes": [1, 2, 3], "neighbours": ["Bin", "/Outside"],
                      "shelved": "Bin", "ingredient": {"$type": "Herb", "weight": 7, "shelf": "Bin"}},
            "/Bin": {"Stock": {"slot": 9, "shelved": "..", "neighbours": ["/Shelf"]}}
        }
    })");
    const Handle<Stock> original = Find<Stock>("Shelf");
    // Set in code because the field has no name that JSON could use.
    original->untracked = 42;
    // The link has to be set while Outside is alive. Destroy only asks for the destruction and
    // Step carries it out, after which both this link and the second neighbour are stale.
    original->gone = Find<Stock>("Outside");
    Destroy(Find("Outside"));
    Step();
    ASSERT_TRUE(original->gone.IsStale());

    // Given a component, Instantiate copies the whole tree of its object and returns the matching
    // component of the copy, so Bin is found below it.
    const Handle<Stock> copy = Instantiate(original);
    const Handle<Stock> bin = copy->GetObject()->FindChild("Bin")->GetComponent<Stock>();
    EXPECT_EQ(copy->count, 3);
    EXPECT_EQ(copy->price, 1.5f);
    // The text is too long for the room that common standard libraries keep inside a string, so a
    // bytewise copy would leave two strings with one buffer.
    EXPECT_EQ(copy->label, "a label longer than the short ones");
    EXPECT_TRUE(copy->isOpen);
    EXPECT_EQ(copy->untracked, 0) << "what the class does not describe is not copied";
    EXPECT_EQ(copy->place, Vec2(4.0f, 5.0f));
    EXPECT_EQ(copy->slot, 6);
    EXPECT_EQ(copy->sizes, std::vector<int>({1, 2, 3}));
    EXPECT_EQ(copy->countAfterLoad, 3) << "the copy's hook runs once its fields are in";
    EXPECT_EQ(original->timesReadied, 1);

    ASSERT_TRUE(bin);
    // Without this, the comparisons with bin below would also hold if the links still led to the
    // original's Bin.
    EXPECT_NE(bin, original->GetObject()->FindChild("Bin")->GetComponent<Stock>());
    EXPECT_EQ(copy->shelved, bin) << "a link through an interface follows the copy";
    EXPECT_EQ(copy->shelved->Slot(), 9);
    EXPECT_EQ(bin->shelved, copy);
    EXPECT_EQ(bin->shelved->Slot(), 6);
    ASSERT_EQ(bin->neighbours.size(), 1u);
    EXPECT_EQ(bin->neighbours[0], copy);
    ASSERT_EQ(copy->neighbours.size(), 2u);
    EXPECT_EQ(copy->neighbours[0], bin);
    EXPECT_FALSE(copy->neighbours[1]) << "a link to what was destroyed stays empty";
    EXPECT_FALSE(copy->gone) << "a link to what was destroyed stays empty";
    EXPECT_FALSE(copy->gone.IsStale()) << "and is copied as no link at all";

    ASSERT_TRUE(copy->ingredient.Is<Herb>());
    EXPECT_NE(copy->ingredient, original->ingredient) << "an owned object is copied with its owner";
    EXPECT_EQ(copy->ingredient->weight, 7);
    // The link sits in an owned object and not in a component, yet it has to follow the copy as
    // well.
    EXPECT_EQ(copy->ingredient->shelf, bin->GetObject());
}

TEST_F(CloneTest, LinksKeepFollowingTheCopyInATreeOfManyObjects) {
    // More objects than the cloner pairs without a table of its own, each linking to the one before it and to the
    // first one outside the tree.
    constexpr int Count = 60;
    std::string crates;
    for (int index = 0; index < Count; ++index) {
        // Crate 0 links to its parent Row through "..", crate 1 to "../Crate0", and so on, so that
        // a wrong pairing at one index shows at that index.
        const std::string before = index == 0 ? ".." : "../Crate" + std::to_string(index - 1);
        // For index 1 this adds ,"/Crate1": {"Stock": {"slot": 1, "neighbours": ["../Crate0",
        // "/Outside"]}} to the text.
        crates += (index > 0 ? "," : "") + std::string(R"("/Crate)") + std::to_string(index) + R"(": {"Stock": {)" +
                  R"("slot": )" + std::to_string(index) + R"(, "neighbours": [")" + before + R"(", "/Outside"]}})";
    }
    LoadScene(R"({"/Outside": {"Stock": {}}, "/Row": {"Stock": {}, )" + crates + "}}");

    const Handle<SceneObject> copy = Instantiate(Find("Row"));
    const Handle<Stock> outside = Find<Stock>("Outside");
    // Starts at the copied Row, the expected target of crate 0, and moves on by one crate per
    // round.
    Handle<Component> before = copy->GetComponent<Stock>();
    for (int index = 0; index < Count; ++index) {
        const Handle<Stock> crate = copy->FindChild("Crate" + std::to_string(index))->GetComponent<Stock>();
        ASSERT_TRUE(crate);
        EXPECT_EQ(crate->slot, index);
        ASSERT_EQ(crate->neighbours.size(), 2u);
        EXPECT_EQ(crate->neighbours[0], before) << "crate " << index;
        EXPECT_EQ(crate->neighbours[1], outside) << "crate " << index;
        before = crate;
    }
}

TEST_F(CloneTest, APlainObjectIsCopiedWithWhatItOwns) {
    const Ref<Recipe> recipe = New<Recipe>();
    // Both are held as Ref<Ingredient>, so the copy has to go by the real type of the object and
    // not by the declared one; the plain Ingredient shows that not everything turns into a Herb.
    recipe->ingredients = {New<Herb>(), New<Ingredient>()};
    recipe->ingredients[0]->weight = 4;
    recipe->prices = {{"bread", 2.5f}};
    recipe->levels = std::vector<int>{1, 2};
    recipe->mood = Mood::Sleepy;
    recipe->tint = Color(0.5f, 0.25f, 1.0f, 1.0f);

    const Ref<Recipe> copy = Clone(*recipe);
    ASSERT_EQ(copy->ingredients.size(), 2u);
    EXPECT_NE(copy->ingredients[0], recipe->ingredients[0]);
    EXPECT_TRUE(copy->ingredients[0].Is<Herb>());
    EXPECT_FALSE(copy->ingredients[1].Is<Herb>());
    EXPECT_EQ(copy->ingredients[0]->weight, 4);
    EXPECT_EQ(copy->prices, recipe->prices);
    EXPECT_EQ(copy->levels, recipe->levels);
    EXPECT_EQ(copy->mood, Mood::Sleepy);
    EXPECT_EQ(copy->tint, recipe->tint);
}

} // namespace Quill::Testing
