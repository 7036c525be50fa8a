#include "Engine/Scene/FrameLoop.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Quill::Engine {

template <class Interface>
void FrameLoop::UpdateList<Interface>::Add(Component& component) {
    if (!(component.Traits().*implements) || std::exchange(component.*isListed, true)) {
        return;
    }
    auto* target = dynamic_cast<Interface*>(&component);
    const int order = component.Order();
    needsSorting |= !entries.empty() && order < entries.back().order;
    entries.push_back({&component, target, order});
}

template <class Interface>
void FrameLoop::UpdateList<Interface>::Run() {
    if (std::exchange(needsSorting, false)) {
        std::ranges::stable_sort(entries, {}, &Entry::order);
    }
    const size_t count = entries.size();
    for (size_t index = 0; index < count; ++index) {
        Component* component = entries[index].component.Get();
        if (component && component->_isRunning) {
            LogFailureOf(component, [&] { (entries[index].target->*call)(); });
        } else if (component) {
            component->*isListed = false;
            entries[index].component = nullptr;
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
}

void FrameLoop::RefuseToStart(std::string sentence) {
    if (_startRefusal.empty()) {
        _startRefusal = std::move(sentence);
    }
    _isQuitRequested = true;
}

void FrameLoop::Step(float realSeconds) {
    Scheduler& scheduler = Global<Scheduler>();
    Time::Advance(realSeconds);
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Interaction);
    RunPhase(FramePhase::Loading);
    RunFirstFrameHooks();
    _updates.Run();
    RunPhase(FramePhase::Update);
    scheduler.RunRoutines();
    scheduler.RunTasks();
    // Again, so that nothing made during this frame is drawn before its first-frame hook.
    RunFirstFrameHooks();
    RunPhase(FramePhase::Animation);
    _lateUpdates.Run();
    RunPhase(FramePhase::LateUpdate);
    scheduler.RunEndOfFrame();
    DestroyDoomed();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    DeferredDeletion::Collect();
}

Observable<> FrameLoop::On(FramePhase phase) const {
    const Observable<> raised = _phases[static_cast<size_t>(phase)];
    return Observable<>(ObservableBase([raised](const Handle<Object>& owner, EventSink sink) {
        return raised.Connect(
            owner, [owner, sink](EventArguments arguments) { LogFailureOf(owner.Get(), [&] { sink(arguments); }); });
    }));
}

void FrameLoop::Enlist(Component& component) {
    if (!component._hadFirstFrame) {
        const int order = component.Order();
        _isStartingUnsorted |= !_starting.empty() && order < _lastStartingOrder;
        _lastStartingOrder = order;
        _starting.emplace_back(&component);
        return;
    }
    _updates.Add(component);
    _lateUpdates.Add(component);
}

void FrameLoop::RunFirstFrameHooks() {
    while (!_starting.empty()) {
        // A batch of its own, since the hooks may enable more, that goes back with its room as the doomed do.
        std::vector<Handle<Component>> batch = std::move(_spareStarting);
        std::swap(batch, _starting);
        // In order as they came, unless one came before another of a lower order. Only then are they walked more than
        // once: a level's worth of new components is more than the cache holds.
        if (std::exchange(_isStartingUnsorted, false)) {
            std::erase_if(batch, [](const Handle<Component>& component) { return !component; });
            std::ranges::stable_sort(batch, {}, [](const Handle<Component>& component) { return component->Order(); });
        }
        for (Handle<Component>& entry : batch) {
            // Let go of at once, while it is in the cache.
            const Handle<Component> component = std::exchange(entry, nullptr);
            if (component && component->_isRunning && !component->_hadFirstFrame) {
                component->_hadFirstFrame = true;
                Enlist(*component);
                component->Call(&Component::OnFirstFrame);
            }
        }
        batch.clear();
        _spareStarting = std::move(batch);
    }
}

void FrameLoop::DestroyDoomed() {
    while (!_doomed.empty()) {
        // The list is walked as a batch of its own, since a destruction may doom more, and goes back with its room:
        // freeing and growing a list as long as a whole level's objects every frame made the allocator sweep its
        // free blocks each time.
        std::vector<Handle<SceneElement>> batch = std::move(_spareDoomed);
        std::swap(batch, _doomed);
        for (Handle<SceneElement>& element : batch) {
            const std::size_t mark = DeferredDeletion::WaitingCount();
            DestroyImmediately(element);
            element = nullptr;
            // What the destruction destroyed and let go of is deleted now, while it is still in the cache: left to the
            // frame's end, behind a whole level's worth of others, it would be read from memory once more. Nothing
            // that runs between here and there holds a destroyed object by anything but a handle.
            DeferredDeletion::CollectDestroyedSince(mark);
        }
        batch.clear();
        _spareDoomed = std::move(batch);
    }
}

} // namespace Quill::Engine
