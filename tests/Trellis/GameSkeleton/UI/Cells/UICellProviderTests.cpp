/*
 * Tests three services behind a list of cells: one numbers cells from several sources by index
 * path, one pools their containers, and one measures cells. A fixture for each service builds a
 * small scene from JSON text and finds the provider by object name. The numbering tests count
 * reindex notifications, so it matters when the fixture subscribes. The pooling tests call Step()
 * before they check what was destroyed. The measuring tests walk the fallbacks from a live
 * container down to a template, and check the error raised when none of them answers.
 */
#include "Engine/Reflection/Serialization.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainerProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellGeometryProvider.h"

namespace Quill::Trellis {

namespace {

using Testing::EngineTest;

// Scene text names a component by a single word, so the template needs a concrete class with a
// name of its own. It adds no behaviour.
class TreeCellSource final : public UIEnumerableCellDataSource<UICell> {};

/// Holds when content says so; its weight is the evaluator's own.
class FixedEvaluator final : public Evaluator {
public:
    // Binds the JSON key "holds" to the private field. The "weight" key written beside it in
    // Variant() is not bound here and belongs to the base class.
    static void Describe(TypeBuilder<FixedEvaluator>& type) { type.Field<&FixedEvaluator::_holds>("holds"); }

private:
    bool EvaluateConditions(const EvaluatorParameters& /*parameters*/) override { return _holds; }

    bool _holds = true;
};

// The JSON texts below refer to these types by string, so both have to be registered before a
// fixture loads a scene that names them.
QUILL_REGISTER(TreeCellSource, UIEnumerableCellDataSource<UICell>);
QUILL_REGISTER(FixedEvaluator, Evaluator);

class UICellDataProviderTest : public EngineTest {
protected:
    // Takes the inside of the provider's JSON object without its braces, so a test picks its own
    // mode and sources. /First holds three roots, the middle one with two children and one
    // grandchild; /Second holds two roots and /Empty holds none.
    Handle<UICellDataProvider> Load(const std::string& providerFields) {
        LoadScene(R"({"/First": {"TreeCellSource": {"cells": [{}, {"childCells": [
                        {"$type": "UICell", "childCells": [{"$type": "UICell"}]}, {"$type": "UICell"}]}, {}]}},
                      "/Second": {"TreeCellSource": {"cells": [{}, {}]}}, "/Empty": {"TreeCellSource": {}},
                      "/List": {"UICellDataProvider": {)" +
                  providerFields + "}}}");
        const Handle<UICellDataProvider> provider = Find<UICellDataProvider>("List");
        // The subscription starts after the scene has loaded, so a reindex that runs during
        // loading is not counted in _reindexes.
        provider->OnReindexAsObservable().Subscribe(this, [this] { ++_reindexes; });
        return provider;
    }

    int _reindexes = 0;
};

// Roots are numbered through all sources as one run: /First takes 0 to 2, /Empty takes nothing and
// /Second takes 3 and 4. The three nested cells of /First bring the total to 8.
TEST_F(UICellDataProviderTest, NumbersRootsAcrossSourcesThenChildrenDepthFirst) {
    const Handle<UICellDataProvider> provider =
        Load(R"("reindexMode": "Manual", "rootCellDataSources": ["/First", "/Empty", "/Second"])");
    // In Manual mode a lookup by path does not build the index, so it finds nothing yet. The count
    // query after it does build the index, once, and later queries reuse it. Swapping these two
    // lines would break the first expectation.
    EXPECT_FALSE(provider->GetCellForIndexPath({0}));
    EXPECT_EQ(provider->GetCellCountForParentIndexPath(UIIndexPath::Empty), 5);
    EXPECT_EQ(_reindexes, 1);
    EXPECT_EQ(provider->TotalCellCount(), 8);
    for (const UIIndexPath& path : {UIIndexPath{4}, UIIndexPath{1, 0}, UIIndexPath{1, 0, 0}, UIIndexPath{1, 1}}) {
        ASSERT_TRUE(provider->GetCellForIndexPath(path)) << path.ToString();
        EXPECT_EQ(provider->GetCellForIndexPath(path)->IndexPath(), path);
    }
    // /First uses up 0, 1 and 2, so path {3} is the first cell of /Second.
    EXPECT_EQ(provider->GetCellForIndexPath({3}), Find<TreeCellSource>("Second")->Cells()[0]);
    EXPECT_EQ(provider->GetCellCountForParentIndexPath({1}), 2);
    // A parent path that does not exist counts as having no children; it is not an error. The same
    // holds for a lookup past the last child, such as {1, 2} when {1} has two children.
    EXPECT_EQ(provider->GetCellCountForParentIndexPath({9}), 0);
    EXPECT_FALSE(provider->GetCellForIndexPath({1, 2}));
}

