#pragma once

#include "FW2/Fwd.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "Vellum/Core/Items/ItemSlot.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Has a tool play the animation that goes with an item: the group named by the item's key between a prefix and a
/// suffix, and then some fixed ones.
class SkeletonAnimationKeyBasedSelector final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonAnimationKeyBasedSelector>& type);

    // These replace the text that was there.
    void AddPrefix(const std::string& prefix) { _prefix = prefix; }
    void AddSuffix(const std::string& suffix) { _suffix = suffix; }
    void EmptyPrefix() { _prefix.clear(); }
    void EmptySuffix() { _suffix.clear(); }

    /// Without an item that has a key, not even the fixed groups are played.
    void RunCommandByItemKey(const Handle<IItem>& item);
    void RunCommandByItemKey(const Handle<ItemSlot>& slot);

private:
    Handle<SpineSkeletonAnimator> _animator;
    std::vector<std::string> _additionalCommands;
    std::string _prefix;
    std::string _suffix;
};

} // namespace Quill::FW2
