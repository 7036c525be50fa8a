/*
 * Follows the choice of workers from the data provider up to the whole summon screen. The provider
 * tests compare its unlocked, locked and equipped lists with the loadout in the chapter save. The
 * screen tests open the real scene, click cells, and compare three views of one choice: the
 * places, the selected cells and the saved loadout. Acquired workers and the loadout go into the
 * save before the scene loads, and since places and figures arrive over several steps, the tests
 * poll for them before reading on.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Roster/Workers/SummonWorkersController.h"
#include "FW2/Core/Roster/Workers/WorkerDataProvider.h"
#include "FW2/Core/Roster/Workers/WorkerInfoController.h"
#include "FW2/Core/Roster/Workers/WorkerSelectionCell.h"
#include "FW2/Core/Roster/Workers/WorkerSelectionCellContainer.h"
#include "FW2/Core/Roster/Workers/WorkerSelectionController.h"
#include "FW2/Core/Roster/Workers/WorkerSelectionDataSource.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Support/GameTest.h"
#include "Support/Placement.h"

#include <map>
#include <vector>

namespace Quill::Testing {

namespace {

/// Blank slots as "-", so that "ember,-,wisp" reads as the saved loadout.
std::string Joined(const std::vector<std::string>& keys) {
    std::string joined;
    for (const std::string& key : keys) {
        // A blank first key adds "-", so the text is no longer empty and the comma follows as
        // usual: a blank and then "ember" give "-,ember". An empty list gives an empty string,
        // which differs from a list of blank slots.
        joined += (joined.empty() ? "" : ",") + (key.empty() ? std::string("-") : key);
    }
    return joined;
}

// Takes whatever list of worker identifiers the provider returns and keeps its order, so the
// expected strings check order as well as membership.
template <class TList>
std::string KeysOf(const TList& workers) {
    std::vector<std::string> keys;
    for (const Ref<WorkerIdentifier>& worker : workers) {
        keys.push_back(worker->WorkerKey());
    }
    return Joined(keys);
}

/// The first venue, whose catalog lists Ember, Bram, Wisp and Tansy. The test decides whom the player has met.
class WorkerDataProviderTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }

    // Writes the save first and initializes the provider last, because the provider takes its
    // workers and loadout from the save. Keys in the loadout are stored as given, even for workers
    // not acquired.
    Handle<WorkerDataProvider> Provide(const std::vector<std::string>& acquired,
                                       const std::vector<std::string>& loadout) {
        for (const std::string& key : acquired) {
            AcquireSampleWorker(key);
        }
        const Ref<IChapterLoadoutData> saved = ChapterSave()->Loadout();
        for (int slot = 0; slot < static_cast<int>(loadout.size()); ++slot) {
            // The position in the list is the slot number, and a blank key is stored too: "ember",
            // blank, "wisp" reads back as "ember,-,wisp".
            saved->EquipWorker(loadout[static_cast<std::size_t>(slot)], slot);
        }
        LoadGameScene(GameScene::Market, R"({"/Workers": {"WorkerDataProvider": {}}})");
        const Handle<WorkerDataProvider> provider = Find<WorkerDataProvider>("Workers");
        Ref<ISeasonDefinition> season;
        Config()->Content()->Seasons()->TryGetDefinition(SampleSeasonKey, season);
        provider->Initialize(season, Chapter());
        return provider;
    }

    static std::string SavedLoadout() { return Joined(ChapterSave()->Loadout()->EquippedWorkers()); }
};

// The first two fields are what goes into the save; the other three are the expected lists, joined
// with commas.
struct OfferCase {
    std::vector<std::string> acquired;
    std::vector<std::string> loadout;
    const char* unlocked;
    const char* locked;
    const char* equipped;
};

class WorkerOfferTest : public WorkerDataProviderTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(WorkerOfferTest, OffersTheChaptersAcquiredWorkersAndEquipsThoseOfTheSavedLoadout) {
    const OfferCase& c = GetParam();
    const Handle<WorkerDataProvider> provider = Provide(c.acquired, c.loadout);
    ASSERT_TRUE(provider->IsInitialized());
    EXPECT_EQ(KeysOf(provider->UnlockedWorkers()), c.unlocked);
    EXPECT_EQ(KeysOf(provider->LockedWorkers()), c.locked);
    EXPECT_EQ(KeysOf(provider->EquippedWorkers()), c.equipped);
    EXPECT_EQ(SavedLoadout(), Joined(c.loadout)) << "reading the loadout rewrites nothing";
}

// The unlocked and locked lists both keep the catalog's order, whatever the loadout says: with
// only Bram acquired, the locked ones read "ember,wisp,tansy". The blank slot in the second row is
// left out of the equipped list, which has no gaps.
INSTANTIATE_TEST_SUITE_P(
    Loadouts, WorkerOfferTest,
    testing::Values(OfferCase{{}, {}, "", "ember,bram,wisp,tansy", ""},
                    OfferCase{{"ember", "wisp"}, {"ember", "", "wisp"}, "ember,wisp", "bram,tansy", "ember,wisp"},
                    // Keys of a worker not met, of one the content lacks, and of nobody are passed over.
                    OfferCase{{"bram"}, {"tansy", "nobody", "bram"}, "bram", "ember,wisp,tansy", "bram"}));

TEST_F(WorkerDataProviderTest, EachChangeRewritesTheThreeSlotsInTheOrderOfChoosing) {
    const Handle<WorkerDataProvider> provider = Provide({"ember", "bram", "wisp"}, {"ember", "", "wisp"});
    // The indexes rest on the unlocked list being in catalog order: Ember, Bram, Wisp.
    const Ref<WorkerIdentifier> ember = provider->UnlockedWorkers()[0];
    const Ref<WorkerIdentifier> bram = provider->UnlockedWorkers()[1];
    const Ref<WorkerIdentifier> wisp = provider->UnlockedWorkers()[2];

    provider->UnequipWorker(ember);
    // The blank middle slot is not kept. The equipped list was Ember and Wisp, so without Ember it
    // is Wisp alone, written from slot 0 with blanks behind it.
    EXPECT_EQ(SavedLoadout(), "wisp,-,-");
    provider->EquipWorker(bram);
    provider->EquipWorker(bram);
    EXPECT_EQ(KeysOf(provider->EquippedWorkers()), "wisp,bram") << "the same worker is equipped once";
    provider->EquipWorker(ember);
    // Ember was in the first slot to begin with, but coming back she goes to the end, behind Wisp
    // and Bram.
    EXPECT_EQ(SavedLoadout(), "wisp,bram,ember");
    provider->UnequipWorker(bram);
    EXPECT_EQ(SavedLoadout(), "wisp,ember,-");
    provider->UnequipWorker(bram);
    EXPECT_EQ(SavedLoadout(), "wisp,ember,-") << "taking off a worker not equipped changes nothing";
    // The changes sit in the chapter record, marked as not yet saved.
    EXPECT_TRUE(ChapterSave()->IsDirty());
}

/// The summon-workers screen as the program has it, over the first venue.
class SummonWorkersScreenTest : public WorkerDataProviderTest {
protected:
    void SetUp() override {
        WorkerDataProviderTest::SetUp();
        // Counts saves from the moment the game has booted, including those made while a screen is
        // being opened; Open sets the count back to zero at its end.
        PlayerDataController::GetInstance()->OnPlayerDataSavedAsObservable().Subscribe(this, [this] { ++_saves; });
    }

    // Opens the screen and returns once its places exist. The acquired workers named here lose
    // their new flag, so they count as known; one acquired elsewhere keeps the flag. The loadout
    // is written before the scene loads, so that the places start out with it.
    void Open(const std::vector<std::string>& acquired, const std::vector<std::string>& loadout = {}) {
        Screen::SetSize(540, 960);
        for (const std::string& key : acquired) {
            AcquireSampleWorker(key)->SetIsNew(false);
        }
        const Ref<IChapterLoadoutData> saved = ChapterSave()->Loadout();
        for (int slot = 0; slot < static_cast<int>(loadout.size()); ++slot) {
            saved->EquipWorker(loadout[static_cast<std::size_t>(slot)], slot);
        }
        Ref<ISeasonDefinition> season;
        Config()->Content()->Seasons()->TryGetDefinition(SampleSeasonKey, season);
        SummonWorkerSceneController::LoadSummonWorkersScene(New<SummonWorkerSceneOptions>(season, Chapter()));
        // The controller is looked up again on each try, since the scene may not be there yet, and
        // its places are made later than the controller itself.
        ASSERT_TRUE(StepUntil([this] {
            _controller = Global<SceneManager>().FindComponent<WorkerSelectionController>();
            return _controller && _controller->AreSlotsReady();
        }));
        _source = Find<WorkerSelectionDataSource>("Screen/Cards");
        _summon = Find<SummonWorkersController>("Screen/Logic");
        Step(2);
        // From here on the count covers only what a test does on the open screen.
        _saves = 0;
    }

    // Raises the cell's click directly, without going through the pointer. A click is a toggle: it
    // chooses a free worker and takes off one who is already chosen. Two steps then let the places
    // follow.
    void Click(const std::string& workerKey) {
        Ref<WorkerSelectionCell> cell;
        ASSERT_TRUE(_source->TryGetCell(workerKey, cell)) << workerKey;
        cell->InvokeClicked();
        Step(2);
    }

    // Reads what the places show, which is separate from SavedLoadout: a blank place yields "-"
    // here, while the save may hold fewer than three slots.
    std::string Slots() const {
        std::vector<std::string> keys;
        for (const Handle<WorkerInfoController>& slot : _controller->WorkerInfoControllers()) {
            keys.push_back(slot->WorkerKey());
        }
        return Joined(keys);
    }

    // Asks for the workers in a fixed order, so the result says who is selected but not in which
    // order they were chosen. A worker without a selectable cell is passed over.
    std::string Selected() const {
        std::vector<std::string> keys;
        for (const std::string key : {"ember", "bram", "wisp", "tansy"}) {
            Ref<WorkerSelectionCell> cell;
            if (_source->TryGetCell(key, cell) && cell->IsSelected()) {
                keys.push_back(key);
            }
        }
        return Joined(keys);
    }

    // These handles turn empty once the screen is gone, and one test waits for that before it
    // opens the next screen.
    Handle<WorkerSelectionController> _controller;
    Handle<WorkerSelectionDataSource> _source;
    Handle<SummonWorkersController> _summon;
    int _saves = 0;
};

TEST_F(SummonWorkersScreenTest, ThePlacesFillInTheOrderOfChoosingAndCloseRanksWhenOneIsTakenOff) {
    Open({"ember", "bram", "wisp", "tansy"}, {"bram"});
    EXPECT_EQ(Slots(), "bram,-,-") << "the saved loadout";
    EXPECT_EQ(Selected(), "bram");
    // Within this test the type hides the fixture's Step method, so the loop moves time on through
    // Click and StepSeconds.
    struct Step {
        std::string tap;
        std::string slots;
        std::string loadout;
    };
    for (const Step& step : std::vector<Step>{
             // Slots past the last one ever filled are not written.
             {"ember", "bram,ember,-", "bram,ember"},
             {"wisp", "bram,ember,wisp", "bram,ember,wisp"},
             // A fourth is refused without a word while three are out.
             {"tansy", "bram,ember,wisp", "bram,ember,wisp"},
             // The first goes, and the two behind move up at once.
             {"bram", "ember,wisp,-", "ember,wisp,-"},
             {"tansy", "ember,wisp,tansy", "ember,wisp,tansy"},
             // From the middle: the last moves into the gap.
             {"wisp", "ember,tansy,-", "ember,tansy,-"},
         }) {
        SCOPED_TRACE(step.tap);
        Click(step.tap);
        // Gives a place that shows its worker out the time to finish before the places are read.
        StepSeconds(1.5f);
        EXPECT_EQ(Slots(), step.slots);
        // The third slot has held Wisp by the time Bram leaves, so it is then written as a blank:
        // "ember,wisp,-" and not "ember,wisp".
        EXPECT_EQ(SavedLoadout(), step.loadout);
    }
    EXPECT_EQ(Selected(), "ember,tansy");
}

TEST_F(SummonWorkersScreenTest, TheManaPillStandsInsideThePanelClearOfItsBorder) {
    Open({"ember"});
    Handle<SceneObject> pill;
    // The pill is created at run time and may come after the places are ready, so the search is
    // repeated until it is found.
    ASSERT_TRUE(StepUntil([&pill] {
        pill = Global<SceneManager>().FindObject("Screen/Panel/Mana/ManaIndicator(Clone)");
        return static_cast<bool>(pill);
    }));
    const Rect panel = WorldRectOf(Find("Screen/Panel"));
    const Rect mana = WorldRectOf(pill);
    EXPECT_TRUE(Encloses(panel, mana));
    // At this size the panel's border is some 3 pixels wide; the level list's pill stands 20 in.
    EXPECT_GE(mana.Min().x - panel.Min().x, 10.0f) << "the pill stands clear of the panel's border";
}

TEST_F(SummonWorkersScreenTest, TwoRowsOfCardsStandWholeInTheListAboveClose) {
    Open({"ember", "bram", "wisp", "tansy"});
    const Rect list = WorldRectOf(Find("Screen/Panel/List"));
    std::vector<Handle<WorkerSelectionCellContainer>> cards;
    // With four workers acquired there are four selectable cards. They are awaited because a check
    // on fewer cards could pass without a second row.
    ASSERT_TRUE(StepUntil([&cards] {
        cards = Global<SceneManager>().FindComponents<WorkerSelectionCellContainer>();
        return cards.size() == 4;
    }));
    for (const Handle<WorkerSelectionCellContainer>& card : cards) {
        EXPECT_TRUE(Encloses(list, WorldRectOf(card->GetObject())))
            << "a card of the second row is cut off by the list's edge";
    }
    // Here y grows upwards, so the list's lower edge must not lie below the button's upper edge.
    EXPECT_GE(list.Min().y, WorldRectOf(Find("Screen/Panel/Back")).Max().y) << "Close stands below the list";
}

TEST_F(SummonWorkersScreenTest, EachCardSaysWhatItsWorkerDoesBeforeSheIsTaken) {
    Open({"ember", "bram", "wisp"});
    std::map<std::string, Handle<SceneObject>> cards;
    // Two kinds of card are gathered under the worker's key: selectable ones for the three
    // acquired, a locked one for Tansy. The map outlives a single try, and a card found again
    // replaces its entry, so the size counts different workers and not sightings.
    ASSERT_TRUE(StepUntil([&cards] {
        for (const Handle<WorkerSelectionCellContainer>& card :
             Global<SceneManager>().FindComponents<WorkerSelectionCellContainer>()) {
            // A card that holds no cell has no worker key to be filed under.
            if (card->Cell()) {
                cards[card->Cell().Cast<WorkerSelectionCell>()->WorkerKey()] = card->GetObject();
            }
        }
        for (const Handle<WorkerSelectionLockedCellContainer>& card :
             Global<SceneManager>().FindComponents<WorkerSelectionLockedCellContainer>()) {
            if (card->Cell()) {
                cards[card->Cell().Cast<WorkerSelectionLockedCell>()->WorkerKey()] = card->GetObject();
            }
        }
        return cards.size() == 4;
    }));
    const std::map<std::string, std::string> expected = {
        {"ember", "Busy Bellows: Tools work faster for a while."},
        // Not met yet, and still the player may want to know what she would bring.
        {"tansy", "Calming Hum: Patrons wait more patiently for a while."},
        // She would cost her mana for nothing.
        {"bram", "No ability yet: taking her along changes nothing."},
        {"wisp", "No ability yet: taking her along changes nothing."},
    };
    for (const auto& [key, text] : expected) {
        SCOPED_TRACE(key);
        const Handle<SceneObject> line = cards.at(key)->FindChild("Ability");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->GetComponent<Text>()->GetText(), text);
        const Rect shown = WorldRectOf(line);
        EXPECT_TRUE(Encloses(WorldRectOf(cards.at(key)), shown)) << "the line stands on its card";
        // The two comparisons fix the order from bottom to top: name plate, ability line,
        // portrait, touching at most.
        EXPECT_GE(WorldRectOf(cards.at(key)->FindChild("Portrait")).Min().y, shown.Max().y) << "under the portrait";
        EXPECT_GE(shown.Min().y, WorldRectOf(cards.at(key)->FindChild("Plate")).Max().y) << "over the name";
    }
}

TEST_F(SummonWorkersScreenTest, AWorkerMovingUpTakesHerLoadedFiguresAlong) {
    Open({"ember", "bram"}, {"ember", "bram"});
    // The list names the places, not the workers: when Bram moves up, slots[1] is still the second
    // place.
    const std::vector<Handle<WorkerInfoController>> slots = _controller->WorkerInfoControllers();
    // Both figures must have arrived first; otherwise the comparison below would set one empty
    // handle against another.
    ASSERT_TRUE(StepUntil([&slots] { return slots[1]->WorkerSkin() && slots[1]->WorkerSpirit(); }));
    const Handle<WorkerView> figure = slots[1]->WorkerSkin();
    const Handle<WorkerSpiritView> spirit = slots[1]->WorkerSpirit();
    Click("ember");
    EXPECT_EQ(slots[0]->WorkerSkin(), figure) << "the same figure, not loaded again";
    EXPECT_EQ(slots[0]->WorkerSpirit(), spirit);
    // Bram's figure object now hangs under the first place, so it was moved and not merely
    // referred to from there.
    EXPECT_EQ(figure->GetObject()->Parent(), slots[0]->GetObject()->FindChild("Figure"));
    EXPECT_FALSE(slots[1]->Identifier());
    EXPECT_FALSE(slots[1]->WorkerSkin());
    EXPECT_FALSE(slots[1]->GetObject()->FindChild("Figure")->IsActiveSelf()) << "the place left behind hides its parts";
}

// Goes through the steps of Open by hand but leaves out its two closing steps, so that the click
// falls while Bram's figure is still loading.
TEST_F(SummonWorkersScreenTest, AWorkerWhoMovesUpWhileHerFiguresAreLoadingStillGetsThem) {
    Screen::SetSize(540, 960);
    AcquireSampleWorker("ember");
    AcquireSampleWorker("bram");
    ChapterSave()->Loadout()->EquipWorker("ember", 0);
    ChapterSave()->Loadout()->EquipWorker("bram", 1);
    Ref<ISeasonDefinition> season;
    Config()->Content()->Seasons()->TryGetDefinition(SampleSeasonKey, season);
    SummonWorkerSceneController::LoadSummonWorkersScene(New<SummonWorkerSceneOptions>(season, Chapter()));
    ASSERT_TRUE(StepUntil([this] {
        _controller = Global<SceneManager>().FindComponent<WorkerSelectionController>();
        return _controller && _controller->AreSlotsReady();
    }));
    _source = Find<WorkerSelectionDataSource>("Screen/Cards");
    const std::vector<Handle<WorkerInfoController>> slots = _controller->WorkerInfoControllers();
    // If the figure had already arrived, this test would only repeat the one for loaded figures,
    // so it stops here.
    ASSERT_FALSE(slots[1]->WorkerSkin()) << "Bram's figure is still on its way";
    Click("ember");
    EXPECT_EQ(Slots(), "bram,-,-");
    ASSERT_TRUE(StepUntil([&slots] { return slots[0]->WorkerSkin() && slots[0]->WorkerSpirit(); }));
    // A second more gives a late arrival the time to turn up in the wrong place.
    StepSeconds(1.0f);
    EXPECT_FALSE(slots[1]->WorkerSkin());
    EXPECT_EQ(slots[1]->GetObject()->FindChild("Figure")->Children().size(), 0U) << "nothing arrived in the old place";
    // Counting the children also catches a figure that was loaded twice, which the place's single
    // handle would not show.
    EXPECT_EQ(slots[0]->GetObject()->FindChild("Figure")->Children().size(), 1U);
}

TEST_F(SummonWorkersScreenTest, APlaceTappedLetsGoOfItsCardAndAnEmptyPlaceDoesNothing) {
    Open({"ember", "bram"}, {"ember", "bram"});
    const std::vector<Handle<WorkerInfoController>> slots = _controller->WorkerInfoControllers();
    ASSERT_EQ(slots.size(), 3U);
    // The third place is empty. Neither a tap on it nor a deselection with an empty key may
    // disturb the two workers in front.
    slots[2]->OnWorkerButtonClicked(nullptr);
    _source->OnCellDeselect("");
    Step(2);
    EXPECT_EQ(Slots(), "ember,bram,-");

    // Deselecting by key goes through the data source, and the place, the save and the cell's
    // selection are all meant to follow. Bram is the last one out, so nobody moves up into his
    // place.
    _source->OnCellDeselect("bram");
    StepSeconds(1.5f);
    EXPECT_EQ(Slots(), "ember,-,-") << "the last occupied place sees its worker out";
    EXPECT_EQ(Selected(), "ember");
    EXPECT_FALSE(slots[1]->GetObject()->FindChild("Name")->IsActiveSelf()) << "an emptied place hides its parts";
}

TEST_F(SummonWorkersScreenTest, ACardChosenBeforeThePlacesAreMadeIsEquippedAndShownOnceTheyAre) {
    Screen::SetSize(540, 960);
    // Nor has the chapter been played: the choice makes the record that keeps it.
    AcquireSampleWorker("wisp");
    Ref<ISeasonDefinition> season;
    Config()->Content()->Seasons()->TryGetDefinition(SampleSeasonKey, season);
    SummonWorkerSceneController::LoadSummonWorkersScene(New<SummonWorkerSceneOptions>(season, Chapter()));
    // Stops as soon as Wisp's cell exists, without waiting for the places, unlike Open.
    ASSERT_TRUE(StepUntil([this] {
        _controller = Global<SceneManager>().FindComponent<WorkerSelectionController>();
        _source = Global<SceneManager>().FindComponent<WorkerSelectionDataSource>();
        Ref<WorkerSelectionCell> cell;
        return _controller && _source && _source->TryGetCell("wisp", cell);
    }));
    // The case only exists while the places are missing, so the test ends if they came early.
    ASSERT_FALSE(_controller->AreSlotsReady());
    Ref<WorkerSelectionCell> wisp;
    ASSERT_TRUE(_source->TryGetCell("wisp", wisp));
    // Clicks the cell directly because Click would let two steps pass, and the loadout is to be
    // read before any.
    wisp->InvokeClicked();
    // Only the first slot has been filled, so the save reads "wisp" without blanks, while the
    // three places later read "wisp,-,-".
    EXPECT_EQ(SavedLoadout(), "wisp") << "equipped at once, although no place is there yet";
    ASSERT_TRUE(StepUntil([this] { return _controller->AreSlotsReady(); }));
    Step(2);
    EXPECT_EQ(Slots(), "wisp,-,-");
    EXPECT_TRUE(wisp->IsSelected());
}

// Open has cleared the new flag of both workers, so choosing Ember changes the loadout without
// giving Back a reason to save.
TEST_F(SummonWorkersScreenTest, BackSavesOnlyAfterANewWorkerWasLookedAt) {
    Open({"ember", "bram"});
    Click("ember");
    _summon->OnBackButtonPressed(nullptr);
    Step(3);
    EXPECT_EQ(_saves, 0) << "equipping known workers waits for the next save";
    EXPECT_EQ(SavedLoadout(), "ember");
}

TEST_F(SummonWorkersScreenTest, ANewWorkerIsAnnouncedAsNewOnceAndBackThenSaves) {
    Open({"ember"});
    AcquireSampleWorker("bram");
    ASSERT_TRUE(Save()->Inventory()->GetWorker("bram")->IsNew());
    std::vector<bool> announced;
    // Keeps the new flag of the announcements in the order they come, so both their number and
    // their values can be compared.
    PatronWorkerUIEventBroadcaster::Subscribe<OnCardClickedEventData>(
        this, [&announced](const OnCardClickedEventData& e) { announced.push_back(e.wasNew); });
    // The screen was opened before Bram came, so his card is a locked one; a screen opened now offers him.
    _summon->OnBackButtonPressed(nullptr);
    // The old controller must be gone first, or the search in Open could find it and take the old
    // screen for the new one.
    ASSERT_TRUE(StepUntil([this] { return !_controller; }));
    // Nobody is named, so nobody's new flag is cleared: Bram is still new when this screen opens.
    Open({});
    // The three clicks choose Bram, take him off and choose him again. Only the two choices are
    // announced, and the first has already used up the new flag, hence true and then false.
    Click("bram");
    Click("bram");
    Click("bram");
    EXPECT_EQ(announced, (std::vector<bool>{true, false})) << "each choice is announced, and only the first as new";
    EXPECT_FALSE(Save()->Inventory()->GetWorker("bram")->IsNew());
    EXPECT_TRUE(_summon->ViewedNewWorker());
    _summon->OnBackButtonPressed(nullptr);
    // Open has reset the count, so the one save awaited here comes from this Back.
    ASSERT_TRUE(StepUntil([this] { return _saves == 1; }));
}

} // namespace

} // namespace Quill::Testing
