/*
 * Checks the configuration files for names that lead nowhere: the keys, queues and slots in
 * timelines, and the levels and locks in chapters. CheckTimelines takes the sizes of the shop
 * floor's lists from the scene that holds the level map, then walks each timeline both as a loaded
 * object, for its catalogs, and as JSON, for the keys as written. CheckChapters works from the
 * JSON alone. Both return their mistakes as lines of text, so the tests expect an empty list from
 * the game's own files and exact lines from files planted with mistakes.
 */
#include "Engine/Animation/Timeline/Timeline.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/NearestName.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Level/Queues/VisitorQueueTracks.h"
#include "FW2/Support/GameTest.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// How many slots and queues of each kind the shop floor has: a timeline names them by their place in these lists.
struct FloorPlan {
    // Bounds a marker's `slotId`: with 2 slots, only 0 and 1 are valid.
    int visitorSlots = 0;
    // Bounds the `queueId` of a patron track, and of a pest track for pests whose slot type is
    // Main.
    int visitorQueues = 0;
    // Bounds the `queueId` for payment-targeted pests; the messages call these the thieves'
    // queues.
    int paymentTargetedQueues = 0;
    int patronTargetedQueues = 0;
};

// A list that is missing or is no array counts as 0, so whatever id is checked against it is
// reported.
int CountOf(const Json& map, std::string_view list) {
    const Json* entries = map.Find(list);
    return entries && entries->IsArray() ? static_cast<int>(entries->Items().size()) : 0;
}

/// The level map written anywhere in `json`, the shop floor's scene.
const Json* FindLevelMap(const Json& json) {
    // Searches depth first in the order of the document, and the first map found wins. The result
    // points into `json`, which must outlive its use.
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            if (const Json* found = FindLevelMap(item)) {
                return found;
            }
        }
    }
    // An array in which no map was found ends here too, as it is not an object.
    if (!json.IsObject()) {
        return nullptr;
    }
    // An object's own map is taken before its members are searched.
    if (const Json* map = json.Find("LevelMap")) {
        return map;
    }
    for (const Json::Member& member : json.Members()) {
        if (const Json* found = FindLevelMap(member.value)) {
            return found;
        }
    }
    return nullptr;
}

/// Looks up what a timeline names, and writes down, with the file and the place in it, whatever names nothing.
class TimelineChecker {
public:
    // Keeps a reference to `mistakes`, so that list must outlive the checker.
    TimelineChecker(FloorPlan floor, std::vector<std::string>& mistakes) : _floor(floor), _mistakes(mistakes) {}

