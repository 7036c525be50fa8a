#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/BlendMode.h"

#include <string>
#include <vector>

namespace Quill::Engine {

class Texture;

/// What a slot can hold: a picture, or a bare point for other things to follow.
struct SkeletonAttachment final : Object {
    bool IsPoint() const { return !texture; }

    Ref<Texture> texture;
    /// Where the picture lies, seen from the slot's bone. A point has no size.
    Rect area;
    Color color;
    BlendMode blend = BlendMode::Alpha;
};

/// One look of a figure: the attachments by which it differs from the default skin.
class SkeletonSkin final : public Object {
public:
    explicit SkeletonSkin(std::string name);

    const std::string& Name() const { return _name; }

    /// `key` is an index into `SkeletonLayout::attachmentKeys`.
    SkeletonAttachment* Find(int key) const;
    void Set(int key, Ref<SkeletonAttachment> attachment);

    /// Takes over the attachments of another skin of the same skeleton. Where both have one, the other's wins.
    void AddSkin(const SkeletonSkin& other);

private:
    std::string _name;
    std::vector<Ref<SkeletonAttachment>> _attachments;
};

} // namespace Quill::Engine
