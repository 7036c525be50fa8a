/*
 * Tests the cell types themselves: the index path as a value, the plain cell with its stored and
 * delegated properties, the containers, and the adapters that make a component or asset act as a
 * cell. The path and plain cell tests need no scene, while the container tests share one scene
 * built in SetUp(). Much of what is checked is precedence, meaning which of a style, a cell, a
 * delegate, a link or a default answers first. The rest covers who is updated when a value is set
 * through a wrapper, and what a refused call leaves behind.
 */
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/RectTransform.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellGeometryProvider.h"

namespace Quill::Trellis {

namespace {

using Testing::EngineTest;

/// A component cell over a plain cell, which has no children of its own to manage.
class WrappedPlainCell final : public UICellWrapperBehaviour<UICell> {
public:
    // Both calls are accepted and ignored, whereas UICellAssetBaseBehaviour throws
    // NotSupportedError for the same calls.
    void AddChild(const Handle<IUICell>& /*cell*/) override {}
    void RemoveChild(const Handle<IUICell>& /*cell*/) override {}
};

// The using-declaration makes ValidateCell public, so a test can call it directly and read the
// message.
class PlainWrapperContainer final : public UICellWrapperContainer<UICell> {
public:
    using UICellWrapperContainer::ValidateCell;
};

/// A cell authored as an asset.
class PlainCellAsset final : public UICellWrapperAsset<UICell> {};

// The scene text names the first and last of these as strings, and loading it depends on their
// registration.
QUILL_REGISTER(WrappedPlainCell, UICellWrapperBehaviour<UICell>);
QUILL_REGISTER(PlainCellAsset, UICellWrapperAsset<UICell>);
QUILL_REGISTER(PlainWrapperContainer, UICellWrapperContainer<UICell>);

// An index or depth that does not exist is reported as -1 and never throws here. Removing the last
// index of an empty path gives the empty path again, so walking upwards needs no special case at
// the top.
TEST(UIIndexPathTest, NamesItsPartsAndIsAValueKey) {
    const UIIndexPath empty = UIIndexPath::Empty;
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.Depth(), -1);
    EXPECT_EQ(empty.ItemIndex(), -1);
    EXPECT_FALSE(empty.HasNodes());
    EXPECT_EQ(empty.ToString(), "UIIndexPath: ");
    EXPECT_EQ(empty.ToIndexPathByRemovingLastIndex(), empty);
    EXPECT_EQ(UIIndexPath(std::vector<int>{}), empty);

    const UIIndexPath path{2, 5};
    EXPECT_EQ(path.Depth(), 1);
    EXPECT_EQ(path.RootIndex(), 2);
    EXPECT_EQ(path.ItemIndex(), 5);
    // For {2, 5} the item sits at depth 1, so the parent index is the value at depth 0, which is
    // 2.
    EXPECT_EQ(path.ParentIndex(), 2);
    EXPECT_EQ(path.GetIndexAtDepth(2), -1);
    EXPECT_EQ(path.GetIndexAtDepth(-1), -1);
    EXPECT_FALSE(path.IsRoot());
    EXPECT_TRUE(UIIndexPath{2}.IsRoot());
    EXPECT_EQ(path.Address(), "2.5");
    EXPECT_EQ(path.ToIndexPathByRemovingLastIndex(), UIIndexPath{2});
    // Appending returns a new path and leaves the original as it was, which is why the next line
    // can still start from {2, 5}.
    EXPECT_EQ(path.ToIndexPathByAddingIndex({7, 1}), (UIIndexPath{2, 5, 7, 1}));
    EXPECT_EQ(UIIndexPath(path, {7}), (UIIndexPath{2, 5, 7}));

