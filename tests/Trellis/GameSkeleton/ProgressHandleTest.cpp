/*
 * A parent handle combines its own weighted progress with that of the handles added to it, and
 * these tests check the sum, the change events and the moment of completion. The fixture listens
 * to the parent alone, so a count that rises after a call on `first` or `second` shows that the
 * dependency passed its news on. The last test uses the same three handles as equal members of a
 * group.
 */
#include "Trellis/GameSkeleton/ProgressHandle.h"

#include "Support/EngineTest.h"

namespace Quill::Trellis {

namespace {

class ProgressHandleTest : public Testing::EngineTest {
protected:
    ProgressHandleTest() {
        parent->ProgressChanged().Subscribe(this, [this] { ++changes; });
        parent->Completed().Subscribe(this, [this] { ++completions; });
    }

    Ref<ProgressHandle> parent = New<ProgressHandle>();
    Ref<ProgressHandle> first = New<ProgressHandle>();
    Ref<ProgressHandle> second = New<ProgressHandle>();
    int changes = 0;
    int completions = 0;
};

TEST_F(ProgressHandleTest, OwnProgressIsClampedSnappedAndReportedOnChange) {
    parent->SetProgress(0.5f);
    // Setting the same value again raises no event, so the count stays at one.
    parent->SetProgress(0.5f);
    EXPECT_EQ(changes, 1);
    // A value this close to 1 is snapped to it, but full progress alone does not complete the
    // handle.
    parent->SetProgress(0.9999995f);
    EXPECT_EQ(parent->TotalProgress(), 1.0f);
    EXPECT_FALSE(parent->IsComplete());
    parent->SetProgress(-3.0f);
    EXPECT_NEAR(parent->TotalProgress(), 0.0f, 1e-6f);
}

TEST_F(ProgressHandleTest, TotalIsTheWeightedSumUntilDependenciesAreRemoved) {
    parent->AddDependency(first, 1.0f, true);
    parent->AddDependency(second, 2.0f, true);
    second->SetMessage("Loading");
    second->SetProgress(0.5f);
    first->SetProgress(1.0f);
    // The parent's own weight is 1 and its progress 0, so the total is (0 * 1 + 1 * 1 + 0.5 * 2) /
    // 4 = 0.5.
    EXPECT_EQ(parent->TotalProgress(), 0.5f);
    EXPECT_EQ(parent->Message(), "Loading");

    parent->AddDependency(second, 2.0f, true);
    parent->AddDependency(second, 1.0f, false);
    EXPECT_EQ(parent->TotalProgress(), 0.375f);

    // The last total is kept, and what `second` does afterwards no longer reaches the parent.
    parent->RemoveDependencies();
    second->SetProgress(1.0f);
    EXPECT_EQ(parent->TotalProgress(), 0.375f);
}

TEST_F(ProgressHandleTest, ParentCompletedByHandWaitsForItsDependencies) {
    parent->AddDependency(first, 1.0f, true);
    // With `false` the completion is only noted: the event is raised when `first` completes as
    // well. With `true`, further down, it comes at once.
    parent->Complete(false);
    EXPECT_EQ(completions, 0);
    first->Complete(false);
    EXPECT_EQ(completions, 1);

    parent->Start(true);
    EXPECT_EQ(parent->TotalProgress(), 0.0f);
    parent->Complete(true);
    EXPECT_EQ(completions, 2);
}

TEST_F(ProgressHandleTest, DependencyThatIsCompleteAlreadyCounts) {
    parent->SetCompleteWithDependencies(true);
    first->Complete(false);
    // `first` raised its event before it was added, so its state has to be counted here. The
    // parent does not complete on the spot, which leaves room to add `second`.
    parent->AddDependency(first, 0.5f, false);
    parent->AddDependency(second, 0.5f, false);
    EXPECT_EQ(completions, 0);
    second->Complete(false);
    EXPECT_EQ(completions, 1);
}

TEST_F(ProgressHandleTest, ZeroTotalWeightContributesNothing) {
    // With both weights at 0 the sum would be divided by 0; the total has to be 0 and no change
    // may be reported.
    parent->SetProgressWeight(0.0f, true);
    parent->SetProgress(0.5f);
    parent->AddDependency(first, 0.0f, true);
    first->SetProgress(0.5f);
    EXPECT_EQ(parent->TotalProgress(), 0.0f);
    EXPECT_EQ(changes, 0);
}

TEST_F(ProgressHandleTest, GroupSharesItsWeightAmongTheMembersItHasAtTheStart) {
    int members = 0;
    // The callback reads `members` by reference. It is still 0 here and 3 by `Start`, so the right
    // shares show that the count is taken at the start.
    const auto group = New<EvenlySharedProgressHandle<Object>>(this, [&members](const Object&) { return members; });
    members = 3;
    group->Start(false);
    for (const Ref<ProgressHandle>& member : {parent, first, second}) {
        group->AddMemberHandle(member);
    }
    first->SetProgress(0.5f);
    second->SetProgress(1.0f);
    // Each member weighs a third: (0 + 0.5 + 1) / 3 = 0.5.
    EXPECT_FLOAT_EQ(group->TotalProgress(), 0.5f);
    group->Complete(true);
    EXPECT_TRUE(group->IsComplete());
}

} // namespace

} // namespace Quill::Trellis
