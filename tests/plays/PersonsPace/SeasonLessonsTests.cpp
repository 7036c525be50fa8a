#include "Engine/Animation/Timeline/Timeline.h"
#include "Engine/Animation/Timeline/TimelineMarker.h"
#include "Engine/Animation/Timeline/TimelineTrack.h"
#include "Engine/Core/Enum.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Level/Queues/PestMarkers.h"
#include "FW2/Core/Level/Queues/VisitorQueueTracks.h"
#include "FW2/Support/SeasonRoad.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// The line that first says what each goal and each pest of the season is, by "goal Items" or "pest bogbelly".
const std::map<std::string, std::string> LineThatTeaches = {
    {"goal Earnings", "tutorial.first_shift.goal"}, {"goal Items", "tutorial.first_potions.what"},
    {"goal Hearts", "tutorial.first_hearts.what"},  {"goal GoldenHearts", "tutorial.first_golden_hearts.what"},
    {"pest pinchling", "tutorial.first_pest.1"},    {"pest bogbelly", "tutorial.first_bogbelly.1"},
};

/// The goals of the level's variants and the pests of their scripts, as content gives them.
std::set<std::string> WhatTheLevelBrings(const LevelDefinition& level) {
    std::set<std::string> brought;
    for (const Ref<LevelVariant>& variant : level.Config()->Variants()) {
        brought.insert("goal " + EnumName(variant->GoalType()));
        if (!variant->Timeline()) {
            continue;
        }
        for (const Ref<TimelineTrack>& track : variant->Timeline()->OutputTracks()) {
            if (!track.As<PestQueueTrack>()) {
                continue;
            }
            for (const Ref<TimelineMarker>& marker : track->Markers()) {
                Ref<IPestDefinitionBridge> pest;
                if (const Ref<PestMarker> cue = marker.As<PestMarker>(); cue && cue->TryGetPestDefinition(pest)) {
                    brought.insert("pest " + pest->Key());
                }
            }
        }
    }
    return brought;
}

/// A new player's road through the season at a person's pace, each lesson line read before the player acts.
class SeasonLessonsTest : public SeasonRoad {
protected:
    void SetUp() override {
        SeasonRoad::SetUp();
        LevelPlayer::Pace pace;
        pace.seconds = 1.2f;
        SetPace(pace);
        SetMostTries(1);
    }
};

// A person meets each goal and each pest of the season first in some level, played at its first variant: Veska says
// what it is there, or earlier, and the person reads it.
TEST_F(SeasonLessonsTest, EachGoalAndPestIsTaughtAtTheFirstLevelThatBringsIt) {
    PlayTheRoad();
    ASSERT_FALSE(HasFatalFailure()) << Road();
    std::set<std::string> met;
    const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    for (const Ref<IChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
        for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Definitions()) {
            const auto first = std::ranges::find_if(Played(), [&](const PlayedLevel& played) {
                return played.chapter == chapter->Key() && played.level == level->Key();
            });
            ASSERT_NE(first, Played().end()) << chapter->Key() << " " << level->Key() << " was played\n" << Road();
            std::vector<std::string> read;
            for (auto played = Played().begin(); played != std::next(first); ++played) {
                read.insert(read.end(), played->linesRead.begin(), played->linesRead.end());
            }
            for (const std::string& thing : WhatTheLevelBrings(*level)) {
                if (!met.insert(thing).second) {
                    continue;
                }
                const auto teaching = LineThatTeaches.find(thing);
                ASSERT_NE(teaching, LineThatTeaches.end()) << "no line is known to say what " << thing << " is";
                const std::string* line =
                    Global<Localization>().FindEntry(LocalizedString::DefaultTable, teaching->second);
                if (line == nullptr) {
                    ADD_FAILURE() << teaching->second << " has no words, for " << thing << " in " << chapter->Key()
                                  << " " << level->Key();
                    continue;
                }
                EXPECT_THAT(read, testing::Contains(*line))
                    << thing << " first comes in " << chapter->Key() << " " << level->Key() << ", unexplained by then\n"
                    << testing::PrintToString(first->linesRead);
            }
        }
    }
    EXPECT_EQ(met.size(), LineThatTeaches.size()) << "every line of the table teaches what the season brings";
}

} // namespace

} // namespace Quill::Testing