    // Both values fit a hash that starts at 17 and takes hash * 31 + index for each index: 17 * 31
    // + 0 = 527, and (17 * 31 + 1) * 31 + 2 = 16370. The order of the indices therefore matters.
    EXPECT_EQ(UIIndexPath{0}.GetHashCode(), 527);
    EXPECT_EQ((UIIndexPath{1, 2}.GetHashCode()), 16370);
    EXPECT_NE((UIIndexPath{1, 2}), (UIIndexPath{2, 1}));
    EXPECT_NE((UIIndexPath{1, 2}.GetHashCode()), (UIIndexPath{2, 1}.GetHashCode()));
}

TEST(UICellTest, StoredPreferencesWinOverFunctionsAndDefaultsAreReportedAsMissing) {
    const Ref<UICell> cell = New<UICell>();
    Vec2 size;
    Vec2 pivot;
    // The padding and the style start with values that are not defaults, to show that a failed
    // query still overwrites its output.
    UIEdgeSize padding{.top = 9};
    std::string style = "old";
    EXPECT_FALSE(cell->TryGetPreferredSize(size));
    EXPECT_FALSE(cell->TryGetPreferredPivot(pivot));
    EXPECT_FALSE(cell->TryGetPreferredPadding(padding));
    EXPECT_FALSE(cell->TryGetPreferredStyleIdentifier(style));
    // The fallback values differ by property: size is 1 by 1, pivot is the centre, padding is zero
    // and style is empty. Callers have to test the returned flag, because these look like real
    // answers.
    EXPECT_EQ(size, Vec2(1.0f));
    EXPECT_EQ(pivot, Vec2(0.5f));
    EXPECT_EQ(padding, UIEdgeSize{});
    EXPECT_EQ(style, "");

    int calls = 0;
    cell->SetGetPreferredSizeDelegate([&calls](const UICell&) {
        ++calls;
        return Vec2(40.0f, 30.0f);
    });
    EXPECT_TRUE(cell->TryGetPreferredSize(size));
    EXPECT_EQ(size, Vec2(40.0f, 30.0f));
    // Once a stored size is switched on, the function is not consulted at all, so calls stays at
    // 1.
    ReadFields(Json::Parse(R"({"setPreferredSize": true, "preferredSize": [5, 6]})"), *cell);
    EXPECT_TRUE(cell->TryGetPreferredSize(size));
    EXPECT_EQ(size, Vec2(5.0f, 6.0f));
    EXPECT_EQ(calls, 1);
}

TEST(UICellTest, FunctionsRedirectPathsAndLinksButAMissingContainerFallsBack) {
    const Ref<UICell> cell = New<UICell>();
    cell->SetIndexPath({3});
    // An empty path counts as a real answer from the function and hides the stored {3}. The parent
    // function further down behaves differently.
    cell->SetGetIndexPathDelegate([](const UICell&) { return UIIndexPath::Empty; });
    EXPECT_EQ(cell->IndexPath(), UIIndexPath::Empty);
    UIIndexPath redirected;
    cell->SetSetIndexPathDelegate([&redirected](UICell&, const UIIndexPath& path) { redirected = path; });
    cell->SetIndexPath({4});
    EXPECT_EQ(redirected, UIIndexPath{4});

    const Ref<UICell> parent = New<UICell>();
    cell->SetParentCell(parent);
    // A null parent from the function is treated as no answer, and the stored parent is returned.
    // A function that gives a parent wins over the stored one.
    cell->SetGetParentCellDelegate([](const UICell&) { return Handle<IUICell>(); });
    EXPECT_EQ(cell->ParentCell(), parent);
    const Ref<UICell> other = New<UICell>();
    cell->SetGetParentCellDelegate([other](const UICell&) { return Handle<IUICell>(other); });
    EXPECT_EQ(cell->ParentCell(), other);
}

// Adding a child also points it at its new parent but does not take it out of the old parent's
// list, so two lists can hold the same child. Adding it again to a list that has it restores the
// parent link without a second entry.
TEST(UICellTest, ChildrenAreListedOnceAndLeaveOnlyTheirOwnParent) {
    const Ref<UICell> parent = New<UICell>();
    const Ref<UICell> stranger = New<UICell>();
    const Ref<UICell> child = New<UICell>();
    parent->AddChild(child);
    stranger->AddChild(child);
    parent->AddChild(child);
    EXPECT_EQ(parent->ChildCells().size(), 1u);
    EXPECT_EQ(child->ParentCell(), parent);

    // A child whose parent is now somebody else stays listed.
    stranger->AddChild(child);
    parent->RemoveChild(child);
    EXPECT_EQ(parent->ChildCells().size(), 1u);
    // Removal by the current parent drops the child from the list but leaves its parent link in
    // place.
    stranger->RemoveChild(child);
    EXPECT_TRUE(stranger->ChildCells().empty());
    EXPECT_EQ(child->ParentCell(), stranger);

    // Replacing the whole list does not apply the parent check that kept the child listed above,
    // so the list ends up empty.
    parent->SetChildCells({});
    EXPECT_TRUE(parent->ChildCells().empty());
}

class UICellContainerTest : public EngineTest {
protected:
    // /Shown and /Block lie under a canvas and have rectangles, while /Loose lies outside it and
    // keeps its measures in its own fields. /Adapter names /Canvas/Shown as its container but has
    // not switched the link on.
    void SetUp() override {
        LoadScene(R"({
          "/Canvas": {"Canvas": {},
            "/Shown": {"size": [50, 20], "UICellContainer": {"isReusable": true, "reuseIdentifier": "card"}},
            "/Block": {"size": [120, 80], "PlainWrapperContainer": {"padding": {"top": 4},
                       "wrappedCell": {"$type": "UICell", "setPreferredStyle": true, "preferredStyleIdentifier": "x"}}}},
          "/Loose": {"UICellContainer": {"size": [7, 8], "pivot": [0, 1]}},
          "/Adapter": {"WrappedPlainCell": {"cell": {"$type": "UICell", "reusesContainer": true,
                                                      "reuseIdentifier": "card"},
                                            "serializedContainer": "/Canvas/Shown"}}})");
    }
};

