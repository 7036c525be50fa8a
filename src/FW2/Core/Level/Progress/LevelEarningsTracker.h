#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Feeds a level's money: while any tracker of a session is enabled, every payment collected at a counter and every
/// combo bonus is added to its earnings, once however many trackers there are. Content adds bonuses, deductions and
/// what pests snatch through it.
class LevelEarningsTracker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LevelEarningsTracker>& type);

    Handle<ILevelSession> LevelSession() const { return _levelSession; }
    /// Leaves the old session's trackers and joins the new one's, enabled or not.
    void SetLevelSession(const Handle<ILevelSession>& session);
    Ref<ILevelProgress> LevelProgress() const;
    Ref<ILevelEarnings> LevelEarnings() const;

    // Each does nothing while the component is disabled.
    void AddPaymentsCollected(float amount);
    void AddTipsCollected(float amount);
    void AddComboBonuses(float amount);
    void AddMiscBonuses(float amount);
    void AddPaymentsSnatched(float amount);
    void AddTipsSnatched(float amount);
    void AddDeductions(float amount);

    // The same on a record that one holds, if there is one.
    static void AddPaymentsCollected(const Ref<ILevelEarnings>& earnings, float amount);
    static void AddTipsCollected(const Ref<ILevelEarnings>& earnings, float amount);
    static void AddComboBonuses(const Ref<ILevelEarnings>& earnings, float amount);
    static void AddMiscBonuses(const Ref<ILevelEarnings>& earnings, float amount);
    static void AddPaymentsSnatched(const Ref<ILevelEarnings>& earnings, float amount);
    static void AddTipsSnatched(const Ref<ILevelEarnings>& earnings, float amount);
    static void AddDeductions(const Ref<ILevelEarnings>& earnings, float amount);

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void OnDestroy() override { Unregister(); }
    void Register();
    void Unregister();
    /// With `add` on the record of the current session, if the component is enabled.
    void Forward(void (*add)(const Ref<ILevelEarnings>&, float), float amount) const;

    Handle<ILevelSession> _levelSession;
};

} // namespace Quill::FW2
