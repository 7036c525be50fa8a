#pragma once

#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Save/Skins/SkinnableLoadoutData.h"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace Quill::FW2 {

/// A skin that the player has acquired for one character or furnishing.
class SkinData : public AcquirableResourceData {
public:
    using AcquirableResourceData::AcquirableResourceData;

    SkinData() = default;
    SkinData(const Ref<ISkinConfig>& skin, const IAcquisitionChannel* channel)
        : AcquirableResourceData(skin->Key(), channel) {}
};

using ISkinData = SkinData;

/// The rules by which characters and furnishings get and wear skins.
///
/// A skin that is both the default and auto-acquired is *innate*: it is owned without a record. A `TSkin` is
/// `ISkinData` or the owner's own skin record; a `keyOrConfig` is a skin's key or its `ISkinConfig`.
class ISkinnableSaveData : public virtual Object {
public:
    /// Goes by the records alone.
    bool HasSkin(std::string_view skinKey) const { return static_cast<bool>(FindSkin(skinKey)); }
    bool HasSkin(const Ref<ISkinConfig>& skin) const { return HasSkin(skin->Key()) || IsInnate(skin); }

    /// False for one that is owned already, and for the key "default". Never changes what is worn.
    template <class TSkin>
    bool TryAcquireSkin(const auto& keyOrConfig, const IAcquisitionChannel* channel, Ref<TSkin>& skin) {
        return HandOut(AcquireSkin(keyOrConfig, channel), skin);
    }

    /// False for one that is not owned, or is worn already. An innate skin is different: a character always puts it on
    /// and hands out a record that it does not keep, and a furnishing needs `RemoveSkin` instead.
    template <class TSkin>
    bool TryEquipSkin(const auto& keyOrConfig, Ref<TSkin>& skin) {
        return HandOut(EquipSkin(keyOrConfig), skin);
    }

    bool TryEquipSkin(std::string_view skinKey) { return static_cast<bool>(EquipSkin(skinKey)); }
    /// Goes back to the default skin.
    void RemoveSkin();

    /// False for a skin without a record, and while the skin is randomised. The record, not the skin's config.
    template <std::derived_from<ISkinData> TSkin>
    bool TryGetEquippedSkin(Ref<TSkin>& skin) const {
        return HandOut(EquippedSkin(), skin);
    }

    /// What is to be shown: the worn skin, or else the config's default one.
    template <std::derived_from<ISkinConfig> TSkinConfig>
    bool TryGetEquippedSkin(const Ref<ISkinnableConfig>& skinnableConfig, Ref<TSkinConfig>& skin) const {
        return HandOut(ShownSkin(skinnableConfig), skin);
    }

    virtual void CreateLoadoutIfNeeded() = 0;

protected:
    static bool IsInnate(const Ref<ISkinConfig>& skin);

    /// Grants the other auto-acquired skins. There may be no config.
    void AcquireFreeSkins(const Ref<ISkinnableConfig>& config);
    virtual Ref<ISkinData> EquipSkin(const Ref<ISkinConfig>& skin) { return EquipSkin(skin->Key()); }
    Ref<ISkinData> EquipSkin(std::string_view skinKey);
    void Wear(std::string_view skinKey);

private:
    template <class TFound, class TWanted>
    static bool HandOut(const Ref<TFound>& found, Ref<TWanted>& out) {
        out = found.template Cast<TWanted>();
        return static_cast<bool>(out);
    }

    virtual Ref<ISkinData> FindSkin(std::string_view skinKey) const = 0;
    virtual Ref<ISkinData> AddSkin(std::string skinKey, const IAcquisitionChannel* channel) = 0;
    virtual Ref<ISkinnableLoadoutData> SkinLoadout() const = 0;

    Ref<ISkinData> AcquireSkin(std::string_view skinKey, const IAcquisitionChannel* channel);
    Ref<ISkinData> AcquireSkin(const Ref<ISkinConfig>& skin, const IAcquisitionChannel* channel);
    Ref<ISkinData> EquippedSkin() const;
    Ref<ISkinConfig> ShownSkin(const Ref<ISkinnableConfig>& config) const;
};

/// Gives the record class `TBase` its skins and its loadout. The final class has the rows for the two, since their
/// places in its map differ.
template <class TBase, class TSkin, class TLoadout>
class SkinnableSaveData : public TBase, public ISkinnableSaveData {
public:
    const KeyedList<TSkin>& Skins() const { return _skins; }
    /// Empty until something is equipped or removed.
    Ref<TLoadout> Loadout() const { return _loadout; }

    void CreateLoadoutIfNeeded() final {
        if (!_loadout) {
            _loadout = New<TLoadout>();
            // It is born dirty, so its first change would tell nobody.
            this->OnAdded(_loadout);
        }
    }

protected:
    using TBase::TBase;

    void ForEachChild(const ChildVisitor& visit) const override {
        visit(_skins);
        visit(_loadout);
    }

    KeyedList<TSkin> _skins;
    Ref<TLoadout> _loadout;

private:
    Ref<ISkinData> FindSkin(std::string_view skinKey) const final { return _skins.GetData(skinKey); }
    Ref<ISkinnableLoadoutData> SkinLoadout() const final { return _loadout; }

    Ref<ISkinData> AddSkin(std::string skinKey, const IAcquisitionChannel* channel) final {
        const Ref<TSkin> skin = New<TSkin>(std::move(skinKey), channel);
        return this->TryAddRecord(_skins, skin) ? skin : nullptr;
    }
};

} // namespace Quill::FW2
