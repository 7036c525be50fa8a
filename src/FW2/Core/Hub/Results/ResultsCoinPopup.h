#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// One source of the coin card's tally (payments, combos or tips): it shows "+amount" and counts the card's number up
/// while its own number counts down to nothing.
class ResultsCoinPopup final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultsCoinPopup>& type);

    void Initialize(const Handle<Engine::Text>& coinContainerText, int currentCoins, int coinsToAdd,
                    Action<> onPopupClosing);
    /// Called by content, typically when the popup's appear effect ends. A count under way starts again.
    void StartAnimating();
    /// Called by content when the popup's close effect ends: the tally goes on with the next source.
    void OnPopupClosing();

private:
    void OnDisable() override;
    void StopCount();
    Routine AnimateTextCoroutine();
    void SetPopupText(const std::string& text) const;
    void SetCardText(int coins) const;

    Handle<Engine::Text> _coinToAddText;
    float _delayAnimateDuration = 0.0f;
    float _addAnimateDuration = 0.0f;
    Event<> _onTextAnimationStart;
    Event<> _onTextAnimationFinish;
    int _currentCoins = 0;
    int _coinsToAdd = 0;
    Handle<Engine::Text> _coinContainerText;
    RoutineHandle _textCoroutine;
    Action<> _onPopupClosingCallback;
};

} // namespace Quill::FW2
