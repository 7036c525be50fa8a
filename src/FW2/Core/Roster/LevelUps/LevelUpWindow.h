#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Strings/Pattern.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>

namespace Quill::FW2 {

class LevelUpWindowRoot;
class PatronView;

/// Base of the character sequence's windows that show a patron or a worker: it loads the character's figure into the
/// window, sizes the name and tag labels to their text, and counts a perk's or ability's value up from the old level's.
///
/// A count runs on the window, so it stops when the window is hidden. A new figure replaces and destroys the old one.
class LevelUpWindow : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<LevelUpWindow>& type);

    LevelUpWindow();
    ~LevelUpWindow() override;

    Handle<LevelUpWindowRoot> Root() const { return _root; }
    void SetRoot(const Handle<LevelUpWindowRoot>& root) { _root = root; }
    const std::string& LevelUpWindowKey() const { return _levelUpWindowkey; }
    const std::string& GetWindowKey() const { return _levelUpWindowkey; }
    Handle<FW2::PatronView> PatronView() const { return _patronView; }
    void SetPatronView(const Handle<FW2::PatronView>& view) { _patronView = view; }

    /// Makes the label's rectangle as wide as its text wants to be.
    void ResizeLabel(const Handle<SceneObject>& label);
    void SetName();
    void SetTags();
    void SetPerkName();

    /// The first number in a shown value, and what stands around it: "12.5%" is 12.5 and "%". False, 0 and "" when the
    /// text holds no number.
    bool TryParseValueSuffix(const std::string& input, float& value, std::string& suffix) const;
    bool TryParseValueSuffix(const std::string& input, float& value) const;

    /// Patience in seconds, counted from the previous level's to this one's.
    void SetPatience(float previous, float current);
    /// Without a previous value (exactly 0) the current one shows alone, and `_onNoNextAbilityValue` is raised.
    void SetPerkValue(float previous, float current, const std::string& suffix);
    /// Shows the counter's value stepping from `from` to `to`, never past it, with as many decimals as the more
    /// precise of the two.
    Routine CountTo(Handle<SceneObject> counter, float from, float to, std::string suffix);

    Task<> InstantiatePatronSpine(AssetReference reference);
    Task<> InstantiateWorkerSpine(AssetReference reference);
    void ShowDetailWindowCharacterAnimation();

    void OnCloseButtonClicked(const Ref<UIButtonClickEvent>& e);
    Routine ResolveAfterOneFrame(Ref<UIButtonClickEvent> e);
    Routine ResolveThenCloseAfterOneFrame(Ref<UIButtonClickEvent> e);
    void CloseWindow();

protected:
    /// The figure loaded last, as a scene object.
    Handle<SceneObject> LoadedSpine() const { return _loadedSpine; }
    /// Loads the figure of the skin the character wears, or of its default skin when it wears none. A worn skin that
    /// the config lacks shows no figure at all, rather than the default one. For `PatronLevelUpKind` and
    /// `WorkerLevelUpKind`.
    template <class TKind>
    Task<> InstantiateWornFigure(Ref<typename TKind::Config> config, Ref<typename TKind::Record> record);
    /// The icon of the perk's or ability's default skin.
    static bool TryGetAbilityIcon(const Ref<AbilityConfig>& ability, AssetReference& icon);
    /// Places a perk's or ability's icon under `parent`, stretched over it; none once the window has gone.
    Task<Handle<SceneObject>> InstantiateIcon(AssetReference icon, Handle<SceneObject> parent);

    Handle<LevelUpWindowRoot> _root;
    std::string _levelUpWindowkey;
    Handle<SceneObject> _patronName;
    Handle<SceneObject> _patienceValuePrevious;
    Handle<SceneObject> _patienceValueCurrent;
    Handle<SceneObject> _perkName;
    Handle<SceneObject> _perkValuePrevious;
    Handle<SceneObject> _perkValueCurrent;
    Handle<SceneObject> _patronRace;
    Handle<SceneObject> _patronClass;
    Handle<SceneObject> _patronGender;
    Handle<SceneObject> _spineRoot;
    float _initialDelay = 0;
    float _countToDuration = 0.35f;
    float _countSteps = 10;
    Event<> _onNoNextAbilityValue;

private:
    /// Puts the new figure in place of the old one.
    void ReplaceLoadedSpine(const Handle<SceneObject>& spine);

    Handle<FW2::PatronView> _patronView;
    Handle<SceneObject> _loadedSpine;
    Pattern _numberRegex;
};

} // namespace Quill::FW2
