#pragma once

#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Tabs/UITabSelectionGroup.h"
#include "Trellis/Support/KernelTest.h"

#include <deque>

namespace Quill::Testing {

/// The calls that a test has seen, and the animations that are waiting for it.
struct UIScript {
    std::vector<std::string> calls;
    std::deque<Action<>> animations;
};

/// The name of the object that a component is on, or "none".
std::string NameOfOwner(const Handle<Object>& component);

/// The first option as a number, or "completion" for what a container's animation gets.
std::string DescribeOptions(const UIOptions& options);

/// A fixture whose scenes can use "HeldViewAnimation", "HeldStackAnimation", "HeldContainerAnimation",
/// "HeldGroupAnimation" and "HeldTabAnimation". Each of their hooks notes its call and waits for `EndAnimation`.
class ViewTest : public KernelTest {
public:
    using Calls = std::vector<std::string>;

    Handle<UIView> View(std::string_view path) const { return Find<UIView>(path); }

    static void Note(const std::string& call) { Global<UIScript>().calls.push_back(call); }
    static Calls TakeCalls() { return std::exchange(Global<UIScript>().calls, {}); }

    /// Ends the oldest animation, and gives the calls that this leads to.
    static Calls EndAnimation();
    static void EndAllAnimations();

    /// A completion of any kind that notes "done Owner Item option".
    static auto Done() {
        return [](const Handle<Object>& owner, const Handle<Object>& item, const UIOptions& options) {
            Note("done " + NameOfOwner(owner) + " " + NameOfOwner(item) + " " + DescribeOptions(options));
        };
    }

    template <class Record>
    void Watch(const Observable<Record>& event, const std::string& call) {
        event.Subscribe(this, [call] { Note(call); });
    }

    /// The names of the views' objects, run together.
    template <class T>
    static std::string Names(const std::vector<Handle<T>>& views) {
        std::string names;
        for (const Handle<T>& view : views) {
            names += NameOfOwner(view);
        }
        return names;
    }
};

} // namespace Quill::Testing