// With root path {2} and /Second listed twice, the four roots get {2, 0} to {2, 3}. The first cell
// of /Second is therefore stored under both {2, 0} and {2, 2}.
TEST_F(UICellDataProviderTest, PrefixesRootPathsAndStoresARepeatedCellUnderEachPath) {
    const Handle<UICellDataProvider> provider =
        Load(R"("reindexMode": "OnEnable", "rootIndexPath": [2], "rootCellDataSources": ["/Second", "/Second"])");
    EXPECT_EQ(_reindexes, 0);
    // Switching the object off and on triggers the OnEnable reindex while the counter is
    // listening, which makes it the first one counted.
    Find("List")->SetActive(false);
    Find("List")->SetActive(true);
    EXPECT_EQ(_reindexes, 1);
    EXPECT_EQ(provider->RootCellCount(), 4);
    const Handle<IUICell> first = Find<TreeCellSource>("Second")->Cells()[0];
    EXPECT_EQ(provider->GetCellForIndexPath({2, 0}), first);
    EXPECT_EQ(provider->GetCellForIndexPath({2, 2}), first);
    // A cell remembers one path, and the later numbering overwrites the earlier one, so it reports
    // {2, 2} although {2, 0} still finds it.
    EXPECT_EQ(first->IndexPath(), (UIIndexPath{2, 2}));
}

TEST_F(UICellDataProviderTest, APathTakenTwiceStopsTheReindexUnnumbered) {
    const Handle<UICellDataProvider> provider = Load(R"("reindexMode": "Manual", "rootCellDataSources": ["/First"])");
    // A cell that reports a fixed path makes its children collide with its siblings' children.
    const Handle<UICell> middle = Find<TreeCellSource>("First")->Cells()[1].Cast<UICell>();
    const Handle<UICell> last = Find<TreeCellSource>("First")->Cells()[2].Cast<UICell>();
    // The last root needs a child for a collision to occur: it reports {1} instead of {2}, so its
    // child claims {1, 0}, which the first child of the middle root also claims.
    last->AddChild(New<UICell>().Get());
    last->SetGetIndexPathDelegate([](const UICell&) { return UIIndexPath{1}; });
    EXPECT_THROW(provider->ReindexCells(), ArgumentError);
    // The notification is sent for a completed reindex, so a failed one leaves the counter at 0.
    EXPECT_EQ(_reindexes, 0);
    // Paths given out before the collision are not rolled back; the middle root keeps {1}.
    EXPECT_EQ(middle->IndexPath(), UIIndexPath{1});
    // The failed run does not count as an index, so the count query tries again and meets the same
    // collision.
    EXPECT_THROW(provider->RootCellCount(), ArgumentError);
}

class UICellContainerProviderTest : public EngineTest {
protected:
    // The "card" blueprint takes its identifier from the template. The "bare" blueprint has an
    // identifier but no prefab, which leaves it without a pool.
    void SetUp() override {
        AddFile("templates/Card.json", R"({"UICellContainer": {"isReusable": true, "reuseIdentifier": "card"}})");
        LoadScene(R"({"/Stash": {}, "/Pool": {"UICellContainerProvider": {"stashedObjectHolder": "/Stash",
            "manifest": {"blueprints": [{"cellContainerPrefab": "@templates/Card"},
                                        {"overrideReuseIdentifier": true, "reuseIdentifier": "bare"}]}}}})");
        _provider = Find<UICellContainerProvider>("Pool");
    }

    Handle<UICellContainerProvider> _provider;
};

