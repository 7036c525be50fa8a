/*
 * Files objects under each of their tags and raises an event per tag as they come and go.
 */
#include "FW2/Core/Quests/Tags/TaggableRegistry.h"

#include "Engine/Core/Collections.h"

namespace Quill::FW2 {

void TaggableRegistry::RegisterTaggedObject(const Handle<IHasTags>& taggable) {
    // Loops over a separate TagList, so handlers may change the object's tags meanwhile.
    for (const Ref<ITag>& tag : TagList(taggable->Tags())) {
        _taggedObjects[tag].push_back(taggable);
        _onTaggedObjectRegistered.Raise(taggable);
    }
}

// Goes by the tags held now, so they must match those at registration.
void TaggableRegistry::DeregisterTaggedObject(const Handle<IHasTags>& taggable) {
    for (const Ref<ITag>& tag : TagList(taggable->Tags())) {
        if (Remove(_taggedObjects[tag], taggable)) {
            _onTaggedObjectDeregistered.Raise(taggable);
        }
    }
}

std::vector<Handle<IHasTags>> TaggableRegistry::ObjectsTagged(const Ref<ITag>& tag) const {
    return Where(_taggedObjects.GetOrDefault(tag),
                 [](const Handle<IHasTags>& tagged) { return static_cast<bool>(tagged); });
}

} // namespace Quill::FW2
