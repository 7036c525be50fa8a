/*
 * Gives the tracks of a level's script their catalogs and their player, and lets that player open
 * a session for a run. A patron or pest track answers Player() with content's own player or with a
 * fresh default one, and the default's CreateSession builds the session of the matching kind. The
 * two kinds decide differently when content's player wins, so a change to one does not carry over
 * to the other.
 */
#include "FW2/Core/Level/Queues/VisitorQueueTracks.h"

#include "FW2/Core/Level/Queues/PatronQueueSession.h"
#include "FW2/Core/Level/Queues/PestQueueSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(VisitorQueueTrack, VisitorQueueTrackBase);
QUILL_REGISTER(PatronQueueTrack, VisitorQueueTrackBase);
QUILL_REGISTER(PestQueueTrack, VisitorQueueTrackBase);
QUILL_REGISTER(OrderingPestQueueTrack, PestQueueTrack);
QUILL_REGISTER(VisitorQueueTrackPlayer, ScenarioPlayerBase);
QUILL_REGISTER(PatronQueueTrackPlayer, VisitorQueueTrackPlayer);
QUILL_REGISTER(PestQueueTrackPlayer, VisitorQueueTrackPlayer);

void VisitorQueueTrack::Describe(TypeBuilder<VisitorQueueTrack>& type) {
    type.Field<&VisitorQueueTrack::_player>("player");
}

void PatronQueueTrack::Describe(TypeBuilder<PatronQueueTrack>& type) {
    type.Field<&PatronQueueTrack::_queueId>("queueId")
        .Field<&PatronQueueTrack::_useAssets>("useAssets")
        .Field<&PatronQueueTrack::_itemCatalogAsset>("itemCatalogAsset")
        .Field<&PatronQueueTrack::_itemCatalog>("itemCatalog")
        .Field<&PatronQueueTrack::_patronCatalogAsset>("patronCatalogAsset")
        .Field<&PatronQueueTrack::_patronCatalog>("patronCatalog")
        .Field<&PatronQueueTrack::_customPlayer>("customPlayer")
        .Field<&PatronQueueTrack::_player>("player");
}

Ref<IItemCatalog> PatronQueueTrack::ItemCatalog() const {
    // With the switch off, an asset that is also set is ignored.
    if (!_useAssets) {
        return _itemCatalog;
    }
    // With the switch on there is no fallback to the catalog written in place: an unset asset
    // gives null, so callers must be ready for that.
    return _itemCatalogAsset ? _itemCatalogAsset->Data() : nullptr;
}

Ref<PatronCatalog> PatronQueueTrack::PatronCatalog() const {
    if (!_useAssets) {
        return _patronCatalog;
    }
    // Follows the same switch as the item catalog, so items and patrons cannot come from different
    // sources.
    return _patronCatalogAsset ? _patronCatalogAsset->Data() : nullptr;
}

Ref<IPlayablePlayer> PatronQueueTrack::Player() const {
    // Needs both: a player left set with the switch off is ignored, and a switch turned on without
    // a player still gets the default.
    if (_customPlayer && _player) {
        return _player;
    }
    // Two reads give two separate players, so a caller that needs the same one later must keep the
    // reference.
    return New<PatronQueueTrackPlayer>();
}

void PestQueueTrack::Describe(TypeBuilder<PestQueueTrack>& type) {
    type.Field<&PestQueueTrack::_queueId>("queueId")
        .Field<&PestQueueTrack::_pestCatalog>("pestCatalog")
        .Field<&PestQueueTrack::_customPlayer>("customPlayer")
        .Field<&PestQueueTrack::_player>("player");
}

Ref<IPlayablePlayer> PestQueueTrack::Player() const {
    if (_player) {
        return _player;
    }
    return New<PestQueueTrackPlayer>();
}

void OrderingPestQueueTrack::Describe(TypeBuilder<OrderingPestQueueTrack>& type) {
    type.Field<&OrderingPestQueueTrack::_itemCatalog>("itemCatalog");
}

Ref<IPlayableSession> PatronQueueTrackPlayer::CreateSession(const Handle<IPlayableSequence>& sequence,
                                                            const Ref<IPlayableContext>& context) {
    // Only the sequence and context go in; the track and its catalogs are not handed over here.
    return New<PatronQueueSession>(sequence, context);
}

Ref<IPlayableSession> PestQueueTrackPlayer::CreateSession(const Handle<IPlayableSequence>& sequence,
                                                          const Ref<IPlayableContext>& context) {
    return New<PestQueueSession>(sequence, context);
}

} // namespace Quill::FW2
