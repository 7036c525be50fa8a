#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class ProgressGroup;

/// One statistic of the profile: a bar of the current over the total, with the two numbers as "3/10". A total of 0
/// shows an empty bar reading "0/0".
class ProfileStatItem final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ProfileStatItem>& type);

    void SetProgressData(int currentValue, int totalValue);

private:
    Handle<Text> _statTitle;
    Handle<ProgressGroup> _progressGroup;
};

/// A statistic as the designers list it. Nothing in the game reads it.
struct ProfileStatData {
    static void Describe(TypeBuilder<ProfileStatData>& type);

    const std::string& StatName() const { return _statName; }
    const AssetReference& StatTemplate() const { return _statTemplate; }
    int MaxProgressValue() const { return _maxProgresValue; }

    std::string _statName;
    AssetReference _statTemplate;
    int _maxProgresValue = 0;
};

/// The designers' list of statistics.
class ProfileStatListData final : public Asset {
public:
    static void Describe(TypeBuilder<ProfileStatListData>& type);

    const std::vector<ProfileStatData>& ProfileStatList() const { return _profileStatList; }

private:
    std::vector<ProfileStatData> _profileStatList;
};

/// The panel that holds the six statistics. The profile fills them itself; the panel only lets go of what it
/// follows when it goes.
class ProfileStatProgressionPanel final : public UIView {
public:
    static void Describe(TypeBuilder<ProfileStatProgressionPanel>& type);

    void DisposeListeners();
    void DrawForKeeper() { DisposeListeners(); }

    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnHide(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

private:
    Handle<ProfileStatItem> _starCollectedStat;
    Handle<ProfileStatItem> _patronsUnlockedStat;
    Handle<ProfileStatItem> _workersUnlockedStat;
    Handle<ProfileStatItem> _questCompleted;
    Handle<ProfileStatItem> _upgradesPurchased;
    Handle<ProfileStatItem> _venuesCompleted;
    Subscription _onStarCollectedStatChanged;
    Subscription _onPatronsUnlockedStatChanged;
    Subscription _onWorkersUnlockedStatChanged;
    Subscription _onQuestCompletedChanged;
    Subscription _onUpgradesPurchasedChanged;
    Subscription _onVenuesCompletedChanged;
};

} // namespace Quill::FW2
