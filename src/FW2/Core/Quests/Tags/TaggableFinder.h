#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Data/Tags/TagRef.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class TaggableBaseBehaviour;
class TaggableRegistry;

/// Finds the level's tagged objects that a query asks for, once or as they come, and hands each to content.
class TaggableFinder final : public BaseBehaviour {
public:
    using Found = std::vector<Handle<TaggableBaseBehaviour>>;

    /// Which tagged objects a finder wants.
    class TaggableQuery : public virtual Object {
    public:
        virtual bool TryGetTaggedObjects(const Ref<TaggableRegistry>& registry, Found& objects) const = 0;
        virtual bool Evaluate(const Handle<TaggableBaseBehaviour>& taggable) const = 0;
    };

    /// Those with one tag.
    class SingleTagQuery final : public TaggableQuery {
    public:
        static void Describe(TypeBuilder<SingleTagQuery>& type);

        bool TryGetTaggedObjects(const Ref<TaggableRegistry>& registry, Found& objects) const override;
        bool Evaluate(const Handle<TaggableBaseBehaviour>& taggable) const override;

    private:
        Ref<ITagRef> _tag = New<ITagRef>();
    };

    /// Those with all of some tags, or with any of them.
    class MultipleTagQuery final : public TaggableQuery {
    public:
        enum class LogicalOperator { And, Or };

        static void Describe(TypeBuilder<MultipleTagQuery>& type);

        bool TryGetTaggedObjects(const Ref<TaggableRegistry>& registry, Found& objects) const override;
        bool Evaluate(const Handle<TaggableBaseBehaviour>& taggable) const override;

    private:
        bool TryGetWithAll(const Ref<TaggableRegistry>& registry, Found& objects) const;
        bool TryGetWithAny(const Ref<TaggableRegistry>& registry, Found& objects) const;

        std::vector<Ref<ITagRef>> _tags;
        LogicalOperator _operator = LogicalOperator::And;
    };

    static void Describe(TypeBuilder<TaggableFinder>& type);

    Handle<ILevelSession> LevelSession() const { return _session; }
    /// Moving to another session ends the watch on the old one.
    void SetLevelSession(const Handle<ILevelSession>& session);

    bool TryFindTaggedObjects(Found& objects) const;
    bool TryFindTaggedObjects(const Handle<ILevelSession>& session, Found& objects);
    void FindAndEmitTaggedObjects();
    void FindAndEmitTaggedObjects(const Handle<ILevelSession>& session);
    /// Reports those registered from now on, once for each of their tags.
    void ObserveAndEmitTaggedObjects();
    void ObserveAndEmitTaggedObjects(const Handle<ILevelSession>& session);

    Observable<Handle<TaggableBaseBehaviour>> OnFoundAsObservable() const { return _onFound; }

private:
    void OnDestroy() override { _onTaggedObjectRegistered.Dispose(); }
    void OnTaggedObjectRegistered(const Handle<IHasTags>& taggable);
    Ref<TaggableRegistry> Registry() const;

    Ref<TaggableQuery> _query;
    Event<Handle<TaggableBaseBehaviour>> _onFound;
    Handle<ILevelSession> _session;
    Subscription _onTaggedObjectRegistered;
};

QUILL_ENUM(TaggableFinder::MultipleTagQuery::LogicalOperator, And, Or);

/// Lets content ask a finder that it is handed to look.
class TaggableFinderInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TaggableFinderInvoker>& type);

    void FindAndEmitTaggedObjects(const Handle<TaggableFinder>& taggableFinder);
    void ObserveAndEmitTaggedObjects(const Handle<TaggableFinder>& taggableFinder);
};

/// Finds the finder on the object of a component that content hands it.
class GetTaggableFinderComponent final : public GetComponent<TaggableFinder> {
public:
    static void Describe(TypeBuilder<GetTaggableFinderComponent>& type);
};

} // namespace Quill::FW2
