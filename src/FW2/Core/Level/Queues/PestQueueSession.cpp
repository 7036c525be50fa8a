/*
 * Checks at init that the sequence is a pest track, then sorts the pests of that track's catalog
 * into a map from category key to pest configs.
 */
#include "FW2/Core/Level/Queues/PestQueueSession.h"

#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Data/Tags/TagKinds.h"

namespace Quill::FW2 {

PestQueueSession::PestQueueSession(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context)
    : VisitorQueueSession(sequence, context) {}

Handle<PestQueueTrack> PestQueueSession::Track() const {
    // The cast is repeated until it first succeeds; later calls reuse its result.
    if (!_track) {
        _track = Sequence().As<PestQueueTrack>();
    }
    return _track;
}

void PestQueueSession::OnInit(const Ref<IPlayableContext>& context) {
    if (!Sequence().Is<PestQueueTrack>()) {
        throw InvalidCastError("Sequence is not a PestQueueTrack");
    }
    VisitorQueueSession::OnInit(context);
    // Cleared first, so that a second init lists no pest twice and a track without a catalog
    // leaves the map empty.
    _spawnablePestsByCategory.clear();
    const Ref<PestCatalog> catalog = Track()->PestCatalog();
    if (!catalog) {
        return;
    }
    if (!catalog->IsInitialized()) {
        catalog->Initialize();
    }
    for (const Ref<PestDefinition>& pest : catalog->Pests()) {
        const Ref<PestConfig> config = pest->Config().As<PestConfig>();
        Ref<CharacterCategoryTag> category;
        if (config && config->TryGetTag(category)) {
            _spawnablePestsByCategory[category->Key()].push_back(config);
        }
    }
}

} // namespace Quill::FW2
