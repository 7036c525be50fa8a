#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Support/SeasonRoad.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

#include <gmock/gmock.h>

#include "Engine/Core/Strings/Strings.h"
#include "Support/SourceTree.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace Quill::Testing {

namespace {

LevelPlayer::Pace PaceOf(float seconds) {
    LevelPlayer::Pace pace;
    pace.seconds = seconds;
    return pace;
}

/// What a person could have seen of the level at one frame: when the oldest of each kind of thing in view first
/// showed, and the potions made beside those that the bubbles ask for.
struct Sight {
    float at = 0.0f;
    std::map<std::string, float> oldest;
    int potionsMade = 0;
    int potionsOrdered = 0;
};

/// Steps the level for the player, frame by frame, and notes after each frame what the screen shows: the orders in
/// the bubbles, the elixir or sludge in the cauldron, the coins on the counter and the pests beside it, each from the
/// frame in which it first showed.
class ScreenWatch : public FrameStepper {
public:
    explicit ScreenWatch(FrameStepper& game) : _game(game) {}

    void StepFrames(int frames, float secondsEach, StepInput input) override {
        for (int frame = 0; frame < frames; ++frame) {
            _game.StepFrames(1, secondsEach, input);
            _seconds += secondsEach;
            Look();
        }
    }

    float Seconds() const { return _seconds; }
    /// When the first order showed in a bubble.
    std::optional<float> FirstOrder() const { return _firstOrder; }

    /// The last sight at or before that time of the player's.
    const Sight& At(float seconds) const {
        const auto after = std::ranges::upper_bound(_sights, seconds + 0.001f, {}, &Sight::at);
        return after == _sights.begin() ? _none : *std::prev(after);
    }

private:
    static std::string KeyOf(const Handle<IItem>& item) {
        return item && item->Config() ? item->Config()->Key() : std::string();
    }
    static bool IsShown(const Handle<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }
    static bool IsReady(const Handle<IItem>& item) {
        return item && IsShown(item->GetObject()) && !item->FindState<IProcessingItemState>();
    }

    void Look() {
        const SceneManager& scenes = Global<SceneManager>();
        std::unordered_map<Handle<Object>, float> inView;
        Sight sight;
        sight.at = _seconds;
        const auto see = [&](const std::string& kind, const HandleBase& thing) {
            const Handle<Object> key(thing.GetUntyped());
            const auto seen = _shownAt.find(key);
            const float shownAt = seen == _shownAt.end() ? _seconds : seen->second;
            inView.emplace(key, shownAt);
            const auto oldest = sight.oldest.find(kind);
            if (oldest == sight.oldest.end() || shownAt < oldest->second) {
                sight.oldest[kind] = shownAt;
            }
        };
        for (const Handle<OrderIndicator>& bubble : scenes.FindComponents<OrderIndicator>()) {
            for (const OrderGroup& group : bubble->OrderGroups()) {
                for (const Handle<OrderItemView>& entry : group.Views) {
                    const Handle<FW2::ItemView> look = entry ? entry->ItemView() : Handle<FW2::ItemView>();
                    if (look && IsShown(entry->ViewRoot()) && IsShown(look->GetObject()) &&
                        Vellum::IsOpenEntry(entry->Item())) {
                        see("order " + KeyOf(entry->Item()), entry->Item());
                        ++sight.potionsOrdered;
                        _firstOrder = _firstOrder.value_or(_seconds);
                    }
                }
            }
        }
        for (const Handle<Vellum::ItemSlot>& slot : scenes.FindComponents<Vellum::ItemSlot>()) {
            const Handle<IItem> item = slot->Item();
            const std::string key = KeyOf(item);
            if (!item || !IsShown(item->GetObject()) || item->FindState<Vellum::FulfilledItemStateBase>()) {
                continue;
            }
            if (slot->PreparerKey() == "cauldron") {
                sight.potionsMade += key == "tonic" || key == "elixir" ? 1 : 0;
                if (IsReady(item) && key != "tonic") {
                    see(key == "elixir" ? "elixir" : "sludge", item);
                }
            } else if (slot->PreparerKey() == "counter") {
                sight.potionsMade += key == "tonic" || key == "herb" ? 1 : 0;
            }
        }
        for (const Handle<VisitorSlotBehaviour>& slot : scenes.FindComponents<VisitorSlotBehaviour>()) {
            const Handle<PaymentHandler> coins = slot->PaymentHandler();
            if (coins && slot->IsBlocked() && IsShown(coins->GetObject())) {
                see("coins", coins);
            }
        }
        for (const Handle<HittableBehaviour>& hittable : scenes.FindComponents<HittableBehaviour>()) {
            const Handle<PestBehaviour> pest = hittable->GetObject()->GetComponent<PestBehaviour>();
            if (hittable->IsEnabled() && pest && pest->Phase() == Constants::PestPhase::Vulnerable) {
                see("pest", hittable);
            }
        }
        _shownAt = std::move(inView);
        _sights.push_back(std::move(sight));
    }

