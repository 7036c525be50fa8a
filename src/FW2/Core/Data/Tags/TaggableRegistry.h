#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"

namespace Quill::FW2 {

/// The tagged objects of one level, so that they can find each other without links. It does not own them, and passes
/// over those that were destroyed.
class TaggableRegistry final : public Object {
public:
    // Both raise their event once for each tag. An object may be registered twice, and is then listed twice.
    void RegisterTaggedObject(const Handle<IHasTags>& taggable);
    void DeregisterTaggedObject(const Handle<IHasTags>& taggable);

    /// Looks only at the first object with that tag.
    template <class T>
    bool TryGetTaggedObject(const Ref<ITag>& tag, Handle<T>& taggedObject) const {
        const std::vector<Handle<IHasTags>> tagged = ObjectsTagged(tag);
        taggedObject = tagged.empty() ? nullptr : tagged.front().As<T>();
        return static_cast<bool>(taggedObject);
    }

    /// In the order they were registered.
    template <class T>
    bool TryGetTaggedObjects(const Ref<ITag>& tag, std::vector<Handle<T>>& taggedObjects) const {
        taggedObjects.clear();
        for (const Handle<IHasTags>& tagged : ObjectsTagged(tag)) {
            if (const Handle<T> typed = tagged.As<T>()) {
                taggedObjects.push_back(typed);
            }
        }
        return !taggedObjects.empty();
    }

    Observable<Handle<IHasTags>> OnTaggedObjectRegisteredAsObservable() const { return _onTaggedObjectRegistered; }
    Observable<Handle<IHasTags>> OnTaggedObjectDeregisteredAsObservable() const { return _onTaggedObjectDeregistered; }

private:
    std::vector<Handle<IHasTags>> ObjectsTagged(const Ref<ITag>& tag) const;

    OrderedMap<Ref<ITag>, std::vector<Handle<IHasTags>>> _taggedObjects;
    Event<Handle<IHasTags>> _onTaggedObjectRegistered;
    Event<Handle<IHasTags>> _onTaggedObjectDeregistered;
};

using ITaggableRegistry = TaggableRegistry;

} // namespace Quill::FW2
