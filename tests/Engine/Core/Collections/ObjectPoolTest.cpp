/*
 * Drives a pool of at most two idle items through callbacks that record what it makes and
 * discards. The fixture's Refs own the objects, while the pool deals only in handles.
 */
#include "Engine/Core/Collections/ObjectPool.h"

#include <gmock/gmock.h>

namespace Quill::Engine {
namespace {

class ObjectPoolTest : public testing::Test {
protected:
    // Both lists are declared before the pool, so they outlive it and the callbacks that use them.
    std::vector<Ref<Object>> _made;
    std::vector<Handle<Object>> _discarded;
    ObjectPool<Handle<Object>> _pool{{.create = [this] { return _made.emplace_back(New<Object>()); },
                                      .onDiscard = [this](Handle<Object> item) { _discarded.push_back(item); },
                                      .maxIdle = 2}};
};

TEST_F(ObjectPoolTest, ReusesTheLatestAndDiscardsTheSurplus) {
    const std::vector items{_pool.Take(), _pool.Take(), _pool.Take()};
    for (const Handle<Object>& item : items) {
        _pool.Return(item);
    }
    EXPECT_THROW(_pool.Return(items[0]), InvalidOperationError);
    // Items 0 and 1 went idle and item 2 was surplus, so the latest idle one is item 1. Clear then
    // discards item 0.
    EXPECT_EQ(_pool.Take(), items[1]);
    _pool.Clear();
    EXPECT_THAT(_discarded, testing::ElementsAre(items[2], items[0]));
}

TEST_F(ObjectPoolTest, NeverHandsOutADestroyedItem) {
    _pool.Return(_pool.Take());
    _made.clear();
    EXPECT_TRUE(_pool.Take());
}

} // namespace
} // namespace Quill::Engine
