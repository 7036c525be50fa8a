#pragma once

#include "FW2/Core/Economy/Skins/SkinConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// Content that has skins. Of several with one key, or flagged as the default, the first counts.
class ISkinnableConfig : public virtual Object {
public:
    virtual SkinList Skins() const = 0;

    bool TryGetSkin(std::string_view skinKey, Ref<ISkinConfig>& skin) const;
    Ref<ISkinConfig> GetSkin(std::string_view skinKey) const;
    bool HasSkin(std::string_view skinKey) const { return static_cast<bool>(GetSkin(skinKey)); }

    /// The index is -1 for an unknown key.
    bool TryGetSkinIndex(std::string_view skinKey, int& skinIndex) const;
    int GetSkinIndex(std::string_view skinKey) const;

    /// The skin flagged as the default, or else the one keyed "default", if any.
    Ref<ISkinConfig> GetDefaultSkin() const;
    /// The default skin, or else the first; empty when there are none.
    Ref<ISkinConfig> GetDefaultOrFirstSkin() const;

private:
    mutable OrderedMap<std::string, Ref<ISkinConfig>> _runtimeSkins;
};

/// Gives a config its "skins", and names their class `ItsConfig::SkinConfig`. The config's source file registers that:
/// `QUILL_REGISTER(PestConfig::SkinConfig, SkinConfigBase);`
template <class TSkin>
class SkinnableMixIn : public ISkinnableConfig {
public:
    using SkinConfig = TSkin;
    using ISkinnableConfig::TryGetSkin;

    static void Describe(TypeBuilder<SkinnableMixIn>& type) { type.template Field<&SkinnableMixIn::_skins>("skins"); }

    SkinList Skins() const override { return {_skins.begin(), _skins.end()}; }
    const std::vector<Ref<TSkin>>& TypedSkins() const { return _skins; }

    bool TryGetSkin(std::string_view skinKey, Ref<TSkin>& skin) const {
        skin = GetSkin(skinKey);
        return static_cast<bool>(skin);
    }
    Ref<TSkin> GetSkin(std::string_view skinKey) const {
        return ISkinnableConfig::GetSkin(skinKey).template Cast<TSkin>();
    }
    Ref<TSkin> GetDefaultSkin() const { return ISkinnableConfig::GetDefaultSkin().template Cast<TSkin>(); }
    Ref<TSkin> GetDefaultOrFirstSkin() const {
        return ISkinnableConfig::GetDefaultOrFirstSkin().template Cast<TSkin>();
    }

private:
    std::vector<Ref<TSkin>> _skins;
};

} // namespace Quill::FW2
