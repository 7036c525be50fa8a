#pragma once

#include "FW2/Support/SeasonRoad.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

namespace Quill::Testing {

/// A level in the game's own window, played by a file of `tests/plays/PersonsPace/` in a language and at a size.
struct WindowPlay {
    const char* chapter;
    const char* level;
    const char* play;
    const char* locale;
    const char* size;
};

void PrintTo(const WindowPlay& play, std::ostream* out);

/// Whether the play is of the season's first level, which a new player comes to from the game's first start.
bool IsTheFirstLevel(const WindowPlay& play);

/// "c01l04InEnglishUpright", for the test of each play.
std::string NameOfWindowPlay(const testing::TestParamInfo<WindowPlay>& info);

/// A new player's road through the season at a person's pace, up to the hub from which the level list first offers
/// the level; then the game itself, in a real window, from that save, with the level played as a person plays it from
/// what the screen shows: each action 1.2 s or more after the one before, each lesson line read. The first level is
/// played from an empty user folder, from the title through the opening story. A window runs on the real clock, so
/// each level's plays lie in a file of their own, which the tests run beside the others.
class PersonsPaceWindowTest : public SeasonRoad, public testing::WithParamInterface<WindowPlay> {
protected:
    void SetUp() override;

    /// The play with its screenshots left out, which the other runs beside this one would write to the same files.
    std::string PlayWithoutScreenshots(const std::string& name) const;
    /// The settings that the road left, in the play's language.
    void SetLocale(const std::string& locale) const;
    /// The level's record in the save that the game left on disk, if it has one.
    Ref<IChapterStandardLevelData> LevelOnDisk(const std::string& chapter, const std::string& level);
    /// The road to the level, then the level in a window from the title: a fatal failure unless it is won and saved.
    void PlayTheLevel();
};

} // namespace Quill::Testing