// Fourteen containers are taken and then returned in order. The first ten, shown[0] to shown[9],
// fill the pool, and the remaining four are destroyed.
TEST_F(UICellContainerProviderTest, KeepsAtMostItsCapacityIdleAndReusesTheLastReturned) {
    std::vector<Handle<IUICellContainer>> shown;
    for (int index = 0; index < 14; ++index) {
        shown.push_back(_provider->DequeueReusableContainer({index}, "card"));
        ASSERT_TRUE(shown.back());
        shown.back()->GetSceneObject()->SetActive(true);
    }
    for (const Handle<IUICellContainer>& container : shown) {
        _provider->StashReusableContainer({0}, container, "card");
    }
    // The surplus containers are gone once a step has run, so the handles are checked after it,
    // when those of destroyed containers test false.
    Step();
    EXPECT_EQ(Find("Stash")->ChildCount(), 10);
    EXPECT_EQ(CountIf(shown, [](const Handle<IUICellContainer>& container) { return !container; }), 4);
    EXPECT_FALSE(Find("Stash")->ChildAt(0)->IsActiveSelf());

    // shown[0] is already idle in the pool, and returning it a second time throws instead of
    // listing it twice.
    EXPECT_THROW(_provider->StashReusableContainer({0}, shown[0], "card"), InvalidOperationError);
    // The pool hands out the last one returned first. For index 13, 12 and 11 the expected
    // containers are shown[9], shown[8] and shown[7].
    for (int index = 13; index >= 11; --index) {
        EXPECT_EQ(_provider->DequeueReusableContainer({0}, "card"), shown[static_cast<size_t>(index) - 4]);
    }
    // Dequeuing does not move a container out of the stash object, so the child count stays at 10
    // after three were taken. Placing it elsewhere is left to the caller.
    EXPECT_EQ(Find("Stash")->ChildCount(), 10);
}

TEST_F(UICellContainerProviderTest, AnIdentifierWithoutAPoolIsReported) {
    EXPECT_FALSE(_provider->DequeueReusableContainer({0}, "bare"));
    EXPECT_TRUE(TookError("Unable to dequeue reusable container with identifier bare."));
    // Registering an identifier that already has a pool is reported and changes nothing, as the
    // successful dequeue below shows.
    _provider->RegisterReusableContainer("card", nullptr);
    EXPECT_TRUE(TookError("Reuse identifier card is already in use."));
    EXPECT_TRUE(_provider->DequeueReusableContainer({0}, "card"));

    // The container of a cell is returned under the cell's identifier; one without a pool stays where it is.
    const Ref<UICell> cell = New<UICell>();
    cell->SetContainerReuseIdentifier("bare");
    // The loose container sits on the stash object itself, so deactivating it on return would
    // switch that object off. The last expectation would catch this.
    const Handle<UICellContainer> loose = Find("Stash")->AddComponent<UICellContainer>();
    cell->SetContainer(loose);
    _provider->StashReusableContainer({0}, cell);
    EXPECT_TRUE(Find("Stash")->IsActiveSelf());
}

// Ownership follows the pool: a dequeued container outlives the provider, while one that was
// returned is destroyed with it.
TEST_F(UICellContainerProviderTest, DestroyingTheProviderDestroysOnlyTheIdleContainers) {
    const Handle<IUICellContainer> kept = _provider->DequeueReusableContainer({0}, "card");
    const Handle<IUICellContainer> idle = _provider->DequeueReusableContainer({1}, "card");
    _provider->StashReusableContainer({1}, idle, "card");
    Destroy(Find("Pool"));
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(idle);
}

class UICellGeometryProviderTest : public EngineTest {
protected:
    // Also writes the "tile" template, with size 64 by 32 and left padding 3, so that a manifest
    // in the fields can refer to it.
    Handle<UICellGeometryProvider> Load(const std::string& fields) {
        AddFile("templates/Tile.json", R"({"UICellContainer": {"isReusable": true, "reuseIdentifier": "tile",
                                                               "size": [64, 32], "padding": {"left": 3}}})");
        LoadScene(R"({"/Geometry": {"UICellGeometryProvider": {)" + fields + "}}}");
        return Find<UICellGeometryProvider>("Geometry");
    }

    // Builds a cell from a complete JSON object, braces included, unlike Load(), which adds the
    // outer braces itself.
    static Ref<UICell> Cell(const std::string& fields) {
        const Ref<UICell> cell = New<UICell>();
        ReadFields(Json::Parse(fields), *cell);
        return cell;
    }
};

/// A variant of size (side, side) that applies when `holds`.
std::string Variant(int weight, bool holds, int side) {
    // Variant(2, true, 1) gives an evaluator with weight 2 that holds, and the property [1, 1].
    return R"({"evaluator": {"$type": "FixedEvaluator", "weight": )" + std::to_string(weight) + R"(, "holds": )" +
           (holds ? "true" : "false") + R"(}, "property": [)" + std::to_string(side) + ", " + std::to_string(side) +
           "]}";
}

