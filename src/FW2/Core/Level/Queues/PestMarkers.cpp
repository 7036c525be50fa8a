/*
 * Brings pests into a level when a marker on its script is cued. PestMarker::SpawnPest carries the
 * common path: it settles a pest key, looks up the definition, finds the preferred queue and slot
 * on the level map, has the spawner create the pest and then applies the modifications. The
 * markers differ in what follows: QueuePestMarker puts the pest in line, QueueOrderingPestMarker
 * also decides its order, and SpawnPestMarker just keeps hold of it. Spawning is asynchronous, so
 * the level can end while a pest is still loading, and the result is checked for that before use.
 */
#include "FW2/Core/Level/Queues/PestMarkers.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Queues/PestQueueSession.h"
#include "FW2/Core/Level/Queues/VisitorDispatcher.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"
#include "Vellum/Core/Items/IOrderPlacer.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestMarker, VisitorMarker);
QUILL_REGISTER(QueuePestMarker, PestMarker);
QUILL_REGISTER(QueueOrderingPestMarker, QueuePestMarker);
QUILL_REGISTER(SpawnPestMarker, PestMarker);
QUILL_REGISTER(PestMarker::PestSelector, Object);
QUILL_REGISTER(PestMarker::PestSpawner, Object);
QUILL_REGISTER(PestMarker::PestModifier, Object);

namespace {

// One selector and one spawner serve the markers that bring none of their own, so the selector's
// two shufflers are shared between those markers too.
struct DefaultPestMarkerParts {
    Ref<PestMarker::PestSelector> selector = New<PestMarker::PestSelector>();
    Ref<PestMarker::PestSpawner> spawner = New<PestMarker::PestSpawner>();
};

// Null when the cue plays outside a level, which callers have to expect.
Handle<LevelSession> SessionOf(const Ref<IPlayableContext>& context) {
    const Ref<ILevelSessionContext> levelContext = context.As<ILevelSessionContext>();
    return levelContext ? levelContext->Session() : nullptr;
}

Handle<ILevelMap> MapOf(const Ref<IPlayableContext>& context) {
    const Handle<LevelSession> session = SessionOf(context);
    return session ? session->Map() : nullptr;
}

/// The dispatcher on the slot that takes pests of that queue type.
Handle<VisitorDispatcher> DispatcherFor(const Handle<VisitorSlotBehaviour>& slot,
                                        Constants::VisitorQueueType queueType) {
    // The result can be null when the slot carries no such dispatcher; RunCue tests for that and
    // falls back to the queue. A value outside the three cases ends in the throw.
    switch (queueType) {
    case Constants::VisitorQueueType::Standard:
        return slot->GetComponent<StandardVisitorDispatcher>();
    case Constants::VisitorQueueType::PaymentTargeted:
        return slot->GetComponent<PaymentTargetedVisitorDispatcher>();
    case Constants::VisitorQueueType::PatronTargeted:
        return slot->GetComponent<PatronTargetedUnboundVisitorDispatcher>();
    }
    throw OutOfRangeError("queueType is not a type of visitor queue.");
}

// IPest gives no way to the scene object, so the pest is first viewed as a component; the whole
// object goes, not just that component.
void DestroyLate(const Handle<IPest>& pest) {
    if (const Handle<Component> component = pest.As<Component>()) {
        Destroy(component->GetObject());
    }
}

} // namespace

void PestMarker::PestSelector::Describe(TypeBuilder<PestSelector>& /*type*/) {}

// Picks a category first and a pest within it second, so the number of pests in a category has no
// bearing on which category is picked. An empty string means that no pest was chosen.
std::string PestMarker::PestSelector::SelectPest(const Ref<IPlayableCue>& cue) {
    const Ref<PestQueueSession> session = cue->Session().As<PestQueueSession>();
    if (!cue->Context().Is<ILevelSessionContext>() || !session) {
        return "";
    }
    // A reference to the session's own map, so the shuffle of the pests below reorders the
    // session's list and the next pick starts from that order.
    PestQueueSession::CategoryMap& categories = session->SpawnablePestsByCategory();
    if (categories.empty()) {
        // The game's pest catalog shows its pests only as a view, which is never shuffled: a pest without a category
        // comes only by a key of its own.
        return "";
    }
    // The keys are a copy, so shuffling them leaves the map itself alone.
    std::vector<std::string> keys = categories.Keys();
    _categoryShuffler.Shuffle(keys);
    std::vector<Ref<PestConfig>>& pests = categories.At(keys.front());
    if (pests.empty()) {
        return "";
    }
    _pestConfigShuffler.Shuffle(pests);
    return pests.front()->Key();
}

void PestMarker::PestSpawner::Describe(TypeBuilder<PestSpawner>& /*type*/) {}

