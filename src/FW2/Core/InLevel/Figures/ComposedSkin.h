#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "FW2/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A new skin for a figure while it is put together from named ones. An unknown name throws `ArgumentError`, so the
/// figure keeps the skin it has.
class ComposedSkin final {
public:
    ComposedSkin(const Handle<WorldSkeleton>& figure, std::string name)
        : _skeleton(figure->GetSkeleton()), _skin(New<SkeletonSkin>(std::move(name))) {}

    /// What is added later lies over what was added before.
    void Add(const std::string& skinName) { _skin->AddSkin(*_skeleton->Data()->GetSkin(skinName)); }
    void AddAll(const std::vector<std::string>& skinNames);

    void PutOn() const { _skeleton->SetSkin(_skin); }

private:
    Ref<Skeleton> _skeleton;
    Ref<SkeletonSkin> _skin;
};

} // namespace Quill::FW2
