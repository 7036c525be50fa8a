#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Roster/LevelUps/LevelUpWindow.h"

namespace Quill::Engine {
class Text;
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::FW2 {

class CharacterTooltipButton;
class IAbilityAttribute;
class ShieldIconImage;

/// The window of one patron's level-up: name and tags, the shield of the new level, the perk's value before and after
/// with its icon, and the patience the patron gains.
class PatronLevelUpWindow final : public LevelUpWindow {
public:
    static void Describe(TypeBuilder<PatronLevelUpWindow>& type);

    PatronLevelUpWindow();
    ~PatronLevelUpWindow() override;

    /// Without save data or a record of the patron the window keeps what it showed, and `callback` does not run.
    Task<> InitializeData(PatronLevelUpSequence levelUpSequence, Action<> callback);

    void SetPatronName(const LocalizedString& name);
    void SetPatronTags(const LocalizedString& race, const LocalizedString& gender, const LocalizedString& occupation);
    void SetLevel(int level);
    void SetPatienceValues(float previous, float current) { SetPatience(previous, current); }
    /// The first of the patron's default perks whose value changes with the level.
    Task<> SetPerk(int level, Ref<PatronConfig> config);
    void ReleasePerkInstance();
    void OnCloseWindow(const Ref<UIButtonClickEvent>& e);
    void ResetState();

private:
    /// Counts the attribute's shown value up from the previous level's, and answers the level's value.
    float SetPerkValueAtLevel(int level, const Ref<IAbilityAttribute>& attribute);

    Event<LocalizedString> _onPatronName;
    Event<LocalizedString> _onPatronRace;
    Event<LocalizedString> _onPatronClass;
    Event<LocalizedString> _onPatronGender;
    Event<LocalizedString> _onPerkName;
    Event<LocalizedString> _onPerkDescription;
    Handle<ShieldIconImage> _shieldIcon;
    Handle<Text> _levelText;
    Handle<SceneObject> _patronPerkParent;
    Handle<SceneObject> _patronPerkInstance;
    Handle<CharacterTooltipButton> _perkTooltip;
    Handle<LocalizedText> _perkDescriptionObject;
    Handle<SceneObject> _levelUpFeedback;
    std::optional<AssetReference> _patronPerkAssetReference;
};

} // namespace Quill::FW2