    FrameStepper& _game;
    float _seconds = 0.0f;
    std::unordered_map<Handle<Object>, float> _shownAt;
    std::optional<float> _firstOrder;
    std::vector<Sight> _sights;
    Sight _none;
};

/// The kind of thing on the screen that a move answers, which must have been in view for a reaction time before it.
std::string AnsweredBy(const std::string& move) {
    static const std::map<std::string, std::string> kinds = {
        {"serve tonic", "order tonic"}, {"serve elixir", "elixir"},   {"collect coins", "coins"},
        {"hit a pest", "pest"},         {"discard sludge", "sludge"},
    };
    const auto found = kinds.find(move);
    return found == kinds.end() ? std::string() : found->second;
}

/// A level opened as the level list opens it, played at a person's pace.
class PersonsPaceLevelTest : public GameTest {
protected:
    void Open(const std::string& chapter, const std::string& level, const std::string& variant) {
        // Upright, as the game is played.
        Screen::SetSize(540, 960);
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, chapter);
        OpenSampleLevel(level, variant, chapter);
    }

    Ref<ILevelResult> Result() {
        return Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession()->Result();
    }
};

TEST_F(PersonsPaceLevelTest, APersonLeavesThePaceBetweenActionsWithSomeJitter) {
    Open("c01", "l04", "v1");
    LevelPlayer person(*this);
    person.SetPace(PaceOf(1.2f));
    ASSERT_TRUE(person.PlayToEnd()) << person.Log();
    const std::vector<float>& times = person.MoveTimes();
    ASSERT_GT(times.size(), 10u) << person.Log();
    std::vector<float> gaps;
    for (std::size_t move = 1; move < times.size(); ++move) {
        gaps.push_back(times[move] - times[move - 1]);
    }
    EXPECT_GE(*std::ranges::min_element(gaps), 1.0f - 0.001f) << "no action sooner than the pace less its jitter";
    EXPECT_TRUE(std::ranges::any_of(gaps, [](float gap) { return gap < 1.19f; }) &&
                std::ranges::any_of(gaps, [](float gap) { return gap > 1.21f && gap < 1.4f; }))
        << "the times vary either way of the pace";
    EXPECT_TRUE(person.LinesRead().empty()) << "the level has no lesson";
}

TEST_F(PersonsPaceLevelTest, APersonReadsEachLessonLineBeforeDoingWhatItAsks) {
    // The first shift's lesson holds the shop through each of its lines.
    Open("c01", "l01", "v1");
    LevelPlayer person(*this);
    person.SetPace(PaceOf(1.2f));
    ASSERT_TRUE(person.PlayToEnd()) << person.Log();
    ASSERT_GE(person.LinesRead().size(), 6u) << person.Log();
    const std::vector<float>& times = person.MoveTimes();
    for (const auto& [line, seen] : person.LinesRead()) {
        const auto next = std::ranges::find_if(times, [&](float time) { return time >= seen; });
        ASSERT_NE(next, times.end()) << line;
        // Words at three a second, after half a second's glance at the box.
        const float words = static_cast<float>(std::ranges::count(line, ' ') + 1);
        EXPECT_GE(*next - seen, 0.5f + words / 3.0f - 0.001f) << "the next action waited for the line: " << line;
    }
    EXPECT_TRUE(Result()->IsSuccess()) << "the lesson waits for its reader, and its shift is won";
}

/// A level played at 1.2 s, watched frame by frame.
struct WatchedLevel {
    const char* chapter;
    const char* level;
    const char* variant;
    std::uint32_t seed;
};

void PrintTo(const WatchedLevel& level, std::ostream* out) {
    *out << level.chapter << " " << level.level << " " << level.variant << ", seed " << level.seed;
}

class PersonsPaceWatchTest : public PersonsPaceLevelTest, public testing::WithParamInterface<WatchedLevel> {};

