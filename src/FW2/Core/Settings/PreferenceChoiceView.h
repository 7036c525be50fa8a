#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::FW2 {

/// A small window of the settings that chooses between the two values of one preference of the active save, and
/// writes the choice at once; the preferences report it to the level that uses them, and a later save keeps it.
/// Its close event says that the choice differs from the one it opened with.
template <class TValue, TValue (PlayerPreferenceData::*Read)() const, void (PlayerPreferenceData::*Write)(TValue)>
class PreferenceChoiceView : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<PreferenceChoiceView>& type) {
        type.template Base<UICanvasView>()
            .template Method<&PreferenceChoiceView::ResolveClicks>("ResolveClicks")
            .template Method<&PreferenceChoiceView::ResolveClicksOnClose>("ResolveClicksOnClose");
    }

    /// `resolver` also resolves the window's clicks; it may be empty.
    void Initialize(const Handle<IUIResolver>& resolver) {
        _resolver = resolver;
        const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
        if (!save) {
            return;
        }
        _preferenceData = save->Preferences();
        _initialValue = (*_preferenceData.*Read)();
        RaiseSelected(_initialValue);
    }

    /// 0 chooses the first value and 1 the second; any other number is passed over.
    void OnChange(int value) {
        if ((value != 0 && value != 1) || !_preferenceData) {
            return;
        }
        const TValue chosen = static_cast<TValue>(value);
        (*_preferenceData.*Write)(chosen);
        RaiseSelected(chosen);
    }

    void ResolveClicks(const Ref<UIButtonClickEvent>& e) {
        if (e && e->IsResolvable()) {
            this->StartRoutine(ResolveNextFrame(e, false));
        }
    }

    /// Resolves a frame later, reports a changed choice and goes. A click that needs nothing leaves it open.
    void ResolveClicksOnClose(const Ref<UIButtonClickEvent>& e) {
        if (e && e->IsResolvable()) {
            this->StartRoutine(ResolveNextFrame(e, true));
        }
    }

    bool HasChanged() const { return _preferenceData && (*_preferenceData.*Read)() != _initialValue; }

protected:
    virtual bool ReportsClose() const { return HasChanged(); }

    Event<> _onFirstSelected;
    Event<> _onSecondSelected;
    Event<> _onClose;

private:
    void RaiseSelected(TValue value) {
        if (static_cast<int>(value) == 1) {
            _onSecondSelected.Raise();
        } else {
            _onFirstSelected.Raise();
        }
    }

    Routine ResolveNextFrame(Ref<UIButtonClickEvent> e, bool closes) {
        co_await NextFrame();
        if (_resolver) {
            _resolver->Resolve(e);
        }
        this->Resolve(e);
        if (!closes) {
            co_return;
        }
        if (ReportsClose()) {
            _onClose.Raise();
        }
        Destroy(this->GetObject());
    }

    Handle<IUIResolver> _resolver;
    Ref<PlayerPreferenceData> _preferenceData;
    /// The choice when the window opened: `_initialScheme` of the control-scheme window, `_initialMode` of the
    /// item-creation window.
    TValue _initialValue{};
};

using ControlSchemeChoiceView = PreferenceChoiceView<Constants::ControlScheme, &PlayerPreferenceData::ControlScheme,
                                                     &PlayerPreferenceData::SetControlScheme>;
using ItemCreationChoiceView = PreferenceChoiceView<Constants::ItemCreationMode, &PlayerPreferenceData::ItemCreation,
                                                    &PlayerPreferenceData::SetItemCreation>;

/// The choice between casual (tap) and classic (drag) touch controls.
class ControlSchemeView final : public ControlSchemeChoiceView {
public:
    static void Describe(TypeBuilder<ControlSchemeView>& type);

    void OnControlSchemeChange(int controlScheme) { OnChange(controlScheme); }
    Observable<> OnControlSchemeClose() const { return _onClose; }

private:
    /// The migration's advice waits for the window to close whether or not the player changed anything.
    bool ReportsClose() const override { return _alwaysTriggerOnCloseEvent || HasChanged(); }

    bool _alwaysTriggerOnCloseEvent = false;
};

/// The choice between spreading new items over the free slots and making them one at a time.
class ItemCreationView final : public ItemCreationChoiceView {
public:
    static void Describe(TypeBuilder<ItemCreationView>& type);

    void OnItemCreationChange(int itemCreation) { OnChange(itemCreation); }
    Observable<> OnItemCreationClose() const { return _onClose; }
};

} // namespace Quill::FW2
