#pragma once

#include "FW2/Core/Level/Queues/QueuePatronMarker.h"
#include "FW2/Core/Mechanics/IPest.h"

namespace Quill::FW2 {

/// A point of a level's script where a pest comes: it chooses the pest, or draws one of the track's categories, works
/// out where the pest wants to go, and spawns it.
class PestMarker : public VisitorMarker {
public:
    /// Chooses a pest's key for a marker that names none.
    class PestSelector : public virtual Object {
    public:
        static void Describe(TypeBuilder<PestSelector>& type);

        /// A pest of a random category, or "". Pests without a category are never chosen so.
        virtual std::string SelectPest(const Ref<IPlayableCue>& cue);

    private:
        ShuffleComparer<std::string> _categoryShuffler;
        ShuffleComparer<Ref<PestConfig>> _pestConfigShuffler;
    };

    /// What a spawner needs to make a pest; the pest takes its level, queue and slot from it.
    class PestSpawnParams final : public virtual IPestInitializationContext {
    public:
        Ref<IPestDefinitionBridge> PestDefinition() const override { return _pestDefinition; }
        void SetPestDefinition(const Ref<IPestDefinitionBridge>& definition) { _pestDefinition = definition; }
        Handle<ILevelSession> LevelSession() const override { return _levelSession; }
        void SetLevelSession(const Handle<ILevelSession>& session) { _levelSession = session; }
        Handle<IVisitorQueue> PreferredQueue() const override { return _preferredQueue; }
        void SetPreferredQueue(const Handle<IVisitorQueue>& queue) { _preferredQueue = queue; }
        Handle<IVisitorSlot> PreferredSlot() const override { return _preferredSlot; }
        void SetPreferredSlot(const Handle<IVisitorSlot>& slot) { _preferredSlot = slot; }

    private:
        Ref<IPestDefinitionBridge> _pestDefinition;
        Handle<ILevelSession> _levelSession;
        Handle<IVisitorQueue> _preferredQueue;
        Handle<IVisitorSlot> _preferredSlot;
    };

    /// Makes the pest's object from its config's look.
    class PestSpawner : public virtual Object {
    public:
        static void Describe(TypeBuilder<PestSpawner>& type);

        /// Nothing when the definition has no gameplay template, or that holds no pest.
        virtual Task<Handle<IPest>> SpawnPestAsync(Ref<PestSpawnParams> spawnParams);
    };

    /// Modifications that the marker adds to its pest.
    class PestModifier final : public virtual IPestModifier {
    public:
        static void Describe(TypeBuilder<PestModifier>& type);

        void ApplyModifications(const Handle<IPest>& pest) override;
        void RevertModifications(const Handle<IPest>& pest) override;
        const std::vector<Ref<IPestModification>>& Modifications() const override { return _modifications; }
        void AddModification(const Ref<IPestModification>& modification) override {
            _modifications.push_back(modification);
        }

    private:
        std::vector<Ref<IPestModification>> _modifications;
    };

    static void Describe(TypeBuilder<PestMarker>& type);

    /// Shared by every marker that has none of its own.
    static Ref<PestSelector> DefaultPestSelector();
    static Ref<PestSpawner> DefaultPestSpawner();

    bool SetPest() const { return _setPest; }
    bool SetSlot() const { return _setSlot; }
    int SlotId() const { return _slotId; }
    /// Its track's; nothing on a track of another kind.
    Ref<FW2::PestCatalog> PestCatalog() const;
    Ref<PestSelector> CuePestSelector() const;
    Ref<PestSpawner> CuePestSpawner() const;
    Ref<PestModifier> CuePestModifier() const { return _modifyPest ? _pestModifier : nullptr; }

    /// The pest that the marker names, from its track's catalog.
    bool TryGetPestDefinition(Ref<IPestDefinitionBridge>& definition) const;

protected:
    /// Chooses, places, spawns and modifies the pest.
    virtual Task<Handle<IPest>> SpawnPest(Ref<IPlayableCue> cue);

    virtual void GetMainQueueAndSlot(const Ref<IPlayableContext>& cueContext, const Ref<IPlayableSession>& trackSession,
                                     Handle<IVisitorQueue>& queue, Handle<IVisitorSlot>& slot);
    /// Throws `InvalidOperationError` for the standard queue type, which auxiliary queues do not have.
    virtual void GetAuxiliaryQueueAndSlot(Constants::VisitorQueueType queueType,
                                          const Ref<IPlayableContext>& cueContext,
                                          const Ref<IPlayableSession>& trackSession, Handle<IVisitorQueue>& queue,
                                          Handle<IVisitorSlot>& slot);
    virtual void GetUnboundQueueAndSlot(Constants::VisitorQueueType queueType, const Ref<IPlayableContext>& cueContext,
                                        const Ref<IPlayableSession>& trackSession, Handle<IVisitorQueue>& queue,
                                        Handle<IVisitorSlot>& slot);

private:
    bool _setPest = false;
    std::string _pestKey;
    bool _setSlot = false;
    int _slotId = 0;
    bool _modifyPest = false;
    Ref<PestModifier> _pestModifier;
    bool _customPestSpawner = false;
    Ref<PestSpawner> _pestSpawner;
    bool _customPestSelector = false;
    Ref<PestSelector> _pestSelector;
};

/// Spawns its pest and queues it for the slot's dispatcher of its queue type, or for the queue it wants.
class QueuePestMarker : public PestMarker {
public:
    void OnCue(const Ref<IPlayableCue>& cue) override;

private:
    Task<> RunCue(Ref<IPlayableCue> cue);
};

/// The same for a pest that also orders, from the track's item catalog.
class QueueOrderingPestMarker final : public QueuePestMarker {
public:
    static void Describe(TypeBuilder<QueueOrderingPestMarker>& type);

    bool SetOrder() const { return _setOrder; }
    /// Its track's, when the track is one of ordering pests.
    Ref<IItemCatalog> ItemCatalog() const;
    /// Its item keys' definitions: false at the first that the catalog lacks.
    bool TryGetItemDefinitions(std::vector<Ref<IItemDefinition>>& definitions) const;

protected:
    /// Also decides the pest's order, an empty one when the marker names none.
    Task<Handle<IPest>> SpawnPest(Ref<IPlayableCue> cue) override;

private:
    bool _setOrder = false;
    ItemOverrideStyle _itemOverrideStyle = ItemOverrideStyle::Replace;
    std::vector<std::string> _itemKeys;
};

/// Spawns its pest and keeps it, queued nowhere, for scene wiring to read.
class SpawnPestMarker final : public PestMarker {
public:
    /// Of the latest cue that ended.
    const Handle<IPest>& SpawnedPest() const { return _spawnedPest; }

    void OnCue(const Ref<IPlayableCue>& cue) override;

private:
    Task<> RunCue(Ref<IPlayableCue> cue);

    Handle<IPest> _spawnedPest;
};

} // namespace Quill::FW2
