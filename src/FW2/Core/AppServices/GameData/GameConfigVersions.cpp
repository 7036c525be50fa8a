/*
 * Turns version texts into lists of numbers and puts all comparison into one function, which the
 * selector and the approver both use. The two therefore agree on what counts as higher, and an
 * equal version wins in neither of them.
 */
#include "FW2/Core/AppServices/GameData/GameConfigVersions.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/GameConfig.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

std::vector<int> VersionNumbersOf(const Ref<IGameConfig>& gameConfig) {
    if (!gameConfig) {
        return {};
    }
    return Select(Split(gameConfig->Version(), GameConfigVersionComparer::Separator), [](const std::string& text) {
        int number = 0;
        return TryParse(text, number) ? number : 0;
    });
}

} // namespace

QUILL_REGISTER(HigherVersionSelector, IGameConfigSelector);
QUILL_REGISTER(HigherVersionApprover, IGameConfigOverwriteApprover);

int GameConfigVersionComparer::Compare(const Ref<IGameConfig>& left, const Ref<IGameConfig>& right) {
    std::vector<int> leftNumbers = VersionNumbersOf(left);
    std::vector<int> rightNumbers = VersionNumbersOf(right);
    const std::size_t length = std::max(leftNumbers.size(), rightNumbers.size());
    // Pads the shorter list with zeros, so 1.2 and 1.2.0 both become 1, 2, 0 and compare equal.
    // Without it the vector comparison would rank the longer list higher.
    leftNumbers.resize(length);
    rightNumbers.resize(length);
    if (leftNumbers == rightNumbers) {
        return 0;
    }
    return leftNumbers > rightNumbers ? 1 : -1;
}

Ref<IGameConfig> HigherVersionSelector::Select(const std::vector<Ref<IGameConfig>>& candidates) const {
    Ref<IGameConfig> highest;
    for (const Ref<IGameConfig>& candidate : candidates) {
        // While `highest` is empty, whatever comes next is taken, so an absent first candidate
        // gives way even to one whose version counts as 0.
        if (!highest || GameConfigVersionComparer::Compare(candidate, highest) > 0) {
            highest = candidate;
        }
    }
    return highest;
}

bool HigherVersionApprover::CanOverwriteGameConfig(const Ref<IGameConfig>& currentGameConfig,
                                                   const Ref<IGameConfig>& newGameConfig) const {
    return GameConfigVersionComparer::Compare(newGameConfig, currentGameConfig) > 0;
}

} // namespace Quill::FW2
