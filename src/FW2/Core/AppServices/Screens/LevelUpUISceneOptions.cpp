/*
 * Joins six groups, each kept in a vector of its own type, into one list of variants by copying,
 * so the options keep their entries and the list can be built again.
 */
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"

namespace Quill::FW2 {

namespace {

// Each entry becomes the variant alternative of its own type; an empty group adds nothing.
template <class Entry>
void AppendGroup(std::vector<CharacterSequence>& sequences, const std::vector<Entry>& group) {
    sequences.insert(sequences.end(), group.begin(), group.end());
}

} // namespace

LevelUpUISceneOptions::LevelUpUISceneOptions() = default;

LevelUpUISceneOptions::~LevelUpUISceneOptions() = default;

std::vector<CharacterSequence> LevelUpUISceneOptions::Sequences() const {
    std::vector<CharacterSequence> sequences;
    // The order of these calls is the order of the list: one worker level-up and two player
    // level-ups give index 0 to the worker, 1 and 2 to the player.
    AppendGroup(sequences, _patronLevelUps);
    AppendGroup(sequences, _workerLevelUps);
    AppendGroup(sequences, _workerUnlocks);
    AppendGroup(sequences, _playerLevelUps);
    AppendGroup(sequences, _patronSkinUnlocks);
    AppendGroup(sequences, _workerSkinUnlocks);
    return sequences;
}

} // namespace Quill::FW2
