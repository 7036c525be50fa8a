#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <string_view>

namespace Quill::Engine {
class FeedbackPlayer;
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class PatronTokenGauge;
class ResourceAnimator;

/// The small window in which the player gives every friendship token held to one patron of their choice. The reward
/// popup makes it from a template and hears when it is done.
class PatronTokenRewarder final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr std::string_view RESOURCE_NUMBER = "RESOURCE_NUMBER";
    static constexpr std::string_view PATRON_NAME = "PATRON_NAME";
    static constexpr std::string_view ComponentsGroupLabel = "Components";
    static constexpr std::string_view EventsGroupLabel = "Events";

    static void Describe(TypeBuilder<PatronTokenRewarder>& type);

    using Click = Ref<UIButtonClickEvent>;

    void InitializeRewarder(RewardPopUpTokenBurstSize burstSize);
    void SetCallback(const Action<>& callback) { _callback = callback; }

    /// Gives the tokens to the chosen patron; does nothing before a choice, or a second time.
    void OnConfirm(const Click& click);
    void OnTapAnywhere(const Click& click);
    void ResolveClicks(const Click& click);
    void OnPatronCardClicked(const IPatronUISelectedEventData& e);

    int TokenQuantity() const { return _tokenQuantity; }
    const Handle<PatronTokenGauge>& TokenGauge() const { return _tokenGauge; }
    bool HasChoice() const { return static_cast<bool>(_eventData.patron); }

private:
    void OnAwake() override;
    void OnDestroy() override;

    void PresentChosenCard(const Click& click);
    void FlyTokens();
    void FillChosenGauge();

    Handle<FeedbackPlayer> _animFadeOut;
    Subscription _onPatronCardClicked;
    Action<> _callback;
    Ref<IPlayerSaveData> _playerSaveData;
    Ref<IGameConfig> _gameConfig;
    Handle<LocalizedText> _confirmText;
    Handle<LocalizedText> _headerText;
    Handle<Transform> _parentTransform;
    Handle<Transform> _targetTransform;
    Handle<ResourceAnimator> _resourceAnimator;
    Event<> _onCardClickedEvent;
    Event<> _onAnimationFlowComplete;
    Handle<PatronTokenGauge> _tokenGauge;
    IPatronUISelectedEventData _eventData;
    int _tokenQuantity = 0;
    bool _isConfirmed = false;
    bool _isClosing = false;
    Subscriptions _flightListeners;
};

} // namespace Quill::FW2
