#pragma once

#include "FW2/Core/Economy/Rewards/RewardDefinition.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Quill::FW2::RewardLines {

/// A reward as a card or a window names it beside the one that it shows large: what has an amount as that and its
/// kind ("+15 Gems", "+5-10 Gems" for one drawn from a range, which is not drawn here), anything else, such as a
/// patron, by name ("+Maple").
std::string LineOf(const Ref<IRewardDefinition>& reward);

/// The lines of `rewards` from `first` on, joined by `separator`; empty when there are none.
std::string Join(const RewardList& rewards, std::size_t first, std::string_view separator);

} // namespace Quill::FW2::RewardLines
