#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Which face a save slot shows.
enum class SaveSlotState { Corrupted, Filled, Empty };
QUILL_ENUM(SaveSlotState, Corrupted, Filled, Empty);

/// A face of a save slot, shown or hidden by its own object.
class SaveSlotView : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SaveSlotView>& type);

    void SetActive(bool active);
};

/// A slot without a game: it offers a new one while it is selected.
class EmptySaveSlotView final : public SaveSlotView {
public:
    static void Describe(TypeBuilder<EmptySaveSlotView>& type);

    void SetSelected(bool selected);

private:
    Handle<SceneObject> _newSaveButton;
};

/// A slot whose game is on the device but cannot be summed up: it offers to delete it while it is selected. One that
/// the system would not read now says so instead, and offers nothing: the game leaves it as it is.
class CorruptedSaveSlotView final : public SaveSlotView {
public:
    static void Describe(TypeBuilder<CorruptedSaveSlotView>& type);

    void SetSelected(bool selected);
    void SetUnreadableNow(bool unreadableNow);

private:
    Handle<SceneObject> _restoreButton;
    Handle<SceneObject> _deleteButton;
    Handle<SceneObject> _damagedLabel;
    Handle<SceneObject> _unreadableNowLabel;
    bool _isUnreadableNow = false;
    bool _isSelected = false;
};

/// A slot with a game: who plays it, how far they are, and when it was saved.
class FilledSaveSlotView final : public SaveSlotView {
public:
    static void Describe(TypeBuilder<FilledSaveSlotView>& type);

    /// Offers to continue the active game, or to load another.
    void SetSelected(bool selected, bool activeSave);
    void SetName(const std::string& name);
    void SetLevel(int level);
    void SetLevelProgress(int progress);
    void SetCoins(int coins);
    void SetGems(int gems);
    /// Written in local time, month first.
    void SetLastSavedTime(DateTime utc);
    /// The same key twice spawns its portrait once.
    void SetAvatar(std::string key);
    void LoadPlayerAvatar(std::string key) { SetAvatar(std::move(key)); }

    const std::string& AvatarKey() const { return _avatarKey; }
    const Handle<SceneObject>& AvatarIcon() const { return _avatarIcon; }

private:
    void OnDestroy() override;
    Task<> LoadAvatar(std::string key);
    static void SetNumber(const Handle<Text>& text, int value);

    Handle<Text> _nameText;
    Handle<Text> _levelText;
    Handle<Text> _levelProgressText;
    Handle<Text> _coinAmountText;
    Handle<Text> _gemAmountText;
    Handle<Text> _lastSaveDateTimeText;
    Handle<Transform> _avatarTransform;
    Handle<SceneObject> _avatarUnselectedOverlay;
    Handle<SceneObject> _loadButton;
    Handle<SceneObject> _continueButton;
    Handle<SceneObject> _deleteButton;

    std::string _avatarKey;
    Handle<SceneObject> _avatarIcon;
    std::string _requestedAvatarKey;
};

} // namespace Quill::FW2
