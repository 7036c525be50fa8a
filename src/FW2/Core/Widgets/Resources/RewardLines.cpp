/*
 * Turns rewards into short lines of text: LineOf words one reward, and Join strings together those
 * from a given index on. An empty line stands for a reward that cannot be shown.
 */
#include "FW2/Core/Widgets/Resources/RewardLines.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2::RewardLines {

std::string LineOf(const Ref<IRewardDefinition>& reward) {
    const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
    if (!config) {
        return {};
    }
    if (!reward->HasQuantity()) {
        return "+" + reward->DisplayName();
    }
    const Ref<RewardDefinitionBase> ranged = reward.As<RewardDefinitionBase>();
    // For a range of 5 to 10, both figures stand before the type, joined by a hyphen, and only the
    // first takes the gain form.
    if (ranged && ranged->HasRange()) {
        return Format("{0}-{1} {2}", AmountText::Figure(reward->MinQuantity(), AmountText::AmountForm::Gain),
                      AmountText::Figure(reward->MaxQuantity()), config->DisplayType());
    }
    return Format("{0} {1}", AmountText::Figure(reward->Quantity(), AmountText::AmountForm::Gain),
                  config->DisplayType());
}

std::string Join(const RewardList& rewards, std::size_t first, std::string_view separator) {
    std::string joined;
    for (std::size_t index = first; index < rewards.size(); ++index) {
        const std::string line = LineOf(rewards[index]);
        if (line.empty()) {
            continue;
        }
        // Tests the text so far rather than the index, so skipped rewards leave no stray
        // separator: "", "+A", "", "+B" joined by ", " give "+A, +B".
        if (!joined.empty()) {
            joined += separator;
        }
        joined += line;
    }
    return joined;
}

} // namespace Quill::FW2::RewardLines
