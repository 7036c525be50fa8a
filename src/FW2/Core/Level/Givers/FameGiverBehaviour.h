#pragma once

#include "FW2/Core/Level/Givers/SessionBoundResourceGiverBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// Gives the level fame when its patron is served: as much as the balance rewards for the patron's rarity, plus what
/// perks and hearts add.
class FameGiverBehaviour final : public SessionBoundResourceGiverBehaviour<FameGiverBehaviour>,
                                 public virtual IModdableFameGiver {
public:
    static void Describe(TypeBuilder<FameGiverBehaviour>& type);

    Handle<IPatron> Patron() const { return _patron; }

    /// Becomes the patron's fame giver and gives when the patron is served.
    void AttachToPatron(const Handle<IPatron>& patron);
    /// Stops giving for the patron, which stays known.
    void DetachFromPatron();

    void SetFameGivenBaseValue(float fame) { SetAmountBase(fame); }

protected:
    bool AddResourceToSession(const Handle<ILevelSession>& session) override;

private:
    void OnDestroy() override { _patronDisposables.Clear(); }
    void ReadFameOfRarity();
    void OnPatronPhaseChanged(const Handle<IPatron>& patron);

    Handle<IPatron> _patron;
    Subscriptions _patronDisposables;
    DataConfigWrapper<GameBalanceConfig> _gameBalance;
};

} // namespace Quill::FW2
