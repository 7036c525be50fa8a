#pragma once

#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// An object of the level that others can find by its tags, once it has been handed the level's session.
class TaggableBaseBehaviour : public BaseBehaviour, public virtual IHasTags {
public:
    static void Describe(TypeBuilder<TaggableBaseBehaviour>& type);

    Handle<ILevelSession> LevelSession() const { return _session; }
    /// Leaves the registry of the session it had, and joins the new one's: again, if it is the same.
    void SetLevelSession(const Handle<ILevelSession>& session);

    virtual void RegisterWithSession(const Handle<ILevelSession>& session);
    virtual void DeregisterFromSession(const Handle<ILevelSession>& session);
    void RegisterWithCurrentSession() { RegisterWithSession(_session); }
    void DeregisterFromCurrentSession() { DeregisterFromSession(_session); }

private:
    Handle<ILevelSession> _session;
};

/// Carries the tags that content gives it.
class TaggableBehaviour final : public TaggableBaseBehaviour {
public:
    static void Describe(TypeBuilder<TaggableBehaviour>& type);

    const TagList& Tags() const override { return _taggable->Tags(); }

private:
    Ref<TaggableMixin> _taggable = New<TaggableMixin>();
};

/// Carries the tags of whatever it is given, such as a patron's config.
class TaggableProvider final : public TaggableBaseBehaviour {
public:
    static void Describe(TypeBuilder<TaggableProvider>& type);

    Handle<IHasTags> Taggable() const { return _taggable; }
    void SetTaggable(const Handle<IHasTags>& taggable) { _taggable = taggable; }
    /// None without something to take them from.
    const TagList& Tags() const override;

private:
    Handle<IHasTags> _taggable;
};

} // namespace Quill::FW2
