/*
 * Plays a two-slot level from files made in memory and checks how patrons are chosen, spawned,
 * queued and seated. The fixture writes the catalogs and the timeline, boots the game, loads the
 * scene and gathers the key of each announced patron in _spawned. A test first fills the inventory
 * through Own and Meet and then calls InitLevel, which gives the track its session. Where the
 * markers must run, StartLevel and a number of steps follow. Results are read from the session's
 * roster, the slots' occupants and the queue at the door.
 */
#include "Engine/Core/Random.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Queues/PatronQueueSession.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The sample level's script, with a track of patrons: one named with an order, one for the second slot, one whose
/// key names nobody and one for a slot that the map lacks; and a patron marker out of place on a pest track. Its four
/// patrons walk in as fakes; the first rank of the chapter allows two at once.
class PatronQueueTest : public GameTest {
protected:
    void SetUp() override {
        AddFile("templates/TestPatron.json", R"({"FakePatron": {}})");
        AddFile("config/test/items.json",
                R"({"$type": "ItemCatalogAsset", "definitions": [{"key": "tonic"}, {"key": "ale"}]})");
        std::string patrons;
        for (const auto& [key, rarity] : {std::pair{"maple", "Common"}, std::pair{"tobin", "Common"},
                                          std::pair{"ysolde", "Rare"}, std::pair{"corvin", "Epic"}}) {
            // The comma goes before each entry but the first, which keeps the joined text a valid
            // JSON array: maple adds none, tobin starts with one.
            patrons += std::string(patrons.empty() ? "" : ",") + R"({"startingLevel": 1, "config": {"key": ")" + key +
                       R"(", "rarity": ")" + rarity +
                       R"(", "skins": [{"key": "default", "isDefault": true,
                                         "assets": {"Gameplay": "@templates/TestPatron"}}]}})";
        }
        AddFile("config/test/patrons.json", R"({"$type": "PatronCatalogAsset", "definitions": [)" + patrons + "]}");
        // The item "nope" is in no catalog, so the order of three keys comes out as tonic and ale.
        // The second marker sets a slot but no patron, which leaves the choice to the roster. Slot
        // 7 lies beyond the two slots of the map below.
        AddFile("config/chapters/c01/l02_timeline.json", R"({
          "$type": "LevelTimeline",
          "tracks": [{"$type": "PatronQueueTrack", "queueId": 0, "useAssets": true,
                      "itemCatalogAsset": "@config/test/items", "patronCatalogAsset": "@config/test/patrons",
                      "markers": [
            {"$type": "QueuePatronMarker", "time": 1, "setPatron": true, "patronKey": "maple", "setOrder": true,
             "itemOverrideStyle": "Insert", "itemKeys": ["tonic", "nope", "ale"]},
            {"$type": "QueuePatronMarker", "time": 2, "setSlot": true, "slotId": 1},
            {"$type": "QueuePatronMarker", "time": 3, "setPatron": true, "patronKey": "ghost"},
            {"$type": "QueuePatronMarker", "time": 3, "setPatron": true, "patronKey": "maple", "setSlot": true,
             "slotId": 7}]},
                     {"$type": "PestQueueTrack", "markers": [{"$type": "QueuePatronMarker", "time": 2}]}]})");
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Level": {"LevelDirector": {"map": "/Map"}},
          "/Map": {"LevelMap": {"visitorSlots": ["/S0", "/S1"], "visitorQueues": ["/Door"]}},
          "/Door": {"VisitorQueueBehaviour": {}},
          "/S0": {"VisitorSlotBehaviour": {},
                  "StandardVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own", "preferredQueues": ["/Door"]},
                  "/Own": {"VisitorQueueBehaviour": {}}},
          "/S1": {"VisitorSlotBehaviour": {},
                  "StandardVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own", "preferredQueues": ["/Door"]},
                  "/Own": {"VisitorQueueBehaviour": {}}}})");
        _director = Find<LevelDirector>("Level");
        _catalog = Global<AssetStore>().Load<PatronCatalogAsset>("config/test/patrons")->Data();
        _catalog->Initialize();
        GameSessionEventBroadcaster::Subscribe<OnPatronSpawnedEventData>(
            this, [this](const OnPatronSpawnedEventData& e) { _spawned.push_back(e.definition->Key()); });
    }

    void Own(const std::string& key) {
        Save()->Inventory()->AcquirePatron(Config()->Progression(), _catalog->GetPatron(key),
                                           &Constants::AcquisitionChannel::Party);
    }

    /// Known to the roster screens, but not the player's.
    void Meet(const std::string& key) {
        Ref<IPatronSaveData> record;
        PatronDataUtility::TryInitializePatronAsUnacquiredIfNotExists(Config()->Progression(), Save()->Inventory(),
                                                                      _catalog->GetPatron(key), record);
    }

    // Passes over the pest track's session and returns the first one that casts. The result is
    // null when none does, so InitLevel must have run before a caller dereferences it.
    Ref<PatronQueueSession> TrackSession() const {
        for (const auto& [sequence, session] : _director->Sessions()) {
            if (const Ref<PatronQueueSession> patrons = session.As<PatronQueueSession>()) {
                return patrons;
            }
        }
        return nullptr;
    }

    // Needs a player who owns a patron: with nobody owned there is no roster to dereference, and a
    // test must ask SpawnableDistinctPatrons itself.
    std::vector<std::string> Roster() const {
        return Select(*TrackSession()->SpawnableDistinctPatrons(),
                      [](const Ref<PatronConfig>& config) { return config->Key(); });
    }

    Handle<FakePatron> Occupant(std::string_view slot) const {
        return Find<VisitorSlotBehaviour>(slot)->Occupant().As<FakePatron>();
    }

    std::string KeyOf(const Handle<FakePatron>& patron) const { return patron ? patron->Config()->Key() : "nobody"; }

    // Plays in quarter-second steps, so Run(4.0f) makes 16 of them. The cast drops a remainder:
    // 1.1 seconds would run as 4 steps.
    void Run(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }

    Handle<LevelDirector> _director;
    Ref<PatronCatalog> _catalog;
    std::vector<std::string> _spawned;
};

