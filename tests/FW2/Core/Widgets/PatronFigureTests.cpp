/*
 * Follows the patron figure from its loading to its removal, by playing named animation groups and
 * checking the tracks, the skin and the drawn picture. A group is asked for by key through the
 * animator, and Playing then reads from the skeleton's tracks what really runs. Pictures are
 * checked by looking for the potion's colour in a drawn frame. The checks depend on time, so the
 * length of each step matters as much as its order.
 */
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/SkeletonSkin.h"
#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/InLevel/Figures/SkeletonAnimationSkinController.h"
#include "Host/Support/DrawingTest.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

using namespace FW2;

/// The game's patron figure, on a shelf in front of a warm wall.
class PatronFigureTest : public DrawingTest {
protected:
    void LoadPatron() {
        Screen::SetSize(540, 540);
        LoadScene(R"({"/Camera": {"Camera": {"main": true, "size": 2.7, "background": "#f3e6d0"}},
                      "/Shelf": {"RectangleShape": {"size": [6, 0.6], "color": "#3f8f6b", "order": -1}},
                      "/Patron": {"template": "@templates/figures/Patron", "position": [0, -2.3]}})");
    }

    Handle<SpineSkeletonAnimator> Animator() const { return Find<SpineSkeletonAnimator>("Patron"); }
    Handle<WorldSkeleton> Figure() const { return Find<WorldSkeleton>("Patron"); }

    // A track without an entry and one that holds an empty animation both read as "nothing".
    std::string Playing(int track) const {
        const Ref<TrackEntry> entry = Figure()->Tracks()->Current(track);
        return entry && !entry->IsEmpty() ? entry->AnimationName() : "nothing";
    }

    /// How often the command of that group has completed its animation.
    int CountCompletions(const std::string& group, int command) {
        Ref<SpineAnimationCommandGroup> found;
        EXPECT_TRUE(Animator()->TryGetAnimationCommandGroup(group, found));
        // The callback holds its own share of the count, so the number stays valid when _counters
        // grows and moves its elements.
        auto count = std::make_shared<int>(0);
        At(found->Commands(), command)->OnComplete().Subscribe(this, [count](const auto&) { ++*count; });
        _counters.push_back(count);
        // What comes back is the counter's index, to be passed to Completions, not the count
        // itself.
        return static_cast<int>(_counters.size()) - 1;
    }
    int Completions(int counter) const { return *At(_counters, counter); }

private:
    std::vector<std::shared_ptr<int>> _counters;
};

TEST_F(PatronFigureTest, IdlesWithPausedWavesWearsItsPotionAndFadesAwayAsOnePicture) {
    LoadPatron();
    // Asked before its data has come, it plays once the binder has built it.
    Animator()->PerformAnimation("start_idle");
    ASSERT_FALSE(Figure()->IsBuilt());
    StepSeconds(0.25f);
    // Kept to the end of the test, where the handle must turn false because the figure is gone.
    const Handle<SpineSkeletonAnimator> animator = Animator();
    // Command 1 of the group is the wave. Counted from the build, it starts by 0.75 s, so it ends
    // first by 1.95 s and again between 4.4 and 5.15 s. The checks at 2.0, 3.5 and 5.5 s fall
    // clear of those times.
    const int waves = CountCompletions("start_idle", 1);
    EXPECT_EQ(Playing(0), "idle");
    StepSeconds(0.5f);
    EXPECT_EQ(Playing(1), "wave");
    // The wave takes 1.2 s and then rests for 2 s before it comes again.
    StepSeconds(1.25f);
    EXPECT_EQ(Completions(waves), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(Completions(waves), 1);
    StepSeconds(2.0f);
    EXPECT_EQ(Completions(waves), 2);
    const Frame idle = Frame::Draw();
    idle.Save("patron-idle");
    EXPECT_TRUE(idle.BoundsOf(Hex("#6fe06a")).size.x == 0) << "No potion is shown before it holds one.";

    Find<SkeletonAnimationSkinController>("Patron")->SetSkin("green_potion");
    Step();
    // The skeleton wears a skin named "finalPatron", not the "green_potion" that was asked for.
    EXPECT_EQ(Figure()->GetSkeleton()->Skin()->Name(), "finalPatron");
    const Frame holding = Frame::Draw();
    holding.Save("patron-green-potion-at-night");
    EXPECT_GT(holding.BoundsOf(Hex("#6fe06a")).size.x, 10);

    Animator()->PerformAnimation("exit_happy");
    Step();
    EXPECT_EQ(Playing(0), "cheer");
    StepSeconds(1.4f);
    EXPECT_EQ(Playing(0), "walk");
    EXPECT_EQ(Playing(1), "nothing");
    EXPECT_TRUE(Find<SkeletonRenderTextureRenderer>("Patron")->IsEnabled());
    const Frame fading = Frame::Draw();
    fading.Save("patron-fading");
    // A width of 0 means that no pixel of the potion's own colour was found.
    const Rect potion = fading.BoundsOf(Hex("#6fe06a"));
    EXPECT_EQ(potion.size.x, 0) << "Half faded, the potion blends with the wall.";
    StepSeconds(0.7f);
    EXPECT_FALSE(animator);
}

TEST_F(PatronFigureTest, EachGroupDoesWhatItsKeySays) {
    LoadPatron();
    StepSeconds(0.1f);
    // The rows run in order on one figure, and after counts from that row's own call. "excited" is
    // asked for twice, to see the cheer at 0.5 s and the return to idle by 1.5 s.
    const struct {
        const char* key;
        float after;
        const char* playing;
    } cases[] = {
        {"play", 0.5f, "walk"},
        {"excited", 0.5f, "cheer"},
        {"excited", 1.5f, "idle"},
        {"reset", 0.5f, "nothing"},
    };
    for (const auto& each : cases) {
        Animator()->PerformAnimation(each.key);
        StepSeconds(each.after);
        EXPECT_EQ(Playing(0), each.playing) << each.key << " after " << each.after;
    }
}

} // namespace

} // namespace Quill::Testing
