/*
 * Finds skins by key, by index or as the default, over whatever list Skins() supplies. Lookups by
 * key share a cache, _runtimeSkins, which even const calls fill.
 */
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

bool ISkinnableConfig::TryGetSkin(std::string_view skinKey, Ref<ISkinConfig>& skin) const {
    skin = GetSkin(skinKey);
    return static_cast<bool>(skin);
}

Ref<ISkinConfig> ISkinnableConfig::GetSkin(std::string_view skinKey) const {
    // A key found once is answered from the cache, without looking at Skins() or the skin's
    // present key again.
    if (const Ref<ISkinConfig>* known = _runtimeSkins.Find(skinKey)) {
        return *known;
    }
    const auto hasKey = [skinKey](const Ref<ISkinConfig>& skin) { return skin->Key() == skinKey; };
    const Ref<ISkinConfig> found = FirstOrDefault(Skins(), hasKey);
    // Only hits are stored, so an unknown key is searched for afresh each time.
    if (found) {
        _runtimeSkins.Add(skinKey, found);
    }
    return found;
}

bool ISkinnableConfig::TryGetSkinIndex(std::string_view skinKey, int& skinIndex) const {
    skinIndex = GetSkinIndex(skinKey);
    return skinIndex >= 0;
}

int ISkinnableConfig::GetSkinIndex(std::string_view skinKey) const {
    return IndexOf(Skins(), GetSkin(skinKey));
}

Ref<ISkinConfig> ISkinnableConfig::GetDefaultSkin() const {
    const Ref<ISkinConfig> flagged =
        FirstOrDefault(Skins(), [](const Ref<ISkinConfig>& skin) { return skin->IsDefault(); });
    // A flagged skin wins over one that merely has the default key.
    return flagged ? flagged : GetSkin(Constants::DefaultSkinKey);
}

Ref<ISkinConfig> ISkinnableConfig::GetDefaultOrFirstSkin() const {
    if (const Ref<ISkinConfig> skin = GetDefaultSkin()) {
        return skin;
    }
    // Skins() returns a new list on each call, so one copy serves both the check and the access.
    const SkinList skins = Skins();
    return skins.empty() ? nullptr : skins.front();
}

} // namespace Quill::FW2
