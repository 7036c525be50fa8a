#pragma once

#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Level/ResourceGivers.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class BonusFameViewController;
class FameGiverBehaviour;

/// Shows the fame that driving a pest off gives, as a bonus badge.
class PestBonusController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestBonusController>& type);

    /// In place of the pest before.
    void AttachTo(const Handle<PestBehaviour>& pest);
    void Detach();

private:
    void OnFirstFrame() override;

    Handle<PestBehaviour> _pestBehaviour;
    Handle<BonusFameViewController> _bonusFameViewController;
    Handle<FameGiverBehaviour> _fameGiver;
};

/// Tells content how much fame a pest's config rewards.
class PestFameGetter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestFameGetter>& type);

    /// The sum of its fame rewards, 0 without any; nothing for a pest of another kind of config.
    void GetPestFameGiven(const Handle<PestBehaviour>& pest);

private:
    Event<float> _onGetFameAmount;
};

/// Stands for the fame giver of a pest that content names, so that others can change what it gives. Until it has
/// one it gives nothing.
class ModifyFameGivenFromPest final : public BaseBehaviour, public virtual IModdableFameGiver {
public:
    static void Describe(TypeBuilder<ModifyFameGivenFromPest>& type);

    /// Keeps the one it has when the pest has none.
    void GetFameGiverFromPest(const Handle<IPest>& pest);

    float ResourceGiven() const override;
    bool TryGiveResource() override;
    Observable<Handle<IResourceGiver>> OnResourceGivenAsObservable() const override;
    Observable<float> OnResourceAmountGivenAsObservable() const override;
    void AddResourceGivenModifier(float modValue) override;
    void AddResourceGivenMultiplier(float modValue) override;

private:
    Handle<IModdableFameGiver> _moddableFameGiver;
};

} // namespace Quill::FW2