// The heaviest variant that holds wins, and on equal weight the first one listed, so two variants
// of weight 3 give side 1. A variant that does not hold loses even with weight 9. Weight 0 can
// still win but -1 cannot, and with no winner the size is zero.
TEST_F(UICellGeometryProviderTest, AUniformSizeIsTheHeaviestApplyingVariant) {
    const struct {
        std::string variants;
        float side;
    } cases[] = {
        {Variant(2, true, 1) + "," + Variant(5, true, 2), 2.0f},
        {Variant(3, true, 1) + "," + Variant(3, true, 2), 1.0f},
        {Variant(9, false, 1) + "," + Variant(0, true, 2), 2.0f},
        {Variant(-1, true, 1), 0.0f},
        {"", 0.0f},
    };
    for (const auto& entry : cases) {
        const Handle<UICellGeometryProvider> geometry =
            Load(R"("useUniformSize": true, "uniformSizeVariants": [)" + entry.variants + "]");
        EXPECT_EQ(geometry->GetSizeForCell({0}, Cell("{}")), Vec2(entry.side)) << entry.variants;
        // Destroyed at once, so that the lookup by name in the next round finds the newly loaded
        // provider and not this one.
        DestroyImmediately(Find("Geometry"));
    }
}

TEST_F(UICellGeometryProviderTest, UniformOnlyWhenAllThreeAreAndAFunctionWins) {
    const Handle<UICellGeometryProvider> geometry = Load(R"("useUniformSize": true, "useUniformPivot": true)");
    EXPECT_FALSE(geometry->IsUniformGeometry());
    geometry->SetGetUniformPivotDelegate([](const UICellGeometryProvider&) { return Vec2(1.0f, 0.0f); });
    EXPECT_EQ(geometry->GetPivotForCell({0}, Cell("{}")), Vec2(1.0f, 0.0f));
    // Reading fields into a live object changes just the keys given. The size and pivot flags stay
    // set, which is why all three are now uniform.
    ReadFields(Json::Parse(R"({"useUniformPadding": true})"), *geometry);
    EXPECT_TRUE(geometry->IsUniformGeometry());
    // Uniform padding without variants or a function is zero.
    EXPECT_EQ(geometry->GetPaddingForCell({0}, Cell("{}")), UIEdgeSize{});
}

TEST_F(UICellGeometryProviderTest, ACellIsMeasuredByItsContainerThenItselfThenItsTemplate) {
    const Handle<UICellGeometryProvider> geometry = Load(R"("containerManifest": {"blueprints": [
        {"cellContainerPrefab": "@templates/Tile"},
        {"overrideReuseIdentifier": true, "reuseIdentifier": "wide", "overrideSize": true, "size": [500, 10],
         "cellContainerPrefab": "@templates/Tile"}]})");
    // The cell prefers 1 by 1, yet its live container of 300 by 120 decides the size.
    const Ref<UICell> shown = Cell(R"({"setPreferredSize": true, "preferredSize": [1, 1]})");
    const Handle<UICellContainer> container = Find("Geometry")->AddComponent<UICellContainer>();
    container->SetSize({300.0f, 120.0f});
    shown->SetContainer(container);
    EXPECT_EQ(geometry->GetSizeForCell({0}, shown), Vec2(300.0f, 120.0f));
    EXPECT_EQ(geometry->GetSizeForCell({0}, Cell(R"({"setPreferredSize": true, "preferredSize": [7, 8]})")),
              Vec2(7.0f, 8.0f));

    // The template's container asks the cell, which has no wishes, rather than giving its own measures.
    const Ref<UICell> tile = Cell(R"({"reusesContainer": true, "reuseIdentifier": "tile"})");
    EXPECT_EQ(geometry->GetSizeForCell({0}, tile), Vec2(0.0f));
    EXPECT_EQ(geometry->GetPaddingForCell({0}, tile), UIEdgeSize{});
    EXPECT_EQ(geometry->GetPivotForCell({0}, tile), Vec2(0.5f));
    // "wide" uses the same prefab as "tile", but its blueprint overrides the size, so 500 by 10 is
    // returned without asking the cell.
    EXPECT_EQ(geometry->GetSizeForCell({0}, Cell(R"({"reusesContainer": true, "reuseIdentifier": "wide"})")),
              Vec2(500.0f, 10.0f));

    // An unknown identifier and a missing one end in different messages, and callers can tell them
    // apart by text alone, since both throw ArgumentError.
    EXPECT_THAT([&] { geometry->GetSizeForCell({0}, Cell(R"({"reusesContainer": true, "reuseIdentifier": "x"})")); },
                testing::ThrowsMessage<ArgumentError>("Unable to get size for cell. All options exhausted."));
    EXPECT_THAT([&] { geometry->GetPivotForCell({0}, Cell("{}")); },
                testing::ThrowsMessage<ArgumentError>(
                    "Unable to get pivot for cell. Cell has no identifiable reusable container."));
}

