#pragma once

#include "FW2/Core/Save/Resources/AcquirableResourceData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quill::FW2 {

/// How far the player has got in one tier of a task, and whether its reward was claimed.
class TaskTierSaveData : public BaseVersionedMessagePackMap,
                         public virtual IHasIndex,
                         public virtual IAcquirableData,
                         public virtual IClaimableData {
public:
    static void Describe(TypeBuilder<TaskTierSaveData>& type);

    /// New, and acquired now.
    TaskTierSaveData() : _isNew(true), _acquiredUTC(DateTime::UtcNow()) {}
    /// Not new, and without a time.
    explicit TaskTierSaveData(const Ref<IHasIndex>& tier) : _index(tier->Index()) {}

    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    int Number() const { return _index + 1; }
    void SetNumber(int number) { _index = IndexOfNumber(number); }

    std::int64_t Progress() const { return _progress; }
    /// Announced as "Progress", even when it is the same.
    void SetProgress(std::int64_t progress);

    bool IsNew() const override { return _isNew; }
    void SetIsNew(bool isNew) override { Change(_isNew, isNew); }
    DateTime AcquiredUTC() const override { return _acquiredUTC; }
    void SetAcquiredUTC(DateTime time) override { Change(_acquiredUTC, time); }
    std::string AcquiredUTCString() const;
    void SetAcquiredUTCString(std::string_view text);
    const IAcquisitionChannel* AcquisitionChannel() const override;
    void SetAcquisitionChannel(const IAcquisitionChannel* channel) override;

    bool IsClaimed() const override { return _isClaimed; }
    /// A change is announced as "IsClaimed".
    void SetIsClaimed(bool isClaimed) override;
    std::optional<DateTime> ClaimedUTC() const override { return _claimedUTC; }
    /// No time always counts as a change, even over no time.
    void SetClaimedUTC(std::optional<DateTime> time) override;

private:
    int _index = 0;
    bool _isNew = false;
    bool _isClaimed = false;
    DateTime _acquiredUTC;
    int _acquisitionChannel = IAcquisitionChannel::Default.Id();
    std::optional<DateTime> _claimedUTC;
    std::int64_t _progress = 0;
};

} // namespace Quill::FW2
