#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/Save/Bases/BaseApplicationMessagePackMap.h"
#include "FW2/Core/Save/Device/AudioSettingsData.h"

#include <string>

namespace Quill::FW2 {

/// What the device remembers for all slots: the last screen and slot, sound, language and a few switches. Each change
/// is announced by its property's name; so is a change inside an audio channel.
class ApplicationGameStateData final : public BaseApplicationMessagePackMap {
public:
    static void Describe(TypeBuilder<ApplicationGameStateData>& type);

    ApplicationGameStateData();

    std::string LastBootSceneKey() const { return _lastBootSceneKey.value_or(""); }
    void SetLastBootSceneKey(std::string key);
    int LastUsedSaveSlotIndex() const { return _lastUsedSaveSlotIndex; }
    void SetLastUsedSaveSlotIndex(int index);

    // Sound effects, voices and music. A channel is made on first use.
    Ref<AudioSettingsData> SFX() { return Channel(_sfx, "SFX"); }
    void SetSFX(const Ref<AudioSettingsData>& channel) { SetChannel(_sfx, channel, "SFX"); }
    Ref<AudioSettingsData> VO() { return Channel(_vo, "VO"); }
    void SetVO(const Ref<AudioSettingsData>& channel) { SetChannel(_vo, channel, "VO"); }
    Ref<AudioSettingsData> BGM() { return Channel(_bgm, "BGM"); }
    void SetBGM(const Ref<AudioSettingsData>& channel) { SetChannel(_bgm, channel, "BGM"); }

    /// A locale's code, empty until the player picks one. Loading switches to it; setting it does not.
    std::string Language() const { return _language.value_or(""); }
    void SetLanguage(std::string locale);
    bool Notifications() const { return _notifications; }
    void SetNotifications(bool isOn);
    bool ActiveTutorial() const { return _activeTutorial; }
    void SetActiveTutorial(bool isOn);
    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool isOn);

    bool SetDirty(bool isDirty) override;
    /// Restores the sound and the haptics, and keeps the rest.
    void Reset() override;

private:
    template <class Field>
    void SetProperty(Field& field, Field value, const char* name);
    Ref<AudioSettingsData> Channel(Ref<AudioSettingsData>& channel, const char* name);
    void SetChannel(Ref<AudioSettingsData>& channel, const Ref<AudioSettingsData>& replacement, const char* name);
    void MakeMissingChannels();

    void ForEachChild(const ChildVisitor& visit) const override;
    void OnFieldsReplaced() override;
    void InitLanguage();
    Task<> OnLocaleInit();

    SavedText _lastBootSceneKey;
    int _lastUsedSaveSlotIndex = 0;
    Ref<AudioSettingsData> _sfx;
    Ref<AudioSettingsData> _vo;
    Ref<AudioSettingsData> _bgm;
    SavedText _language;
    bool _notifications = false;
    bool _activeTutorial = false;
    bool _hapticsEnabled = true;
};

} // namespace Quill::FW2
