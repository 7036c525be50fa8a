/*
 * Loads a scene with a group of three tabs and two outsiders, drives the group and compares what
 * it reports with an exact, ordered list. Load fills the shared group handle and subscribes to
 * four of the tabs, so it comes first in each test. Taking the recorded calls also clears them, so
 * each comparison covers only what happened since the last one.
 */
#include "Trellis/GameSkeleton/UI/Tabs/UITabSelectionGroupExtensions.h"
#include "Trellis/GameSkeleton/UI/ViewTest.h"

namespace Quill::Testing {

class UITabSelectionGroupTest : public ViewTest {
protected:
    /// "D" is in no group and animates; "Twin" has the id of "A".
    void Load(const std::string& groupFields = "") {
        AddFile("templates/Tab.json", R"({"UIView": {}, "UISelectableTabContainer": {"id": "new", "view": "."}})");
        // groupFields is spliced in ahead of "rootView", so any text passed must end with a comma
        // or the JSON breaks.
        LoadScene(R"({"/Root": {"UIView": {}, "HeldGroupAnimation": {}, "UITabSelectionGroup": {)" + groupFields +
                  R"("rootView": ".", "tabs": ["/A", "/B", "/C"]}},
            "/A": {"UIView": {}, "UISelectableTabContainer": {"id": "a", "view": ".", "tabGroup": "/Root"}},
            "/B": {"UIView": {}, "UISelectableTabContainer": {"id": "b", "view": ".", "tabGroup": "/Root"}},
            "/C": {"UIView": {}, "UISelectableTabContainer": {"id": "c", "view": ".", "tabGroup": "/Root"}},
            "/D": {"UIView": {}, "HeldTabAnimation": {},
                   "UISelectableTabContainer": {"id": "d", "view": ".", "animationController": "."}},
            "/Twin": {"UIView": {}, "UISelectableTabContainer": {"id": "a", "view": "."}}})");
        _group = Find<UITabSelectionGroup>("Root");
        // Subscribing after the scene has loaded keeps anything raised while it comes up out of
        // the record.
        for (const std::string name : {"A", "B", "C", "D"}) {
            Watch(Tab(name)->OnSelectedAsObservable(), name + " selected");
            Watch(Tab(name)->OnDeselectedAsObservable(), name + " deselected");
            Watch(Tab(name)->OnAssignedAsObservable(), name + " assigned");
            Watch(Tab(name)->OnUnassignedAsObservable(), name + " unassigned");
        }
    }

    Handle<IUISelectableTabContainer> Tab(std::string_view name) const { return Find<UISelectableTabContainer>(name); }

    Handle<UITabSelectionGroup> _group;
};

TEST_F(UITabSelectionGroupTest, SelectsThroughEachAnimation) {
    Load(R"("tabAnimationController": ".",)");
    Watch(_group->OnAssignedTabAsObservable(), "assigned");
    Watch(_group->OnDeselectedTabAsObservable(), "deselected");
    Watch(_group->OnSelectedTabAsObservable(), "selected");
    Watch(View("D")->OnShowAsObservable(), "D shown");

    // D is outside the group, so Select first assigns it, at index 3. AnimateDeselect and
    // AnimateSelect come from the group's controller, AnimateOnSelect from D's own. The index
    // stays 0 until the second animation ends; the completion and the selected events wait for the
    // third.
    _group->Select(Find("D"), Done(), {2});
    EXPECT_EQ(TakeCalls(), (Calls{"assigned", "D assigned", "AnimateDeselect D 2"}));
    EXPECT_EQ(EndAnimation(), (Calls{"deselected", "AnimateSelect D 2", "D shown", "A deselected"}));
    EXPECT_EQ(_group->SelectedIndex(), 0);
    EXPECT_EQ(EndAnimation(), Calls{"AnimateOnSelect D completion"});
    EXPECT_EQ(_group->SelectedIndex(), 3);
    EXPECT_EQ(EndAnimation(), (Calls{"done Root D 2", "selected", "D selected"}));
}

