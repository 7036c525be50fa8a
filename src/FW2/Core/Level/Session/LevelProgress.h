/*
 * Holds the running tallies of one attempt at a level, from which its result is judged and its
 * payout made. Amounts come in through the Add and Set methods; LevelResult reads the earnings,
 * items sold and hearts as goal scores, and LevelSession reads the gained resources when it saves.
 * The tallies are plain sums with no range checks, so a negative amount lowers them. A new attempt
 * gets a new object instead of a cleared one.
 */
#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Numeric.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// Counts what the player earns and causes in one attempt at a level. Resources gather in fractions, and are read
/// without them.
class LevelProgress final : public Object {
public:
    // Stores the session and must not call into it: LevelSession creates this object inside its
    // own constructor, before it is complete.
    explicit LevelProgress(const Handle<ILevelSession>& session) : _session(session) {}

    Handle<ILevelSession> Session() const { return _session; }
    const Ref<LevelEarnings>& Earnings() const { return _earnings; }

    // Cut on reading and not on adding: three additions of 0.4 make 1.2 and read as 1, where
    // cutting each first would give 0.
    int FameGained() const { return TruncateToInt(_fameGained); }
    void AddFame(float fame) { _fameGained += fame; }
    int ManaGained() const { return TruncateToInt(_manaGained); }
    void AddMana(float mana) { _manaGained += mana; }
    int GemsGained() const { return TruncateToInt(_gemsGained); }
    void AddGems(float gems) { _gemsGained += gems; }
    // What was gained for the save, kept apart from AppetizersUsed below; neither changes the
    // other.
    int AppetizersGained() const { return TruncateToInt(_appetizersGained); }
    void AddAppetizers(float count) { _appetizersGained += count; }
    int PlayerXPGained() const { return TruncateToInt(_experienceGained); }
    void AddPlayerXP(float experience) { _experienceGained += experience; }
    int WorkerPPGained() const { return TruncateToInt(_proficiencyGained); }
    void AddWorkerPP(float proficiency) { _proficiencyGained += proficiency; }

    // Hearts and golden hearts are whole from the start, and each can be the goal of a level.
    int Hearts() const { return _heartsGained; }
    void AddHearts(int count) { _heartsGained += count; }
    int GoldenHearts() const { return _goldenHeartsGained; }
    void AddGoldenHearts(int count) { _goldenHeartsGained += count; }

    int ItemsOrdered() const { return _itemsOrdered; }
    void AddOrderedItem(int count) { _itemsOrdered += count; }
    // The score of a level whose goal is items; ordered and discarded items do not count towards
    // it.
    int ItemsSold() const { return _itemsSold; }
    void AddSoldItem(int count) { _itemsSold += count; }
    int ItemsDiscarded() const { return _itemsDiscarded; }
    void AddDiscardedItem(int count) { _itemsDiscarded += count; }

    int PatronsQueued() const { return _patronsQueued; }
    void AddQueuedPatron(int count) { _patronsQueued += count; }
    int PatronsEntered() const { return _patronsEntered; }
    void AddEnteredPatron(int count) { _patronsEntered += count; }
    int PatronsFulfilled() const { return _patronsFulfilled; }
    void AddFulfilledPatron(int count) { _patronsFulfilled += count; }
    int PatronsUnfulfilled() const { return _patronsUnfulfilled; }
    void AddUnfulfilledPatron(int count) { _patronsUnfulfilled += count; }

    // These four take a finished total from the caller: setting 3 and then 2 leaves 2, not 5.
    int AppetizersUsed() const { return _appetizersUsed; }
    void SetAppetizersUsed(int count) { _appetizersUsed = count; }
    int PestsSpawned() const { return _pestsSpawned; }
    void SetPestsSpawned(int count) { _pestsSpawned = count; }
    int PestsEntered() const { return _pestsEntered; }
    void SetPestsEntered(int count) { _pestsEntered = count; }
    int PestsEliminated() const { return _pestsEliminated; }
    void SetPestsEliminated(int count) { _pestsEliminated = count; }

    // Patrons of one config share an entry, and an entry of 0 reads as none.
    bool TryGetAffinityModificationForPatron(const Handle<IPatron>& patron, float& loyalty) const;
    // Set replaces what was gathered and Add builds on it: after Set 3, Add 2 gives 5, while Set 2
    // gives 2.
    void SetAffinityModificationForPatron(const Handle<IPatron>& patron, float loyalty);
    void AddAffinityModificationForPatron(const Handle<IPatron>& patron, float loyalty);
    bool TryGetPatronTokenModificationForPatron(const Handle<IPatron>& patron, int& tokens) const;
    void SetPatronTokenModificationForPatron(const Handle<IPatron>& patron, int tokens);
    void AddPatronTokens(const Handle<IPatron>& patron, int count);

    // Each credits gains, never losses, to the characters that the save knows, and says whether it had any.
    bool ApplyAffinityModifications(const Ref<IChapterDefinition>& chapter,
                                    const Ref<IPlayerSaveData>& playerData) const;
    bool ApplyPatronTokenModifications(const Ref<IPlayerSaveData>& playerData) const;
    /// Every equipped worker gets the full amount.
    bool ApplyWorkerPPGained(const Ref<IPlayerSaveData>& playerData, const Ref<IChapterSaveData>& chapterData) const;

private:
    Handle<ILevelSession> _session;
    Ref<LevelEarnings> _earnings = New<LevelEarnings>();

    // Floats, so that amounts smaller than 1 can add up before they are read.
    float _fameGained = 0.0f;
    float _manaGained = 0.0f;
    float _gemsGained = 0.0f;
    float _appetizersGained = 0.0f;
    float _experienceGained = 0.0f;
    float _proficiencyGained = 0.0f;

    int _heartsGained = 0;
    int _goldenHeartsGained = 0;
    int _itemsOrdered = 0;
    int _itemsSold = 0;
    int _itemsDiscarded = 0;
    int _patronsQueued = 0;
    int _patronsEntered = 0;
    int _patronsFulfilled = 0;
    int _patronsUnfulfilled = 0;
    int _appetizersUsed = 0;
    int _pestsSpawned = 0;
    int _pestsEntered = 0;
    int _pestsEliminated = 0;

    // By the key of the patron's config.
    OrderedMap<std::string, float> _affinityModifications;
    // Whole numbers, unlike the loyalty above, whose fractions are kept until it is applied.
    OrderedMap<std::string, int> _patronTokenModifications;
};

} // namespace Quill::FW2