// The parameters are taken by value because the coroutine reads them again after it suspends; a
// reference could dangle by then.
Task<Handle<IPest>> PestMarker::PestSpawner::SpawnPestAsync(Ref<PestSpawnParams> spawnParams) {
    const Ref<IPestDefinitionBridge> definition = spawnParams->PestDefinition();
    const Ref<PestConfig> config = definition ? definition->Config().As<PestConfig>() : nullptr;
    const Ref<ISkinConfig> skin = config ? Ref<ISkinConfig>(config->GetDefaultSkin()) : nullptr;
    // Each link may be missing: without a definition there is no config, without a config no skin,
    // and the asset reference then stays empty.
    const AssetReference gameplay = skin ? skin->GetAssetForType(Constants::PestAssetType::Gameplay) : AssetReference();
    const Handle<SceneObject> instance = co_await InstantiateVisitor(gameplay, spawnParams->LevelSession());
    const Handle<IPest> pest = instance ? instance->GetComponent<IPest>() : nullptr;
    // An instance without an IPest component is of no use here and is destroyed, so that it does
    // not linger in the scene.
    if (!pest) {
        Destroy(instance);
        co_return nullptr;
    }
    // The config is set before Initialize, and the event goes out after both, so listeners receive
    // a pest that is set up. They hear of it before SpawnPest applies the marker's modifications.
    pest->SetConfig(config);
    pest->Initialize(spawnParams);
    GameSessionEventBroadcaster::Publish(
        OnPestSpawnedEventData{{.definition = definition, .session = spawnParams->LevelSession(), .pest = pest}});
    co_return pest;
}

void PestMarker::PestModifier::Describe(TypeBuilder<PestModifier>& type) {
    type.Field<&PestModifier::_modifications>("modifications");
}

void PestMarker::PestModifier::ApplyModifications(const Handle<IPest>& pest) {
    if (!pest) {
        return;
    }
    for (const Ref<IPestModification>& modification : _modifications) {
        pest->AddModification(modification);
    }
}

// Goes by number, not by identity: it asks the pest for a modification as many times as the list
// has entries and removes what it gets. When the pest has none left, the remaining rounds do
// nothing.
void PestMarker::PestModifier::RevertModifications(const Handle<IPest>& pest) {
    if (!pest) {
        return;
    }
    for (int count = Count(_modifications); count > 0; --count) {
        if (const Ref<IPestModification> held = pest->GetModification<IPestModification>()) {
            pest->RemoveModification(held);
        }
    }
}

void PestMarker::Describe(TypeBuilder<PestMarker>& type) {
    // Most values are paired with a flag that switches them on: _slotId counts with _setSlot,
    // _pestKey with _setPest, and a custom selector or spawner with its own flag.
    type.Field<&PestMarker::_setPest>("setPest")
        .Field<&PestMarker::_pestKey>("pestKey")
        .Field<&PestMarker::_setSlot>("setSlot")
        .Field<&PestMarker::_slotId>("slotId")
        .Field<&PestMarker::_modifyPest>("modifyPest")
        .Field<&PestMarker::_pestModifier>("pestModifier")
        .Field<&PestMarker::_customPestSpawner>("customPestSpawner")
        .Field<&PestMarker::_pestSpawner>("pestSpawner")
        .Field<&PestMarker::_customPestSelector>("customPestSelector")
        .Field<&PestMarker::_pestSelector>("pestSelector");
}

Ref<PestMarker::PestSelector> PestMarker::DefaultPestSelector() {
    return Global<DefaultPestMarkerParts>().selector;
}

Ref<PestMarker::PestSpawner> PestMarker::DefaultPestSpawner() {
    return Global<DefaultPestMarkerParts>().spawner;
}

// Null when the marker sits on a track that is not a pest queue track; SpawnPest then yields no
// pest.
Ref<PestCatalog> PestMarker::PestCatalog() const {
    const Handle<PestQueueTrack> track = Track().As<PestQueueTrack>();
    return track ? track->PestCatalog() : nullptr;
}

// A marker with the flag on but no selector assigned still gets the shared default, so the result
// can be used without a null check.
Ref<PestMarker::PestSelector> PestMarker::CuePestSelector() const {
    return _customPestSelector && _pestSelector ? _pestSelector : DefaultPestSelector();
}

Ref<PestMarker::PestSpawner> PestMarker::CuePestSpawner() const {
    return _customPestSpawner && _pestSpawner ? _pestSpawner : DefaultPestSpawner();
}

// Answers for a pest that is fixed in the marker; one whose choice is left to the selector gives
// false. The out parameter is cleared first, so no earlier value survives a failure.
bool PestMarker::TryGetPestDefinition(Ref<IPestDefinitionBridge>& definition) const {
    definition = nullptr;
    const Ref<FW2::PestCatalog> catalog = Initialized(PestCatalog());
    if (!catalog) {
        return false;
    }
    return _setPest && catalog->TryGetPest(_pestKey, definition);
}

