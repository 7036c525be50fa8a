#include "FW2/Core/Data/Tags/TaggableRegistry.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

void TaggableRegistry::RegisterTaggedObject(const Handle<IHasTags>& taggable) {
    if (!taggable) {
        return;
    }
    // A copy, since a listener may change the object's tags.
    for (const Ref<ITag>& tag : TagList(taggable->Tags())) {
        _taggedObjects[tag].push_back(taggable);
        _onTaggedObjectRegistered.Raise(taggable);
    }
}

void TaggableRegistry::DeregisterTaggedObject(const Handle<IHasTags>& taggable) {
    if (!taggable) {
        return;
    }
    for (const Ref<ITag>& tag : TagList(taggable->Tags())) {
        std::vector<Handle<IHasTags>>* tagged = _taggedObjects.Find(tag);
        if (!tagged || !Remove(*tagged, taggable)) {
            continue;
        }
        const bool isEmpty = tagged->empty();
        _onTaggedObjectDeregistered.Raise(taggable);
        // A tag is listed only while some object has it.
        if (isEmpty && _taggedObjects.Find(tag) && _taggedObjects.Find(tag)->empty()) {
            _taggedObjects.Remove(tag);
        }
    }
}

std::vector<Handle<IHasTags>> TaggableRegistry::ObjectsTagged(const Ref<ITag>& tag) const {
    // Objects that were destroyed without deregistering are passed over.
    return Where(_taggedObjects.GetOrDefault(tag),
                 [](const Handle<IHasTags>& tagged) { return static_cast<bool>(tagged); });
}

} // namespace Quill::FW2
