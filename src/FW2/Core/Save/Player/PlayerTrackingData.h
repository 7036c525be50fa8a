/*
 * Holds the counters as plain integers that start at zero. Each getter returns its field, and each
 * setter passes the new value to the base class's Change. The counters are independent: setting
 * one does not adjust another.
 */
#pragma once

#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

namespace Quill::FW2 {

/// The lifetime totals that the profile shows.
class PlayerTrackingData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerTrackingData>& type);

    int TotalStars() const { return _totalStars; }
    // Like the other setters here, this takes the new total and not an increment. With 12 stars
    // held, earning 3 more means passing 15; passing 3 would lose the 12.
    void SetTotalStars(int count) { Change(_totalStars, count); }
    int PatronsUnlocked() const { return _patronsUnlocked; }
    void SetPatronsUnlocked(int count) { Change(_patronsUnlocked, count); }
    int WorkersUnlocked() const { return _workersUnlocked; }
    void SetWorkersUnlocked(int count) { Change(_workersUnlocked, count); }
    int KeepersUnlocked() const { return _keepersUnlocked; }
    void SetKeepersUnlocked(int count) { Change(_keepersUnlocked, count); }
    int QuestsCompleted() const { return _questsCompleted; }
    void SetQuestsCompleted(int count) { Change(_questsCompleted, count); }
    int UpgradesPurchased() const { return _upgradesPurchased; }
    void SetUpgradesPurchased(int count) { Change(_upgradesPurchased, count); }
    int DecorationsPurchased() const { return _decorationsPurchased; }
    void SetDecorationsPurchased(int count) { Change(_decorationsPurchased, count); }
    int ChaptersCompleted() const { return _chaptersCompleted; }
    void SetChaptersCompleted(int count) { Change(_chaptersCompleted, count); }
    int WinStreak() const { return _winStreak; }
    // A streak can fall as well as rise, and nothing in this class resets it, so the caller must
    // pass 0 when it ends.
    void SetWinStreak(int count) { Change(_winStreak, count); }

private:
    // Zero is the starting value of a new object, so a counter that was never set reads the same
    // as one set to zero.
    int _totalStars = 0;
    int _patronsUnlocked = 0;
    int _workersUnlocked = 0;
    int _keepersUnlocked = 0;
    int _questsCompleted = 0;
    int _upgradesPurchased = 0;
    int _decorationsPurchased = 0;
    int _chaptersCompleted = 0;
    int _winStreak = 0;
};

} // namespace Quill::FW2