Task<Handle<IPest>> PestMarker::SpawnPest(Ref<IPlayableCue> cue) {
    // A fixed key wins, but a flag with an empty key counts as no choice and goes to the selector.
    const std::string key = _setPest && !_pestKey.empty() ? _pestKey : CuePestSelector()->SelectPest(cue);
    const Ref<FW2::PestCatalog> catalog = PestCatalog();
    Ref<PestDefinition> definition;
    // This also catches the empty key of a selector that found nothing, provided that the catalog
    // has no pest under it.
    if (!catalog || !catalog->TryGetPest(key, definition)) {
        co_return nullptr;
    }
    const Ref<PestConfig> config = definition->Config();
    Handle<IVisitorQueue> queue;
    Handle<IVisitorSlot> slot;
    // The config's slot type decides where to look. The queue and slot found here are preferences
    // handed to the spawner, and either may be null.
    switch (config->SlotType()) {
    case Constants::VisitorSlotType::Main:
        GetMainQueueAndSlot(cue->Context(), cue->Session(), queue, slot);
        break;
    case Constants::VisitorSlotType::Auxiliary:
        GetAuxiliaryQueueAndSlot(config->QueueType(), cue->Context(), cue->Session(), queue, slot);
        break;
    case Constants::VisitorSlotType::Unbound:
        GetUnboundQueueAndSlot(config->QueueType(), cue->Context(), cue->Session(), queue, slot);
        break;
    default:
        throw OutOfRangeError("slotType is not a type of visitor slot.");
    }
    const Ref<PestSpawnParams> spawnParams = New<PestSpawnParams>();
    spawnParams->SetPestDefinition(definition);
    spawnParams->SetLevelSession(SessionOf(cue->Context()));
    spawnParams->SetPreferredQueue(queue);
    spawnParams->SetPreferredSlot(slot);
    const Handle<IPest> pest = co_await CuePestSpawner()->SpawnPestAsync(spawnParams);
    if (!pest) {
        co_return nullptr;
    }
    // A pest that arrives after its level was restarted or left has no place to go.
    if (IsLevelGone(spawnParams->LevelSession())) {
        DestroyLate(pest);
        co_return nullptr;
    }
    // Comes after the check for a lost level, so a pest about to be destroyed is not modified.
    if (const Ref<PestModifier> modifier = CuePestModifier()) {
        modifier->ApplyModifications(pest);
    }
    co_return pest;
}

// Queue and slot are found independently: without a pest queue session the queue stays null, but a
// slot set on the marker is still looked up.
void PestMarker::GetMainQueueAndSlot(const Ref<IPlayableContext>& cueContext, const Ref<IPlayableSession>& trackSession,
                                     Handle<IVisitorQueue>& queue, Handle<IVisitorSlot>& slot) {
    queue = nullptr;
    slot = nullptr;
    const Handle<ILevelMap> map = MapOf(cueContext);
    if (!map) {
        return;
    }
    if (const Ref<PestQueueSession> session = trackSession.As<PestQueueSession>(); session && session->Track()) {
        map->TryGetQueue(session->Track()->QueueId(), queue);
    }
    if (_setSlot) {
        map->TryGetSlot(_slotId, slot);
    }
}

// Unlike the main lookup, this gives up on both results when the track session is missing, because
// the queue id comes from its track.
void PestMarker::GetAuxiliaryQueueAndSlot(Constants::VisitorQueueType queueType,
                                          const Ref<IPlayableContext>& cueContext,
                                          const Ref<IPlayableSession>& trackSession, Handle<IVisitorQueue>& queue,
                                          Handle<IVisitorSlot>& slot) {
    queue = nullptr;
    slot = nullptr;
    const Handle<ILevelMap> map = MapOf(cueContext);
    const Ref<PestQueueSession> session = trackSession.As<PestQueueSession>();
    if (!map || !session || !session->Track()) {
        return;
    }
    const int queueId = session->Track()->QueueId();
    // One track id leads to different queues depending on the type. A pest config that combines an
    // auxiliary slot with the Standard type is refused with an exception instead of going into a
    // main queue.
    switch (queueType) {
    case Constants::VisitorQueueType::PaymentTargeted:
        map->TryGetPaymentTargetedQueue(queueId, queue);
        break;
    case Constants::VisitorQueueType::PatronTargeted:
        map->TryGetPatronTargetedQueue(queueId, queue);
        break;
    case Constants::VisitorQueueType::Standard:
        throw InvalidOperationError("Auxiliary queues do not support standard queue type.");
    default:
        throw OutOfRangeError("queueType is not a type of visitor queue.");
    }
    if (_setSlot) {
        map->TryGetSlot(_slotId, slot);
    }
}

