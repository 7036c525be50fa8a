#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/Signals/SignalPublisher.h"

namespace Quill::Trellis {

struct ISceneEventChannel : ISignalChannel {};

/// The bus of one scene instance. It is disposed when that unloads, and from then on carries nothing.
class SceneEventBroadcaster final : public Object {
public:
    /// Made on the first request. Throws `ArgumentError` without an instance.
    static Ref<SceneEventBroadcaster>
    BroadcasterForGameScene(const Handle<Trellis::GameSceneInstance>& gameSceneInstance);

    explicit SceneEventBroadcaster(const Handle<Trellis::GameSceneInstance>& gameSceneInstance);

    const Handle<Trellis::GameSceneInstance>& GameSceneInstance() const { return _gameSceneInstance; }

    template <SignalOfChannel<ISceneEventChannel> TSignal, class Owner, class Handler>
    Subscription Subscribe(const Owner& owner, Handler onNext) {
        return _isDisposed ? Subscription() : _broker.Receive<TSignal>().Subscribe(owner, std::move(onNext));
    }

    template <SignalOfChannel<ISceneEventChannel> TSignal>
    Subscription SubscribeAsync(const Handle<Object>& owner, std::type_identity_t<Function<Task<>(TSignal)>> receiver) {
        return _isDisposed ? Subscription() : _broker.SubscribeAsync<TSignal>(owner, std::move(receiver));
    }

    template <SignalOfChannel<ISceneEventChannel> TSignal>
    void Publish(const TSignal& signal) {
        _broker.Publish<TSignal>(signal);
    }

    /// No task at all once it is disposed.
    template <SignalOfChannel<ISceneEventChannel> TSignal>
    Task<> PublishAsync(const TSignal& signal) {
        return _isDisposed ? Task<>() : _broker.PublishAsync<TSignal>(signal);
    }

    /// Ends every subscription.
    void Dispose();

private:
    void OnGameSceneInstanceUnloaded(const Handle<Trellis::GameSceneInstance>& instance);

    Handle<Trellis::GameSceneInstance> _gameSceneInstance;
    MessageBroker _broker;
    Subscription _unloading;
    bool _isDisposed = false;
};

/// Base of the components that publish on the bus of their own scene.
class SceneEventPublisher : public SignalPublisher {
public:
    // Both are empty when the component lies in no scene instance.
    const Ref<SceneEventBroadcaster>& SignalBroadcaster() const { return _broadcaster; }
    const Handle<Trellis::GameSceneInstance>& GameSceneInstance() const { return _gameSceneInstance; }

protected:
    void OnAwake() override;

private:
    Ref<SceneEventBroadcaster> _broadcaster;
    Handle<Trellis::GameSceneInstance> _gameSceneInstance;
};

} // namespace Quill::Trellis