TEST_F(UITabSelectionGroupTest, RefusesWhatWouldChangeNothing) {
    Load();
    EXPECT_FALSE(_group->Select(0, Done()));
    // Twin is another object, but sharing the id "a" with the selected tab is enough for a
    // refusal.
    EXPECT_FALSE(_group->Select(Tab("Twin"), Done()));
    EXPECT_FALSE(_group->Select("absent", Done()));
    EXPECT_FALSE(_group->Assign(Tab("B"), 0, Done()));
    // Index 3 is one past the last tab: Unassign answers false, whereas Select(3) throws.
    EXPECT_FALSE(_group->Unassign(3, Done()));
    EXPECT_FALSE(_group->Unassign(Tab("D"), Done()));
    EXPECT_THROW(_group->Select(3), OutOfRangeError);
    EXPECT_THAT([&] { _group->Assign(Find("Root")); },
                testing::ThrowsMessage<MissingComponentError>(
                    "Cannot present GameObject Root because it does not have a IUISelectableTabContainer component."));
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_EQ(Names(_group->Tabs()), "ABC");
}

TEST_F(UITabSelectionGroupTest, KeepsItsSelectionWhenALowerTabGoes) {
    Load();
    _group->Select("c");
    TakeCalls();
    // C moves from index 2 to 1 once A is gone, so the selection has to follow the tab, not the
    // number.
    EXPECT_TRUE(_group->Unassign(Tab("A"), Done()));
    EXPECT_EQ(TakeCalls(), (Calls{"done Root A -", "A unassigned"}));
    EXPECT_EQ(_group->SelectedId(), "c");
    EXPECT_EQ(Tab("C")->Index(), 1);
}

TEST_F(UITabSelectionGroupTest, HandsOverTheSelectionOfATabThatGoes) {
    Load();
    // Assigning at a taken index replaces the tab there, so ABC becomes DBC. A was selected, so B
    // takes over and is announced before A is reported deselected.
    _group->Assign(Tab("D"), 0, Done());
    EXPECT_EQ(TakeCalls(), (Calls{"B selected", "A deselected", "A unassigned", "done Root D -", "D assigned"}));
    EXPECT_EQ(Names(_group->Tabs()), "DBC");
    EXPECT_EQ(_group->SelectedId(), "b");

    _group->Unassign(0);
    _group->Select(Find("D"));
    // D's own animation holds up its selection, which must be complete before D can hand it on to
    // B.
    EndAllAnimations();
    _group->Unassign(Tab("D"));
    EXPECT_EQ(_group->SelectedId(), "b");
    EXPECT_THAT(EndAnimation(), testing::Contains("B selected"));
}

TEST_F(UITabSelectionGroupTest, GoesOnAfterTheSelectedTabIsDestroyed) {
    Load();
    // A has been selected since loading, so the next calls meet a selection whose object is gone.
    DestroyImmediately(Find("A"));
    EXPECT_TRUE(_group->Select("c"));
    EXPECT_TRUE(_group->Unassign(0));
    EXPECT_EQ(_group->SelectedId(), "c");
}

TEST_F(UITabSelectionGroupTest, LoadsTemplates) {
    Load();
    const AssetReference reference("templates/Tab");
    const auto assigned = Await(UITabSelectionGroupExtensions::LoadAndAssignAsync(_group, reference, {}, Done()));
    EXPECT_EQ(TakeCalls(), Calls{"done Root Tab(Clone) -"});
    EXPECT_EQ(_group->GetIndex(assigned), 3);
    EXPECT_EQ(_group->SelectedIndex(), 0);
    const auto selected = Await(UITabSelectionGroupExtensions::LoadAndSelectAsync(_group, reference));
    EXPECT_EQ(_group->SelectedTab(), selected);
}

} // namespace Quill::Testing
