#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Attributes/AttributesMixIn.h"
#include "FW2/Core/Config/Characters/CharacterMixIns.h"
#include "FW2/Core/Config/Pests/PestAttribute.h"
#include "FW2/Core/Data/LocalizedMixIns.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "Vellum/Core/Visitors/VisitorContent.h"

namespace Quill::FW2 {

/// A visitor who steals payments or stalks patrons until the player drives it off.
class PestConfig final : public PestConfigBase,
                         public NamedMixIn,
                         public LocalizedDescriptionMixIn,
                         public TaggableMixin,
                         public SkinnableMixIn<SkinConfig<Constants::PestAssetType>>,
                         public MovementMixIn,
                         public AttributesMixIn<IPestAttribute>,
                         public RewardsMixIn<PestRewardDefinition>,
                         public virtual IInitializable {
public:
    // An attribute's class tells the pest's components what its number means. Content can name the final ones.
    using IntAttribute = IPestAttributeOf<int>;
    using FloatAttribute = IPestAttributeOf<float>;
    class CountAttribute : public IntAttribute {};
    class HitCountAttribute final : public CountAttribute {};
    class TimeAttribute : public FloatAttribute {};
    class DurationAttribute final : public TimeAttribute {};
    class RateAttribute : public FloatAttribute {};

    /// A fraction, shown as "25%".
    class PercentAttribute final : public FloatAttribute {
    public:
        std::string DisplayValue() const override;
    };

    static void Describe(TypeBuilder<PestConfig>& type);

    Constants::VisitorDispatchType DispatchType() const { return _dispatchType; }
    Constants::VisitorSlotType SlotType() const { return _slotType; }
    Constants::VisitorQueueType QueueType() const { return _queueType; }
    Constants::VisitorMovementType MovementType() const { return _movementType; }
    /// Which way its skeleton faces as it was drawn.
    Constants::PestSpineDirection SpineDirection() const { return _spineDirection; }

    const std::vector<Ref<IPestEffectDefinition>>& Effects() const { return _effects; }
    std::vector<Ref<IPestEffectDefinition>> GetDefaultEffects() const { return DefaultAbilitiesAmong(_effects); }

    bool TryGetEffect(std::string_view effectKey, Ref<IPestEffectDefinition>& effect) const {
        return TryGetAbilityAmong(_effects, effectKey, effect);
    }

    /// Its rewards are all that it has to initialise.
    bool IsInitialized() const override;
    void Initialize() override;

    /// Unlike other labels, it has no blank between the key and a name.
    std::string ListElementLabel() const override;
    std::string ToString() const override { return ListElementLabel(); }

private:
    Constants::VisitorDispatchType _dispatchType = Constants::VisitorDispatchType::Assigned;
    Constants::VisitorSlotType _slotType = Constants::VisitorSlotType::Main;
    Constants::VisitorQueueType _queueType = Constants::VisitorQueueType::Standard;
    Constants::VisitorMovementType _movementType = Constants::VisitorMovementType::Walk;
    Constants::PestSpineDirection _spineDirection = Constants::PestSpineDirection::Undefined;
    std::vector<Ref<IPestEffectDefinition>> _effects;
};

using PestConfigAsset = DataConfigAssetBase<PestConfig>;

} // namespace Quill::FW2
