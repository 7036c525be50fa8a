/*
 * Looks up a level's objects by tag and raises an event for those that a query accepts. A find
 * goes from the finder through its query to the registry of the current session, while a watch
 * goes the other way: the registry announces an object and the query judges it by the object's own
 * tags. Both paths end in the same found event. A session has to be set first, since without one
 * there is no registry and both calls do nothing.
 */
#include "FW2/Core/Quests/Tags/TaggableFinder.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/Tags/TaggableRegistry.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Quests/Tags/TaggableBehaviour.h"

namespace Quill::FW2 {

namespace {

// Judges the object by its own tag list, with no registry involved. A null reference, a reference
// without a tag or a null object gives false.
bool HasTag(const Handle<TaggableBaseBehaviour>& taggable, const Ref<ITagRef>& reference) {
    const Ref<ITag> tag = reference ? reference->Tag() : nullptr;
    return tag && taggable && Contains(taggable->Tags(), tag);
}

// Clears the list before the checks, so a missing registry or tag leaves the caller with an empty
// list and not with old results.
bool TryGetTagged(const Ref<TaggableRegistry>& registry, const Ref<ITagRef>& reference,
                  TaggableFinder::Found& objects) {
    objects.clear();
    const Ref<ITag> tag = reference ? reference->Tag() : nullptr;
    return registry && tag && registry->TryGetTaggedObjects(tag, objects);
}

} // namespace

QUILL_REGISTER(TaggableFinder, BaseBehaviour);
QUILL_REGISTER(TaggableFinder::SingleTagQuery, Object);
QUILL_REGISTER(TaggableFinder::MultipleTagQuery, Object);
QUILL_REGISTER(TaggableFinderInvoker, BaseBehaviour);
QUILL_REGISTER(GetTaggableFinderComponent, GetComponent<TaggableFinder>);

void TaggableFinder::SingleTagQuery::Describe(TypeBuilder<SingleTagQuery>& type) {
    type.Field<&SingleTagQuery::_tag>("tag");
}

bool TaggableFinder::SingleTagQuery::TryGetTaggedObjects(const Ref<TaggableRegistry>& registry, Found& objects) const {
    return TryGetTagged(registry, _tag, objects);
}

bool TaggableFinder::SingleTagQuery::Evaluate(const Handle<TaggableBaseBehaviour>& taggable) const {
    return HasTag(taggable, _tag);
}

void TaggableFinder::MultipleTagQuery::Describe(TypeBuilder<MultipleTagQuery>& type) {
    type.Field<&MultipleTagQuery::_tags>("tags").Field<&MultipleTagQuery::_operator>("operator");
}

// Asks the registry afresh on each call; nothing found is kept between calls.
bool TaggableFinder::MultipleTagQuery::TryGetTaggedObjects(const Ref<TaggableRegistry>& registry,
                                                           Found& objects) const {
    objects.clear();
    if (!registry) {
        return false;
    }
    switch (_operator) {
    case LogicalOperator::And:
        return TryGetWithAll(registry, objects);
    case LogicalOperator::Or:
        return TryGetWithAny(registry, objects);
    }
    // Reached only if the operator holds a value other than the two named ones.
    return false;
}

// Intersects the tags' objects. With one tag on objects 1, 2, 3 and the next on 2, 3, 4, the set
// goes from {1, 2, 3} to {2, 3}. A tag whose lookup fails ends the search with false and leaves
// the output empty. True can still come with an empty list: when the tags share no object, or when
// there are no tags.
bool TaggableFinder::MultipleTagQuery::TryGetWithAll(const Ref<TaggableRegistry>& registry, Found& objects) const {
    std::optional<OrderedSet<Handle<TaggableBaseBehaviour>>> withAll;
    for (const Ref<ITagRef>& reference : _tags) {
        Found tagged;
        if (!TryGetTagged(registry, reference, tagged)) {
            return false;
        }
        // The optional tells "no tag read yet" from "nothing left in common". Testing for an empty
        // set instead would let a third tag refill a set that the first two had emptied.
        if (!withAll) {
            withAll.emplace();
            withAll->AddRange(tagged);
            continue;
        }
        OrderedSet<Handle<TaggableBaseBehaviour>> both;
        for (const Handle<TaggableBaseBehaviour>& object : *withAll) {
            if (Contains(tagged, object)) {
                both.Add(object);
            }
        }
        withAll = std::move(both);
    }
    if (withAll) {
        objects = withAll->ToList();
    }
    return true;
}

// Joins the tags' objects. A failed lookup is skipped, and the set keeps an object that has
// several of the tags from being listed twice. Unlike the search for all tags, this returns false
// when the list is empty.
bool TaggableFinder::MultipleTagQuery::TryGetWithAny(const Ref<TaggableRegistry>& registry, Found& objects) const {
    OrderedSet<Handle<TaggableBaseBehaviour>> withAny;
    for (const Ref<ITagRef>& reference : _tags) {
        Found tagged;
        if (TryGetTagged(registry, reference, tagged)) {
            withAny.AddRange(tagged);
        }
    }
    objects = withAny.ToList();
    return !objects.empty();
}

bool TaggableFinder::MultipleTagQuery::Evaluate(const Handle<TaggableBaseBehaviour>& taggable) const {
    const auto hasTag = [&taggable](const Ref<ITagRef>& reference) { return HasTag(taggable, reference); };
    switch (_operator) {
    case LogicalOperator::And:
        return All(_tags, hasTag);
    case LogicalOperator::Or:
        return Any(_tags, hasTag);
    }
    return false;
}

// Two method names are overloaded, so the casts are needed to pick which overload each entry
// means.
void TaggableFinder::Describe(TypeBuilder<TaggableFinder>& type) {
    using Self = TaggableFinder;
    type.Field<&Self::_query>("query")
        .Field<&Self::_onFound>("onFound")
        .Method<&Self::SetLevelSession>("SetLevelSession")
        .Method<static_cast<void (Self::*)()>(&Self::FindAndEmitTaggedObjects)>("FindAndEmitTaggedObjects")
        .Method<static_cast<void (Self::*)(const Handle<ILevelSession>&)>(&Self::FindAndEmitTaggedObjects)>(
            "FindAndEmitTaggedObjects")
        .Method<static_cast<void (Self::*)()>(&Self::ObserveAndEmitTaggedObjects)>("ObserveAndEmitTaggedObjects")
        .Method<static_cast<void (Self::*)(const Handle<ILevelSession>&)>(&Self::ObserveAndEmitTaggedObjects)>(
            "ObserveAndEmitTaggedObjects");
}

// Setting the same session again keeps a running watch. Changing it ends the watch but starts none
// on the new session; for that, ObserveAndEmitTaggedObjects has to be called again.
void TaggableFinder::SetLevelSession(const Handle<ILevelSession>& session) {
    if (_session && session != _session) {
        _onTaggedObjectRegistered.Dispose();
    }
    _session = session;
}

Ref<TaggableRegistry> TaggableFinder::Registry() const {
    return _session ? _session->TaggableRegistry() : nullptr;
}

bool TaggableFinder::TryFindTaggedObjects(Found& objects) const {
    objects.clear();
    const Ref<TaggableRegistry> registry = Registry();
    return registry && _query && _query->TryGetTaggedObjects(registry, objects);
}

// The session stays set after the call, so searching another session also ends a running watch.
bool TaggableFinder::TryFindTaggedObjects(const Handle<ILevelSession>& session, Found& objects) {
    SetLevelSession(session);
    return TryFindTaggedObjects(objects);
}

void TaggableFinder::FindAndEmitTaggedObjects() {
    Found objects;
    if (!TryFindTaggedObjects(objects)) {
        return;
    }
    // The loop runs over a local list, so a handler that registers or removes objects does not
    // disturb it.
    for (const Handle<TaggableBaseBehaviour>& object : objects) {
        _onFound.Raise(object);
    }
}

void TaggableFinder::FindAndEmitTaggedObjects(const Handle<ILevelSession>& session) {
    SetLevelSession(session);
    FindAndEmitTaggedObjects();
}

// Objects registered earlier are not reported; FindAndEmitTaggedObjects covers those. Without a
// registry it returns before touching the current watch.
void TaggableFinder::ObserveAndEmitTaggedObjects() {
    const Ref<TaggableRegistry> registry = Registry();
    if (!registry) {
        return;
    }
    // Ends the previous watch first, so that calling this twice does not report each object twice.
    _onTaggedObjectRegistered.Dispose();
    _onTaggedObjectRegistered =
        registry->OnTaggedObjectRegisteredAsObservable().Subscribe(this, &TaggableFinder::OnTaggedObjectRegistered);
}

void TaggableFinder::ObserveAndEmitTaggedObjects(const Handle<ILevelSession>& session) {
    SetLevelSession(session);
    ObserveAndEmitTaggedObjects();
}

// The registry announces anything with tags, but the query and the event deal in
// TaggableBaseBehaviour, so other kinds are dropped here. The query sees the whole tag list at
// each announcement: an object announced once for each of its two tags is reported twice, even if
// just one of them matches.
void TaggableFinder::OnTaggedObjectRegistered(const Handle<IHasTags>& taggable) {
    const Handle<TaggableBaseBehaviour> behaviour = taggable.As<TaggableBaseBehaviour>();
    if (_query && behaviour && _query->Evaluate(behaviour)) {
        _onFound.Raise(behaviour);
    }
}

void TaggableFinderInvoker::Describe(TypeBuilder<TaggableFinderInvoker>& type) {
    type.Method<&TaggableFinderInvoker::FindAndEmitTaggedObjects>("FindAndEmitTaggedObjects")
        .Method<&TaggableFinderInvoker::ObserveAndEmitTaggedObjects>("ObserveAndEmitTaggedObjects");
}

// Uses the overload without a session, so the finder must have been given its own beforehand. A
// null finder is ignored.
void TaggableFinderInvoker::FindAndEmitTaggedObjects(const Handle<TaggableFinder>& taggableFinder) {
    if (taggableFinder) {
        taggableFinder->FindAndEmitTaggedObjects();
    }
}

void TaggableFinderInvoker::ObserveAndEmitTaggedObjects(const Handle<TaggableFinder>& taggableFinder) {
    if (taggableFinder) {
        taggableFinder->ObserveAndEmitTaggedObjects();
    }
}

void GetTaggableFinderComponent::Describe(TypeBuilder<GetTaggableFinderComponent>& /*type*/) {}

} // namespace Quill::FW2