    // Pairs each track in the JSON with the loaded track at the same index, which relies on the
    // timeline keeping the order of the file.
    void Check(const std::string& id, const Timeline& timeline, const Json& json) {
        const Json* tracks = json.Find("tracks");
        if (!tracks || !tracks->IsArray()) {
            return;
        }
        for (int index = 0; index < static_cast<int>(tracks->Items().size()); ++index) {
            // The index is tested against the loaded tracks as well, so a longer list in the file
            // does not read past their end.
            const Ref<TimelineTrack> track =
                index < static_cast<int>(timeline.Tracks().size()) ? timeline.Tracks()[index] : nullptr;
            CheckTrack(id + " > tracks > " + std::to_string(index), track, tracks->Items()[index]);
        }
    }

private:
    // Takes the catalogs and the queue from the loaded track, then checks the markers of the JSON
    // against them. A catalog that the track's type does not supply stays null; KeysOf turns it
    // into an empty list, and CheckKey reports that as a missing catalog.
    void CheckTrack(const std::string& place, const Ref<TimelineTrack>& track, const Json& json) {
        Ref<IItemCatalog> items;
        Ref<PatronCatalog> patrons;
        Ref<PestCatalog> pests;
        int queueId = 0;
        if (const auto patronTrack = track.As<PatronQueueTrack>()) {
            items = patronTrack->ItemCatalog();
            patrons = patronTrack->PatronCatalog();
            queueId = patronTrack->QueueId();
            // A patron track uses the visitor queues whatever its markers say, so one check here
            // is enough. For a pest track the list depends on the pest, and the check waits for
            // the markers.
            CheckPlace(place + " > queueId", "queue", queueId, _floor.visitorQueues);
        } else if (const auto pestTrack = track.As<PestQueueTrack>()) {
            pests = pestTrack->PestCatalog();
            queueId = pestTrack->QueueId();
            // Asked only once the track has proved to be a pest track. Other pest tracks keep
            // `items` null, so an item key on one of their markers is reported.
            if (const auto orderingTrack = track.As<OrderingPestQueueTrack>()) {
                items = orderingTrack->ItemCatalog();
            }
        }
        const Json* markers = json.Find("markers");
        if (!markers || !markers->IsArray()) {
            return;
        }
        for (int index = 0; index < static_cast<int>(markers->Items().size()); ++index) {
            const Json& marker = markers->Items()[index];
            const std::string at = place + " > markers > " + std::to_string(index);
            // A key is checked whenever it is written as a string, whatever the marker's other
            // fields say.
            if (const Json* key = marker.Find("patronKey"); key && key->IsString()) {
                CheckKey(at + " > patronKey", "patron", key->AsString(), KeysOf(patrons));
            }
            if (const Json* keys = marker.Find("itemKeys"); keys && keys->IsArray()) {
                for (int item = 0; item < static_cast<int>(keys->Items().size()); ++item) {
                    const Json& key = keys->Items()[item];
                    // An entry that is not a string is still looked up, as an empty key, rather
                    // than passed over.
                    CheckKey(at + " > itemKeys > " + std::to_string(item), "item", key.IsString() ? key.AsString() : "",
                             KeysOf(items));
                }
            }
            if (const Json* slot = marker.Find("slotId"); slot && slot->IsInteger()) {
                CheckPlace(at + " > slotId", "slot", slot->AsInt(), _floor.visitorSlots);
            }
            if (const Json* key = marker.Find("pestKey"); key && key->IsString()) {
                const std::string pestKey = key->AsString();
                CheckKey(at + " > pestKey", "pest", pestKey, KeysOf(pests));
                Ref<PestDefinition> pest;
                // KeysOf has initialized the catalog by now. Only a known pest gets further, as
                // its configuration decides which list the queue belongs to.
                if (pests && pests->TryGetPest(pestKey, pest)) {
                    // The place is the track's `queueId`, not the marker's, so several pests with
                    // the same mistake give the same line and Report keeps one.
                    CheckPestQueue(place + " > queueId", *pest->Config(), queueId);
                }
            }
        }
    }

    /// The queue that a pest of this kind joins is the one at the track's `queueId` in the list of its queue type.
    void CheckPestQueue(const std::string& place, const PestConfig& pest, int queueId) {
        // Pests of the Main slot type share the patrons' queues; the queue type matters only for
        // the others.
        if (pest.SlotType() == Constants::VisitorSlotType::Main) {
            CheckPlace(place, "queue", queueId, _floor.visitorQueues);
            return;
        }
        switch (pest.QueueType()) {
        case Constants::VisitorQueueType::PaymentTargeted:
            CheckPlace(place, "thieves' queue", queueId, _floor.paymentTargetedQueues);
            break;
        case Constants::VisitorQueueType::PatronTargeted:
            CheckPlace(place, "patron-targeted queue", queueId, _floor.patronTargetedQueues);
            break;
        // Without one of the two types above there is no list to hold the queue against, so the
        // pest itself is reported.
        default:
            Report(place + ": pest \"" + pest.Key() + "\" away from the counter has no queue type");
        }
    }

    // Gives the keys in the order of the catalog's definitions, or none for a null catalog. A
    // catalog that is not yet initialized is initialized here, before its definitions are read.
    template <class Catalog>
    static std::vector<std::string> KeysOf(const Ref<Catalog>& catalog) {
        std::vector<std::string> keys;
        if (!catalog) {
            return keys;
        }
        if (!catalog->IsInitialized()) {
            catalog->Initialize();
        }
        for (const auto& definition : catalog->Definitions()) {
            keys.push_back(definition->Key());
        }
        return keys;
    }

