/*
 * Finds sprites by name within an atlas, and tracks by tag which atlases are known. An atlas
 * registers itself when enabled; Require raises a request only for a tag that is new.
 */
#include "Engine/Graphics/Sprites/SpriteAtlas.h"

#include "Engine/Core/Global.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(SpriteAtlas, Asset);

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Field<&SpriteAtlas::_tag>("tag").Field<&SpriteAtlas::_sprites>("sprites");
}

Ref<Sprite> SpriteAtlas::FindSprite(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _sprites, [name](const Ref<Sprite>& sprite) { return sprite && sprite->AssetName() == name; });
    return found != _sprites.end() ? *found : nullptr;
}

void SpriteAtlas::OnEnable() {
    Global<SpriteAtlases>().Register(this);
}

void SpriteAtlases::Require(const std::string& tag) {
    // The tag is recorded before the event is raised, so a handler that requires it again causes
    // no second request.
    if (_knownTags.insert(tag).second) {
        _requested.Raise(tag, WhileAlive(this, &SpriteAtlases::Register));
    }
}

void SpriteAtlases::Register(const Handle<SpriteAtlas>& atlas) {
    _knownTags.insert(atlas->Tag());
    _registered.Raise(atlas);
}

} // namespace Quill::Engine
