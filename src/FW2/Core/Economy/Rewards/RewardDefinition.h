#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerDefinition.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// An entry of a list of rewards: what is given, how many, and the channel it counts as acquired through.
class IRewardDefinition : public ContentContainerDefinition<IRewardConfig> {
public:
    static void Describe(TypeBuilder<IRewardDefinition>& type);

    /// Null unless the kind of entry fixes one or content names one.
    virtual const IAcquisitionChannel* RewardChannel() const { return IAcquisitionChannel::FromKey(_rewardChannel); }
    void SetRewardChannel(const IAcquisitionChannel* channel) { _rewardChannel = channel ? channel->Key() : ""; }
    virtual bool Claimable() const { return _claimable; }
    void SetClaimable(bool claimable) { _claimable = claimable; }

    virtual bool HasQuantity() const { return HoldsResource(); }
    /// With a range, every call draws anew: call it once, and after that `GeneratedQuantity`.
    virtual int Quantity() const = 0;
    void SetQuantity(int quantity) { _quantity = quantity; }
    virtual int MinQuantity() const { return HasQuantity() ? _minQuantity : 0; }
    void SetMinQuantity(int quantity) { _minQuantity = quantity; }
    virtual int MaxQuantity() const { return HasQuantity() ? _maxQuantity : 0; }
    void SetMaxQuantity(int quantity) { _maxQuantity = quantity; }

    /// Draws from the range. Throws `NotSupportedError` for a kind of entry that does not draw.
    virtual int RandomRange() const;
    /// The last draw, whoever made it.
    int GeneratedQuantity() const { return _generatedQuantity; }
    void SetGeneratedQuantity(int quantity) { _generatedQuantity = quantity; }

    /// The config's display name, or else the quantity.
    std::string DisplayName() const;

protected:
    int _quantity = 0;
    int _minQuantity = 0;
    int _maxQuantity = 0;
    mutable int _generatedQuantity = 0;

private:
    std::string _rewardChannel;
    bool _claimable = false;
};

using RewardList = std::vector<Ref<IRewardDefinition>>;

/// A reward of a fixed amount, or of one drawn from a range. Only resources and chests come in amounts other than 1.
class RewardDefinitionBase : public IRewardDefinition {
public:
    static void Describe(TypeBuilder<RewardDefinitionBase>& type);

    bool HasQuantity() const override;
    bool HasRange() const { return _hasRange && HasQuantity(); }
    int Quantity() const override;
    /// Both bounds can come up.
    int RandomRange() const override;

    std::string ListElementLabel() const override;

private:
    bool _hasRange = false;
};

/// A reward that only states a range, and leaves the draw to its owner.
class VariableRewardDefinitionBase : public IRewardDefinition {
public:
    /// Throws `InvalidOperationError`.
    int Quantity() const override;
    int MinQuantity() const override { return HasQuantity() ? _minQuantity : 1; }
    int MaxQuantity() const override { return HasQuantity() ? _maxQuantity : 1; }
};

} // namespace Quill::FW2