    void CheckKey(const std::string& place, const std::string& kind, const std::string& key,
                  const std::vector<std::string>& known) {
        // Covers a missing catalog and one without entries alike, as KeysOf gives an empty list
        // for both.
        if (known.empty()) {
            Report(place + ": the track has no catalog of " + kind + "s for \"" + key + "\"");
        } else if (std::ranges::find(known, key) == known.end()) {
            // SuggestName supplies the end of the line: for "elixer" it adds (did you mean
            // "elixir"?).
            Report(place + ": unknown " + kind + " \"" + key + "\"" + SuggestName(key, known));
        }
    }

    // Valid ids run from 0 to `count` - 1: slot 7 on a floor with 2 is reported, and a count of 0
    // admits no id.
    void CheckPlace(const std::string& place, const std::string& kind, int id, int count) {
        if (id < 0 || id >= count) {
            Report(place + ": no " + kind + " " + std::to_string(id) + " on the shop floor, which has " +
                   std::to_string(count));
        }
    }

    /// Once each: every pest of a track checks the track's queue.
    void Report(const std::string& mistake) {
        // A repeated line is dropped and the first keeps its position, so the list stays in the
        // order of discovery, which the tests rely on.
        if (std::ranges::find(_mistakes, mistake) == _mistakes.end()) {
            _mistakes.push_back(mistake);
        }
    }

    FloorPlan _floor;
    std::vector<std::string>& _mistakes;
};

// Uses the first scene with a level map. If there is none, the running test fails here, and the
// zero counts make each queue and slot that is checked a mistake too.
FloorPlan ReadFloorPlan(AssetStore& store) {
    for (const std::string& id : store.Ids("scenes/")) {
        if (const Json* map = FindLevelMap(store.ReadJson(id))) {
            // Must follow the order of FloorPlan's fields: all four are int, so a swap would
            // compile and hold ids against the wrong list.
            return {CountOf(*map, "visitorSlots"), CountOf(*map, "visitorQueues"),
                    CountOf(*map, "paymentTargetedQueues"), CountOf(*map, "patronTargetedQueues")};
        }
    }
    ADD_FAILURE() << "No scene has the shop floor's level map.";
    return {};
}

/// Every mistake in what the timelines of `config/` name, read as the game reads them.
std::vector<std::string> CheckTimelines(AssetStore& store) {
    std::vector<std::string> mistakes;
    TimelineChecker checker(ReadFloorPlan(store), mistakes);
    for (const std::string& id : store.Ids("config/")) {
        // Require loads the file as an asset, and the pointer cast gives null for one that is not
        // a timeline, which is then passed over.
        if (const auto* timeline = dynamic_cast<const Timeline*>(&store.Require(id))) {
            checker.Check(id, *timeline, store.ReadJson(id));
        }
    }
    return mistakes;
}

/// The id that a reference such as "@config/chapters/c01/l02" names, or "" for anything else.
std::string IdOf(const Json* reference) {
    // Accepts null, so the result of a Find can be passed straight in, and callers need only test
    // for an empty id.
    return reference && reference->IsString() && reference->AsString().starts_with("@")
               ? reference->AsString().substr(1)
               : "";
}