TEST_F(UICellContainerTest, SizesItsRectangleOrItsOwnFields) {
    const Handle<UICellContainer> shown = Find<UICellContainer>("Shown");
    // Here the size is written through to the rectangle of the object, not just kept in the
    // component.
    shown->SetSize({200.0f, 80.0f});
    EXPECT_EQ(Find("Shown")->GetRectTransform()->Size(), Vec2(200.0f, 80.0f));
    EXPECT_TRUE(shown->ShowSizePropertyInInspector());

    const Handle<UICellContainer> loose = Find<UICellContainer>("Loose");
    EXPECT_EQ(loose->Size(), Vec2(7.0f, 8.0f));
    EXPECT_EQ(loose->Pivot(), Vec2(0.0f, 1.0f));
    loose->SetSize({3.0f, 4.0f});
    EXPECT_EQ(loose->Size(), Vec2(3.0f, 4.0f));
    EXPECT_FALSE(loose->ShowPivotPropertyInInspector());

    loose->SetLocalPosition({10.0f, 20.0f});
    EXPECT_EQ(loose->GetTransform()->LocalPosition(), Vec3(10.0f, 20.0f, 0.0f));
    // With false as the second argument the local position is kept, so it still reads (10, 20)
    // under the new parent.
    loose->SetParent(shown, false);
    EXPECT_EQ(Find("Loose")->Parent(), Find("Shown"));
    EXPECT_EQ(loose->LocalPosition(), Vec2(10.0f, 20.0f));
}

