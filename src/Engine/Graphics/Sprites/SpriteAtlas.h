#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Function.h"
#include "Engine/Events/Event.h"
#include "Engine/Graphics/Sprites/Sprite.h"

#include <set>
#include <string>
#include <vector>

namespace Quill::Engine {

/// Sprites that are loaded together. They are not packed into one texture, since each is rasterised for its own size.
class SpriteAtlas final : public Asset {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// Its file's name unless it is given another.
    std::string Tag() const { return _tag.empty() ? AssetName() : _tag; }

    const std::vector<Ref<Sprite>>& Sprites() const { return _sprites; }
    /// The sprite whose file has that name, without folder or ending; empty when there is none.
    Ref<Sprite> FindSprite(std::string_view name) const;

private:
    void OnEnable() override;

    std::string _tag;
    std::vector<Ref<Sprite>> _sprites;
};

/// Knows which atlases are loaded, and asks the game for one that a sprite names and nobody has loaded. A `Global`.
class SpriteAtlases final : public Object {
public:
    using Supply = Action<Handle<SpriteAtlas>>;

    /// Emits once for each missing tag, with the callback that takes the atlas.
    Observable<std::string, Supply> Requested() const { return _requested; }
    /// Emits when an atlas has been loaded or supplied.
    Observable<Handle<SpriteAtlas>> Registered() const { return _registered; }

    /// Asks for the atlas with that tag, unless it is here or has been asked for.
    void Require(const std::string& tag);
    void Register(const Handle<SpriteAtlas>& atlas);

private:
    std::set<std::string> _knownTags;
    Event<std::string, Supply> _requested;
    Event<Handle<SpriteAtlas>> _registered;
};

} // namespace Quill::Engine
