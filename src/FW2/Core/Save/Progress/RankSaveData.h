/*
 * Keeps a rank's number on top of a claimable record, which supplies the key, the times and the
 * claim. Callers see the number either as it is or as an index.
 */
#pragma once

#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// A rank that the player has reached in a chapter, and whether its reward was claimed.
class RankSaveData final : public ClaimableResourceData, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<RankSaveData>& type);

    RankSaveData() = default;
    explicit RankSaveData(const Ref<IRankDefinition>& definition);

    int RankNumber() const { return _rankNumber; }
    void SetRankNumber(int number) { _rankNumber = number; }
    int Index() const override { return IndexOfNumber(_rankNumber); }
    // Numbers run one ahead of indices: index 0 stores rank 1, and index 4 stores rank 5.
    void SetIndex(int index) override { _rankNumber = index + 1; }

    // The attained time is the inherited acquired time under another name, so setting either
    // changes both.
    DateTime AttainedUTC() const { return AcquiredUTC(); }
    void SetAttainedUTC(DateTime time) { SetAcquiredUTC(time); }
    std::string AttainedUTCString() const { return AcquiredUTCString(); }
    void SetAttainedUTCString(std::string_view text) { SetAcquiredUTCString(text); }

private:
    int _rankNumber = 0;
};

} // namespace Quill::FW2
