/*
 * Fills described objects from JSON: each member is matched to a field in the type's lineage, and
 * that field's codec reads the value with this same reader. Members are read inside `At`, so one
 * that fails becomes a recorded problem and its siblings are still read. The after-load hooks
 * follow once the members are done, even when some of them failed. Nothing here throws the
 * collected problems until `ThrowProblems` is called.
 */
#include "Engine/Reflection/ContentReader.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/Serialization.h"

namespace Quill::Engine {

namespace {

// The last shorthand in the lineage wins, which is the end where `ReadField` starts its search.
// Null means that the JSON is read as it stands.
TypeInfo::Shorthand ShorthandOf(const TypeInfo& type) {
    TypeInfo::Shorthand nearest = nullptr;
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        if (ancestor.description->shorthand) {
            nearest = ancestor.description->shorthand;
        }
    }
    return nearest;
}

/// A shorthand may nest what it is given, so it must not see the "$type" that chose the class.
Json WithoutTypeKey(Json json) {
    json.Remove(TypeKey);
    return json;
}

void RunAfterLoad(const TypeInfo& type, void* instance) {
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        if (ancestor.description->afterLoad) {
            ancestor.description->afterLoad(ancestor.Locate(instance));
        }
    }
}

} // namespace

void ContentReader::ReadFields(const TypeInfo& type, const Json& json, void* instance) {
    const TypeInfo::Shorthand expand = ShorthandOf(type);
    // Held in a local so that the members outlive the loop over them. A shorthand that throws does
    // so outside the `At` below, so no field is set and no hook runs.
    const Json expanded = expand ? expand(json) : Json();
    for (const Json::Member& member : (expand ? expanded : json).Members()) {
        At(member.key, [&] { ReadField(type, member, instance); });
    }
    RunAfterLoad(type, instance);
}

void ContentReader::ReadFields(const Json& json, Object& object) {
    // The address of the most derived object, which can differ from `&object`, to match the
    // dynamic type that `GetType` gives.
    void* instance = dynamic_cast<void*>(&object);
    const TypeInfo& type = object.GetType();
    if (!json.Find(TypeKey)) {
        ReadFields(type, json, instance);
        return;
    }
    if (ShorthandOf(type)) {
        ReadFields(type, WithoutTypeKey(json), instance);
        return;
    }
    // Without a shorthand the fields are read past the "$type": copying each object written in place to drop it
    // took a twentieth of a test program's time.
    for (const Json::Member& member : json.Members()) {
        if (member.key != TypeKey) {
            At(member.key, [&] { ReadField(type, member, instance); });
        }
    }
    RunAfterLoad(type, instance);
}

Ref<Object> ContentReader::ReadOwned(const Json& json, const std::type_info& base, Object* existing) {
    if (_ownedObjectSource) {
        OwnedObject owned = _ownedObjectSource(json, base);
        if (owned.object && !owned.isRead) {
            // An object whose fields are in already skips this and is returned untouched. Either
            // way `existing` is ignored.
            ReadFields(json, *owned.object);
        }
        if (owned.object) {
            return owned.object;
        }
    }
    Ref<Object> object;
    if (const Json* typeName = json.Find(TypeKey)) {
        // A "$type" makes a new object even when `existing` is of that class, so fields that the
        // JSON leaves out do not carry over from it.
        object = TypeInfo::Named(typeName->AsString(), base).Create();
    } else if (existing && !IsSharedContent(*existing)) {
        // Changed in place. Shared content is kept out of this branch, since a change to it would
        // show through every other link to it.
        object = existing;
    } else if (TypeInfo::For(base).CanCreate()) {
        object = TypeInfo::For(base).Create();
    } else {
        throw FormatError("\"$type\" must say which kind of " + TypeInfo::For(base).Name() + " this is");
    }
    ReadFields(json, *object);
    return object;
}

void ContentReader::Report(std::string_view problem) {
    // Steps "menu" and "size" with the problem "too big" give "menu > size: too big"; with no
    // steps the problem stands alone.
    std::string place;
    // A step is a key of the content's own, of any length.
    for (const std::string& step : _place) {
        place += (place.empty() ? "" : " > ") + Excerpt(step);
    }
    _problems.push_back(place + (place.empty() ? "" : ": ") + std::string(problem));
}

void ContentReader::LogProblems() const {
    for (const std::string& problem : _problems) {
        Log::Error(problem);
    }
}

void ContentReader::ThrowProblems() const {
    std::string message;
    for (const std::string& problem : _problems) {
        message += (message.empty() ? "" : "\n") + problem;
    }
    if (!_problems.empty()) {
        throw FormatError(message);
    }
}

void ContentReader::ReadField(const TypeInfo& type, const Json::Member& member, void* instance) {
    const std::vector<TypeInfo::Ancestor>& lineage = type.Lineage();
    // Searched from the end of the lineage, so where two ancestors have a field of the same name,
    // the later one is set and the other is left alone.
    for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
        for (const FieldInfo& field : ancestor->description->fields) {
            if (field.name == member.key) {
                field.codec->Read(*this, member.value, field.locate(ancestor->Locate(instance)));
                return;
            }
        }
    }
    if (_unknownFields == UnknownFields::Skip) {
        return;
    }
    std::vector<std::string> known;
    for (const TypeInfo::Ancestor& ancestor : lineage) {
        for (const FieldInfo& field : ancestor.description->fields) {
            known.emplace_back(field.name);
        }
    }
    // Costs the object only this member: the `At` around the call records the error and the loop
    // moves on.
    throw FormatError(type.Name() + " has no such field" + SuggestName(member.key, known));
}

} // namespace Quill::Engine
