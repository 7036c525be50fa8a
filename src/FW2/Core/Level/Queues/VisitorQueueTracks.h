#pragma once

#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Level/Queues/Fwd.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"
#include "Vellum/Core/Scenario/ScenarioPlayerBase.h"
#include "Vellum/Core/Scenario/ScenarioSessionBase.h"
#include "Vellum/Core/Scenario/ScenarioTimeline.h"

namespace Quill::FW2 {

/// A track of a level's script that brings visitors, run by whatever player content gives it.
class VisitorQueueTrack final : public VisitorQueueTrackBase {
public:
    static void Describe(TypeBuilder<VisitorQueueTrack>& type);

    /// Nothing when none is set.
    Ref<IPlayablePlayer> Player() const override { return _player; }

private:
    Ref<IPlayablePlayer> _player;
};

/// The patrons of a level's script. Its markers draw from its catalogs, and queue into the map's queue at `QueueId`.
class PatronQueueTrack final : public VisitorQueueTrackBase {
public:
    static void Describe(TypeBuilder<PatronQueueTrack>& type);

    int QueueId() const { return _queueId; }
    /// One switch chooses between the assets and the catalogs written in place, for both.
    Ref<IItemCatalog> ItemCatalog() const;
    Ref<PatronCatalog> PatronCatalog() const;
    /// A new one on every read, unless content sets its own.
    Ref<IPlayablePlayer> Player() const override;

private:
    int _queueId = 0;
    bool _useAssets = false;
    Handle<ItemCatalogAsset> _itemCatalogAsset;
    Ref<IItemCatalog> _itemCatalog;
    Handle<PatronCatalogAsset> _patronCatalogAsset;
    Ref<FW2::PatronCatalog> _patronCatalog;
    bool _customPlayer = false;
    Ref<IPlayablePlayer> _player;
};

/// The pests of a level's script.
class PestQueueTrack : public VisitorQueueTrackBase {
public:
    static void Describe(TypeBuilder<PestQueueTrack>& type);

    int QueueId() const { return _queueId; }
    Ref<PestCatalog> PestCatalog() const { return _pestCatalog.Catalog(); }
    /// Content's own player wherever one is set, whatever "customPlayer" says; else a new one on every read.
    Ref<IPlayablePlayer> Player() const override;

private:
    int _queueId = 0;
    DefinitionCatalogWrapper<FW2::PestCatalog> _pestCatalog;
    bool _customPlayer = false;
    Ref<IPlayablePlayer> _player;
};

/// Pests that also order, from its item catalog.
class OrderingPestQueueTrack final : public PestQueueTrack {
public:
    static void Describe(TypeBuilder<OrderingPestQueueTrack>& type);

    Ref<IItemCatalog> ItemCatalog() const { return _itemCatalog.Catalog(); }

private:
    DefinitionCatalogWrapper<IItemCatalog> _itemCatalog;
};

/// Runs a track that brings visitors.
class VisitorQueueTrackPlayer : public ScenarioPlayerBase {};

class PatronQueueTrackPlayer final : public VisitorQueueTrackPlayer {
protected:
    Ref<IPlayableSession> CreateSession(const Handle<IPlayableSequence>& sequence,
                                        const Ref<IPlayableContext>& context) override;
};

class PestQueueTrackPlayer final : public VisitorQueueTrackPlayer {
protected:
    Ref<IPlayableSession> CreateSession(const Handle<IPlayableSequence>& sequence,
                                        const Ref<IPlayableContext>& context) override;
};

/// One run through a track that brings visitors.
class VisitorQueueSession : public ScenarioSessionBase {
public:
    using ScenarioSessionBase::ScenarioSessionBase;
};

} // namespace Quill::FW2