// Unbound pests use the same targeted queues as auxiliary ones, so the Standard type throws here
// as well.
void PestMarker::GetUnboundQueueAndSlot(Constants::VisitorQueueType queueType, const Ref<IPlayableContext>& cueContext,
                                        const Ref<IPlayableSession>& trackSession, Handle<IVisitorQueue>& queue,
                                        Handle<IVisitorSlot>& slot) {
    GetAuxiliaryQueueAndSlot(queueType, cueContext, trackSession, queue, slot);
}

// Starts the coroutine without awaiting it, so the pest may join its queue well after this call
// has returned.
void QueuePestMarker::OnCue(const Ref<IPlayableCue>& cue) {
    RunCue(cue);
}

// Holds the cue by value, since the caller's reference need not outlive the first suspension.
Task<> QueuePestMarker::RunCue(Ref<IPlayableCue> cue) {
    // Both halves are tested because the track supplies the catalog, while the session supplies
    // the queue id and the pests to choose from.
    if (!Track().Is<PestQueueTrack>() || !cue->Session().Is<PestQueueSession>()) {
        Log::Error(Format("Queue Pest Marker must be used with a Pest Queue Track. Got types: {0} and {1}",
                          TypeNameOf(Track()), TypeNameOf(cue->Session())));
        co_return;
    }
    VisitorMarker::OnCue(cue);
    const Handle<IPest> pest = co_await SpawnPest(cue);
    if (!pest) {
        co_return;
    }
    // A preferred slot goes before the queue: if it has a dispatcher for the pest's queue type,
    // the pest enters that dispatcher's priority queue and the return keeps it from being enqueued
    // twice.
    if (const Handle<VisitorSlotBehaviour> slot = pest->PreferredSlot().As<VisitorSlotBehaviour>()) {
        const Handle<VisitorDispatcher> dispatcher = DispatcherFor(slot, pest->Config()->QueueType());
        if (dispatcher) {
            dispatcher->PriorityQueue()->Enqueue(pest);
            co_return;
        }
    }
    // Reached when there is no preferred slot or the slot lacks a matching dispatcher. With no
    // preferred queue either, the pest exists but is not enqueued.
    if (const Handle<IVisitorQueue> queue = pest->PreferredQueue()) {
        queue->Enqueue(pest);
    }
}

void QueueOrderingPestMarker::Describe(TypeBuilder<QueueOrderingPestMarker>& type) {
    type.Field<&QueueOrderingPestMarker::_setOrder>("setOrder")
        .Field<&QueueOrderingPestMarker::_itemOverrideStyle>("itemOverrideStyle")
        .Field<&QueueOrderingPestMarker::_itemKeys>("itemKeys");
}

// Needs an ordering track; on another kind of track it is null and SpawnPest leaves the order
// undecided.
Ref<IItemCatalog> QueueOrderingPestMarker::ItemCatalog() const {
    const Handle<OrderingPestQueueTrack> track = Track().As<OrderingPestQueueTrack>();
    return track ? track->ItemCatalog() : nullptr;
}

bool QueueOrderingPestMarker::TryGetItemDefinitions(std::vector<Ref<IItemDefinition>>& definitions) const {
    return TryFindEveryItem(ItemCatalog(), _itemKeys, definitions);
}

Task<Handle<IPest>> QueueOrderingPestMarker::SpawnPest(Ref<IPlayableCue> cue) {
    // The common path runs to its end first, including the check for a lost level, so the order is
    // given to a pest that is already modified.
    const Handle<IPest> pest = co_await PestMarker::SpawnPest(cue);
    const Ref<IItemCatalog> catalog = ItemCatalog();
    if (!pest || !catalog) {
        co_return pest;
    }
    // With _setOrder off the key list is empty, and the placer is still called, with no items.
    const std::vector<std::string> keys =
        _setOrder ? LayOrderKeys(_itemKeys, _itemOverrideStyle) : std::vector<std::string>();
    const std::vector<Ref<IItemDefinition>> items = FindItems(catalog, keys);
    const Handle<Component> component = pest.As<Component>();
    // The placer is a separate component on the same object; a pest without one is returned as it
    // is.
    if (const Handle<IOrderPlacer> placer = component ? component->GetComponent<IOrderPlacer>() : nullptr) {
        placer->Decide(items);
    }
    co_return pest;
}

void SpawnPestMarker::OnCue(const Ref<IPlayableCue>& cue) {
    RunCue(cue);
}

Task<> SpawnPestMarker::RunCue(Ref<IPlayableCue> cue) {
    VisitorMarker::OnCue(cue);
    // Assigned when the spawn finishes, so until then the field keeps the pest of the previous
    // cue. A failed spawn overwrites it with null.
    _spawnedPest = co_await SpawnPest(cue);
}

} // namespace Quill::FW2
