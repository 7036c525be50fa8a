/*
 * Checks a navigation stack that pushes and pops containers, each of which carries a view. The
 * scene mixes a container without animation with others whose animations are held until the test
 * ends them, so the state can be inspected between the phases of a push or pop. Reports, callbacks
 * and started animations go into one list of calls, which fixes their order relative to each
 * other. A push first attaches the view, then lists it, and reports only after its last animation.
 */
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationLink.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStackExtensions.h"
#include "Trellis/GameSkeleton/UI/ViewTest.h"

namespace Quill::Testing {

class UINavigationStackTest : public ViewTest {
protected:
    /// "B" animates as a container and "C" as a view.
    void Load(const std::string& stackFields = "") {
        AddFile("templates/Card.json", R"({"UIView": {}, "UIStackableContainer": {"assignViewOnAwake": true}})");
        // The extra fields are inserted before "viewStack" and must therefore end with a comma.
        // The second literal needs its own delimiter, because Push('.')" contains the sequence
        // that would close a plain raw string.
        LoadScene(R"({"/Root": {"UIView": {}, "HeldStackAnimation": {}, "UINavigationStack": {)" + stackFields +
                  R"json("viewStack": ["."]}},
            "/A": {"template": "@templates/Card"},
            "/B": {"UIView": {}, "HeldContainerAnimation": {},
                   "UIStackableContainer": {"view": ".", "animationController": "."}},
            "/C": {"UIView": {"animationController": "."}, "HeldViewAnimation": {},
                   "UIStackableContainer": {"view": "."}},
            "/Link": {"Button": {}, "UINavigationButton": {"destination": "/A", "onClick": "/Root:Push('.')"}}})json");
        _stack = Find<UINavigationStack>("Root");
        Watch(_stack->OnPushedStackableAsObservable(), "pushed");
        Watch(_stack->OnPoppedStackableAsObservable(), "popped");
    }

    void PushAll() {
        for (const char* name : {"A", "B", "C"}) {
            _stack->Push(Find(name));
            // Without this, the held animations of "B" and "C" would leave their pushes
            // unfinished.
            EndAllAnimations();
        }
        TakeCalls();
    }

    Handle<UINavigationStack> _stack;
};