/// A chapter names its locks twice: beside each level it locks, and in `levelLocks`, whose order gives each its number
/// and so the order in which they open. A level whose lock is not in that list stays open, and a lock that asks for a
/// level of another chapter, or for one at or behind it, never shows the player what to win.
void CheckChapterLocks(AssetStore& store, const std::string& id, const Json& chapter,
                       std::vector<std::string>& mistakes) {
    std::vector<std::string> locks;
    if (const Json* list = chapter.Find("levelLocks"); list && list->IsArray()) {
        for (const Json& lock : list->Items()) {
            locks.push_back(IdOf(&lock));
        }
    }
    std::vector<std::string> levels;
    // Listed locks in the order of their first use, each once, to be compared with `locks` at the
    // end.
    std::vector<std::string> locksInUse;
    const Json* list = chapter.Find("levels");
    // The tests in the loop's condition make a missing list, or one that is no array, mean no
    // passes.
    for (int index = 0; list && list->IsArray() && index < static_cast<int>(list->Items().size()); ++index) {
        const Json& entry = list->Items()[index];
        // An entry is either a plain reference to a level or an object with `config` and perhaps
        // `lock`. The level is added before its lock is checked, so `levels` ends with the locked
        // level from here on.
        levels.push_back(IdOf(entry.IsObject() ? entry.Find("config") : &entry));
        const std::string lock = entry.IsObject() ? IdOf(entry.Find("lock")) : "";
        if (lock.empty()) {
            continue;
        }
        const std::string place = id + " > levels > " + std::to_string(index) + " > lock";
        if (std::ranges::find(locks, lock) == locks.end()) {
            mistakes.push_back(place + ": \"" + lock + "\" is not among the chapter's levelLocks" +
                               SuggestName(lock, locks));
            // An unlisted lock is not counted as in use, and its requirements are not looked at,
            // so it gives one line here.
            continue;
        }
        // A lock may stand beside several levels. Only its first use counts for the order, but its
        // requirements are checked at each of those levels.
        if (std::ranges::find(locksInUse, lock) == locksInUse.end()) {
            locksInUse.push_back(lock);
        }
        const Json* requirements = store.ReadJson(lock).Find("requirements");
        for (int item = 0;
             requirements && requirements->IsArray() && item < static_cast<int>(requirements->Items().size()); ++item) {
            const Json* requirement = requirements->Items()[item].Find("LevelRequirementConfig");
            const std::string level = requirement ? IdOf(requirement->Find("content")) : "";
            // Leaves out the locked level itself: at the second of l01, l02, l03 it holds only
            // l01, so a lock there that asks for l02 or l03 is reported. The step back from the
            // end is valid because a level was added above.
            const std::vector<std::string> before(levels.begin(), levels.end() - 1);
            // A requirement of another kind, or one without a reference, gives an empty id and is
            // passed over.
            if (!level.empty() && std::ranges::find(before, level) == before.end()) {
                mistakes.push_back(lock + " > requirements > " + std::to_string(item) + " > content: \"" + level +
                                   "\" is not a level before " + levels.back() + " in " + id +
                                   SuggestName(level, before));
            }
        }
    }
    // Compares contents and order at once: using only lock_2 of a list lock_1, lock_2 fails, and
    // so does using both the other way round. A lock listed twice fails too, as it is counted in
    // use only once.
    if (locksInUse != locks) {
        mistakes.push_back(id + " > levelLocks: the locks open in the order of this list, and the levels use them "
                                "in another, or not all of them");
    }
}

/// Every mistake in how the chapters of `config/` and their locks name one another.
std::vector<std::string> CheckChapters(AssetStore& store) {
    std::vector<std::string> mistakes;
    for (const std::string& id : store.Ids("config/")) {
        const Json& json = store.ReadJson(id);
        // A chapter is known by the type written in its JSON, not by its path; a file that is not
        // an object has no type and is passed over.
        if (const Json* type = json.IsObject() ? json.Find(TypeKey) : nullptr;
            type && type->IsString() && type->AsString() == "ChapterConfigAsset") {
            CheckChapterLocks(store, id, json, mistakes);
        }
    }
    return mistakes;
}

class ReferenceTest : public GameTest {};

// A level plays on with a key that names nothing: an unknown patron is replaced by another, an unknown item is dropped
// from the order, and a pest or slot that is not there never comes. Only a check of the files shows such a mistake.
TEST_F(ReferenceTest, EveryKeyThatATimelineNamesIsInItsCatalogsAndOnTheShopFloor) {
    BootGame();
    EXPECT_THAT(CheckTimelines(Global<AssetStore>()), testing::IsEmpty());
}

TEST_F(ReferenceTest, EveryLevelLockIsTheChaptersAndAsksForALevelBeforeIt) {
    BootGame();
    EXPECT_THAT(CheckChapters(Global<AssetStore>()), testing::IsEmpty());
}

