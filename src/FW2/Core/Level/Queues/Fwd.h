#pragma once

#include "FW2/Core/Mechanics/Fwd.h"

namespace Quill::FW2 {

// Queues
class VisitorQueueBehaviour;
class VisitorQueuer;

// The tracks of a level's script that bring visitors, and their sessions
class OrderingPestQueueTrack;
class PatronQueueSession;
class PatronQueueTrack;
class PestQueueSession;
class PestQueueTrack;
class VisitorQueueSession;
class VisitorQueueTrack;
using IPatronQueueSession = PatronQueueSession;
using IPatronQueueTrack = PatronQueueTrack;
using IPestQueueSession = PestQueueSession;
using IPestQueueTrack = PestQueueTrack;

// Markers
class PestMarker;
class QueueOrderingPestMarker;
class QueuePatronMarker;
class QueuePestMarker;
class SpawnPestMarker;
using IPatronMarker = QueuePatronMarker;
using IPestMarker = PestMarker;

} // namespace Quill::FW2