TEST_F(UICellGeometryProviderTest, TheThreeMeasuresAtOnceAreTheThreeCallsAndFailAsTheFirstOfThemThatFails) {
    const Handle<UICellGeometryProvider> geometry = Load(R"("useUniformPivot": true, "containerManifest": {
        "blueprints": [{"overrideReuseIdentifier": true, "reuseIdentifier": "wide", "overrideSize": true,
                        "size": [500, 10], "overridePadding": true, "padding": {"top": 4},
                        "cellContainerPrefab": "@templates/Tile"}]})");
    geometry->SetGetUniformPivotDelegate([](const UICellGeometryProvider&) { return Vec2(1.0f, 0.0f); });
    const Ref<UICell> shown = Cell("{}");
    const Handle<UICellContainer> container = Find("Geometry")->AddComponent<UICellContainer>();
    container->SetSize({300.0f, 120.0f});
    container->SetPadding({.left = 2.0f});
    shown->SetContainer(container);
    // The three cells take their size from different places: a live container, a blueprint, and
    // the cell's own preference. The combined call must match the separate calls for all of them.
    for (const Ref<UICell>& cell : {shown, Cell(R"({"reusesContainer": true, "reuseIdentifier": "wide"})"),
                                    Cell(R"({"setPreferredSize": true, "preferredSize": [7, 8], "reusesContainer": true,
                                             "reuseIdentifier": "wide"})")}) {
        const UICellGeometry measures = geometry->GetGeometryForCell({0}, cell);
        EXPECT_EQ(measures.size, geometry->GetSizeForCell({0}, cell));
        EXPECT_EQ(measures.padding, geometry->GetPaddingForCell({0}, cell));
        EXPECT_EQ(measures.pivot, geometry->GetPivotForCell({0}, cell));
    }
    EXPECT_EQ(geometry->GetGeometryForCell({0}, shown).size, Vec2(300.0f, 120.0f));

    // This cell has a preferred size, so size succeeds and padding is the first to fail. Pivot is
    // uniform here and needs no container.
    EXPECT_THAT(
        [&] { geometry->GetGeometryForCell({0}, Cell(R"({"setPreferredSize": true, "preferredSize": [7, 8]})")); },
        testing::ThrowsMessage<ArgumentError>(
            "Unable to get padding for cell. Cell has no identifiable reusable container."));
    EXPECT_THAT(
        [&] { geometry->GetGeometryForCell({0}, Cell(R"({"reusesContainer": true, "reuseIdentifier": "x"})")); },
        testing::ThrowsMessage<ArgumentError>("Unable to get size for cell. All options exhausted."));
}

// A duplicate identifier spoils the whole manifest: looking up "b", which neither blueprint uses,
// throws just as "a" does.
TEST_F(UICellGeometryProviderTest, AManifestWithTwoBlueprintsForOneIdentifierNeverAnswers) {
    const Ref<UICellContainerManifest> manifest = New<UICellContainerManifest>();
    ReadFields(Json::Parse(R"({"blueprints": [{"overrideReuseIdentifier": true, "reuseIdentifier": "a"},
                                             {"overrideReuseIdentifier": true, "reuseIdentifier": "a"}]})"),
               *manifest);
    Handle<UICellContainerBlueprint> blueprint;
    EXPECT_THROW(manifest->TryGetBlueprintWithReuseIdentifier("a", blueprint), ArgumentError);
    EXPECT_THROW(manifest->TryGetBlueprintWithReuseIdentifier("b", blueprint), ArgumentError);
    EXPECT_EQ(New<UICellContainerBlueprint>()->ReuseIdentifier(), "");
}

} // namespace

} // namespace Quill::Trellis
