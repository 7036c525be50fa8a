/*
 * Fetches a sprite by index from one shared sheet, with a placeholder for whatever the sheet
 * cannot supply, so that painting can go on. Failed indexes are remembered for the whole program,
 * not for each label.
 */
#include "Engine/UI/Text/InlineSprites.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"

#include <set>

namespace Quill::Engine {

namespace {

struct MissingInlineSprites {
    std::set<int> reported;
    Ref<Sprite> placeholder = New<Sprite>(BitmapTexture::Placeholder());
};

} // namespace

QUILL_REGISTER(InlineSprites, Asset);

void InlineSprites::Describe(TypeBuilder<InlineSprites>& type) {
    type.Field<&InlineSprites::_sprites>("sprites");
}

Ref<Sprite> InlineSprites::Find(int index) {
    const Handle<InlineSprites> sheet = Global<AssetStore>().LoadResource<InlineSprites>("InlineSprites");
    // A sheet that is absent, an index out of range and an empty slot all end at the placeholder.
    if (sheet && index >= 0 && index < std::ssize(sheet->_sprites) && sheet->_sprites[index]) {
        return sheet->_sprites[index];
    }
    MissingInlineSprites& missing = Global<MissingInlineSprites>();
    // `insert` tells whether the index is new, which keeps repeated painting from flooding the
    // log.
    if (missing.reported.insert(index).second) {
        Log::Error(Format("\"resources/InlineSprites\" has no sprite with the index {0}.", index));
    }
    return missing.placeholder;
}

} // namespace Quill::Engine
