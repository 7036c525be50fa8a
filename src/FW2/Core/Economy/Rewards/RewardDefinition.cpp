#include "FW2/Core/Economy/Rewards/RewardDefinition.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Economy/ContentRoles.h"

namespace Quill::FW2 {

QUILL_REGISTER(IRewardDefinition, ContentContainerDefinition<IRewardConfig>);
QUILL_REGISTER(RewardDefinitionBase, IRewardDefinition);
QUILL_REGISTER(VariableRewardDefinitionBase, IRewardDefinition);

void IRewardDefinition::Describe(TypeBuilder<IRewardDefinition>& type) {
    type.Field<&IRewardDefinition::_rewardChannel>("rewardChannel")
        .Field<&IRewardDefinition::_claimable>("claimable")
        .Field<&IRewardDefinition::_quantity>("quantity")
        .Field<&IRewardDefinition::_minQuantity>("minQuantity")
        .Field<&IRewardDefinition::_maxQuantity>("maxQuantity");
}

int IRewardDefinition::RandomRange() const {
    throw NotSupportedError(GetType().Name() + " does not draw a quantity.");
}

std::string IRewardDefinition::DisplayName() const {
    const Ref<IRewardConfig> config = Config();
    const std::string name = config ? config->DisplayName() : std::string();
    return name.empty() ? ToText(Quantity()) : name;
}

void RewardDefinitionBase::Describe(TypeBuilder<RewardDefinitionBase>& type) {
    type.Field<&RewardDefinitionBase::_hasRange>("hasRange");
}

bool RewardDefinitionBase::HasQuantity() const {
    return HoldsResource() || UntypedContent().Is<IRewardableInAmounts>();
}

int RewardDefinitionBase::Quantity() const {
    if (!HasQuantity()) {
        return 1;
    }
    return _hasRange ? RandomRange() : _quantity;
}

int RewardDefinitionBase::RandomRange() const {
    _generatedQuantity = _minQuantity;
    if (_maxQuantity > _minQuantity) {
        _generatedQuantity = Random::Shared().Range(_minQuantity, _maxQuantity + 1);
    }
    return _generatedQuantity;
}

std::string RewardDefinitionBase::ListElementLabel() const {
    return HasQuantity() ? LabelWithQuantity(Quantity()) : IRewardDefinition::ListElementLabel();
}

int VariableRewardDefinitionBase::Quantity() const {
    throw InvalidOperationError("Variable rewards uses min and max quantities.");
}

} // namespace Quill::FW2
