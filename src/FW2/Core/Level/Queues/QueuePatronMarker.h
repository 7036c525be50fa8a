#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Enum.h"
#include "FW2/Core/Data/ShuffleComparer.h"
#include "FW2/Core/Level/Queues/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/IModifier.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Core/Scenario/ScenarioTimeline.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// How a marker's item keys are laid over an order list.
enum class ItemOverrideStyle { Replace, Append, Insert };
QUILL_ENUM(ItemOverrideStyle, Replace, Append, Insert);

/// The keys laid over an empty list, which every style gives in their order. Throws `OutOfRangeError` for a style that
/// is none of the three.
std::vector<std::string> LayOrderKeys(const std::vector<std::string>& itemKeys, ItemOverrideStyle style);

/// The definitions of the keys that the catalog knows, in their order; the others are dropped.
std::vector<Ref<IItemDefinition>> FindItems(const Ref<IItemCatalog>& catalog, const std::vector<std::string>& keys);

/// Every key's definition, in order: false at the first key that the catalog lacks, or without a catalog.
bool TryFindEveryItem(const Ref<IItemCatalog>& catalog, const std::vector<std::string>& keys,
                      std::vector<Ref<IItemDefinition>>& definitions);

/// An instance of a visitor's gameplay template, released with it; nothing when the reference is not set, or when the
/// level was restarted or left while it loaded, in which case the late instance is destroyed.
Task<Handle<SceneObject>> InstantiateVisitor(AssetReference gameplay, Handle<ILevelSession> levelSession);

/// For messages about a marker put on the wrong track: "null" for nothing.
std::string TypeNameOf(const Handle<Object>& object);

/// Whether the level that a cue belongs to is over and done with, so that nothing more may join it.
bool IsLevelGone(const Handle<ILevelSession>& session);

/// A point of a level's script where a patron arrives: it chooses the patron, or lets the track's session choose,
/// spawns it with its order, and queues it for a slot's dispatcher or for the track's queue.
class QueuePatronMarker final : public VisitorMarker {
public:
    /// Chooses a patron's key for a marker that names none.
    class PatronSelector : public virtual Object {
    public:
        static void Describe(TypeBuilder<PatronSelector>& type);

        /// The session's next patron; else any of the track's catalog; else "".
        virtual std::string SelectPatron(const Ref<IPlayableCue>& cue);

    private:
        ShuffleComparer<Ref<PatronDefinition>> _patronDefinitionShuffler;
    };

    /// What a spawner needs to make a patron.
    struct PatronSpawnParams {
        Handle<IVisitorQueue> preferredQueue;
        Handle<IVisitorSlot> preferredSlot;
        Handle<ILevelSession> levelSession;
        Ref<IPatronDefinitionBridge> patronDefinition;
        Ref<IPatronSaveData> patronData;
        std::vector<Ref<IItemDefinition>> items;
    };

    /// Makes the patron's object from its config's look.
    class PatronSpawner : public virtual Object {
    public:
        static void Describe(TypeBuilder<PatronSpawner>& type);

        /// Nothing when the definition has no gameplay template, or that holds no patron.
        virtual Task<Handle<IPatron>> SpawnPatronAsync(PatronSpawnParams spawnParams);
    };

    /// Modifications that the marker gives its patron, as states.
    class PatronModifier final : public virtual IPatronModifier {
    public:
        static void Describe(TypeBuilder<PatronModifier>& type);

        void ApplyModifications(const Handle<IPatron>& patron) override;
        void RevertModifications(const Handle<IPatron>& patron) override;
        const std::vector<Ref<IPatronModification>>& Modifications() const override { return _modifications; }
        void AddModification(const Ref<IPatronModification>& modification) override {
            _modifications.push_back(modification);
        }

    private:
        std::vector<Ref<IPatronModification>> _modifications;
    };

    static void Describe(TypeBuilder<QueuePatronMarker>& type);

    /// Shared by every marker that has none of its own.
    static Ref<PatronSelector> DefaultPatronSelector();
    static Ref<PatronSpawner> DefaultPatronSpawner();

    bool SetPatron() const { return _setPatron; }
    bool SetOrder() const { return _setOrder; }
    bool SetSlot() const { return _setSlot; }
    /// Those of its track; nothing on a track of another kind.
    Ref<IItemCatalog> ItemCatalog() const;
    Ref<FW2::PatronCatalog> PatronCatalog() const;
    Ref<PatronSelector> CuePatronSelector() const;
    Ref<PatronSpawner> CuePatronSpawner() const;
    Ref<PatronModifier> CuePatronModifier() const { return _modifyPatron ? _patronModifier : nullptr; }

    /// Starts a run of its own, which goes on while the patron loads.
    void OnCue(const Ref<IPlayableCue>& cue) override;

    /// The patron that the marker names, from its track's catalog.
    bool TryGetPatronDefinition(Ref<IPatronDefinitionBridge>& definition) const;
    /// Its item keys' definitions: false at the first that the catalog lacks.
    bool TryGetItemDefinitions(std::vector<Ref<IItemDefinition>>& definitions) const;

private:
    Task<> RunCue(Ref<IPlayableCue> cue);
    /// The marker's track, or nothing, with the error logged, off a patron queue track and session.
    Handle<PatronQueueTrack> RequireQueueTrack(const IPlayableCue& cue) const;
    /// The catalog's patron for the key; for a key it lacks, the selector chooses the key again.
    Ref<PatronDefinition> FindPatronDefinition(const Ref<IPlayableCue>& cue, std::string& key) const;
    /// The map's queue and slot, the player's record of the patron and the session, when the cue plays in a level.
    void AddLevelPlaces(const IPlayableCue& cue, const PatronQueueTrack& track, const std::string& key,
                        PatronSpawnParams& spawnParams) const;

    bool _setPatron = false;
    std::string _patronKey;
    bool _setOrder = false;
    ItemOverrideStyle _itemOverrideStyle = ItemOverrideStyle::Replace;
    std::vector<std::string> _itemKeys;
    bool _setSlot = false;
    int _slotId = 0;
    bool _modifyPatron = false;
    Ref<PatronModifier> _patronModifier;
    bool _customPatronSpawner = false;
    Ref<PatronSpawner> _patronSpawner;
    bool _customPatronSelector = false;
    Ref<PatronSelector> _patronSelector;
};

} // namespace Quill::FW2
