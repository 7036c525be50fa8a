#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/CharacterCardCellContainer.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::Engine {
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::FW2 {

class PatronTokenGauge;
class ShieldIconImage;

/// One patron's card in a list: portrait, short name, level badge, token gauge and a "new" marker. It greys itself
/// while the patron is not acquired. In the roster a tap opens the patron's detail window; anywhere else it tells who
/// was chosen, for a screen that picks a patron.
class PatronCardCellContainer final : public CharacterCardCellContainer, public IPatronTokenCard {
public:
    static void Describe(TypeBuilder<PatronCardCellContainer>& type);

    Ref<IPatronDefinitionBridge> PatronDefinition() const;
    Ref<IPatronSaveData> PatronData() const;
    Handle<SceneObject> CardObject() const override { return GetObject(); }
    const Handle<PatronTokenGauge>& TokenGauge() const override { return _tokenGauge; }
    int PatronLevel() const { return _patronLevel; }
    int PatronTokens() const { return _patronTokens; }
    int PatronTokensToNext() const { return _patronTokensToNext; }

    void OnShow() override;

    Task<> SetPatronCell(Ref<CharacterCardCell> characterCardCell);
    void SetPatronName(const LocalizedString& name);
    void SetLockState(bool unlocked);
    void ApplyLock();
    void SetPatronLevel(int level);
    void SetTokensOwned(int tokens);
    // As named by the templates that bind them: "unlock" greys the card and "lock" lights it.
    void UnlockPatron();
    void LockPatron();

    void OnClick(const Click& click);
    void OnPresentCard() override;
    void OnPresentCardComplete();
    void OnTokenValueUpdate(int amount) override;
    void ToggleTooltip();
    Observable<> OnPresentCardCompleteAsObservable() const override { return _onPresentCardComplete; }

private:
    void OnEnable() override;
    Task<> BindCell(Ref<CharacterCardCell> cell) override { return SetPatronCell(std::move(cell)); }
    void ShowRecordLevel() override;
    void ShowNewPortrait() override { OnShow(); }

    Task<> OpenDetailWindow(Handle<CharacterListSceneController> sceneController, Click click) override;

    LocalizedString _unlockCriteriaString;
    Constants::PatronRarity _rarity{};
    Handle<SceneObject> _detailWindowPrefab;
    Handle<LocalizedText> _nameObject;
    Handle<Image> _portraitGlowObject;
    Handle<Image> _frameObject;
    Handle<ShieldIconImage> _levelShieldObject;
    Handle<PatronTokenGauge> _tokenGauge;
    Handle<Image> _lockIconObject;
    Event<LocalizedString> _onToggleTooltip;
    Event<> _onPresentCard;
    Event<> _onPresentCardComplete;
    Event<int> _onTokenValueUpdate;
    int _patronLevel = 0;
    int _patronTokens = 0;
    int _patronTokensToNext = 0;
};

} // namespace Quill::FW2
