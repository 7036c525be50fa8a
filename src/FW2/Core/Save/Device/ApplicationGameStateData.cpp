/*
 * Stores the device-wide settings and tells listeners and the save system when one changes. Simple
 * values go through `SetProperty`, which announces the change and marks the state dirty. Audio
 * channels are records of their own: they are made on demand, observed as children and given a
 * callback that announces their changes under the channel's name. After a load the channels are
 * completed first and the saved language is applied last.
 */
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"

#include "Engine/Core/Global.h"
#include "Engine/IO/Settings.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "Trellis/GameSkeleton/Scenes/GameScene.h"

#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(ApplicationGameStateData, BaseApplicationMessagePackMap);

void ApplicationGameStateData::Describe(TypeBuilder<ApplicationGameStateData>& type) {
    KeyTable(type)
        .Row<&ApplicationGameStateData::_lastBootSceneKey>("last_boot_scene")
        .Row<&ApplicationGameStateData::_lastUsedSaveSlotIndex>("last_save_slot_index")
        .Row<&ApplicationGameStateData::_sfx>("sfx")
        .Row<&ApplicationGameStateData::_vo>("vo")
        .Row<&ApplicationGameStateData::_bgm>("bgm")
        .Row<&ApplicationGameStateData::_language>("language")
        .Row<&ApplicationGameStateData::_notifications>("notifications")
        .Row<&ApplicationGameStateData::_activeTutorial>("tutorial")
        .Row<&ApplicationGameStateData::_hapticsEnabled>("haptics");
}

ApplicationGameStateData::ApplicationGameStateData() : _lastBootSceneKey(GameScene::Title.Key()) {}

template <class Field>
void ApplicationGameStateData::SetProperty(Field& field, Field value, const char* name) {
    // An equal value is dropped here, so it neither notifies listeners nor causes a save.
    if (field == value) {
        return;
    }
    field = std::move(value);
    OnPropertyChanged(name);
    SetDirty(true);
}

void ApplicationGameStateData::SetLastBootSceneKey(std::string key) {
    SetProperty(_lastBootSceneKey, SavedText(std::move(key)), "LastBootSceneKey");
}

void ApplicationGameStateData::SetLastUsedSaveSlotIndex(int index) {
    SetProperty(_lastUsedSaveSlotIndex, index, "LastUsedSaveSlotIndex");
}

void ApplicationGameStateData::SetLanguage(std::string locale) {
    SetProperty(_language, SavedText(std::move(locale)), "Language");
}

void ApplicationGameStateData::SetNotifications(bool isOn) {
    SetProperty(_notifications, isOn, "Notifications");
}

void ApplicationGameStateData::SetActiveTutorial(bool isOn) {
    SetProperty(_activeTutorial, isOn, "ActiveTutorial");
}

void ApplicationGameStateData::SetHapticsEnabled(bool isOn) {
    SetProperty(_hapticsEnabled, isOn, "HapticsEnabled");
}

bool ApplicationGameStateData::SetDirty(bool isDirty) {
    // Missing channels are made while the state is still dirty, since `Channel` copies that flag
    // to a new one; the base call that clears it must come afterwards.
    if (!isDirty && IsDirty()) {
        MakeMissingChannels();
    }
    return BaseApplicationMessagePackMap::SetDirty(isDirty);
}

// The getters make a missing channel before it is reset. Resetting a channel does not run its
// callback, so only a change of the haptics is announced from here.
void ApplicationGameStateData::Reset() {
    SFX()->Reset();
    VO()->Reset();
    BGM()->Reset();
    SetHapticsEnabled(true);
    BaseApplicationMessagePackMap::Reset();
}

Ref<AudioSettingsData> ApplicationGameStateData::Channel(Ref<AudioSettingsData>& channel, const char* name) {
    if (!channel) {
        channel = New<AudioSettingsData>();
        // Under a clean state a dirty channel would keep its first change to itself, and that would never be saved.
        channel->SetIsDirty(IsDirty());
        Observe(channel);
    }
    // The callback is not among a channel's saved fields, so a loaded channel gets it on first
    // access. It keeps the `name` pointer itself, which must therefore outlive it, as the literals
    // in the header do.
    if (!channel->InvokeOnPropertyChanged) {
        channel->InvokeOnPropertyChanged = WhileAlive(this, [this, name] { OnPropertyChanged(name); });
    }
    return channel;
}

// Setting the same channel again does nothing. After an empty replacement, the next call of the
// getter makes a new channel.
void ApplicationGameStateData::SetChannel(Ref<AudioSettingsData>& channel, const Ref<AudioSettingsData>& replacement,
                                          const char* name) {
    if (channel == replacement) {
        return;
    }
    Observe(replacement);
    Unobserve(channel);
    SetProperty(channel, replacement, name);
}

void ApplicationGameStateData::MakeMissingChannels() {
    SFX();
    BGM();
    VO();
}

// Visits the fields directly and not through the getters, so visiting makes no channel and the
// visitor may be handed an empty one.
void ApplicationGameStateData::ForEachChild(const ChildVisitor& visit) const {
    visit(_sfx);
    visit(_bgm);
    visit(_vo);
}

void ApplicationGameStateData::OnFieldsReplaced() {
    // The loaded fields may lack a channel, so the gaps are filled before the base class handles
    // the replacement.
    MakeMissingChannels();
    BaseApplicationMessagePackMap::OnFieldsReplaced();
    InitLanguage();
}

void ApplicationGameStateData::InitLanguage() {
    // With no language picked, the locale setting and the current selection stay as they are.
    if (!Language().empty()) {
        Global<Settings>().SetString(Localization::LocaleSettingKey, Language());
        OnLocaleInit();
    }
}

Task<> ApplicationGameStateData::OnLocaleInit() {
    const std::string selected = co_await Localization::SelectedLocaleAsync();
    // `Language` is read after the wait, so a language set in the meantime is the one selected.
    if (selected != Language()) {
        Global<Localization>().SelectLocale(Language());
    }
}

} // namespace Quill::FW2
