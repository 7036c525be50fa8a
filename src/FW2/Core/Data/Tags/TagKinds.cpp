/*
 * Registers the kinds of tag and the typed references to them, so that each can be created and
 * read by its class. The second argument names the base class, which decides whether a kind has
 * localized names.
 */
#include "FW2/Core/Data/Tags/TagKinds.h"

namespace Quill::FW2 {

// These kinds declare no `Describe` of their own and inherit that of `NamedTagBase`: a key and
// localized names.
QUILL_REGISTER(CharacterCategoryTag, NamedTagBase);
QUILL_REGISTER(CharacterClassTag, NamedTagBase);
QUILL_REGISTER(CharacterGenderTag, NamedTagBase);
QUILL_REGISTER(CharacterProfessionTag, NamedTagBase);
QUILL_REGISTER(CharacterRaceTag, NamedTagBase);
QUILL_REGISTER(CharacterRankTag, NamedTagBase);
QUILL_REGISTER(FieldEffectTag, NamedTagBase);
QUILL_REGISTER(GenericNamedTag, NamedTagBase);
QUILL_REGISTER(ItemCategoryTag, NamedTagBase);
QUILL_REGISTER(ShopBadgeTag, NamedTagBase);
QUILL_REGISTER(ToolCategoryTag, NamedTagBase);
QUILL_REGISTER(ToolElementTag, NamedTagBase);
QUILL_REGISTER(WorkerAbilityTag, NamedTagBase);
// These two derive straight from `TagBase`, so they have no localized names.
QUILL_REGISTER(GenericTag, TagBase);
QUILL_REGISTER(PriceTag, TagBase);

// A reference adds no field to `TagRefBase`; only its `Kind` differs. `GenericTag` has no
// reference type here, but an untyped `TagRefBase` accepts a tag of any kind.
QUILL_REGISTER(CharacterCategoryTagRef, TagRefBase);
QUILL_REGISTER(CharacterClassTagRef, TagRefBase);
QUILL_REGISTER(CharacterGenderTagRef, TagRefBase);
QUILL_REGISTER(CharacterProfessionTagRef, TagRefBase);
QUILL_REGISTER(CharacterRaceTagRef, TagRefBase);
QUILL_REGISTER(CharacterRankTagRef, TagRefBase);
QUILL_REGISTER(FieldEffectTagRef, TagRefBase);
QUILL_REGISTER(GenericNamedTagRef, TagRefBase);
QUILL_REGISTER(ItemCategoryTagRef, TagRefBase);
QUILL_REGISTER(ShopBadgeTagRef, TagRefBase);
QUILL_REGISTER(ToolCategoryTagRef, TagRefBase);
QUILL_REGISTER(ToolElementTagRef, TagRefBase);
QUILL_REGISTER(WorkerAbilityTagRef, TagRefBase);
QUILL_REGISTER(PriceTagRef, TagRefBase);

// `DisplayName` returns this text alone, without the bracketed key that the other kinds show.
void GenericTag::Describe(TypeBuilder<GenericTag>& type) {
    type.Field<&GenericTag::_displayName>("displayName");
}

} // namespace Quill::FW2
