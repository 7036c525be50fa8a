/*
 * Reads, writes and copies described values, with one codec for each shape: record, link,
 * sequence, map and event. The codecs work on untyped memory through access tables, and hand
 * nested values to the codecs of their elements, so an operation recurses through the data. A copy
 * passes the same cloner all the way down, and its pairs of original and copy decide where links
 * and event targets point afterwards.
 */
#include "Engine/Reflection/Codec.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/Bindings.h"
#include "Engine/Reflection/Cloner.h"
#include "Engine/Reflection/ContentLinks.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/Serialization.h"

#include <cstring>
#include <typeinfo>

namespace Quill::Engine {

// Takes a number, a name, or a list whose values are combined as flags: names that stand for 1 and
// 4 give 5, and an empty list gives 0. Numbers are not checked against the members.
int64_t ReadEnum(const EnumInfo& info, const Json& json) {
    if (json.IsInteger()) {
        return json.AsInt64();
    }
    if (json.IsArray()) {
        int64_t flags = 0;
        for (const Json& flag : json.Items()) {
            flags |= ReadEnum(info, flag);
        }
        return flags;
    }
    if (const std::optional<int64_t> value = info.ValueOf(json.AsString())) {
        return *value;
    }
    std::vector<std::string> known;
    for (const EnumInfo::Member& member : info.Members()) {
        known.push_back(member.name);
    }
    throw FormatError("unknown value \"" + Excerpt(json.AsString()) + "\"" + SuggestName(json.AsString(), known));
}

Json WriteEnum(const EnumInfo& info, int64_t value) {
    const std::string name = info.NameOf(value);
    // The name is used only if it can be looked up again; otherwise the number is written, which
    // `ReadEnum` accepts.
    return info.ValueOf(name) ? Json(name) : Json(value);
}

void RecordCodec::Read(ContentReader& reader, const Json& json, void* value) const {
    reader.ReadFields(_type, json, value);
}

Json RecordCodec::Write(const void* value) const {
    return WriteFields(_type, value);
}

void RecordCodec::Copy(Cloner& cloner, const void* from, void* to) const {
    cloner.CopyFields(_type, from, to);
}

void LinkCodec::Read(ContentReader& reader, const Json& json, void* value) const {
    const bool namesAsset = json.IsString() && json.AsString().starts_with('@');
    if (json.IsNull()) {
        // An owning field is read as an object of its own, unless the text starts with '@' and the
        // field can link to that asset. Fields that do not own resolve the text as a link.
        _access.set(value, nullptr);
    } else if (_access.owns && !(namesAsset && CanLinkToAsset(json.AsString(), _access.target))) {
        _access.set(value, reader.ReadOwned(json, _access.target, _access.get(value)).Get());
    } else {
        _access.set(value, ResolveLink(json.AsString(), _access.target, reader.Scope()));
    }
}

Json LinkCodec::Write(const void* value) const {
    const Object* object = _access.get(value);
    if (!object) {
        return {};
    }
    // An owned object is written in full, with its type. Shared content is written as a link even
    // where the field owns it, so it is not duplicated.
    return _access.owns && !IsSharedContent(*object) ? WriteWithType(*object) : WriteLink(*object);
}

void LinkCodec::Copy(Cloner& cloner, const void* from, void* to) const {
    Object* object = _access.get(from);
    if (!object) {
        // A link to something destroyed is copied as no link at all.
        _access.set(to, nullptr);
        return;
    }
    Object* copy = nullptr;
    // Owned objects are cloned on first meeting, and the cloner returns the same clone for a
    // second owner. For the rest, `Counterpart` gives back the object itself when it has no copy.
    if (_access.owns && !IsSharedContent(*object)) {
        copy = cloner.CloneOwned(*object).Get();
    } else {
        copy = cloner.Counterpart(object);
    }
    // Nothing was copied in the object's place, so the field is taken over as it is.
    if (copy == object) {
        _access.assign(to, from);
    } else if (typeid(*copy) == typeid(*object)) {
        // The field may point at a base or a member inside the object. With equal classes the same
        // offset holds in the copy: a target 16 bytes into the original becomes one 16 bytes into
        // the copy.
        _access.setTarget(to, SamePlaceIn(*copy, *object, _access.getTarget(from)));
    } else {
        // A pair of different classes shares no layout, so the offset would be meaningless here.
        _access.set(to, copy);
    }
}

void SequenceCodec::Read(ContentReader& reader, const Json& json, void* value) const {
    // An optional is a sequence of no or one element. Null empties it; a value that is already
    // there is not reset, but read into where it stands.
    if (_access.isOptional) {
        if (json.IsNull() || _access.size(value) == 0) {
            _access.reset(value, json.IsNull() ? 0 : 1);
        }
        if (!json.IsNull()) {
            _access.element.Read(reader, json, _access.at(value, 0));
        }
        return;
    }
    const std::vector<Json>& items = json.Items();
    // Sized once up front, so that each element exists before its codec reads into it.
    _access.reset(value, items.size());
    for (size_t index = 0; index < items.size(); ++index) {
        reader.At(std::to_string(index), [&] { _access.element.Read(reader, items[index], _access.at(value, index)); });
    }
}

Json SequenceCodec::Write(const void* value) const {
    if (_access.isOptional) {
        return _access.size(value) > 0 ? _access.element.Write(At(value, 0)) : Json();
    }
    Json list = Json::MakeArray();
    for (size_t index = 0; index < _access.size(value); ++index) {
        list.Add(_access.element.Write(At(value, index)));
    }
    return list;
}

void SequenceCodec::Copy(Cloner& cloner, const void* from, void* to) const {
    const size_t size = _access.size(from);
    _access.reset(to, size);
    if (IsPlainBlock()) {
        // An empty sequence has no element 0 whose address could be taken.
        if (size > 0) {
            std::memcpy(_access.at(to, 0), At(from, 0), size * _access.element.PlainSize());
        }
        return;
    }
    for (size_t index = 0; index < size; ++index) {
        _access.element.Copy(cloner, At(from, index), _access.at(to, index));
    }
}

void MapCodec::Read(ContentReader& reader, const Json& json, void* value) const {
    _access.clear(value);
    for (const Json::Member& entry : json.Members()) {
        reader.At(entry.key, [&] {
            // JSON object keys are text, so for integer keys "12" is parsed to the number 12
            // before the key's codec sees it. `Write` does the reverse with `Dump`.
            const Json key = _access.hasIntegerKeys ? Json::Parse(entry.key) : Json(entry.key);
            // The callback fills in the key, and `add` returns the place of the new entry's value.
            void* added = _access.add(value, [&](void* newKey) { _access.key.Read(reader, key, newKey); });
            _access.value.Read(reader, entry.value, added);
        });
    }
}

Json MapCodec::Write(const void* value) const {
    Json map = Json::MakeObject();
    _access.forEach(value, [&](const void* entryKey, const void* entryValue) {
        const Json key = _access.key.Write(entryKey);
        map.Set(key.IsString() ? key.AsString() : key.Dump(), _access.value.Write(entryValue));
    });
    return map;
}

void MapCodec::Copy(Cloner& cloner, const void* from, void* to) const {
    _access.clear(to);
    _access.forEach(from, [&](const void* key, const void* value) {
        void* added = _access.add(to, [&](void* newKey) { _access.key.Copy(cloner, key, newKey); });
        _access.value.Copy(cloner, value, added);
    });
}

void EventCodec::Read(ContentReader& reader, const Json& json, void* value) const {
    std::vector<EventBinding> bindings;
    // A single text counts as a list of one binding.
    for (const Json& text : json.IsArray() ? json.Items() : std::vector{json}) {
        reader.At(text.AsString(),
                  [&] { bindings.push_back(ParseBinding(reader, text.AsString(), _access.arguments, _access.box)); });
    }
    _access.listeners(value).SetBindings(std::move(bindings));
}

Json EventCodec::Write(const void* value) const {
    Json list = Json::MakeArray();
    for (const EventBinding& binding : _access.listeners(value).Bindings()) {
        // Only the text is saved; target, overloads and constant are worked out anew on reading.
        list.Add(binding.text);
    }
    return list;
}

void EventCodec::Copy(Cloner& cloner, const void* from, void* to) const {
    // With nothing wired at the source, the destination is left untouched.
    if (!_access.isWired(from)) {
        return;
    }
    std::vector<EventBinding> bindings = _access.listeners(from).Bindings();
    for (EventBinding& binding : bindings) {
        // A target that was copied too is replaced by its copy; others stay, so the copied event
        // still calls them.
        binding.target = cloner.Counterpart(binding.target.Get());
        Handle<Object> constant;
        if (binding.constant && binding.constant->value.TryGet(constant) &&
            cloner.Counterpart(constant.Get()) != constant.Get()) {
            // The copied binding shares its constant with the original by counted pointer. A link
            // that has to change therefore gets a new constant, as altering the shared one would
            // redirect the original's binding too.
            binding.constant = CountedPointer(new BoundConstant(cloner.Counterpart(constant.Get())));
        }
    }
    _access.listeners(to).SetBindings(std::move(bindings));
}

} // namespace Quill::Engine