TEST_F(PatronQueueTest, TheRosterIsDrawnByWeightFromThePatronsThePlayerHas) {
    Own("maple");
    Own("tobin");
    Own("ysolde");
    Meet("corvin");
    // The common pool keeps its order; the draws out of 100 land on the rare patron, then on a common one.
    Engine::Random::ScriptIntegers({1, 85, 10});
    // Corvin was met but not acquired, so three patrons compete for the two places of the first
    // rank.
    _director->InitLevel(LevelFixture::PathTo("l02", "v1"));
    EXPECT_THAT(Roster(), ElementsAre("ysolde", "maple"));

    const Ref<PatronQueueSession> session = TrackSession();
    const std::string first = session->GetNextPatron()->Key();
    const std::string second = session->GetNextPatron()->Key();
    // The session may hand out its roster in either order, but the first two answers must cover
    // both members.
    EXPECT_THAT((std::vector{first, second}), UnorderedElementsAre("ysolde", "maple"));
    // Asking again after the roster is used up still yields a patron, which matters because a
    // track can hold more markers than the roster has members.
    EXPECT_TRUE(session->GetNextPatron());
}

TEST_F(PatronQueueTest, WithFewerPatronsThanTheRankAllowsAllComeButOnlyThoseThePlayerHas) {
    Own("maple");
    Meet("corvin");
    _director->InitLevel(LevelFixture::PathTo("l02", "v1"));
    EXPECT_THAT(Roster(), ElementsAre("maple"));
    EXPECT_EQ(TrackSession()->GetNextPatron()->Key(), "maple");
    EXPECT_EQ(TrackSession()->GetNextPatron()->Key(), "maple");
}

