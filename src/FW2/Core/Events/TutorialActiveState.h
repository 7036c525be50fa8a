#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// The one record of whether a tutorial is running, and which. A second one destroys its own object.
class TutorialActiveState final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialActiveState>& type);

    /// Empty until one has woken.
    static Handle<TutorialActiveState> Instance();
    /// Whether a tutorial runs; without an instance, none does.
    static bool IsTutorialActive();
    /// `ToggleTutorialState` on the instance, if there is one.
    static void Toggle(bool isActive, const std::string& tutorialKey);

    /// Does nothing in the state that it leads to, so a second start keeps the first one's key.
    void ToggleTutorialState(bool isActive, const std::string& tutorialKey);
    bool TryGetActiveTutorialState(std::string& tutorialKey) const;

    /// A permit for one free party during a tutorial.
    bool FreePartyEnabled() const { return _freePartyEnabled; }
    void SetFreePartyEnabled(bool isEnabled) { _freePartyEnabled = isEnabled; }

    Observable<bool> OnTutorialStateChangedAsObservable() const { return _onTutorialStateChanged; }
    Observable<std::string> OnTutorialStartedAsObservable() const { return _onTutorialStarted; }
    Observable<std::string> OnTutorialEndedAsObservable() const { return _onTutorialEnded; }

private:
    void OnAwake() override;

    Event<bool> _onTutorialStateChanged;
    Event<std::string> _onTutorialStarted;
    Event<std::string> _onTutorialEnded;
    bool _freePartyEnabled = true;
    bool _activeTutorialState = false;
    std::string _activeTutorialKey;
};

} // namespace Quill::FW2
