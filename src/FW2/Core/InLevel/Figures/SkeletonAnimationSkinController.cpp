/*
 * Maps an item's key to a skin name and can dress the figure in it. The getters only look a name
 * up, which lets a builder use them for a figure of its own; the setters compose the base skins
 * and that name into a new skin. Both lookups take the first matching group in list order.
 */
#include "FW2/Core/InLevel/Figures/SkeletonAnimationSkinController.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/InLevel/Figures/ComposedSkin.h"

namespace Quill::FW2 {

QUILL_REGISTER(SkeletonAnimationSkinController, BaseBehaviour);

void SkeletonAnimationSkinController::SkinData::Describe(TypeBuilder<SkinData>& type) {
    type.Field<&SkinData::key>("key").Field<&SkinData::alternateKeys>("alternateKeys").Field<&SkinData::skin>("skin");
}

void SkeletonAnimationSkinController::Describe(TypeBuilder<SkeletonAnimationSkinController>& type) {
    using Self = SkeletonAnimationSkinController;
    type.Field<&Self::_skeletonAnimation>("skeletonAnimation")
        .Field<&Self::_itemSlot>("itemSlot")
        .Field<&Self::_baseSkins>("baseSkins")
        .Field<&Self::_skinGroups>("skinGroups")
        .Method<&Self::SetSkin>("SetSkin")
        .Method<&Self::SetSkinByItemKey>("SetSkinByItemKey");
}

std::string SkeletonAnimationSkinController::GetSkin(const std::string& key) const {
    // No match yields a default group, whose skin is empty. The test for an empty key keeps a
    // group with a blank key from matching it.
    return FirstOrDefault(_skinGroups, [&](const SkinData& group) { return !key.empty() && group.key == key; }).skin;
}

std::string SkeletonAnimationSkinController::GetSkinByItemKey() const {
    if (!_itemSlot || !_itemSlot->Item()) {
        return "";
    }
    const std::string key = _itemSlot->Item()->Definition()->Key();
    // The first group that fits wins, even by an alternate key. If the first group has key "apple"
    // with alternate "pear" and the second has key "pear", a pear gets the first group's skin here
    // but the second's from `GetSkin`.
    const auto suits = [&](const SkinData& group) { return group.key == key || Contains(group.alternateKeys, key); };
    return FirstOrDefault(_skinGroups, suits).skin;
}

void SkeletonAnimationSkinController::SetSkin(const std::string& key) {
    // Looked up before anything is composed, so an unknown key leaves the current skin on.
    const std::string name = GetSkin(key);
    if (name.empty()) {
        return;
    }
    ComposedSkin skin(_skeletonAnimation, "final" + GetObject()->Name());
    skin.AddAll(_baseSkins);
    // After the base skins, so that the item lies over them.
    skin.Add(name);
    skin.PutOn();
}

void SkeletonAnimationSkinController::SetSkinByItemKey(const Handle<ItemSlot>& slot) {
    // Reads the slot passed in, not `_itemSlot`, and matches main keys only, since it goes through
    // `SetSkin`. An empty slot leaves the skin as it is.
    if (const Handle<IItem> item = slot->Item()) {
        SetSkin(item->Definition()->Key());
    }
}

} // namespace Quill::FW2
