/*
 * Checks that a list announces a change once it is made, so that a handler may change the list
 * again from within the announcement.
 */
#include "Engine/Events/ObservableList.h"

#include <gmock/gmock.h>

namespace Quill::Engine {
namespace {

TEST(ObservableList, AnnouncesChangesAfterMakingThemAndAllowsReentry) {
    const Ref<Object> owner = New<Object>();
    ObservableList<std::string> queue;
    std::vector<std::string> removed;
    queue.Add("newt");
    queue.ObserveAdd().Subscribe(owner, [&](const ListChange<std::string>& change) { queue.RemoveAt(change.index); });
    queue.ObserveRemove().Subscribe(owner,
                                    [&](const ListChange<std::string>& change) { removed.push_back(change.item); });

    // The add is announced with index 0, and the handler removes that item before Insert returns.
    // "newt" stays because it was added before anybody listened.
    queue.Insert(0, "toad");

    EXPECT_THAT(removed, testing::ElementsAre("toad"));
    EXPECT_THAT(queue.Items(), testing::ElementsAre("newt"));
}

} // namespace
} // namespace Quill::Engine
