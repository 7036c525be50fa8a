#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Core/Widgets/Resources/UIProgressableResource.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The counter of one thing the player owns, such as gems or the season's coins. It reads the amount from the save,
/// counts up to a new one while rewards fly into it, and shows a coin's own icon. A screen that closes over it may
/// have changed the amount, and then it reads it again. One that follows the save, as the hub's and the level list's
/// purse do, counts to each new amount as it is granted or spent, but for while a window or a screen that it waits for
/// is open over it, such as a reward popup or a screen of ranks showing the same gain on counters of their own.
class ResourceIndicator : public UIProgressableResource {
public:
    static void Describe(TypeBuilder<ResourceIndicator>& type);

    int CurrentValue() const { return _currentValue; }
    int TargetValue() const { return _targetValue; }
    const std::string& ResourceDefTypeKey() const { return _resourceDefTypeKey; }

    void SetValue(int value);
    /// Shows what is owned plus `modifier`; a key that the save lacks changes nothing.
    void SetValueFromSaveData(const std::string& key, int modifier = 0);
    void SetValueFromSaveData(const Ref<IResourceDefinition>& resourceDefinition, int modifier = 0);
    /// Counts from the shown value to what is owned plus `modifier`, in a second.
    void AnimateValueFromSaveData(const std::string& key, int modifier = 0);
    void UpdateTextValue();
    void UpdateAndAnimateTextValue();
    void UpdateResourceDefTypeKey(const std::string& key) { _resourceDefTypeKey = key; }
    /// Shows it, once, if a caller asked for that with `canPlayerAfter`.
    void ShowAfter();

    void PrepareTargetAddValue(int valueToAdd) override;
    /// Counts `amount` in at once, as what is held grows by it beside a reward that is still on its way: the count
    /// towards that reward keeps its length and ends `amount` higher.
    void AddToValue(int amount);
    void PrepareTargetSetValue(int valueToSet);
    void OnStartAnimateValue(float duration) override;
    void OnFirstResourceReachAnimateValue(const Handle<SceneObject>& icon) override;

    /// Only a coin has an icon of its own.
    void SetDynamicIcon(const std::string& key);

    bool canPlayerAfter = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Reads the amount again if it changed since it was last read, and only then, so that a count still to come
    /// from a reward shown before keeps its start.
    void OnScreenClosed();
    bool TryGetOwnedQuantity(const std::string& key, int& quantity);
    void ArmCount();
    Routine FollowSaveData();
    bool IsWaiting() const;
    Task<> SpawnIcon(AssetReference icon);

    bool _isCoinResource = false;
    std::string _resourceDefTypeKey;
    Handle<FeedbackPlayer> _resourceAmountPlayer;
    Event<std::string> _onValueChanged;
    Handle<SceneObject> _defaultIcon;
    Handle<Transform> _iconParent;
    bool _followsSaveData = false;
    std::vector<Handle<SceneObject>> _waitsWhileShown;
    /// Screens by their scene key.
    std::vector<std::string> _waitsForScreens;

    Ref<IPlayerSaveData> _playerSaveData;
    int _currentValue = 0;
    int _targetValue = 0;
    /// What the save held for the counter's key when its value was last set.
    std::optional<int> _lastReadQuantity;
    std::string _lastReadKey;
    Subscription _screenClosed;
    RoutineHandle _following;
};

} // namespace Quill::FW2
