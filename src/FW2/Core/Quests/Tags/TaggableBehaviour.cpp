/*
 * Keeps scene objects entered in the tag registry of their level session. SetLevelSession moves an
 * object from one session's registry to the next, with _session recording the one it was last
 * given. The derived types build on this, and TaggableProvider answers with the tags of the
 * taggable it holds.
 */
#include "FW2/Core/Quests/Tags/TaggableBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/Tags/TaggableRegistry.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(TaggableBaseBehaviour, BaseBehaviour);
QUILL_REGISTER(TaggableBehaviour, TaggableBaseBehaviour);
QUILL_REGISTER(TaggableProvider, TaggableBaseBehaviour);

void TaggableBaseBehaviour::Describe(TypeBuilder<TaggableBaseBehaviour>& type) {
    using Self = TaggableBaseBehaviour;
    type.Method<&Self::SetLevelSession>("SetLevelSession")
        .Method<&Self::RegisterWithCurrentSession>("RegisterWithCurrentSession")
        .Method<&Self::DeregisterFromCurrentSession>("DeregisterFromCurrentSession");
}

void TaggableBaseBehaviour::SetLevelSession(const Handle<ILevelSession>& session) {
    // This has to come before _session is overwritten, or the former registry would keep an object
    // that has moved on. Passing null takes the object out and enters it nowhere.
    if (_session && session != _session) {
        DeregisterFromSession(_session);
    }
    _session = session;
    RegisterWithSession(session);
}

void TaggableBaseBehaviour::RegisterWithSession(const Handle<ILevelSession>& session) {
    if (session) {
        session->TaggableRegistry()->RegisterTaggedObject(this);
    }
}

void TaggableBaseBehaviour::DeregisterFromSession(const Handle<ILevelSession>& session) {
    if (session) {
        session->TaggableRegistry()->DeregisterTaggedObject(this);
    }
}

void TaggableBehaviour::Describe(TypeBuilder<TaggableBehaviour>& type) {
    type.Field<&TaggableBehaviour::_taggable>("taggable");
}

void TaggableProvider::Describe(TypeBuilder<TaggableProvider>& type) {
    type.Method<&TaggableProvider::SetTaggable>("SetTaggable");
}

const TagList& TaggableProvider::Tags() const {
    // Tags() returns a reference, so the empty list must outlive the call; being static, it is
    // shared by the providers that hold no taggable.
    static const TagList none;
    return _taggable ? _taggable->Tags() : none;
}

} // namespace Quill::FW2
