/*
 * Drives small pieces that connect data to scene objects and checks them through their visible
 * effects. Apart from the queue test, the tests load a scene from JSON, find a component by its
 * object's name, act on it and then look at the state of an object.
 */
#include "Engine/IO/Settings.h"
#include "FW2/Core/Data/ReactiveQueue.h"
#include "FW2/Core/Data/Wiring/InvokeAccumulator.h"
#include "FW2/Core/Data/Wiring/KeeperView.h"
#include "FW2/Core/Data/Wiring/StoredBool.h"
#include "FW2/Core/Widgets/Graphics/RectangleScalers.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using WiringTest = Testing::EngineTest;

TEST_F(WiringTest, APushedItemLeavesTheQueueFirst) {
    ReactiveQueue<int> queue;
    std::vector<int> left;
    queue.ObserveDequeue().Subscribe(this, [&](const ListChange<int>& change) { left.push_back(change.item); });
    queue.Enqueue(1);
    queue.Enqueue(2);
    queue.Push(3);
    EXPECT_EQ(queue.Dequeue(), 3);
    int item = 0;
    // Both calls must succeed, which empties the queue. The failed attempts that follow must add
    // nothing to the observed list.
    EXPECT_TRUE(queue.TryDequeue(item) && queue.TryDequeue(item));
    EXPECT_FALSE(queue.TryDequeue(item));
    EXPECT_THROW(queue.Dequeue(), InvalidOperationError);
    EXPECT_THAT(left, testing::ElementsAre(3, 1, 2));
}

TEST_F(WiringTest, OnlyAStoredOneIsTrue) {
    // The stored 2 is neither 0 nor 1, so a getter that took any non-zero number as true would
    // light the lamp.
    Global<Settings>().SetInt("seen", 2);
    LoadScene(R"({"/Lamp": {}, "/Flag": {"StoredBoolSetter": {"key": "seen"},
        "StoredBoolGetter": {"key": "seen", "onGet": "/Lamp:SetActive"}}})");
    EXPECT_FALSE(Find("Lamp")->IsActiveInHierarchy());
    Find<StoredBoolSetter>("Flag")->SetValue(true);
    EXPECT_TRUE(Find<StoredBoolGetter>("Flag")->GetValue());
    Find<StoredBoolSetter>("Flag")->ResetValue();
    EXPECT_FALSE(Global<Settings>().HasKey("seen"));
}

TEST_F(WiringTest, TheAccumulatorFiresOnce) {
    LoadScene(R"json({"/Lamp": {},
        "/Count": {"InvokeAccumulator": {"totalInvocations": 2, "onComplete": "/Lamp:SetActive(true)"}}})json");
    // Switching the lamp off first ties its state to this call alone: the second of two
    // invocations fires, the third does not.
    for (const bool fires : {false, true, false}) {
        Find("Lamp")->SetActive(false);
        Find<InvokeAccumulator>("Count")->Accumulate();
        EXPECT_EQ(Find("Lamp")->IsActiveInHierarchy(), fires);
    }
}

TEST_F(WiringTest, TheSecondCopyRemovesItself) {
    const std::string scene = R"({"/Keeper": {"KeeperView": {},
        "DestroyIfDuplicate": {"target": ".:KeeperView", "destroyObject": true}}})";
    const Handle<Scene> first = LoadScene(scene);
    const Handle<Scene> second = LoadScene(scene);
    Step();
    EXPECT_TRUE(first->Find("Keeper"));
    EXPECT_FALSE(second->Find("Keeper"));
}

TEST_F(WiringTest, TheGradientCoversTheCamerasView) {
    LoadScene(R"({"/Sky": {"Camera": {"size": 3}, "RectangleShape": {},
        "LinearRectangleScaler": {"camera": ".", "rectangle": "."}}})");
    const auto camera = Find<Camera>("Sky");
    const auto sky = Find<RectangleShape>("Sky");
    // Size 3 is half the view's height, so the view is 6 units tall. Multiplying by the pixel
    // height avoids a division.
    EXPECT_FLOAT_EQ(sky->Width() * camera->PixelHeight(), 6.0f * camera->PixelWidth());
    EXPECT_EQ(sky->FillEnd().y, -6.0f);
}

} // namespace

} // namespace Quill::FW2
