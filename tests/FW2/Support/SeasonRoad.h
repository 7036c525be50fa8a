#pragma once

#include "FW2/Support/LevelPlayer.h"
#include "FW2/Support/OneSittingTest.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Quill::Testing {

/// A level that the test player was offered and played, as the results had it.
struct PlayedLevel {
    std::string chapter;
    std::string level;
    std::string variant;
    bool isWon = false;
    int stars = 0;
    int score = 0;
    int goal = 0;
    float seconds = 0.0f;
    std::string limit;
    /// Which try at this variant it was, counting from 1.
    int attempt = 1;
    /// Each lesson line that the player read in it, in order.
    std::vector<std::string> linesRead;

    std::string ToString() const;
};

/// Where a new game begins: the slot that it fills, and the root screen that the device showed last, to which the
/// title's Play goes back whatever the slot.
struct NewGame {
    int slot;
    const char* lastScreen;
};

void PrintTo(const NewGame& game, std::ostream* out);

/// A new player, who goes from the title through the first session, then the hub, the level list, each level and its
/// results, and over the map to the next venue, with the test player at the counter. Each level is played from the
/// save that the road has brought to it: the workers, upgrades and biscuits that the levels before it gave.
class SeasonRoad : public OneSittingTest {
protected:
    /// The new game to begin, before `PlayTheRoad`.
    void SetNewGame(const NewGame& game) { _game = game; }
    /// How fast the player at the counter plays; left unset it acts within a frame of each move.
    void SetPace(const LevelPlayer::Pace& pace) { _pace = pace; }
    /// The road stops with a failure once a variant has been lost that many times.
    void SetMostTries(int tries) { _mostTries = tries; }
    /// The road ends at the venue's hub as the level list first offers that level, which is left unplayed, so that the
    /// save is the one that a new player brings to it.
    void SetStopBefore(const std::string& chapter, const std::string& level) { _stopBefore = {chapter, level}; }
    /// Whether the road came to that level and ended there.
    bool HasStopped() const { return _hasStopped; }

    /// From the title to every level of the season won at least once, or a fatal failure with the road so far.
    void PlayTheRoad();
    /// From the venue's hub, the variant played once, opened as the level list opens the one that it offers.
    void PlayTheVariant(const std::string& chapter, const std::string& level, const std::string& variant);
    /// From the hub over the map or the strip to the venue's hub.
    void TravelTo(const std::string& chapter);

    const std::vector<PlayedLevel>& Played() const { return _played; }
    std::string Road() const;

private:
    void StartNewGame();
    bool StartsOnTheMap() const;
    bool ContinueAfterAWin(float seconds);
    bool TapThroughTheStory();
    LevelPlayer Player();
    void GoThroughTheFirstSession();
    /// Plays the level that is opening to its end, and notes how it went.
    void PlayTheOpenedLevel(PlayedLevel& played);
    bool OpenReadyChest(const std::string& chapter);
    void PlayTheSelectedLevel(int starsBefore);
    /// From the results of a won or lost level back to the hub.
    void LeaveTheResults(const PlayedLevel& played);
    void WinTheChapter(const std::string& chapter);
    void TravelByTheMapTo(const std::string& chapter);

    NewGame _game{0, "Title"};
    std::optional<LevelPlayer::Pace> _pace;
    int _mostTries = 40;
    std::optional<std::pair<std::string, std::string>> _stopBefore;
    bool _hasStopped = false;
    std::vector<PlayedLevel> _played;
    std::vector<std::string> _road;
};

} // namespace Quill::Testing
