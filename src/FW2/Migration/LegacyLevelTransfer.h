#pragma once

namespace Quill::FW2::LegacyLevelTransfer {

/// How many levels of a new chapter of `newLevelCount` levels stand for `highestLevelCompleted` of the legacy venue's
/// `totalLevels`: the share rounded up, so that a level begun counts as a whole one. A venue without a total
/// transfers none.
int TransferredLevelCount(int highestLevelCompleted, int newLevelCount, int totalLevels);

} // namespace Quill::FW2::LegacyLevelTransfer
