#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::Engine {
class Camera;
} // namespace Quill::Engine

namespace Quill::Testing {

using namespace FW2;

/// Where the first level's script lives, and that script cut down to one patron: Maple comes to the left counter at
/// one second for a tonic.
inline constexpr const char* FirstLevelTimelineFile = "config/chapters/c01/l01_timeline.json";
inline constexpr const char* MapleForATonicTimeline = R"({
  "$type": "LevelTimeline",
  "tracks": [{"$type": "PatronQueueTrack", "queueId": 0, "useAssets": true,
              "patronCatalogAsset": "@config/patrons/all", "itemCatalogAsset": "@config/items/all",
              "markers": [{"$type": "QueuePatronMarker", "time": 1, "setPatron": true, "patronKey": "maple",
                           "setOrder": true, "itemKeys": ["tonic"], "setSlot": true, "slotId": 0}]}]})";

/// A main camera looking at the sample shop from `position`, over the parchment colour of its walls.
Handle<Engine::Camera> AddShopCamera(Vec3 position, float orthographicSize);

/// The patron of that key that the level's script has sent in so far, or nothing.
Handle<PatronBehaviour> SpawnedPatron(const Handle<LevelSession>& session, const std::string& patronKey);

} // namespace Quill::Testing
