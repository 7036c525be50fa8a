#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "Trellis/GameSkeleton/Signals/SceneEventBroadcaster.h"

#include <optional>

namespace Quill::Trellis {

/// An object that appeared after its scene had loaded, announced on that scene's bus.
struct OnSceneObjectLoadedEvent : IScopedSignal<ISceneEventChannel> {
    std::string identifier;
    Handle<GameSceneInstance> gameSceneInstance;
    Handle<SceneObject> gameObject;
};

using ISceneObjectLoadedEventData = OnSceneObjectLoadedEvent;

/// Announces objects, when content calls it.
class SceneObjectLoadedEventPublisher final : public SceneEventPublisher {
public:
    static void Describe(TypeBuilder<SceneObjectLoadedEventPublisher>& type);

    /// Without an identifier the object's name serves, and without an object the publisher's own.
    void NotifySceneObjectLoaded(const std::optional<std::string>& identifier = std::nullopt,
                                 const Handle<SceneObject>& gameObject = nullptr) const;
};

/// Waits for a list of identifiers to be announced, and keeps the objects. Content may write it as just that list.
class SceneObjectLoadedEventTracker final : public Object {
public:
    static void Describe(TypeBuilder<SceneObjectLoadedEventTracker>& type);
    static bool ValidateIdentifiers(const std::vector<std::string>& identifiers, std::string& errorMessage);

    /// Forgets earlier announcements.
    void Start(const Handle<GameSceneInstance>& gameSceneInstance);
    void Reset();
    void Dispose() { _onIdentifierLoaded.Dispose(); }

    /// Never true while it has no identifiers.
    bool IsDone() const { return _identifiersToLoad && _identifiersToLoad->empty() && !_identifiers.empty(); }
    float Progress() const;

    /// Throws `KeyNotFoundError` when nothing was announced under that identifier.
    Handle<SceneObject> GetLoadedObject(std::string_view identifier) const { return _loadedObjects.At(identifier); }
    bool TryGetLoadedObject(std::string_view identifier, Handle<SceneObject>& loadedObject) const;

private:
    void CheckIdentifiers() const;
    void OnSceneObjectLoaded(const ISceneObjectLoadedEventData& event);

    std::vector<std::string> _identifiers;
    /// Absent until it is started.
    std::optional<OrderedSet<std::string>> _identifiersToLoad;
    OrderedMap<std::string, Handle<SceneObject>> _loadedObjects;
    Subscription _onIdentifierLoaded;
};

} // namespace Quill::Trellis
