/*
 * Turns a cue on a patron queue track into a patron waiting in a queue. The cue starts a coroutine
 * that settles the patron's key, lays out the order, gathers the level's queue, slot and player
 * record, and then waits for the spawner. The level can end during that wait, so it is checked
 * again before the patron is modified and queued. Selector and spawner can be replaced per marker
 * and otherwise come from one shared pair. The free functions for keys, items and instances take
 * all they need as arguments and know nothing of the marker.
 */
#include "FW2/Core/Level/Queues/QueuePatronMarker.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Queues/PatronQueueSession.h"
#include "FW2/Core/Level/Queues/VisitorDispatcher.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"

namespace Quill::FW2 {

QUILL_REGISTER(QueuePatronMarker, VisitorMarker);
QUILL_REGISTER(QueuePatronMarker::PatronSelector, Object);
QUILL_REGISTER(QueuePatronMarker::PatronSpawner, Object);
QUILL_REGISTER(QueuePatronMarker::PatronModifier, Object);

namespace {

// One selector, and so one shuffler, serves all the markers that have no custom one.
struct DefaultPatronMarkerParts {
    Ref<QueuePatronMarker::PatronSelector> selector = New<QueuePatronMarker::PatronSelector>();
    Ref<QueuePatronMarker::PatronSpawner> spawner = New<QueuePatronMarker::PatronSpawner>();
};

/// A slot's own dispatcher goes first, then the track's queue; without either the patron waits in none.
void PlacePatron(const Handle<IPatron>& patron, const Handle<IVisitorSlot>& preferredSlot,
                 const Handle<IVisitorQueue>& preferredQueue) {
    // A slot of another class, or one without a standard dispatcher, counts as having none, so its
    // patron falls back to the track's queue.
    const Handle<VisitorSlotBehaviour> slot = preferredSlot.As<VisitorSlotBehaviour>();
    const Handle<StandardVisitorDispatcher> dispatcher =
        slot ? slot->GetComponent<StandardVisitorDispatcher>() : nullptr;
    if (dispatcher) {
        // A dispatcher empties its priority queue before it looks at its preferred queues, so this
        // patron goes ahead of those waiting there.
        dispatcher->PriorityQueue()->Enqueue(patron);
    } else if (preferredQueue) {
        preferredQueue->Enqueue(patron);
    }
}

} // namespace

// The list grows by one key per step, so at step n it holds n keys: Replace finds no index n to
// overwrite and adds instead, and Insert's position, min(n, n), is the end. For the keys soup and
// tea, step 0 gives soup and step 1 gives soup, tea, whatever the style. The style is looked at
// only inside the loop, so an invalid one throws only when there is at least one key.
std::vector<std::string> LayOrderKeys(const std::vector<std::string>& itemKeys, ItemOverrideStyle style) {
    std::vector<std::string> keys;
    for (int index = 0; index < Count(itemKeys); ++index) {
        const std::string& key = itemKeys[index];
        switch (style) {
        case ItemOverrideStyle::Replace:
            if (HasIndex(keys, index)) {
                keys[index] = key;
            } else {
                keys.push_back(key);
            }
            break;
        case ItemOverrideStyle::Append:
            keys.push_back(key);
            break;
        case ItemOverrideStyle::Insert:
            InsertAt(keys, std::min(index, Count(keys)), key);
            break;
        default:
            throw OutOfRangeError("itemOverrideStyle is not a style of laying item keys.");
        }
    }
    return keys;
}

// An unknown key costs only its own item: of a, x and b, with x unknown, a and b remain.
// TryFindEveryItem is the strict counterpart.
std::vector<Ref<IItemDefinition>> FindItems(const Ref<IItemCatalog>& catalog, const std::vector<std::string>& keys) {
    std::vector<Ref<IItemDefinition>> items;
    if (!Initialized(catalog)) {
        return items;
    }
    for (const std::string& key : keys) {
        if (Ref<IItemDefinition> item; catalog->TryGetItem(key, item)) {
            items.push_back(item);
        }
    }
    return items;
}

std::string TypeNameOf(const Handle<Object>& object) {
    return object ? std::string(object->GetType().Name()) : "null";
}

// On false the output can be partly filled: for a, x and b, with x unknown, it holds the item of
// a. Callers can rely on it only after true.
bool TryFindEveryItem(const Ref<IItemCatalog>& catalog, const std::vector<std::string>& keys,
                      std::vector<Ref<IItemDefinition>>& definitions) {
    definitions = {};
    if (!Initialized(catalog)) {
        return false;
    }
    for (const std::string& key : keys) {
        Ref<IItemDefinition> item;
        if (!catalog->TryGetItem(key, item)) {
            return false;
        }
        definitions.push_back(item);
    }
    return true;
}

// The parameters are taken by value because the coroutine goes on after the caller's own arguments
// may have ended.
Task<Handle<SceneObject>> InstantiateVisitor(AssetReference gameplay, Handle<ILevelSession> levelSession) {
    if (!gameplay.IsSet()) {
        co_return nullptr;
    }
    const AssetOperationOf<SceneObject> operation = AssetReference(gameplay.Id()).InstantiateAsync();
    // Hooked up before the wait, so that the release is already arranged when the load completes.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> instance = co_await operation;
    // Checked after the load, since the level can end while this coroutine is suspended. The
    // caller gets only nothing back, so the instance has to be destroyed here.
    if (IsLevelGone(levelSession)) {
        Destroy(instance);
        co_return nullptr;
    }
    co_return instance;
}

bool IsLevelGone(const Handle<ILevelSession>& session) {
    return session.IsStale() || (session && session->IsDisposed());
}

void QueuePatronMarker::PatronSelector::Describe(TypeBuilder<PatronSelector>& /*type*/) {}

// The random draw is reached only when the session has no next patron. A cue outside a level, or
// on a session of another kind, gets an empty key before either is tried.
std::string QueuePatronMarker::PatronSelector::SelectPatron(const Ref<IPlayableCue>& cue) {
    const Ref<PatronQueueSession> session = cue->Session().As<PatronQueueSession>();
    if (!cue->Context().Is<ILevelSessionContext>() || !session) {
        return "";
    }
    if (const Ref<PatronConfig> next = session->GetNextPatron()) {
        return next->Key();
    }
    const Ref<FW2::PatronCatalog> catalog = session->Track() ? session->Track()->PatronCatalog() : nullptr;
    if (!catalog || catalog->Patrons().empty()) {
        return "";
    }
    // A copy is shuffled: the catalog's own order belongs to the whole game.
    std::vector<Ref<PatronDefinition>> patrons = catalog->Patrons();
    _patronDefinitionShuffler.Shuffle(patrons);
    return patrons.front()->Key();
}

void QueuePatronMarker::PatronSpawner::Describe(TypeBuilder<PatronSpawner>& /*type*/) {}

// Goes from definition to config to default skin to gameplay template. A gap at any of these steps
// leaves the reference unset, for which InstantiateVisitor gives nothing, so one check after the
// wait covers them all.
Task<Handle<IPatron>> QueuePatronMarker::PatronSpawner::SpawnPatronAsync(PatronSpawnParams spawnParams) {
    const Ref<PatronConfig> config =
        spawnParams.patronDefinition ? spawnParams.patronDefinition->Config().As<PatronConfig>() : nullptr;
    const Ref<ISkinConfig> skin = config ? Ref<ISkinConfig>(config->GetDefaultSkin()) : nullptr;
    const AssetReference gameplay =
        skin ? skin->GetAssetForType(Constants::PatronAssetType::Gameplay) : AssetReference();
    const Handle<SceneObject> instance = co_await InstantiateVisitor(gameplay, spawnParams.levelSession);
    const Handle<IPatron> patron = instance ? instance->GetComponent<IPatron>() : nullptr;
    // Covers a missing instance as well as a template without an IPatron; in the second case the
    // instance exists and would stay in the scene if it were not destroyed.
    if (!patron) {
        Destroy(instance);
        co_return nullptr;
    }
    patron->SetConfig(config);
    patron->SetData(spawnParams.patronData);
    patron->Initialize(spawnParams.levelSession, spawnParams.items);
    // Published once the patron has its config, data and items, but before RunCue modifies or
    // queues it, so listeners meet it unmodified and in no queue yet.
    GameSessionEventBroadcaster::Publish(OnPatronSpawnedEventData{
        {.definition = spawnParams.patronDefinition, .session = spawnParams.levelSession, .patron = patron}});
    co_return patron;
}

void QueuePatronMarker::PatronModifier::Describe(TypeBuilder<PatronModifier>& type) {
    type.Field<&PatronModifier::_modifications>("modifications");
}

void QueuePatronMarker::PatronModifier::ApplyModifications(const Handle<IPatron>& patron) {
    if (!patron) {
        return;
    }
    for (const Ref<IPatronModification>& modification : _modifications) {
        patron->AddState(modification);
    }
}

// Removes states by type, not by identity, at most one for each listed modification. With three
// listed and two left on the patron, two rounds remove one each and the third does nothing.
void QueuePatronMarker::PatronModifier::RevertModifications(const Handle<IPatron>& patron) {
    if (!patron) {
        return;
    }
    for (int count = Count(_modifications); count > 0; --count) {
        if (patron->HasState<IPatronModification>()) {
            patron->RemoveState<IPatronModification>();
        }
    }
}

void QueuePatronMarker::Describe(TypeBuilder<QueuePatronMarker>& type) {
    type.Field<&QueuePatronMarker::_setPatron>("setPatron")
        .Field<&QueuePatronMarker::_patronKey>("patronKey")
        .Field<&QueuePatronMarker::_setOrder>("setOrder")
        .Field<&QueuePatronMarker::_itemOverrideStyle>("itemOverrideStyle")
        .Field<&QueuePatronMarker::_itemKeys>("itemKeys")
        .Field<&QueuePatronMarker::_setSlot>("setSlot")
        .Field<&QueuePatronMarker::_slotId>("slotId")
        .Field<&QueuePatronMarker::_modifyPatron>("modifyPatron")
        .Field<&QueuePatronMarker::_patronModifier>("patronModifier")
        .Field<&QueuePatronMarker::_customPatronSpawner>("customPatronSpawner")
        .Field<&QueuePatronMarker::_patronSpawner>("patronSpawner")
        .Field<&QueuePatronMarker::_customPatronSelector>("customPatronSelector")
        .Field<&QueuePatronMarker::_patronSelector>("patronSelector");
}

Ref<QueuePatronMarker::PatronSelector> QueuePatronMarker::DefaultPatronSelector() {
    return Global<DefaultPatronMarkerParts>().selector;
}

Ref<QueuePatronMarker::PatronSpawner> QueuePatronMarker::DefaultPatronSpawner() {
    return Global<DefaultPatronMarkerParts>().spawner;
}

Ref<IItemCatalog> QueuePatronMarker::ItemCatalog() const {
    const Handle<PatronQueueTrack> track = Track().As<PatronQueueTrack>();
    return track ? track->ItemCatalog() : nullptr;
}

Ref<PatronCatalog> QueuePatronMarker::PatronCatalog() const {
    const Handle<PatronQueueTrack> track = Track().As<PatronQueueTrack>();
    return track ? track->PatronCatalog() : nullptr;
}

// The flag alone is not enough: when it is set but no selector is assigned, the default serves.
// The spawner below follows the same rule.
Ref<QueuePatronMarker::PatronSelector> QueuePatronMarker::CuePatronSelector() const {
    return _customPatronSelector && _patronSelector ? _patronSelector : DefaultPatronSelector();
}

Ref<QueuePatronMarker::PatronSpawner> QueuePatronMarker::CuePatronSpawner() const {
    return _customPatronSpawner && _patronSpawner ? _patronSpawner : DefaultPatronSpawner();
}

void QueuePatronMarker::OnCue(const Ref<IPlayableCue>& cue) {
    RunCue(cue);
}

// Looks up only the marker's own key and never asks the selector, so it fails for a marker whose
// patron is chosen at the cue. The output is cleared first, so no earlier definition survives a
// failure.
bool QueuePatronMarker::TryGetPatronDefinition(Ref<IPatronDefinitionBridge>& definition) const {
    definition = nullptr;
    const Ref<FW2::PatronCatalog> catalog = Initialized(PatronCatalog());
    if (!catalog) {
        return false;
    }
    return _setPatron && catalog->TryGetPatron(_patronKey, definition);
}

bool QueuePatronMarker::TryGetItemDefinitions(std::vector<Ref<IItemDefinition>>& definitions) const {
    return TryFindEveryItem(ItemCatalog(), _itemKeys, definitions);
}

// The cue is held by value, so that it outlives the wait for the spawner.
Task<> QueuePatronMarker::RunCue(Ref<IPlayableCue> cue) {
    const Handle<PatronQueueTrack> track = RequireQueueTrack(*cue);
    if (!track) {
        co_return;
    }
    // The base class hears of the cue only after the track check, so on a wrong track the marker
    // does nothing but log.
    VisitorMarker::OnCue(cue);
    // A marker set to name a patron but with an empty key is treated as naming none.
    std::string key = _setPatron && !_patronKey.empty() ? _patronKey : CuePatronSelector()->SelectPatron(cue);
    const std::vector<std::string> orderKeys =
        _setOrder ? LayOrderKeys(_itemKeys, _itemOverrideStyle) : std::vector<std::string>();
    // This call may replace the key, so it has to come before AddLevelPlaces, which finds the
    // player's record by it. In the other order a replacement patron would get the record looked
    // up for the key that failed.
    PatronSpawnParams spawnParams{.patronDefinition = FindPatronDefinition(cue, key)};
    AddLevelPlaces(*cue, *track, key, spawnParams);
    spawnParams.items = FindItems(ItemCatalog(), orderKeys);

    // Copied out because the parameters are moved into the spawner, while the places and the level
    // are still needed after the wait.
    const Handle<IVisitorQueue> preferredQueue = spawnParams.preferredQueue;
    const Handle<IVisitorSlot> preferredSlot = spawnParams.preferredSlot;
    const Handle<ILevelSession> levelSession = spawnParams.levelSession;
    const Handle<IPatron> patron = co_await CuePatronSpawner()->SpawnPatronAsync(std::move(spawnParams));
    if (!patron) {
        co_return;
    }
    // A patron that arrives after its level was restarted or left has no place to go.
    if (IsLevelGone(levelSession)) {
        // The scene object is reached through the component, since IPatron is only an interface to
        // it.
        if (const Handle<Component> component = patron.As<Component>()) {
            Destroy(component->GetObject());
        }
        co_return;
    }
    // Applied before the patron is queued, so that a dispatcher reacting to the enqueue finds it
    // already modified.
    if (const Ref<PatronModifier> modifier = CuePatronModifier()) {
        modifier->ApplyModifications(patron);
    }
    PlacePatron(patron, preferredSlot, preferredQueue);
}

Handle<PatronQueueTrack> QueuePatronMarker::RequireQueueTrack(const IPlayableCue& cue) const {
    const Handle<PatronQueueTrack> track = Track().As<PatronQueueTrack>();
    if (!track || !cue.Session().Is<PatronQueueSession>()) {
        Log::Error(Format("Queue Patron Marker must be used with a Patron Queue Track. Got types: {0} and {1}",
                          TypeNameOf(Track()), TypeNameOf(cue.Session())));
        return nullptr;
    }
    return track;
}

// The key goes in and out: after a failed lookup it holds the selector's choice. There is one
// retry only, so a second unknown key is not replaced again. Without a catalog the key stays as it
// was and the result is nothing.
Ref<PatronDefinition> QueuePatronMarker::FindPatronDefinition(const Ref<IPlayableCue>& cue, std::string& key) const {
    Ref<PatronDefinition> definition;
    const Ref<FW2::PatronCatalog> catalog = PatronCatalog();
    if (catalog && !catalog->TryGetPatron(key, definition)) {
        key = CuePatronSelector()->SelectPatron(cue);
        catalog->TryGetPatron(key, definition);
    }
    return definition;
}

// Fills in what the cue's context offers. Outside a level the parameters stay untouched; in a
// session without a map, the queue and slot stay unset but the player's record and the session are
// still added. The slot is looked up only when the marker sets one.
void QueuePatronMarker::AddLevelPlaces(const IPlayableCue& cue, const PatronQueueTrack& track, const std::string& key,
                                       PatronSpawnParams& spawnParams) const {
    const Ref<ILevelSessionContext> context = cue.Context().As<ILevelSessionContext>();
    if (!context) {
        return;
    }
    const Handle<LevelSession> session = context->Session();
    const Handle<ILevelMap> map = session ? session->Map() : nullptr;
    if (map) {
        map->TryGetQueue(track.QueueId(), spawnParams.preferredQueue);
        if (_setSlot) {
            map->TryGetSlot(_slotId, spawnParams.preferredSlot);
        }
    }
    if (session) {
        session->PlayerData()->Inventory()->TryGetPatron(key, spawnParams.patronData);
    }
    spawnParams.levelSession = session;
}

} // namespace Quill::FW2