// The style has a size and a pivot but no padding, and the cell has a size and a padding but no
// pivot, so the three steps of the fallback can be told apart.
TEST_F(UICellContainerTest, TargetsComeFromTheStyleThenTheCellThenTheDefaults) {
    const Handle<UICellContainer> container = Find<UICellContainer>("Shown");
    const Ref<UICellStyleAsset> style = New<UICellStyleAsset>();
    style->SetSize({9.0f, 9.0f});
    style->SetPivot({0.0f, 0.0f});
    const Ref<UICell> cell = New<UICell>();
    ReadFields(Json::Parse(R"({"setPreferredSize": true, "preferredSize": [5, 6], "setPreferredPadding": true,
                    "preferredPadding": {"left": 2}})"),
               *cell);

    EXPECT_EQ(container->GetTargetSize(cell, style), Vec2(9.0f, 9.0f));
    EXPECT_EQ(container->GetTargetSize(cell, nullptr), Vec2(5.0f, 6.0f));
    // With no preference at all the target size is zero, not the 1 by 1 that the cell's failed
    // query writes to its output.
    EXPECT_EQ(container->GetTargetSize(New<UICell>(), nullptr), Vec2(0.0f));
    EXPECT_EQ(container->GetTargetPivot(cell, style), Vec2(0.0f));
    EXPECT_EQ(container->GetTargetPivot(cell, nullptr), Vec2(0.5f));
    EXPECT_EQ(container->GetTargetPadding(cell, nullptr), UIEdgeSize{.left = 2});
    // A null cell is allowed. The style sets no padding, so the default of zero is used.
    EXPECT_EQ(container->GetTargetPadding(nullptr, style), UIEdgeSize{});
}

// The block plays both roles: asked as a cell, it gives itself as its container and its own
// rectangle and padding as its preferences.
TEST_F(UICellContainerTest, AnIntegratedContainerIsItsOwnCellAndIsNeverPooled) {
    const Handle<PlainWrapperContainer> block = Find<PlainWrapperContainer>("Block");
    EXPECT_EQ(block->Container(), block);
    EXPECT_FALSE(block->IsReusable());
    EXPECT_FALSE(block->ReusesContainer());
    Vec2 size;
    UIEdgeSize padding;
    EXPECT_TRUE(block->TryGetPreferredSize(size) && block->TryGetPreferredPadding(padding));
    EXPECT_EQ(size, Vec2(120.0f, 80.0f));
    EXPECT_EQ(padding, UIEdgeSize{.top = 4});

    // What belongs to the list's tree comes from the wrapped cell.
    std::string style;
    EXPECT_TRUE(block->TryGetPreferredStyleIdentifier(style));
    EXPECT_EQ(style, "x");
    // The index path is passed on to the wrapped cell, so the two cannot disagree.
    block->SetIndexPath({1, 2});
    EXPECT_EQ(block->WrappedCell()->IndexPath(), (UIIndexPath{1, 2}));
    EXPECT_EQ(block->Cell(), block->WrappedCell());

    // A valid cell leaves the message untouched, so callers must go by the returned flag and not
    // by an empty text.
    std::string message = "unchanged";
    EXPECT_TRUE(block->ValidateCell(New<UICell>(), message));
    EXPECT_EQ(message, "unchanged");
    const Ref<UICell> reusing = New<UICell>();
    ReadFields(Json::Parse(R"({"reusesContainer": true})"), *reusing);
    EXPECT_FALSE(block->ValidateCell(reusing, message));
    EXPECT_EQ(message, "Integrated cell containers cannot be reused.");

    // Given itself as its cell, the block ends up with no cell, so it never wraps itself.
    block->SetCell(Handle<IUICell>(block));
    EXPECT_FALSE(block->Cell());
}

TEST_F(UICellContainerTest, ALinkedAdapterAnswersWithTheContainerOfItsContent) {
    const Handle<WrappedPlainCell> adapter = Find<WrappedPlainCell>("Adapter");
    const Handle<UICellContainer> shown = Find<UICellContainer>("Shown");
    const Handle<UICellContainer> loose = Find<UICellContainer>("Loose");
    // While the link is off, the adapter answers with the container of its wrapped cell and
    // ignores the serialized one.
    adapter->Cell()->SetContainer(loose);
    EXPECT_EQ(adapter->Container(), loose);
    EXPECT_TRUE(adapter->ReusesContainer());

    ReadFields(Json::Parse(R"({"linkSerializedContainer": true})"), *adapter);
    EXPECT_EQ(adapter->Container(), shown);
    EXPECT_FALSE(adapter->ShouldShowCellContainerWarning());
    // While linked, a container set on the adapter is not passed to the wrapped cell, which still
    // has the loose one.
    adapter->SetContainer(Handle<IUICellContainer>(Find<PlainWrapperContainer>("Block")));
    EXPECT_EQ(adapter->Cell()->Container(), loose);

    std::string message;
    // Clears the message first, so a text from an earlier check cannot be taken for the result of
    // this one.
    const auto check = [&](const Handle<UICellContainerBase>& container) {
        message.clear();
        adapter->ValidateCellContainer(container, message);
        return message;
    };
    EXPECT_EQ(check(nullptr), "Assign a UICellContainerBase component with an IUIReusableCellContainerRef");
    EXPECT_EQ(check(Find<PlainWrapperContainer>("Block")), "Cell container should be reusable.");
    // Both identifiers were "card" until now; changing one side is enough for the mismatch.
    shown->SetReuseIdentifier("other");
    EXPECT_EQ(check(shown), "A reusable cell container should have a matching non-empty ReuseIdentifier as the cell's "
                            "ContainerReuseIdentifier.");
    // The identifiers still differ here, yet the message is about the hierarchy, so that rule
    // takes precedence over the identifier rule.
    Find("Adapter")->SetParent(Find("Shown"));
    EXPECT_EQ(check(shown), "A reusable cell container should not be in the same object, or parent object of a cell.");
}

