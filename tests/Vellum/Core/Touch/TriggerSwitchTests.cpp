/*
 * Checks that a TriggerSwitch reports a toggle to the value it already has, that TryToggle does
 * not, and that neither is heard while it is locked.
 */
#include "Support/EngineTest.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using TriggerSwitchTest = EngineTest;

TEST_F(TriggerSwitchTest, TogglesRepeatTriesDoNotAndALockStopsBoth) {
    LoadScene(R"({
        "/Oven": {"TriggerSwitch": {"identifier": "oven", "onLocked": "/Lamp:Toggle"}},
        "/Lamp": {"TriggerSwitch": {"identifier": "lamp"}}
    })");
    const auto oven = Find<Vellum::TriggerSwitch>("Oven");
    std::vector<bool> heard;
    oven->OnSwitchOnAsObservable().Merge(oven->OnSwitchOffAsObservable()).Subscribe(this, [&](bool value) {
        heard.push_back(value);
    });

    // Of these calls the first two are heard, giving true twice. The later ones repeat the value
    // or meet the lock.
    oven->Toggle(true);
    oven->Toggle(true);
    oven->TryToggle(true);
    oven->Lock(true);
    oven->Lock(true);
    oven->Toggle();
    oven->TryToggle(false);
    EXPECT_THAT(heard, testing::ElementsAre(true, true));
    EXPECT_TRUE(Find<Vellum::TriggerSwitch>("Lamp")->Current());

    // Opens the lock again, so the toggle without a value turns true into false.
    oven->ToggleLock();
    oven->Toggle();
    EXPECT_THAT(heard, testing::ElementsAre(true, true, false));
}

} // namespace

} // namespace Quill::Testing
