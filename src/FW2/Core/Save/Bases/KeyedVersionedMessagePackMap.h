#pragma once

#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"
#include "Vellum/Framework/RuntimeDefinition.h"

#include <string>
#include <utility>

namespace Quill::FW2 {

/// The record of one piece of content, which it knows by that content's key.
class KeyedVersionedMessagePackMap : public BaseVersionedMessagePackMap, public virtual IHasKey {
public:
    static void Describe(TypeBuilder<KeyedVersionedMessagePackMap>& type);

    KeyedVersionedMessagePackMap() = default;
    explicit KeyedVersionedMessagePackMap(const Ref<IRuntimeDefinition>& definition) : _key(definition->Key()) {}

    std::string Key() const override { return _key.value_or(""); }
    void SetKey(std::string key) override { Change(_key, std::move(key)); }

private:
    SavedText _key;
};

/// A record that is known by its position.
class IndexedVersionedMessagePackMap : public BaseVersionedMessagePackMap, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<IndexedVersionedMessagePackMap>& type);

    int Index() const override { return _index; }
    void SetIndex(int index) override { Change(_index, index); }

private:
    int _index = 0;
};

/// A record that is known by a number.
class IdentifiableVersionedMessagePackMap : public BaseVersionedMessagePackMap, public virtual IHasId {
public:
    static void Describe(TypeBuilder<IdentifiableVersionedMessagePackMap>& type);

    int Id() const override { return _id; }
    void SetId(int id) override { Change(_id, id); }

private:
    int _id = 0;
};

} // namespace Quill::FW2
