#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace Quill::Engine {

/// The points of a frame where an engine system can do its work, in the order they come.
enum class FramePhase {
    /// Devices are read.
    Input,
    /// Pointer events are delivered.
    Interaction,
    /// Asset and scene operations asked for in earlier frames complete. First-frame hooks follow.
    Loading,
    /// After the components' updates. Routines and task completions follow.
    Update,
    /// Before the components' late updates.
    Animation,
    /// After the components' late updates.
    LateUpdate,
    /// After the end-of-frame waits and destruction.
    Layout,
    Draw,
};

/// Runs one frame in its fixed order. A `Global`.
class FrameLoop {
public:
    void Step(float realSeconds);

    /// Emits once a frame. A subscriber that throws is logged, and the others still run.
    Observable<> On(FramePhase phase) const;
    /// Whether the phase's subscribers are being called now. One that subscribes then is first called the next frame.
    bool IsRunning(FramePhase phase) const { return _runningPhase == static_cast<int>(phase); }

    /// Emits when the application begins to shut down, however it ends, before any component hears of the quit: the
    /// moment to save what has changed, while every scene and service is still whole.
    Observable<> ShuttingDown() const { return _shuttingDown; }
    /// Emits when the application shuts down, after the scenes are gone.
    Observable<> Quitting() const { return _quitting; }

    /// Asks the host to shut down after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// Asks the host to end the program after this frame as one that cannot start, with a sentence that names the file
    /// at fault and what is wrong with it, where the content leaves the start with nothing to show. The first holds.
    void RefuseToStart(std::string sentence);
    /// Empty unless the start has been refused.
    const std::string& StartRefusal() const { return _startRefusal; }

    /// Has a component that was just enabled get its first-frame hook and its updates.
    void Enlist(Component& component);
    void DestroyAtEndOfFrame(const Handle<SceneElement>& element) { _doomed.push_back(element); }

private:
    friend class Application;

    /// The components that get one of the per-frame calls, in execution order.
    template <class Interface>
    struct UpdateList {
        struct Entry {
            Handle<Component> component;
            Interface* target = nullptr;
            int order = 0;
        };

        bool Component::ClassTraits::* implements;
        bool Component::* isListed;
        void (Interface::*call)();
        std::vector<Entry> entries;
        bool needsSorting = false;

        void Add(Component& component);
        void Run();
    };

    void RunPhase(FramePhase phase) const {
        _runningPhase = static_cast<int>(phase);
        _phases[static_cast<size_t>(phase)].Raise();
        _runningPhase = -1;
    }
    void RunFirstFrameHooks();
    void DestroyDoomed();

    std::array<Event<>, static_cast<size_t>(FramePhase::Draw) + 1> _phases;
    mutable int _runningPhase = -1;
    Event<> _shuttingDown;
    Event<> _quitting;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _spareStarting;
    /// Whether `_starting` lost the execution order as it grew, and the order of its last one.
    bool _isStartingUnsorted = false;
    int _lastStartingOrder = 0;
    UpdateList<IUpdatable> _updates{&Component::ClassTraits::isUpdatable, &Component::_isInUpdateList,
                                    &IUpdatable::Update};
    UpdateList<ILateUpdatable> _lateUpdates{&Component::ClassTraits::isLateUpdatable, &Component::_isInLateUpdateList,
                                            &ILateUpdatable::LateUpdate};
    std::vector<Handle<SceneElement>> _doomed;
    std::vector<Handle<SceneElement>> _spareDoomed;
    bool _isQuitRequested = false;
    std::string _startRefusal;
};

} // namespace Quill::Engine
