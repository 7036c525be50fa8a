/*
 * Checks the leaderboard screens from their data to the labels on a row, without the lists that
 * would scroll them. SetUp writes small data files and row templates, loads a scene that links
 * kinds to venues and venues to scores, and initializes the three data sources so that their cells
 * exist. A test then binds a cell to a row by hand and reads which parts of the row are active,
 * what they say and which objects a click opens. The highlight is state that the score cells share
 * through their source, so rows bound in the same test affect one another. The later tests load
 * small scenes of their own, or none, for reuse identifiers, tab views, view options and epics.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Profile/Leaderboards/LeaderboardsCellContainers.h"
#include "FW2/Core/Profile/Leaderboards/LeaderboardsDataSources.h"
#include "FW2/Core/Profile/Leaderboards/LeaderboardsTabViews.h"
#include "FW2/Core/Profile/Quests/EpicsCellDataSource.h"
#include "FW2/Core/Profile/Quests/QuestDataSource.h"
#include "FW2/Core/Widgets/UIOptionsUtility.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

// Four scores, two of them equal; three venues, one in each state; one kind of leaderboard. Rows are made from
// templates of the containers with all their parts.
class LeaderboardsTest : public EngineTest {
protected:
    // The files have to be added before LoadScene, because the scene refers to them by path as it
    // is built.
    void SetUp() override {
        AddFile("test/Kinds.json", R"({"$type": "LeaderboardsListData", "leaderboardsTypeDataList": [
            {"leaderboardsTitle": "Stars", "leaderboardsDescription": "Who has the most"}]})");
        AddFile("test/Venues.json", R"({"$type": "LeaderboardsVenueListData", "leaderboardVenueDataList": [
            {"leaderboardsVenueTitle": "Cauldron", "state": "UNLOCKED"},
            {"leaderboardsVenueTitle": "Wharf", "state": "FRIENDSCONNECTED"},
            {"leaderboardsVenueTitle": "Tower", "state": "LOCKED"}]})");
        // Ada and Cora tie at 50 and Ada is listed first, which is what the test of equal scores
        // relies on.
        AddFile("test/Scores.json", R"({"$type": "LeaderboardsScoreListData", "leaderboardsScoreDataList": [
            {"playerName": "Ada", "playerScore": 50}, {"playerName": "Bram", "playerScore": 80},
            {"playerName": "Cora", "playerScore": 50}, {"playerName": "Dun", "playerScore": 10}]})");
        // The three colours are plain red, blue and yellow, so the border alone tells which one
        // was chosen. The border is the row object itself, given as ".", which is why Border reads
        // the Image there and not on a child.
        AddFile("templates/TestScoreRow.json", R"({
            "LeaderboardsScoreCellContainer": {"playerName": "Name", "playerNameYellow": "NameYellow", "score": "Score",
              "rank": "Rank", "rankWhite": "RankWhite", "trophyIcon": "Trophy", "borderColor": ".",
              "oddColor": "#ff0000", "evenColor": "#0000ff", "currentPlayerColor": "#ffff00"},
            "Image": {}, "/Name": {"Text": {}}, "/NameYellow": {"Text": {}}, "/Score": {"Text": {}},
            "/Rank": {"Text": {}}, "/RankWhite": {"Text": {}}, "/Trophy": {"Image": {}}})");
        AddFile("templates/TestVenueRow.json", R"({
            "LeaderboardsVenueCellContainer": {"venueName": "Name", "venueWorldRank": "World",
              "venueFriendsRank": "Friends", "venueScore": "Score", "connectFriendsButton": "Connect",
              "unlockedFrame": "Frame", "comingSoonObject": "Soon"},
            "/Name": {"Text": {}}, "/World": {"Text": {}}, "/Friends": {"Text": {}}, "/Score": {"Text": {}},
            "/Connect": {}, "/Frame": {}, "/Soon": {}})");
        AddFile("templates/TestKindRow.json", R"({
            "LeaderboardsCellContainer": {"leaderboardsTitle": "Title", "leaderboardsDescription": "Description"},
            "/Title": {"Text": {}}, "/Description": {"Text": {}}})");
        // Venues and Scores start inactive so that a test can see a click open them. Header is
        // written by the kinds source and is also the venue source's
        // leaderboardsTypeTextReference, so the kind's name can travel on to ScoresHeader.
        LoadScene(R"({
          "/Kinds": {"LeaderboardsCellDataSource": {"data": "@test/Kinds", "leaderboardsVenueScroller": "/Venues",
                                                     "leaderboardsTypeText": "/Header"}},
          "/Header": {"Text": {}},
          "/Venues": {"active": false, "LeaderboardsVenueDataSource": {"data": "@test/Venues",
              "leaderboardsScoreScroller": "/Scores", "leaderboardsVenueText": "/VenueName",
              "leaderboardsTypeText": "/ScoresHeader", "leaderboardsTypeTextReference": "/Header"}},
          "/VenueName": {"Text": {}}, "/ScoresHeader": {"Text": {}},
          "/Scores": {"active": false, "LeaderboardsScoreDataSource": {"data": "@test/Scores"}},
          "/Rows": {
            "/Kind": {"template": "@templates/TestKindRow"},
            "/Venue0": {"template": "@templates/TestVenueRow"}, "/Venue1": {"template": "@templates/TestVenueRow"},
            "/Venue2": {"template": "@templates/TestVenueRow"},
            "/Score0": {"template": "@templates/TestScoreRow"}, "/Score1": {"template": "@templates/TestScoreRow"},
            "/Score2": {"template": "@templates/TestScoreRow"}, "/Score3": {"template": "@templates/TestScoreRow"}
          }})");
        // Initialized by hand, so the cells are there before a test binds them, even for the two
        // sources whose objects are inactive.
        for (const char* source : {"Kinds", "Venues", "Scores"}) {
            Find(source)->GetComponent<UIEnumerableCellDataSourceBase>()->Initialize();
        }
    }

    /// Binds a cell to a row as the list does.
    static void Bind(const Ref<IUICell>& cell, const Handle<IUICellContainer>& row) {
        // The link runs both ways. The row already holds its cell by the time the cell is told of
        // its container.
        row->SetCell(cell);
        cell->SetContainer(row);
    }

    // Takes a position from 0 in the ranked list, not a rank: position 3 is the cell with index 4.
    // The row with the same number is bound again at each call, so use Find to look at a row
    // without binding it.
    Handle<LeaderboardsScoreCellContainer> ScoreRow(int position) {
        const Handle<LeaderboardsScoreCellContainer> row =
            Find<LeaderboardsScoreCellContainer>("Rows/Score" + std::to_string(position));
        Bind(Find<LeaderboardsScoreDataSource>("Scores")->CellsList()[position], row);
        return row;
    }

    /// "name:rank" for each visible part of a score row that shows something: which name label, which rank label,
    /// and the trophy.
    static std::string Look(const Handle<LeaderboardsScoreCellContainer>& row) {
        // Names come out in the order of the array below, each followed by a space, so an expected
        // string needs that order and its trailing space. The name and rank labels come in pairs,
        // and a row showing both of a pair would list both.
        std::string look;
        for (const char* part : {"Name", "NameYellow", "Rank", "RankWhite", "Trophy"}) {
            if (row->GetObject()->FindChild(part)->IsActiveSelf()) {
                look += std::string(part) + " ";
            }
        }
        return look;
    }

    static Color Border(const Handle<LeaderboardsScoreCellContainer>& row) {
        return row->GetObject()->GetComponent<Image>()->Color();
    }
};

TEST_F(LeaderboardsTest, ScoresAreRankedHighestFirstAndEqualScoresKeepTheirOrder) {
    std::string ranking;
    for (const Ref<LeaderboardsScoreCell>& cell : Find<LeaderboardsScoreDataSource>("Scores")->CellsList()) {
        ranking += std::to_string(cell->Index()) + ":" + cell->Data()->PlayerName() + " ";
    }
    // Indices count from 1. Ada stays ahead of Cora at the same score because she comes first in
    // the data, so the sort has to be stable.
    EXPECT_EQ(ranking, "1:Bram 2:Ada 3:Cora 4:Dun ");
}

TEST_F(LeaderboardsTest, ThePodiumShowsTrophiesAndTheBordersAlternate) {
    // Position 1 is rank 2: within the podium, so it has the trophy and the white rank label, and
    // even, so its border is blue.
    const Handle<LeaderboardsScoreCellContainer> second = ScoreRow(1);
    EXPECT_EQ(Look(second), "Name RankWhite Trophy ");
    EXPECT_EQ(Border(second), Color(0.0f, 0.0f, 1.0f, 1.0f)) << "an even rank";
    EXPECT_EQ(second->GetObject()->FindChild("RankWhite")->GetComponent<Text>()->GetText(), "2");
    const Handle<LeaderboardsScoreCellContainer> fourth = ScoreRow(3);
    // Rank 4 is past the podium, so the trophy goes and the plain rank label takes the place of
    // the white one.
    EXPECT_EQ(Look(fourth), "Name Rank ");
    EXPECT_EQ(Border(fourth), Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Border(ScoreRow(2)), Color(1.0f, 0.0f, 0.0f, 1.0f)) << "an odd rank, not highlighted";
}

TEST_F(LeaderboardsTest, TheHighlightMovesToTheRowMadeCurrentAndSurvivesScrolling) {
    const Handle<LeaderboardsScoreCellContainer> first = ScoreRow(0);
    EXPECT_EQ(Look(first), "NameYellow RankWhite Trophy ") << "position 0 starts highlighted";
    EXPECT_EQ(Border(first), Color(1.0f, 1.0f, 0.0f, 1.0f));
    const Handle<LeaderboardsScoreCellContainer> fourth = ScoreRow(3);
    // Making one row current has to change two: this one gains the yellow name and border, and the
    // row at position 0 goes back to its odd, red border.
    fourth->SetAsCurrentPlayer();
    EXPECT_EQ(Look(fourth), "NameYellow RankWhite ");
    // The first row keeps its white rank and trophy without the highlight because rank 1 is on the
    // podium; the fourth has the white rank from the highlight alone.
    EXPECT_EQ(Look(first), "Name RankWhite Trophy ");
    EXPECT_EQ(Border(first), Color(1.0f, 0.0f, 0.0f, 1.0f)) << "the row's own colour comes back";
    // The selected index is the cell's index, which counts from 1, so position 3 gives 4.
    EXPECT_EQ(Find<LeaderboardsScoreDataSource>("Scores")->SelectedIndex(), 4);

    const Ref<LeaderboardsScoreCell> cell = Find<LeaderboardsScoreDataSource>("Scores")->CellsList()[3];
    // Stands for the row scrolling out of view. The highlight is kept in the cell, so it has to
    // last while no row shows it.
    cell->SetContainer(nullptr);
    EXPECT_EQ(cell->State(), LeaderboardsScoreState::SELECTED);
    // The cell comes back on a different row. The look must follow the cell and not the row's
    // place: rank 4 brings no trophy even on the third row.
    Bind(cell, Find<LeaderboardsScoreCellContainer>("Rows/Score2"));
    EXPECT_EQ(Look(Find<LeaderboardsScoreCellContainer>("Rows/Score2")), "NameYellow RankWhite ");

    // A highlighted row out of view loses its highlight too, rather than come back beside the new one.
    Find<LeaderboardsScoreCellContainer>("Rows/Score2")->SetCell(nullptr);
    cell->SetContainer(nullptr);
    // The old cell has no row at this point, so the highlight can be cleared through the cell
    // alone.
    ScoreRow(1)->SetAsCurrentPlayer();
    EXPECT_EQ(cell->State(), LeaderboardsScoreState::UNSELECTED);
}

TEST_F(LeaderboardsTest, EachVenueStateHasItsLookAndOnlyAnOpenVenueOpensItsScores) {
    const std::vector<Ref<LeaderboardsVenueCell>>& venues = Find<LeaderboardsVenueDataSource>("Venues")->CellsList();
    // Collects the names of the active parts in a fixed order. The venue's name label is left out
    // of the list, so the expected strings never mention it.
    const auto shown = [this](int index) {
        const Handle<SceneObject> row = Find("Rows/Venue" + std::to_string(index));
        std::string parts;
        for (const char* part : {"World", "Friends", "Score", "Connect", "Frame", "Soon"}) {
            if (row->FindChild(part)->IsActiveSelf()) {
                parts += std::string(part) + " ";
            }
        }
        return parts;
    };
    // Rows are bound in data order: Cauldron, Wharf, Tower. The locked Tower comes last, which is
    // why its "Lock" is expected as the latest info message.
    for (int index = 0; index < 3; ++index) {
        Bind(venues[index], Find<LeaderboardsVenueCellContainer>("Rows/Venue" + std::to_string(index)));
    }
    // An unlocked venue without friends connected offers the connect button where a connected one
    // shows the friends' rank; a locked one keeps its frame and the coming-soon object alone.
    EXPECT_EQ(shown(0), "World Score Connect Frame ");
    EXPECT_EQ(shown(1), "World Friends Score Frame ");
    EXPECT_EQ(shown(2), "Frame Soon ");
    EXPECT_EQ(Infos().back(), "Lock");

    // No kind is clicked in this test, so the header is filled in by hand. Opening a venue copies
    // it to ScoresHeader.
    Find<Text>("Header")->SetText("Stars");
    // The locked venue is clicked first, while Scores is still inactive; after the other click the
    // check could not tell whether it had opened anything.
    Find<LeaderboardsVenueCellContainer>("Rows/Venue2")->OnClick();
    EXPECT_FALSE(Find("Scores")->IsActiveSelf()) << "a locked venue opens nothing";
    Find<LeaderboardsVenueCellContainer>("Rows/Venue1")->OnClick();
    EXPECT_TRUE(Find("Scores")->IsActiveSelf());
    EXPECT_EQ(Find<Text>("VenueName")->GetText(), "Wharf");
    EXPECT_EQ(Find<Text>("ScoresHeader")->GetText(), "Stars");
}

TEST_F(LeaderboardsTest, AKindOpensItsVenuesUnderItsName) {
    Bind(Find<LeaderboardsCellDataSource>("Kinds")->CellsList()[0], Find<LeaderboardsCellContainer>("Rows/Kind"));
    EXPECT_EQ(Find("Rows/Kind/Description")->GetComponent<Text>()->GetText(), "Who has the most");
    // The click does two things: it activates the venue list and writes the kind's title into the
    // header that the venues later pass on.
    Find<LeaderboardsCellContainer>("Rows/Kind")->OnClick();
    EXPECT_TRUE(Find("Venues")->IsActiveSelf());
    EXPECT_EQ(Find<Text>("Header")->GetText(), "Stars");
}

TEST_F(LeaderboardsTest, AListCellsReuseIdentifierIsFixed) {
    // Each cell is paired with its whole message because the wording is not uniform:
    // LeaderboardsCell names itself leaderboards_container, where the others use their class name.
    // QuestCell takes a null quest, since its identifier does not need one.
    const std::vector<std::pair<Ref<IUICell>, std::string>> cells = {
        {New<LeaderboardsCell>(), "leaderboards_container's ContainerReuseIdentifier can't be set to x."},
        {New<LeaderboardsVenueCell>(), "LeaderboardsVenueCell's ContainerReuseIdentifier can't be set to x."},
        {New<LeaderboardsScoreCell>(), "LeaderboardsScoreCell's ContainerReuseIdentifier can't be set to x."},
        {New<EpicsCell>(), "EpicsCell's ContainerReuseIdentifier can't be set to x."},
        {New<QuestCell>(nullptr), "QuestCell's ContainerReuseIdentifier can't be set to x."}};
    for (const auto& [cell, error] : cells) {
        // Compared with its own earlier value, so the test holds whatever identifier the cell has.
        // The refusal has to leave the value alone and also report an error.
        const std::string before = cell->ContainerReuseIdentifier();
        cell->SetContainerReuseIdentifier("x");
        EXPECT_EQ(cell->ContainerReuseIdentifier(), before);
        EXPECT_TRUE(TookError(error));
    }
    const Handle<IUICellContainer> row = Find<LeaderboardsScoreCellContainer>("Rows/Score0");
    row->SetReuseIdentifier("x");
    EXPECT_EQ(row->ReuseIdentifier(), "leaderboards_score");
    EXPECT_TRUE(TookError("LeaderboardsScoreCellContainers's ReuseIdentifier can't be set to x."));
}

TEST_F(LeaderboardsTest, ATabAlreadyOnScreenIsNotPresentedAgain) {
    LoadScene(R"({"/Tab": {"Canvas": {}, "LeaderboardsScoreView": {}}})");
    int completions = 0;
    // The view is in the loaded scene already, so presenting it does nothing, and that includes
    // not calling the completion. A caller must not wait for it in this case.
    Find<LeaderboardsScoreView>("Tab")->OnPresent(nullptr, [&completions] { ++completions; }, {});
    Step(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(LeaderboardsTest, AnOptionOfAViewIsTheFirstOfItsType) {
    // The string is skipped because its type differs, and 3 wins over 5 by coming first.
    EXPECT_EQ(GetParamFromOptions<int>({AnyValue(std::string("text")), AnyValue(3), AnyValue(5)}), 3);
    EXPECT_EQ(GetParamFromOptions<int>({}), 0) << "no options give the default";
    // A list that holds no value of the wanted type gives the default, just as an empty list does.
    EXPECT_EQ(GetParamFromOptions<std::string>({AnyValue(3)}), "");
}

// A designer's list of epics, which shows its entries without any player's data.
TEST_F(LeaderboardsTest, ADesignersLockedEpicShowsAsUnlocked) {
    AddFile("test/Epics.json", R"({"$type": "EpicsListData", "epicsInfoDataList": [
        {"epicTitle": "Stargazer", "maxProgresValue": 30, "state": "LOCKED"},
        {"epicTitle": "Regular", "maxProgresValue": 10, "state": "UNCLAIMED"}]})");
    LoadScene(R"({"/Epics": {"EpicsCellDataSource": {"data": "@test/Epics"}},
        "/Row": {"EpicsCellContainer": {"epicTitle": "Title", "epicProgressText": "Progress", "epicProgressBar": "Bar",
                                        "claimButton": "Claim", "goldTrophy": "Gold"},
                 "/Title": {"Text": {}}, "/Progress": {"Text": {}}, "/Bar": {}, "/Claim": {}, "/Gold": {}}})");
    const Handle<EpicsCellDataSource> source = Find<EpicsCellDataSource>("Epics");
    source->Initialize();
    const Handle<EpicsCellContainer> row = Find<EpicsCellContainer>("Row");
    // The first epic is LOCKED in the data, yet its cell reports UNLOCKED, so the row shows a
    // progress bar at 0 of 30 and no claim button.
    Bind(source->CellsList()[0], row);
    EXPECT_EQ(source->CellsList()[0]->State(), EpicsState::UNLOCKED);
    EXPECT_FALSE(row->IsLocked());
    EXPECT_EQ(Find<Text>("Row/Progress")->GetText(), "0/30");
    EXPECT_TRUE(Find("Row/Bar")->IsActiveSelf());
    EXPECT_FALSE(Find("Row/Claim")->IsActiveSelf());
    // The second epic goes onto the same row without clearing it first, so binding has to switch
    // off what the first one left on. The bar gives way to the claim button and the gold trophy.
    Bind(source->CellsList()[1], row);
    EXPECT_TRUE(Find("Row/Claim")->IsActiveSelf());
    EXPECT_TRUE(Find("Row/Gold")->IsActiveSelf());
    EXPECT_FALSE(Find("Row/Bar")->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing
