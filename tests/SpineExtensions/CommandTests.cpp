/*
 * Performs single commands and whole groups on a test figure, and checks when they complete, which
 * events they relay and what a delegate may change. Commands are read from JSON, so a field left
 * out keeps its default. A looping command with a pause starts each repetition itself after the
 * last one completes, and so depends on the figure and delegate it was last given. A group
 * performs its commands in order and returns their track entries by key.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/Serialization.h"
#include "SpineExtensions/Commands/SpineAnimationCommandGroup.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimationOverrider.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class CommandTest : public FigureTest {
protected:
    static Ref<SpineAnimationCommand> Command(const std::string& json) {
        return ReadJson<Ref<SpineAnimationCommand>>(Json::Parse(json));
    }

    // The key is fixed to "g" because the override identifiers further down refer to that group.
    static Ref<SpineAnimationCommandGroup> Group(const std::string& commands) {
        return ReadJson<Ref<SpineAnimationCommandGroup>>(Json::Parse(R"({"key": "g", "commands": )" + commands + "}"));
    }

    /// When, from its perform on, a command completes within that time.
    std::vector<float> CompletionsOf(const Ref<SpineAnimationCommand>& command, float seconds,
                                     const Handle<ISpineSkeletonAnimationDelegate>& delegate = nullptr) {
        std::vector<float> times;
        const float start = Time::Now();
        // Declared after the vector and so destroyed before it, as the handler holds a reference
        // to that local.
        Subscriptions listening;
        listening += command->OnComplete().Subscribe(this, [&] { times.push_back(Time::Now() - start); });
        // Leftovers of the previous case would otherwise hold up a queued command and shift its
        // times.
        Fox()->Tracks()->ClearTracks();
        command->PerformCommand(Fox(), delegate, "g");
        StepSeconds(seconds);
        return times;
    }
};

TEST_F(CommandTest, DelaysLoopsAndPausesDecideWhenItCompletes) {
    LoadFox();
    struct Case {
        std::string fields;
        std::vector<float> completions;
    };
    // "cheer" lasts one second. Half speed makes a loop take 2 seconds, and starting at 0.75
    // leaves 0.25. Starting at the end completes at once, but only the first run does so: with a
    // pause of 0.5 the next completions follow every 1.5 seconds. A queued delay also counts once:
    // 1 + 1 gives 2, then pause and run give 4. The time scale of 9 does not affect a queued
    // command, and a randomized delay takes the place of the fixed one.
    const Case cases[] = {
        {R"("setLoopDelay": true, "loopDelay": 1)", {1}},
        {R"("loop": true, "timeScale": 0.5)", {2, 4}},
        {R"("trackTimeOverride": "AnimationEnd")", {0}},
        {R"("trackTimeOverride": "Custom", "customTrackTime": 0.75)", {0.25f}},
        {R"("loop": true, "setLoopDelay": true, "loopDelay": 0.5, "trackTimeOverride": "AnimationEnd")",
         {0, 1.5f, 3, 4.5f}},
        {R"("type": "QueueTrack", "delay": 0.5, "timeScale": 9)", {1.5f}},
        {R"("type": "QueueTrack", "randomizeDelay": true, "minDelay": 2, "maxDelay": 2, "delay": 1)", {3}},
        {R"("type": "QueueTrack", "delay": 1, "loop": true, "setLoopDelay": true, "loopDelay": 1)", {2, 4}},
    };
    // A delegate that overrides nothing must give the same times as having none.
    const Ref<ISpineSkeletonAnimationDelegate> changesNothing = New<ISpineSkeletonAnimationDelegate>();
    for (const Case& each : cases) {
        for (const auto& delegate : {Ref<ISpineSkeletonAnimationDelegate>(), changesNothing}) {
            const auto command = Command(R"({"animationName": "cheer", )" + each.fields + "}");
            EXPECT_THAT(CompletionsOf(command, 4.9f, delegate), Pointwise(FloatNear(0.07f), each.completions))
                << each.fields;
        }
    }
}

TEST_F(CommandTest, EachPauseIsDrawnAnewAndAnotherAnimationEndsTheChain) {
    LoadFox();
    const auto command = Command(R"({"animationName": "cheer", "loop": true, "setLoopDelay": true,
                                     "randomizeLoopDelay": true, "loopMinDelay": 1, "loopMaxDelay": 2})");
    // Fractions 0, 1 and 0 of the range 1 to 2 give pauses of 1, 2 and 1 seconds. Completions fall
    // at 1, at 1 + 1 + 1 = 3 and at 3 + 2 + 1 = 6; the next, at 8, lies just outside the window.
    Random::ScriptFractions({0.0, 1.0, 0.0});
    EXPECT_THAT(CompletionsOf(command, 7.95f), Pointwise(FloatNear(0.05f), {1.0f, 3.0f, 6.0f}));

    Fox()->Tracks()->SetAnimation(0, "walk", false);
    StepSeconds(5);
    EXPECT_EQ(Playing(), "walk");
}

TEST_F(CommandTest, RepetitionsGoByTheLastDelegateAndTheLastFigure) {
    struct Waves final : ISpineSkeletonAnimationDelegate {
        std::string OverrideAnimationName(const Identifier&, std::string) override { return "wave"; }
    };
    LoadFox();
    const Handle<WorldSkeleton> first = Fox();
    const Handle<WorldSkeleton> second = Instantiate(first);
    const Ref<Waves> delegate = New<Waves>();
    const auto command = Command(R"({"animationName": "walk", "loop": true, "setLoopDelay": true, "loopDelay": 0.1})");
    command->PerformCommand(first, delegate, "g");
    const Ref<TrackEntry> onlyEntry = first->Tracks()->Current(0);
    // Without a delegate this call plays the command's own animation, yet the repetitions still
    // use the delegate from the call before.
    EXPECT_EQ(command->PerformCommand(second)->AnimationName(), "walk");
    StepSeconds(2);
    EXPECT_EQ(second->AnimationName(), "wave");
    // The first figure gets no repetition, since the chain moved on to the second.
    EXPECT_EQ(first->Tracks()->Current(0), onlyEntry);
}

TEST_F(CommandTest, RelaysWhatHappensToItsEntry) {
    LoadFox();
    const auto command = Command(R"({"type": "QueueTrack", "animationName": "cheer", "delay": 0.1})");
    std::string heard;
    command->OnPerform().Subscribe(this, [&] { heard += "perform "; });
    command->OnStart().Subscribe(this, [&] { heard += "start "; });
    command->OnEvent().Subscribe(this, [&](const auto& info) { heard += info.event.name + " "; });
    command->OnComplete().Subscribe(this, [&] { heard += "complete "; });
    command->OnInterrupt().Subscribe(this, [&] { heard += "interrupt "; });
    command->OnEnd().Subscribe(this, [&] { heard += "end "; });
    command->OnDispose().Subscribe(this, [&] { heard += "dispose"; });

    Fox()->SetAnimationName("idle");
    command->PerformCommand(Fox());
    // "cheer" starts at 0.1 and completes at 1.1. The empty animation follows 1.5 seconds after
    // that start, at 1.6, and has faded it out by 1.8, within the 2 seconds stepped.
    Command(R"({"type": "QueueTrackEmpty", "delay": 1.5, "mixDuration": 0.2})")->PerformCommand(Fox());
    StepSeconds(2);
    EXPECT_EQ(heard, "perform start stomp complete interrupt end dispose");
    EXPECT_EQ(Playing(), "nothing");
}

TEST_F(CommandTest, AGroupReportsEveryCommandAndReturnsThoseWithAnEntry) {
    LoadFox();
    // The first four yield no entry, the unknown type 99 included, and may therefore go without a
    // key. They still count as performed.
    const auto group = Group(R"([
        {"type": "ClearAllTracks"}, {"type": "SetAllTracksEmpty"}, {"type": 99}, {"type": "ClearTrack", "trackIndex": 4},
        {"key": "legs", "animationName": "walk"}, {"key": "arm", "animationName": "wave", "trackIndex": 1},
        {"key": "stop", "type": "ClearTrack", "trackIndex": 1}, {"key": "rest", "type": "SetTrackEmpty", "trackIndex": 2}])");
    int performed = 0;
    int finished = 0;
    group->OnPerformCommand().Subscribe(this, [&] { ++performed; });
    group->OnPerformCommands().Subscribe(this, [&] { ++finished; });

    std::vector<std::string> entries;
    for (const auto& [key, info] : group->PerformCommands(Fox())) {
        entries.push_back(key + ":" + info.trackEntry->AnimationName());
    }
    // Clearing a track returns the entry that was removed, hence "stop:wave"; an empty animation
    // has an empty name.
    EXPECT_THAT(entries, ElementsAre("legs:walk", "arm:wave", "stop:wave", "rest:"));
    EXPECT_EQ(Playing(1), "nothing");

    const Handle<WorldSkeleton> fox = Fox();
    DestroyImmediately(fox);
    // For a destroyed figure the group does nothing and reports nothing, so both counts stay as
    // they were.
    group->PerformCommands(fox);
    EXPECT_EQ(performed, 8);
    EXPECT_EQ(finished, 1);
}

TEST_F(CommandTest, AGroupStopsAtAnUnknownAnimationOrAKeyThatIsNotItsOwn) {
    LoadFox();
    // An unknown animation, a repeated key and a missing key. Track 1 would be used only by the
    // third command, so its silence shows that the group stopped.
    for (const std::string second : {R"("key": "b", "animationName": "fly")", R"("key": "a", "animationName": "idle")",
                                     R"("animationName": "idle")"}) {
        const auto group = Group(R"([{"key": "a", "animationName": "walk"}, {)" + second +
                                 R"(}, {"key": "c", "animationName": "wave", "trackIndex": 1}])");
        EXPECT_THROW(group->PerformCommands(Fox()), ArgumentError) << second;
        EXPECT_EQ(Playing(1), "nothing");
    }
}

TEST_F(CommandTest, TheOverriderPrefersLaterValuesToParametersAndMindsTheGroup) {
    LoadFox(R"(
        "Animator": {"graph": {"parameters": {"speed": 0.5, "track": 3}}},
        "SpineSkeletonAnimationOverrider": {
            "animator": ".",
            "animationNameValueOverrides": [
                {"commandIdentifier": {"commandGroupKey": "g", "commandKey": "a"}, "value": "idle"},
                {"commandIdentifier": {"commandGroupKey": "g", "commandKey": "a"}, "value": "wave"},
                {"commandIdentifier": {"commandGroupKey": "other", "commandKey": "b"}, "value": "idle"}],
            "trackIndexValueOverrides": [{"commandIdentifier": {"commandGroupKey": "g", "commandKey": "a"}, "value": 1}],
            "trackIndexParameterOverrides": [
                {"commandIdentifier": {"commandGroupKey": "g", "commandKey": "a"}, "animationParameterName": "track"},
                {"commandIdentifier": {"commandGroupKey": "g", "commandKey": "b"}, "animationParameterName": "track"}],
            "timeScaleParameterOverrides": [
                {"commandIdentifier": {"commandGroupKey": "g", "commandKey": "a"}, "animationParameterName": "speed"}]})");
    // Changed after loading, so the 2.5 expected below shows that the parameter's current value is
    // read, not the 0.5 from the graph.
    Find<Animator>("Fox")->SetFloat("speed", 2.5f);
    Group(R"([{"key": "a", "animationName": "walk"}, {"key": "b", "animationName": "cheer"}])")
        ->PerformCommands(Fox(), Find<SpineSkeletonAnimationDelegate>("Fox"));
    // For "a" the later name "wave" beats "idle", and the fixed track 1 beats the parameter's 3.
    // "b" has no fixed track and takes 3; its name override belongs to another group and does not
    // apply.
    EXPECT_EQ(Playing(1), "wave");
    EXPECT_EQ(Fox()->Tracks()->Current(1)->TimeScale(), 2.5f);
    EXPECT_EQ(Playing(3), "cheer");
    EXPECT_EQ(Fox()->Tracks()->Current(3)->TimeScale(), 1);
}

} // namespace
} // namespace Quill::Testing
