/*
 * Looks up the skins, clips and mix times that figures of one kind share, and ties
 * ".skeleton.json" files to their importer and placeholder. The Find methods give an empty
 * reference for an unknown name, and the Get methods build on them but throw with a suggestion. A
 * placeholder answers every name, so for it the Get methods do not throw.
 */
#include "Engine/Animation/Skeleton/SkeletonData.h"

#include "Engine/Animation/Skeleton/SkeletonReader.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <fmt/format.h>

namespace Quill::Engine {

QUILL_REGISTER(SkeletonData, Asset);

namespace {

constexpr float PlaceholderFigureSide = 200.0f;
constexpr float PlaceholderClipSeconds = 0.5f;

Ref<Asset> ImportSkeleton(const std::string&, std::string text) {
    return SkeletonReader::Read(Json::Parse(text));
}

Ref<Asset> MakeSkeletonPlaceholder() {
    return SkeletonData::MakePlaceholder();
}

template <class Item>
Ref<Item> FindByOwnName(const std::vector<Ref<Item>>& items, std::string_view name) {
    return FirstOrDefault(items, [name](const Ref<Item>& item) { return item->Name() == name; });
}

template <class Item>
[[noreturn]] void ThrowNotInSkeleton(const SkeletonData& data, std::string_view kind, std::string_view name,
                                     const std::vector<Ref<Item>>& known) {
    const std::vector<std::string> names = Select(known, [](const Ref<Item>& item) { return item->Name(); });
    throw ArgumentError(fmt::format("{} has no {} \"{}\"{}", data.ToString(), kind, name, SuggestName(name, names)));
}

} // namespace

QUILL_ASSET_IMPORTER(.suffix = ".skeleton.json", .import = ImportSkeleton, .makePlaceholder = MakeSkeletonPlaceholder);

// The layout and the setup pose are matched by index, so each gets one bone and one slot. The
// unnamed attachment key belongs to slot 0, and the pose shows it as attachment 0, the key under
// which the picture is set.
Ref<SkeletonData> SkeletonData::MakePlaceholder() {
    const Ref<SkeletonData> data = New<SkeletonData>();
    data->_isPlaceholder = true;
    data->_size = Vec2(PlaceholderFigureSide);
    data->_layout.bones.emplace_back().name = "root";
    data->_layout.slots.emplace_back();
    data->_layout.attachmentKeys.emplace_back();
    data->_setupPose.bones.emplace_back();
    data->_setupPose.slots.emplace_back().attachment = 0;

    const Ref<SkeletonAttachment> picture = New<SkeletonAttachment>();
    picture->texture = BitmapTexture::Placeholder();
    // Centred on the origin and standing on it: x runs from -100 to 100 and y from 0 to 200.
    picture->area = {{-PlaceholderFigureSide / 2.0f, 0.0f}, data->_size};
    data->DefaultSkin()->Set(0, picture);
    return data;
}

Ref<SkeletonSkin> SkeletonData::FindSkin(std::string_view name) const {
    return _isPlaceholder ? DefaultSkin() : FindByOwnName(_skins, name);
}

Ref<SkeletonClip> SkeletonData::FindClip(std::string_view name) const {
    // Each call on a placeholder makes a new clip without channels, so two requests for one name
    // give different objects.
    return _isPlaceholder ? New<SkeletonClip>(std::string(name), PlaceholderClipSeconds) : FindByOwnName(_clips, name);
}

Ref<SkeletonSkin> SkeletonData::GetSkin(std::string_view name) const {
    if (const Ref<SkeletonSkin> skin = FindSkin(name)) {
        return skin;
    }
    ThrowNotInSkeleton(*this, "skin", name, _skins);
}

Ref<SkeletonClip> SkeletonData::GetClip(std::string_view name) const {
    if (const Ref<SkeletonClip> clip = FindClip(name)) {
        return clip;
    }
    ThrowNotInSkeleton(*this, "animation", name, _clips);
}

float SkeletonData::MixBetween(const SkeletonClip& from, const SkeletonClip& to) const {
    // Looked up by the addresses of the clips and in this direction only: an entry for walk to run
    // says nothing about run to walk, which then takes the default.
    const auto found = _mixes.find({&from, &to});
    return found != _mixes.end() ? found->second : _defaultMix;
}

} // namespace Quill::Engine
