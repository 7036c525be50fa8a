/*
 * Checks the order in which LevelUpUISceneOptions lines up level-up and unlock entries. The tests
 * fill groups through the setters, turn Sequences() into a short string and compare it with the
 * expected one. The order of the setter calls must not matter, and empty groups leave no entry.
 */
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace Quill::FW2 {

namespace {

/// One letter for each kind of entry, then what tells the entries of that kind apart.
std::string Transcript(const LevelUpUISceneOptions& options) {
    std::string transcript;
    for (const CharacterSequence& sequence : options.Sequences()) {
        if (!transcript.empty()) {
            transcript += ' ';
        }
        if (const auto* level = std::get_if<PlayerLevelUpSequence>(&sequence)) {
            transcript += "L" + std::to_string(level->level);
        } else if (const auto* skin = std::get_if<PatronSkinUnlockSequence>(&sequence)) {
            transcript += "S" + skin->skinKey;
        } else if (const auto* workerSkin = std::get_if<WorkerSkinUnlockSequence>(&sequence)) {
            transcript += "K" + workerSkin->skinKey;
        } else {
            // The other alternatives show no detail here, so the variant's index picks the letter:
            // 0 gives P, 1 gives W and 2 gives U. This holds while those three come first in
            // CharacterSequence.
            transcript += "PWU"[sequence.index()];
        }
    }
    return transcript;
}

TEST(LevelUpUISceneOptionsTest, ShowsPatronsFirstAndSkinsLastWhateverOrderTheyWereFilledIn) {
    LevelUpUISceneOptions options;
    options.SetWorkerSkinUnlocks({{.skinKey = "apron"}});
    options.SetPlayerLevelUps({{.level = 4}, {.level = 5}});
    options.SetPatronSkinUnlocks({{.skinKey = "cape"}});
    options.SetWorkerUnlocks({{}});
    options.SetWorkerLevelUps({{}, {}});
    options.SetPatronLevelUps({{}, {}});
    EXPECT_EQ(Transcript(options), "P P W W U L4 L5 Scape Kapron");
}

TEST(LevelUpUISceneOptionsTest, SkipsEmptyGroupsAndKeepsEachGroupsOwnOrder) {
    LevelUpUISceneOptions options;
    // Level 3 stands before level 2 on purpose: the result L3 L2 shows that entries are not sorted
    // by level.
    options.SetPlayerLevelUps({{.level = 3}, {.level = 2}});
    options.SetPatronLevelUps({});
    options.SetWorkerUnlocks({{}});
    EXPECT_EQ(Transcript(options), "U L3 L2");
}

TEST(LevelUpUISceneOptionsTest, OptionsWithOnlyCallbacksHaveNothingToShow) {
    LevelUpUISceneOptions options;
    options.SetCloseSceneCallback([] {});
    EXPECT_TRUE(options.Sequences().empty());
    EXPECT_EQ(options.GameSceneParamsKey(), "level_up_ui_options");
    EXPECT_EQ(options.UIParamsOptionsIndex(), 0);
}

} // namespace

} // namespace Quill::FW2
