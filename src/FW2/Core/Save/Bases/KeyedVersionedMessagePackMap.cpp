/*
 * Registers three record bases that differ in how a record is identified, by text key, by position
 * or by number, and maps each identifier to its saved key.
 */
#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(KeyedVersionedMessagePackMap, BaseVersionedMessagePackMap);
QUILL_REGISTER(IndexedVersionedMessagePackMap, BaseVersionedMessagePackMap);
QUILL_REGISTER(IdentifiableVersionedMessagePackMap, BaseVersionedMessagePackMap);

void KeyedVersionedMessagePackMap::Describe(TypeBuilder<KeyedVersionedMessagePackMap>& type) {
    // The key may be absent in a save; Key() then returns the empty text.
    KeyTable(type).Row<&KeyedVersionedMessagePackMap::_key>("key");
}

void IndexedVersionedMessagePackMap::Describe(TypeBuilder<IndexedVersionedMessagePackMap>& type) {
    KeyTable(type).Row<&IndexedVersionedMessagePackMap::_index>("idx");
}

void IdentifiableVersionedMessagePackMap::Describe(TypeBuilder<IdentifiableVersionedMessagePackMap>& type) {
    KeyTable(type).Row<&IdentifiableVersionedMessagePackMap::_id>("id");
}

} // namespace Quill::FW2