TEST_F(PatronQueueTest, TheScriptBringsPatronsWithTheirOrdersIntoTheirSlots) {
    Own("maple");
    Own("ysolde");
    _director->InitLevel(LevelFixture::PathTo("l02", "v1"));
    _director->StartLevel();
    Run(4.0f);
    EXPECT_TRUE(TookError("Queue Patron Marker must be used with a Patron Queue Track. Got types: PestQueueTrack and "
                          "PestQueueSession"));
    // Each of the four markers on the patrons' track spawns somebody, even where its key or slot
    // cannot be resolved. The marker on the pest track adds nobody.
    ASSERT_EQ(_spawned.size(), 4u);
    // The second and third patrons are picked from maple and ysolde in an order the test does not
    // fix, so they are compared as a set further down.
    EXPECT_EQ(_spawned[0], "maple");

    const Handle<FakePatron> maple = Occupant("S0");
    ASSERT_TRUE(maple);
    EXPECT_EQ(KeyOf(maple), "maple");
    EXPECT_EQ(Select(maple->DecidedItems(), [](const Ref<IItemDefinition>& item) { return item->Key(); }),
              (std::vector<std::string>{"tonic", "ale"}));
    EXPECT_EQ(maple->Data(), Save()->Inventory()->GetPatron("maple"));
    EXPECT_EQ(maple->LevelSession(), _director->RootSession());
    EXPECT_THAT(maple->TakeCalls(), ElementsAre("queued Door", "assigned S0"));

    // The second went to its slot's own queue; the third, whose key named nobody, and the fourth, whose slot the map
    // lacks, wait at the door.
    EXPECT_THAT(Occupant("S1")->TakeCalls(), ElementsAre("queued Own", "assigned S1"));
    const std::vector<Handle<IVisitor>>& waiting = Find<VisitorQueueBehaviour>("Door")->Visitors();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_THAT((std::vector{KeyOf(Occupant("S1")), KeyOf(waiting[0].As<FakePatron>())}),
                UnorderedElementsAre("maple", "ysolde"));
    // The fourth marker asks for maple by key, and gets her although another maple is already in
    // the level.
    EXPECT_EQ(KeyOf(waiting[1].As<FakePatron>()), "maple");
}

TEST_F(PatronQueueTest, WithoutARosterAnyPatronOfTheCatalogComesAndTheCatalogKeepsItsOrder) {
    _director->InitLevel(LevelFixture::PathTo("l02", "v1"));
    EXPECT_FALSE(TrackSession()->SpawnableDistinctPatrons()) << "The player has nobody.";
    _director->StartLevel();
    Run(4.0f);
    TakeErrors();
    EXPECT_EQ(_spawned.size(), 4u);
    // Compared after the spawns, so that a random pick which reordered the catalog's own list
    // instead of a copy would show here.
    EXPECT_EQ(Select(_catalog->Patrons(), [](const Ref<PatronDefinition>& patron) { return patron->Key(); }),
              (std::vector<std::string>{"maple", "tobin", "ysolde", "corvin"}));
}

TEST_F(PatronQueueTest, APatronStillLoadingWhenTheLevelRestartsIsNotKept) {
    Own("maple");
    _director->InitLevel(LevelFixture::PathTo("l02", "v1"));
    _director->StartLevel();
    // The first marker has just fallen due, and its patron is on the way.
    ASSERT_TRUE(StepUntil([this] { return TrackSession()->TrackerPosition() >= 1; }));
    // Starting over while the load is pending has to drop its result. The ten steps give that load
    // time to finish, so a patron who arrived late would be caught below.
    _director->InitLevel();
    Step(10);
    EXPECT_TRUE(_spawned.empty());
    // Counts the fakes themselves, which also catches one that was created but neither announced
    // nor queued.
    EXPECT_EQ(FakePatron::LiveCount(), 0);
    EXPECT_TRUE(Find<VisitorQueueBehaviour>("Door")->Visitors().empty());
}

} // namespace

} // namespace Quill::Testing