TEST_P(PersonsPaceWatchTest, APersonActsOnlyOnWhatItHasSeenAndMakesOnePotionAheadOfTheOrders) {
    Open(GetParam().chapter, GetParam().level, GetParam().variant);
    ScreenWatch watch(*this);
    LevelPlayer person(watch);
    LevelPlayer::Pace pace = PaceOf(1.2f);
    pace.seed = GetParam().seed;
    person.SetPace(pace);
    ASSERT_TRUE(person.PlayToEnd()) << person.Log();
    ASSERT_NEAR(watch.Seconds(), person.Seconds(), 0.01f) << "the player's clock is the game's";
    ASSERT_TRUE(watch.FirstOrder()) << person.Log();

    std::vector<std::string> moves;
    std::istringstream log(person.Log());
    for (std::string move; std::getline(log, move);) {
        moves.push_back(move);
    }
    const std::vector<float>& times = person.MoveTimes();
    ASSERT_EQ(moves.size(), times.size());
    ASSERT_FALSE(moves.empty());
    // Nothing is made before an order has been seen, a person's reaction after its bubble showed, and the first move
    // comes within that reaction.
    const float reaction = times.front() - *watch.FirstOrder();
    EXPECT_GE(reaction, 0.6f - 0.001f) << moves.front();
    EXPECT_LE(reaction, 1.0f + 2 * FrameStepper::FrameSeconds) << moves.front();

    const auto at = [&](std::size_t move) { return Format("{0} at {1} s", moves[move], times[move]); };
    for (std::size_t move = 0; move < moves.size(); ++move) {
        const Sight& sight = watch.At(times[move]);
        const std::string answered = AnsweredBy(moves[move]);
        if (!answered.empty()) {
            const auto oldest = sight.oldest.find(answered);
            ASSERT_NE(oldest, sight.oldest.end()) << at(move) << ": no " << answered << " was in view";
            EXPECT_GE(times[move] - oldest->second, 0.6f - 0.001f)
                << at(move) << ": the " << answered << " had not been in view for a reaction time";
        }
        if (moves[move] == "serve elixir") {
            EXPECT_TRUE(sight.oldest.contains("order elixir")) << at(move) << ": no bubble showed an elixir";
            EXPECT_GE(times[move] - sight.oldest.at("order elixir"), 0.6f - 0.001f) << at(move);
        }
        if (moves[move] == "pick a herb") {
            EXPECT_LE(sight.potionsMade, sight.potionsOrdered)
                << at(move) << ": a potion is made beyond one ahead of the " << sight.potionsOrdered
                << " that the bubbles show";
        }
    }
    EXPECT_TRUE(Result()->IsSuccess()) << Result()->GoalScore() << "\n" << person.Log();
}

INSTANTIATE_TEST_SUITE_P(Levels, PersonsPaceWatchTest,
                         testing::Values(WatchedLevel{"c01", "l04", "v1", 1}, WatchedLevel{"c01", "l04", "v1", 7},
                                         WatchedLevel{"c02", "l03", "v1", 3}),
                         [](const testing::TestParamInfo<WatchedLevel>& info) {
                             return std::string(info.param.chapter) + info.param.level + info.param.variant + "Seed" +
                                    std::to_string(info.param.seed);
                         });

/// How the road went for each level at one pace: the tries at its first variant, and those at its harder ones, which
/// the road played to open the next locks or which were played once each after the season was won.
struct Outcomes {
    std::map<std::string, std::vector<PlayedLevel>> firsts;
    std::vector<PlayedLevel> harder;
};

bool IsFirstVariant(const PlayedLevel& played) {
    return Constants::LevelVariantType::VariantForKey(played.variant).Star() == 1;
}

/// "c02 l01" for the first level of the second venue, as the content names it.
std::string NameOf(const PlayedLevel& played) {
    return played.chapter + " " + played.level;
}

/// Each try's outcome in order, "won" or "lost", as a table cell or a road gives them.
std::vector<std::string> OutcomesIn(const std::string& text) {
    std::vector<std::string> outcomes;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "won" || word == "lost") {
            outcomes.push_back(word);
        }
    }
    return outcomes;
}

/// The cells of docs/level.md's table of the levels at a person's pace, by the level's number and variant, and then
/// by the column's pace: "| c02 l01 | v1 | 44 coins | 5 patrons | won 68 | won 62 | won 51 |".
std::map<std::string, std::map<std::string, std::string>> PaceTable() {
    std::ifstream file(SourcePath("docs/level.md"));
    std::map<std::string, std::map<std::string, std::string>> table;
    std::vector<std::string> paces;
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');) {
            cells.push_back(Trim(cell));
        }
        if (cells.size() != 8 || !cells[0].empty()) {
            continue;
        }
        if (cells[1] == "level") {
            paces.assign(cells.begin() + 5, cells.end());
        } else if (!paces.empty() && cells[1].starts_with('c')) {
            for (std::size_t column = 0; column < paces.size(); ++column) {
                table[cells[1] + " " + cells[2]][paces[column]] = cells[5 + column];
            }
        }
    }
    return table;
}

