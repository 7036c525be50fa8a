#pragma once

#include "FW2/Support/GameTest.h"

#include <string>
#include <vector>

namespace Quill::FW2 {
class LevelSession;
class VenueLevelContainer;
} // namespace Quill::FW2

namespace Quill::Testing {

/// The whole game on a phone's screen, upright, as a person plays it in one sitting: from the title, waiting for what
/// shows, letting it settle before a tap and the tap after it.
class OneSittingTest : public GameTest {
protected:
    /// `settle` is how long a person lets a button, and then the tap on it, settle.
    explicit OneSittingTest(float settle = 0.5f) : _settle(settle) {}

    void SetUp() override;

    /// The object at the end of the path while it shows, or none.
    static Handle<SceneObject> Shown(const std::string& path);
    /// What is on screen, for a message when the sitting stops.
    static std::string Screen();

    bool WaitFor(const std::string& path, float seconds = 15.0f);
    /// Waits for a button, lets it settle, and taps it. False if it never came.
    bool TapWhenShown(const std::string& path, float seconds = 15.0f);
    /// Closes what the hub shows over itself now and then: the day's login calendar, an advertisement, and the
    /// question whether the game is enjoyed, which a happy player answers and leaves for later.
    void ClearHub();

    /// Sets the save up, while the title waits, as a player's who has gone through the first session, won each of
    /// `levels` of the first venue once and left the game there. A test adds its own to the save before
    /// `FromTheTitleToTheHub`, which writes it.
    void AsAPlayerWhoHasWon(const std::vector<std::string>& levels);
    /// Saves the game, taps the title's Play and clears the hub that opens.
    void FromTheTitleToTheHub();
    /// The hub's Play, and the level list once it offers a level.
    void OpenTheList();
    /// Taps the level's cell on the list once it shows, and lets the list settle on it.
    void SelectLevel(const std::string& levelKey);
    /// The Play of the level that the list offers, and the level's session once it opens; none if it did not.
    Handle<LevelSession> PlayTheOfferedLevel(const Handle<LevelSession>& before = nullptr);

    /// The level list's container of a level's cell, or none while the list does not show it.
    static Handle<VenueLevelContainer> CellOf(const std::string& levelKey);
    /// The session of the level that is opening, once it has one other than `before`; none if it has not within that
    /// time. A Retry opens a new session over the same scene.
    Handle<LevelSession> AwaitLevelSession(float seconds = 20.0f, const Handle<LevelSession>& before = nullptr);

private:
    float _settle;
};

} // namespace Quill::Testing