TEST_F(UINavigationStackTest, PushesAndPopsThroughEachAnimation) {
    Load(R"("navigationAnimationController": ".",)");
    const Handle<UIStackableContainer> container = Find<UIStackableContainer>("B");
    Watch(container->OnPushAsObservable(), "B pushed");
    Watch(container->OnPopAsObservable(), "B popped");

    _stack->Push(container, Done(), {5});
    EXPECT_EQ(TakeCalls(), Calls{"AnimatePush B 5"});
    EXPECT_EQ(View("B")->Superview(), View("Root"));
    // During the first animation "B" is already a subview of the root, but the stack does not list
    // it yet.
    EXPECT_EQ(Names(_stack->ViewStack()), "Root");
    EXPECT_EQ(EndAnimation(), Calls{"AnimateOnPush B completion"});
    EXPECT_EQ(_stack->TopView(), View("B"));
    EXPECT_EQ(container->NavigationStack(), _stack);
    // The caller's callback comes first, then the report of the stack, then that of the container.
    EXPECT_EQ(EndAnimation(), (Calls{"done Root B 5", "pushed", "B pushed"}));

    EXPECT_TRUE(_stack->Pop(Done(), {6}));
    // The view stops being presented as soon as the pop begins, whereas the container keeps its
    // link to the stack until the first animation has ended.
    EXPECT_FALSE(View("B")->IsPresented());
    EXPECT_EQ(EndAnimation(), (Calls{"AnimatePop B 6", "AnimateOnPop B completion"}));
    EXPECT_FALSE(container->NavigationStack());
    EXPECT_EQ(EndAnimation(), (Calls{"done Root B 6", "popped", "B popped"}));
    // Only the root is left, so nothing can be popped, and the callback is not called either.
    EXPECT_FALSE(_stack->Pop(Done()));
    EXPECT_FALSE(_stack->PopToRoot());
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(UINavigationStackTest, ListsAContainerOnceAndUntilItsPopHasCompleted) {
    Load();
    Find<UINavigationButton>("Link")->Click();
    // The second push of the same container is reported but adds no entry, so a single pop empties
    // the stack.
    Find<UINavigationButton>("Link")->Click();
    _stack->Pop([this] { Note(Names(_stack->ViewStack())); });
    // The callback still finds "A" in the list and runs before "popped"; the entry goes only after
    // that.
    EXPECT_EQ(TakeCalls(), (Calls{"pushed", "pushed", "RootA", "popped"}));
    EXPECT_TRUE(_stack->ContainerStack().empty());
    EXPECT_TRUE(View("Root")->Subviews().empty());
}

TEST_F(UINavigationStackTest, UnwindsOneAnimatedPopAfterAnother) {
    Load();
    PushAll();
    const auto report = [](const Handle<IUINavigationStack>& stack, const UIOptions&) {
        Note(Names(stack->ViewStack()));
    };
    // The root is already listed but is no target for PopTo, and "Link" is not on the stack. Both
    // calls return false and start nothing.
    EXPECT_FALSE(_stack->PopTo(View("Root")));
    EXPECT_FALSE(_stack->PopTo(View("Link")));
    EXPECT_TRUE(_stack->PopTo(View("A"), report, {1}));
    EXPECT_EQ(TakeCalls(), Calls{"AnimateOnDismiss C 1"});
    // The animation of "B" starts only after that of "C" has ended. The callback waits for the
    // last pop, so it runs once and notes "RootA".
    EXPECT_EQ(EndAnimation(), (Calls{"popped", "AnimateOnPop B completion"}));
    EXPECT_EQ(EndAnimation(), (Calls{"RootA", "popped"}));

    PushAll();
    EXPECT_TRUE(_stack->PopToRoot(report));
    EndAnimation();
    // Ending the animation of "B" also finishes "A", which has none: "popped" for "B", the
    // callback, then "popped" for "A".
    EXPECT_EQ(EndAnimation(), (Calls{"popped", "Root", "popped"}));
}

TEST_F(UINavigationStackTest, CopesWithScreensThatAreDestroyed) {
    Load(R"("navigationAnimationController": ".",)");
    PushAll();
    DestroyImmediately(Find("B"));
    // A screen destroyed in the middle drops out of the stack, and its neighbours stay in order.
    EXPECT_EQ(Names(_stack->ViewStack()), "RootAC");
    _stack->Pop(Done());
    // Having lost its presenter, the view runs both halves of the dismissal.
    EndAnimation();
    EndAnimation();
    DestroyImmediately(Find("C"));
    // "C" is destroyed while its pop is still held. The pop completes all the same, with no
    // container to name, and "A" is left on top.
    EXPECT_EQ(EndAnimation(), (Calls{"done Root none -", "popped"}));
    EXPECT_EQ(_stack->TopView(), View("A"));
}

TEST_F(UINavigationStackTest, PushesTemplates) {
    Load();
    const Handle<IUIStackableContainer> loaded =
        Await(UINavigationStackExtensions::LoadAndPushAsync(_stack, AssetReference("templates/Card"), {}, Done()));
    EXPECT_EQ(TakeCalls(), (Calls{"done Root Card(Clone) -", "pushed"}));
    const Handle<IUIStackableContainer> copy = _stack->InstantiateAndPush(View("A"), {.parent = Find("Root")});
    // The copy is created under the root but ends up on top of the template that was pushed before
    // it.
    EXPECT_EQ(copy->View()->Superview(), loaded->View());
    EXPECT_THAT([&] { _stack->Push(Find("Link")); },
                testing::ThrowsMessage<MissingComponentError>(
                    "Cannot present GameObject Link because it does not have a IUIStackableContainer component."));
    // The failed push has left the stack as it was, with the two containers in the order of their
    // pushes.
    EXPECT_EQ(_stack->ContainerStack(), (std::vector{loaded, copy}));
}

} // namespace Quill::Testing
