#pragma once

#include "Engine/Animation/Skeleton/SkeletonClip.h"
#include "Engine/Animation/Skeleton/SkeletonLayout.h"
#include "Engine/Animation/Skeleton/SkeletonPose.h"
#include "Engine/Animation/Skeleton/SkeletonSkin.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::Engine {

/// What all figures of one kind share: a ".skeleton.json" file, as docs/skeletons.md describes it.
class SkeletonData final : public Asset {
public:
    static constexpr std::string_view DefaultSkinName = "default";

    /// Stands in for a file that is damaged or missing. It shows a chequerboard and has every clip and skin that it is
    /// asked for, so that whatever waits for an animation to complete still goes on.
    static Ref<SkeletonData> MakePlaceholder();

    const SkeletonLayout& Layout() const { return _layout; }
    const SkeletonPose& SetupPose() const { return _setupPose; }

    /// World units to a pixel of the drawing.
    float Scale() const { return _scale; }

    /// The size of the drawing, in pixels.
    Vec2 Size() const { return _size; }

    /// The default skin comes first.
    const std::vector<Ref<SkeletonSkin>>& Skins() const { return _skins; }
    const Ref<SkeletonSkin>& DefaultSkin() const { return _skins.front(); }
    Ref<SkeletonSkin> FindSkin(std::string_view name) const;

    /// In the order of the file.
    const std::vector<Ref<SkeletonClip>>& Clips() const { return _clips; }
    Ref<SkeletonClip> FindClip(std::string_view name) const;

    // These throw `ArgumentError` for a name that it lacks.
    Ref<SkeletonSkin> GetSkin(std::string_view name) const;
    Ref<SkeletonClip> GetClip(std::string_view name) const;

    float DefaultMix() const { return _defaultMix; }

    /// How long one clip takes to replace another.
    float MixBetween(const SkeletonClip& from, const SkeletonClip& to) const;

private:
    friend class SkeletonReader;

    SkeletonLayout _layout;
    SkeletonPose _setupPose;
    float _scale = 0.01f;
    Vec2 _size;
    std::vector<Ref<SkeletonSkin>> _skins = {New<SkeletonSkin>(std::string(DefaultSkinName))};
    std::vector<Ref<SkeletonClip>> _clips;
    float _defaultMix = 0.0f;
    std::map<std::pair<const SkeletonClip*, const SkeletonClip*>, float> _mixes;
    bool _isPlaceholder = false;
};

} // namespace Quill::Engine
