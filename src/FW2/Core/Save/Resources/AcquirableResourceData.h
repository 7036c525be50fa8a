#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quill::FW2 {

/// Something that the player got at some time, in some way.
class IAcquirableData : public virtual Object {
public:
    /// Whether the player has yet to look at it.
    virtual bool IsNew() const = 0;
    virtual void SetIsNew(bool isNew) = 0;
    virtual DateTime AcquiredUTC() const = 0;
    virtual void SetAcquiredUTC(DateTime time) = 0;
    /// Null when the stored id is that of no channel.
    virtual const IAcquisitionChannel* AcquisitionChannel() const = 0;
    virtual void SetAcquisitionChannel(const IAcquisitionChannel* channel) = 0;
};

/// Something with a reward that is claimed once.
class IClaimableData : public virtual Object {
public:
    virtual bool IsClaimed() const = 0;
    virtual void SetIsClaimed(bool isClaimed) = 0;
    virtual std::optional<DateTime> ClaimedUTC() const = 0;
    virtual void SetClaimedUTC(std::optional<DateTime> time) = 0;
};

/// The record of a thing that the player owns: a character, a skin, an avatar. It starts new, and acquired now.
class AcquirableResourceData : public KeyedVersionedMessagePackMap, public virtual IAcquirableData {
public:
    static void Describe(TypeBuilder<AcquirableResourceData>& type);

    AcquirableResourceData() = default;
    AcquirableResourceData(std::string key, const IAcquisitionChannel* channel);
    AcquirableResourceData(const Ref<IRuntimeDefinition>& definition, const IAcquisitionChannel* channel)
        : AcquirableResourceData(definition->Key(), channel) {}

    bool IsNew() const override { return _isNew; }
    void SetIsNew(bool isNew) override { Change(_isNew, isNew); }
    DateTime AcquiredUTC() const override { return _acquiredUTC; }
    void SetAcquiredUTC(DateTime time) override { Change(_acquiredUTC, time); }
    std::string AcquiredUTCString() const;
    void SetAcquiredUTCString(std::string_view text);
    const IAcquisitionChannel* AcquisitionChannel() const override;
    /// A `NullReferenceError` without a channel.
    void SetAcquisitionChannel(const IAcquisitionChannel* channel) override;

private:
    bool _isNew = true;
    DateTime _acquiredUTC = DateTime::UtcNow();
    int _acquisitionChannel = IAcquisitionChannel::Default.Id();
};

/// The record of a thing whose reward the player claims, such as a rank.
class ClaimableResourceData : public AcquirableResourceData, public virtual IClaimableData {
public:
    static void Describe(TypeBuilder<ClaimableResourceData>& type);

    using AcquirableResourceData::AcquirableResourceData;

    bool IsClaimed() const override { return _isClaimed; }
    void SetIsClaimed(bool isClaimed) override { Change(_isClaimed, isClaimed); }
    std::optional<DateTime> ClaimedUTC() const override { return _claimedUTC; }
    /// No time always counts as a change, even over no time.
    void SetClaimedUTC(std::optional<DateTime> time) override;

private:
    bool _isClaimed = false;
    std::optional<DateTime> _claimedUTC;
};

} // namespace Quill::FW2