float MarginOf(const PlayedLevel& played) {
    return static_cast<float>(played.score - played.goal) / static_cast<float>(std::max(1, played.goal));
}

/// A new player's road through the season, played at a person's pace: every level's first variant from the save that
/// the road brings to it, and then its harder variants as the level list offers them.
class PersonsPaceRoadTest : public SeasonRoad, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        SeasonRoad::SetUp();
        SetPace(PaceOf(GetParam()));
        SetMostTries(GetParam() <= 1.2f ? 1 : 3);
    }

    /// The road, then each level's variants that it did not play, once each, venue by venue.
    Outcomes PlayTheSeason() {
        Outcomes outcomes;
        PlayTheRoad();
        if (HasFatalFailure()) {
            return outcomes;
        }
        std::string visited = Played().back().chapter;
        const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
        for (const Ref<IChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
            for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Definitions()) {
                for (const Ref<LevelVariant>& variant : level->Config()->Variants()) {
                    const bool played = std::ranges::any_of(Played(), [&](const PlayedLevel& each) {
                        return each.chapter == chapter->Key() && each.level == level->Key() &&
                               each.variant == variant->Key();
                    });
                    if (played) {
                        continue;
                    }
                    if (chapter->Key() != visited) {
                        TravelTo(chapter->Key());
                        visited = chapter->Key();
                    }
                    PlayTheVariant(chapter->Key(), level->Key(), variant->Key());
                    if (HasFatalFailure()) {
                        return outcomes;
                    }
                }
            }
        }
        for (const PlayedLevel& played : Played()) {
            const std::string level = played.chapter + "/" + played.level;
            if (IsFirstVariant(played)) {
                outcomes.firsts[level].push_back(played);
            } else {
                outcomes.harder.push_back(played);
            }
        }
        return outcomes;
    }

    static std::string Table(const Outcomes& outcomes) {
        std::ostringstream table;
        for (const auto& [level, tries] : outcomes.firsts) {
            for (const PlayedLevel& played : tries) {
                table << played.ToString() << "\n";
            }
        }
        for (const PlayedLevel& played : outcomes.harder) {
            table << played.ToString() << "\n";
        }
        return table.str();
    }
};

TEST_P(PersonsPaceRoadTest, EveryFirstVariantIsWonSoonAndEveryHarderOneIsHarder) {
    const Outcomes outcomes = PlayTheSeason();
    ASSERT_FALSE(HasFatalFailure()) << Road();
    const std::string table = Table(outcomes);
    std::cout << "At " << GetParam() << " s between actions:\n" << table;
    ASSERT_EQ(outcomes.firsts.size(), 7u) << table;
    // The figures that docs/level.md gives are those that a person meets.
    const std::map<std::string, std::map<std::string, std::string>> documented = PaceTable();
    const std::string column = Format("{0} s", GetParam());
    for (const auto& [level, played] : outcomes.firsts) {
        const std::string row = NameOf(played.front()) + " " + played.front().variant;
        std::string road;
        for (const PlayedLevel& each : played) {
            road += each.ToString() + "\n";
        }
        ASSERT_TRUE(documented.contains(row) && documented.at(row).contains(column)) << row << " at " << column;
        EXPECT_EQ(OutcomesIn(documented.at(row).at(column)), OutcomesIn(road))
            << row << " at " << column << " reads \"" << documented.at(row).at(column) << "\" where the road gave\n"
            << road;
    }
    // A player at 1.2 s or faster wins each on the first try, by a tenth of its goal or more; at 1.5 s within two.
    const std::size_t tries = GetParam() <= 1.2f ? 1 : 2;
    for (const auto& [level, played] : outcomes.firsts) {
        EXPECT_LE(played.size(), tries) << level << "\n" << table;
        if (GetParam() <= 1.2f) {
            EXPECT_GE(MarginOf(played.back()), 0.1f - 0.0001f) << played.back().ToString() << "\n" << table;
        }
    }
    if (GetParam() != 1.2f) {
        return;
    }
    for (const PlayedLevel& harder : outcomes.harder) {
        if (harder.attempt > 1) {
            continue;
        }
        const PlayedLevel& first = outcomes.firsts.at(harder.chapter + "/" + harder.level).back();
        EXPECT_TRUE(!harder.isWon || MarginOf(harder) < MarginOf(first))
            << harder.ToString() << " beside " << first.ToString();
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, PersonsPaceRoadTest, testing::Values(0.8f, 1.2f, 1.5f),
                         [](const testing::TestParamInfo<float>& info) {
                             return "At" + std::to_string(std::lround(info.param * 10.0f)) + "Tenths";
                         });

} // namespace

} // namespace Quill::Testing