// The check itself, on a chapter of the sample's levels that gets its locks wrong three ways.
TEST_F(ReferenceTest, ALockThatTheChapterDoesNotListOrThatAsksForALaterLevelIsReported) {
    BootGame();
    AssetStore& store = Global<AssetStore>();
    // Here lock_2 stands beside the second level but asks for l03, the third; lock_3 is used but
    // not listed; and lock_1 is listed but not used. The first of these rests on what the sample's
    // own lock_2 asks for.
    store.AddFile("config/chapters/c09/chapter.json", R"({
      "$type": "ChapterConfigAsset",
      "key": "c09",
      "levels": ["@config/chapters/c01/l01",
                 {"config": "@config/chapters/c01/l02", "lock": "@config/chapters/c01/lock_2"},
                 {"config": "@config/chapters/c01/l03", "lock": "@config/chapters/c01/lock_3"}],
      "levelLocks": ["@config/chapters/c01/lock_1", "@config/chapters/c01/lock_2"]
    })");
    // The whole list is matched in order, so the other chapters must give no line at all. The two
    // locks come in the order of their levels, and the comparison with `levelLocks` comes last.
    EXPECT_THAT(
        CheckChapters(store),
        testing::ElementsAre(
            "config/chapters/c01/lock_2 > requirements > 0 > content: \"config/chapters/c01/l03\" is not a "
            "level before config/chapters/c01/l02 in config/chapters/c09/chapter (did you mean "
            "\"config/chapters/c01/l01\"?)",
            testing::StartsWith("config/chapters/c09/chapter > levels > 2 > lock: \"config/chapters/c01/lock_3\" "
                                "is not among the chapter's levelLocks (did you mean"),
            testing::StartsWith("config/chapters/c09/chapter > levelLocks: the locks open in the order")));
}

// The check itself, on a timeline with one mistake of each kind beside the sample's own files.
TEST_F(ReferenceTest, AMisspelledKeyIsReportedWithItsPlaceAndTheNearestKey) {
    BootGame();
    AssetStore& store = Global<AssetStore>();
    // The misspelled "pinchlin" leads to no queue check, as no pest is found for it. The known
    // "pinchling" after it does, and so the track's queue 3 is reported last.
    store.AddFile("config/chapters/c01/misspelled_timeline.json", R"({
      "$type": "LevelTimeline",
      "tracks": [
        {"$type": "PatronQueueTrack", "queueId": 0, "useAssets": true,
         "patronCatalogAsset": "@config/patrons/all", "itemCatalogAsset": "@config/items/all",
         "markers": [{"$type": "QueuePatronMarker", "time": 1, "setOrder": true, "itemKeys": ["tonic", "elixer"]},
                     {"$type": "QueuePatronMarker", "time": 2, "setPatron": true, "patronKey": "mapel",
                      "setSlot": true, "slotId": 7}]},
        {"$type": "PestQueueTrack", "queueId": 3, "pestCatalog": "@config/pests/all",
         "markers": [{"$type": "QueuePestMarker", "time": 3, "setPest": true, "pestKey": "pinchlin"},
                     {"$type": "QueuePestMarker", "time": 4, "setPest": true, "pestKey": "pinchling"}]}
      ]
    })");
    std::vector<std::string> found;
    for (const std::string& mistake : CheckTimelines(store)) {
        // Keeps only the planted file's lines, then cuts its id from each, so mistakes in other
        // timelines do not disturb this test.
        if (mistake.starts_with("config/chapters/c01/misspelled_timeline")) {
            found.push_back(mistake.substr(mistake.find(" > ")));
        }
    }
    EXPECT_THAT(found,
                testing::ElementsAre(
                    R"( > tracks > 0 > markers > 0 > itemKeys > 1: unknown item "elixer" (did you mean "elixir"?))",
                    R"( > tracks > 0 > markers > 1 > patronKey: unknown patron "mapel" (did you mean "maple"?))",
                    " > tracks > 0 > markers > 1 > slotId: no slot 7 on the shop floor, which has 2",
                    R"( > tracks > 1 > markers > 0 > pestKey: unknown pest "pinchlin" (did you mean "pinchling"?))",
                    " > tracks > 1 > queueId: no thieves' queue 3 on the shop floor, which has 1"));
}

} // namespace

} // namespace Quill::Testing
