#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Function.h"
#include "FW2/Core/Config/Dialogue/DialogueAssetCollection.h"
#include "FW2/Fwd.h"
#include "SpineExtensions/SingleRoutine.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class RectTransform;
} // namespace Quill::Engine

namespace Quill::Trellis {
class AssetReferenceAtlasedSpriteVariantLoader;
class UIViewSceneController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CharacterSkeleton;
class PlayerSaveDataProvider;

/// What a story and a tutorial's dialogue box share: the frame's sprites, one instance of each speaker, the
/// player's name in the lines and the escape codes that act on the speaker.
///
/// A line's routine runs on `_textRoutine`, and starting the next one first shows the last one whole.
class DialogueSequenceBase : public BaseBehaviour {
public:
    /// Where a character stands, and where its name tag goes.
    struct Slot {
        static void Describe(TypeBuilder<Slot>& type);

        Handle<RectTransform> character;
        Handle<RectTransform> name;
    };

    static void Describe(TypeBuilder<DialogueSequenceBase>& type);

protected:
    void OnAwake() override;

    /// Shows the line of the routine that is cut short.
    virtual void SkipMessage() = 0;

    /// The game's dialogue collections, set up here if nobody has.
    static Ref<DialogueAssetCollectionCatalog> DialogueCollections();
    void FindCharactersCollection();
    Task<> LoadSpriteLoaders();
    /// The cast's entry for a key that is not loaded yet; nothing for one that is, or that the cast lacks.
    Ref<DialogueCharacter> CastMember(const std::string& key) const;
    /// Makes the character under `parent`, named after its key, and loads its figure; the instance is left inactive.
    Task<Handle<CharacterSkeleton>> LoadCharacter(Ref<DialogueCharacter> character, Handle<SceneObject> parent);
    Handle<CharacterSkeleton> LoadedCharacter(const std::string& key) const;
    /// The player's name as the save has it now.
    std::string Nickname() const;

    // What the escape codes of a line do to the character of `actor`, when it is loaded.
    void RunEscapeCode(char code, const std::string& actor);
    void FlipCharacter(const std::string& actor);
    void DimCharacter(const std::string& actor);
    void BackCharacter(const std::string& actor);
    void UpCharacter(const std::string& actor);

    /// Calls back once.
    void FinishLoading();
    /// Dismisses the screen's view and unloads its scene, which ends this component too.
    void CloseDialogScene();

    Ref<DialogueCharactersCollectionConfig> charactersDB;
    Handle<PlayerSaveDataProvider> _playerDataProvider;
    std::vector<Handle<AssetReferenceAtlasedSpriteVariantLoader>> _loaders;
    std::vector<Slot> _slots;
    std::optional<SingleRoutine> _textRoutine;
    bool _textDone = false;
    bool _skipped = false;
    bool _closed = true;
    Handle<UIViewSceneController> _dialogScene;
    Action<> _onAssetsLoaded;
    OrderedMap<std::string, Handle<CharacterSkeleton>> _charactersLoaded;
};

} // namespace Quill::FW2
