#pragma once

#include "FW2/Core/Level/Patience/IBonusPatienceRestorer.h"
#include "FW2/Core/Level/PatronModifications/StackablePatronModification.h"
#include "FW2/Core/Mechanics/IAffinity.h"

namespace Quill::FW2 {

class HeartBasedFameGivenAdjuster;

/// Raises how much more loyal a visit makes the patron.
class PatronAffinityModification final : public PatronAttributeModificationOf<PatronAffinityModification, IAffinity> {
public:
    static void Describe(TypeBuilder<PatronAffinityModification>& type);

protected:
    Handle<IAffinity> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<IAffinity>& target, float modValue, float multValue) override;
};

/// Raises the fame that the patron gives.
class PatronFameGivenModification final
    : public PatronAttributeModificationOf<PatronFameGivenModification, IFameGiver> {
public:
    static void Describe(TypeBuilder<PatronFameGivenModification>& type);

protected:
    Handle<IFameGiver> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<IFameGiver>& target, float modValue, float multValue) override;
};

/// Makes the patron walk faster or slower.
class PatronMovementSpeedModification final
    : public PatronAttributeModificationOf<PatronMovementSpeedModification, IWaypointMovable> {
public:
    static void Describe(TypeBuilder<PatronMovementSpeedModification>& type);

protected:
    Handle<IWaypointMovable> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<IWaypointMovable>& target, float modValue, float multValue) override;
};

/// Raises the flat bonus that the patron tips.
class PatronTipBonusModification final
    : public PatronAttributeModificationOf<PatronTipBonusModification, IBonusTipper> {
public:
    static void Describe(TypeBuilder<PatronTipBonusModification>& type);

protected:
    Handle<IBonusTipper> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<IBonusTipper>& target, float modValue, float multValue) override;
};

/// Raises the share of the payment that the patron tips.
class PatronTipPercentModification final
    : public PatronAttributeModificationOf<PatronTipPercentModification, IPaymentTipper> {
public:
    static void Describe(TypeBuilder<PatronTipPercentModification>& type);

protected:
    Handle<IPaymentTipper> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<IPaymentTipper>& target, float modValue, float multValue) override;
};

/// Raises the fixed part of the patron's tip.
class PatronTipValueModification final
    : public PatronAttributeModificationOf<PatronTipValueModification, IPaymentTipper> {
public:
    static void Describe(TypeBuilder<PatronTipValueModification>& type);

protected:
    Handle<IPaymentTipper> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<IPaymentTipper>& target, float modValue, float multValue) override;
};

/// Gives back more patience for each item served: `ModValue` seconds and `MultValue` of the whole patience, both
/// added. A patron without a restorer is given one.
class PatronPatienceRestorationBonusModification final
    : public PatronAttributeModificationOf<PatronPatienceRestorationBonusModification, IBonusPatienceRestorer> {
public:
    static void Describe(TypeBuilder<PatronPatienceRestorationBonusModification>& type);

protected:
    Handle<IBonusPatienceRestorer> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<IBonusPatienceRestorer>& target, float modValue, float multValue) override;
};

/// Adds `ModValue` fame for each heart the patron still has when it is served. A patron without an adjuster is given
/// one, linked to its fame giver and patience.
class PatronHeartBasedFameGivenModification final
    : public PatronAttributeModificationOf<PatronHeartBasedFameGivenModification, HeartBasedFameGivenAdjuster> {
public:
    static void Describe(TypeBuilder<PatronHeartBasedFameGivenModification>& type);

protected:
    Handle<HeartBasedFameGivenAdjuster> FindTarget(const Handle<PatronBehaviour>& patron) override;
    void Modify(const Handle<HeartBasedFameGivenAdjuster>& target, float modValue, float multValue) override;
};

} // namespace Quill::FW2
