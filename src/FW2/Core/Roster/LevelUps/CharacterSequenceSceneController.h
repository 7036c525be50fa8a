#pragma once

#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

class CharacterSequenceController;

/// The controller of the character sequence: a queue of full-screen windows that celebrate level-ups, new workers and
/// new skins, which the player taps through one after the other.
///
/// The scene shows nothing, and never reports itself initialised, when its options hold no entry; every opener makes
/// sure of one. On the click after the last entry the claim of the level's rewards is announced, the scene unloads,
/// and then the opener's close callback runs.
class CharacterSequenceSceneController final : public UIViewSceneControllerWithOptions<LevelUpUISceneOptions>,
                                               public virtual IUIResolver {
public:
    static constexpr std::string_view OptionsParamsKey = LevelUpUISceneOptions::ParamKey;

    static void Describe(TypeBuilder<CharacterSequenceSceneController>& type);

    CharacterSequenceSceneController();
    ~CharacterSequenceSceneController() override;

    /// Opens the sequence over the current screen; `callback`, which may be empty, runs once the sequence has shown
    /// its first window.
    static void LoadScene(const Ref<LevelUpUISceneOptions>& options, Action<> callback);

    std::string GameSceneOptionsParamKey() const override { return std::string(OptionsParamsKey); }
    int UISceneOptionsIndex() const override { return LevelUpUISceneOptions::OptionsIndex; }

    void OnClickCloseButton(const Ref<UIButtonClickEvent>& e);
    void OnClickContinueButton(const Ref<UIButtonClickEvent>& e);
    /// Shows the next entry, or closes the sequence after the last.
    void DoCloseWindow();

    const Action<>& OnCloseCallback() const { return _onCloseCallback; }

protected:
    void OnSceneObjectsLoaded() override;

private:
    void ResolveNextFrame(const Ref<UIButtonClickEvent>& e);

    Ref<FW2::WorkerDefinition> _workerDefinition;
    Ref<FW2::PatronDefinition> _patronDefinition;
    Handle<CharacterSequenceController> _characterSequenceController;
    Action<> _onCloseCallback;
};

} // namespace Quill::FW2
