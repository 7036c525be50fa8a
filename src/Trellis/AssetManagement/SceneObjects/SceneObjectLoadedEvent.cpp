/*
 * Carries word of newly appeared objects from publishers to trackers over a scene's broadcaster. A
 * publisher fills in a missing identifier or object and publishes the event. A tracker started for
 * that scene files the object under its identifier and strikes the identifier from those still
 * awaited. Progress and completion are read from what remains, so a tracker reports neither before
 * `Start` or `Reset`.
 */
#include "Trellis/AssetManagement/SceneObjects/SceneObjectLoadedEvent.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

QUILL_REGISTER(SceneObjectLoadedEventPublisher, SceneEventPublisher);
QUILL_REGISTER(SceneObjectLoadedEventTracker, Object);

void SceneObjectLoadedEventPublisher::Describe(TypeBuilder<SceneObjectLoadedEventPublisher>& type) {
    using Self = SceneObjectLoadedEventPublisher;
    constexpr std::string_view name = "NotifySceneObjectLoaded";
    // A pointer to a member function carries no default arguments, so each combination of
    // arguments gets its own lambda under the same name.
    type.Method<[](Self& self) { self.NotifySceneObjectLoaded(); }>(name)
        .Method<[](Self& self, std::string identifier) { self.NotifySceneObjectLoaded(identifier); }>(name)
        .Method<[](Self& self, Handle<SceneObject> object) { self.NotifySceneObjectLoaded(std::nullopt, object); }>(
            name)
        .Method<[](Self& self, std::string identifier, Handle<SceneObject> object) {
            self.NotifySceneObjectLoaded(identifier, object);
        }>(name);
}

void SceneObjectLoadedEventPublisher::NotifySceneObjectLoaded(const std::optional<std::string>& identifier,
                                                              const Handle<SceneObject>& gameObject) const {
    if (!SignalBroadcaster()) {
        return;
    }
    // Settled before the event is built, because the default identifier is this object's name, not
    // necessarily the publisher's.
    const Handle<SceneObject> announced = gameObject ? gameObject : GetObject();
    SignalBroadcaster()->Publish(OnSceneObjectLoadedEvent{
        .identifier = identifier.value_or(announced->Name()),
        .gameSceneInstance = GameSceneInstance(),
        .gameObject = announced,
    });
}

void SceneObjectLoadedEventTracker::Describe(TypeBuilder<SceneObjectLoadedEventTracker>& type) {
    type.Field<&SceneObjectLoadedEventTracker::_identifiers>("identifiers")
        .Shorthand([](const Json& json) { return json.IsArray() ? Json::MakeObject({{"identifiers", json}}) : json; })
        .AfterLoad<&SceneObjectLoadedEventTracker::CheckIdentifiers>();
}

bool SceneObjectLoadedEventTracker::ValidateIdentifiers(const std::vector<std::string>& identifiers,
                                                        std::string& errorMessage) {
    // Repeats would upset `Progress`, which sets the list's length against a set: `["a", "a"]`
    // would start at (2 - 1) / 2, half done.
    errorMessage = Distinct(identifiers) == identifiers ? "" : "Duplicate identifiers aren't allowed.";
    return errorMessage.empty();
}

void SceneObjectLoadedEventTracker::Start(const Handle<GameSceneInstance>& gameSceneInstance) {
    // Comes before subscribing, since `OnSceneObjectLoaded` dereferences the set that this
    // creates.
    Reset();
    Dispose();
    _onIdentifierLoaded =
        SceneEventBroadcaster::BroadcasterForGameScene(gameSceneInstance)
            ->Subscribe<ISceneObjectLoadedEventData>(this, &SceneObjectLoadedEventTracker::OnSceneObjectLoaded);
}

void SceneObjectLoadedEventTracker::Reset() {
    _loadedObjects.clear();
    _identifiersToLoad.emplace(_identifiers);
}

float SceneObjectLoadedEventTracker::Progress() const {
    // The second test also avoids dividing by zero. With four identifiers and one still awaited,
    // the result below is (4 - 1) / 4 = 0.75.
    if (!_identifiersToLoad || _identifiers.empty()) {
        return 0.0f;
    }
    return static_cast<float>(Count(_identifiers) - _identifiersToLoad->Count()) /
           static_cast<float>(Count(_identifiers));
}

bool SceneObjectLoadedEventTracker::TryGetLoadedObject(std::string_view identifier,
                                                       Handle<SceneObject>& loadedObject) const {
    return _loadedObjects.TryGet(identifier, loadedObject);
}

void SceneObjectLoadedEventTracker::CheckIdentifiers() const {
    if (std::string problem; !ValidateIdentifiers(_identifiers, problem)) {
        throw FormatError(problem);
    }
}

void SceneObjectLoadedEventTracker::OnSceneObjectLoaded(const ISceneObjectLoadedEventData& event) {
    // The first object announced under an identifier stays. Identifiers outside the list are kept
    // too, and can be looked up, but don't count towards progress.
    _loadedObjects.TryAdd(event.identifier, event.gameObject);
    _identifiersToLoad->Remove(event.identifier);
}

} // namespace Quill::Trellis