// Neither component keeps its own state: path and container go to the shared asset, so a value set
// through one is read back through the other.
TEST_F(UICellContainerTest, ACellAssetIsOneCellForAllThatHoldIt) {
    const Ref<PlainCellAsset> asset = New<PlainCellAsset>();
    asset->SetCell(New<UICell>());
    const Handle<UICellAssetBaseBehaviour> first = Find("Loose")->AddComponent<UICellAssetBaseBehaviour>();
    const Handle<UICellAssetBaseBehaviour> second = Find("Loose")->AddComponent<UICellAssetBaseBehaviour>();
    first->SetCell(asset);
    second->SetCell(asset);
    first->SetIndexPath({4, 2});
    EXPECT_EQ(second->IndexPath(), (UIIndexPath{4, 2}));
    second->SetContainer(Find<UICellContainer>("Shown"));
    EXPECT_EQ(first->Container(), Find<UICellContainer>("Shown"));
    EXPECT_THROW(first->AddChild(New<UICell>().Get()), NotSupportedError);
    // Child calls are refused before the argument matters, as the null handle shows.
    EXPECT_THROW(first->RemoveChild(nullptr), NotSupportedError);
}

/// A source of plain cells that notes each cell's initialisation.
class NotingCell final : public UICell {
public:
    static void Describe(TypeBuilder<NotingCell>& type) { type.Field<&NotingCell::_name>("name"); }

    void Initialize() override { Initialized().push_back(_name); }

    // One list serves all cells of this type, which is what lets the test see the order across
    // several cells.
    static std::vector<std::string>& Initialized() { return Global<std::vector<std::string>>(); }

private:
    std::string _name;
};

class NotingCellSource final : public UIEnumerableCellDataSource<NotingCell> {};

QUILL_REGISTER(NotingCell, UICell);
QUILL_REGISTER(NotingCellSource, UIEnumerableCellDataSource<NotingCell>);

// The empty source is initialised as well and must add no names to the shared list.
TEST_F(UICellContainerTest, AListSourceInitialisesItsCellsInOrderAndTakesOnlyItsKind) {
    LoadScene(R"({"/Source": {"NotingCellSource": {"cells": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}},
                  "/None": {"NotingCellSource": {}}})");
    const Handle<NotingCellSource> source = Find<NotingCellSource>("Source");
    source->Initialize();
    Find<NotingCellSource>("None")->Initialize();
    EXPECT_EQ(NotingCell::Initialized(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(Find<NotingCellSource>("None")->Cells().empty());

    const UICellList cells = source->Cells();
    // The first cell is of the right kind and the second is not. The whole list is refused and the
    // old one stays, with no partial replacement.
    EXPECT_THROW(source->SetCells({cells[0], New<UICell>().Get()}), InvalidCastError);
    EXPECT_EQ(source->Cells(), cells);
    source->SetCells({cells[2]});
    EXPECT_EQ(source->Cells(), UICellList{cells[2]});
}

} // namespace

} // namespace Quill::Trellis
