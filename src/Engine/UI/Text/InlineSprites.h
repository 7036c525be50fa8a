#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <vector>

namespace Quill::Engine {

/// The pictures that `<sprite index=N>` shows in any text: the asset "resources/InlineSprites".
class InlineSprites final : public Asset {
public:
    static void Describe(TypeBuilder<InlineSprites>& type);

    /// A placeholder, and an error, for an index that has no sprite.
    static Ref<Sprite> Find(int index);

private:
    std::vector<Ref<Sprite>> _sprites;
};

} // namespace Quill::Engine
