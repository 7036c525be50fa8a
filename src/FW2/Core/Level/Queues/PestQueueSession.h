#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Level/Queues/VisitorQueueTracks.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Sorts a pest track's pests by their category, so that markers without a pest of their own can draw one.
class PestQueueSession final : public VisitorQueueSession {
public:
    using CategoryMap = OrderedMap<std::string, std::vector<Ref<PestConfig>>>;

    PestQueueSession(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context);

    Handle<PestQueueTrack> Track() const;

    /// Throws `InvalidCastError` "Sequence is not a PestQueueTrack" on another sequence.
    void OnInit(const Ref<IPlayableContext>& context) override;
    /// Pests without a category are not in it; the selection reorders its lists in place.
    CategoryMap& SpawnablePestsByCategory() { return _spawnablePestsByCategory; }

private:
    CategoryMap _spawnablePestsByCategory;
    mutable Handle<PestQueueTrack> _track;
};

} // namespace Quill::FW2
