#pragma once

#include "Engine/Reflection/Codec.h"
#include "Engine/Reflection/ContentLinks.h"

#include <string>
#include <vector>

namespace Quill::Engine {

enum class UnknownFields { Report, Skip };

/// Fills objects from JSON. It goes on after a mistake, and collects each with the place where it was found.
class ContentReader {
public:
    /// The object that an object written in place becomes, chosen by a reader of another format that went through
    /// JSON; `isRead` says that its fields are in already, as for an object that its stream shares.
    struct OwnedObject {
        Ref<Object> object;
        bool isRead = false;
    };
    using OwnedObjectSource = Function<OwnedObject(const Json& json, const std::type_info& base)>;

    explicit ContentReader(UnknownFields unknownFields = UnknownFields::Report) : _unknownFields(unknownFields) {}

    /// Runs `read` one step deeper in the content (a file, an object, a field). What it throws becomes a problem.
    template <class Reading>
    void At(std::string_view step, Reading&& read) {
        _place.emplace_back(step);
        try {
            read();
        } catch (const std::exception& error) {
            Report(error.what());
        }
        _place.pop_back();
    }

    template <class T>
    void Read(const Json& json, T& value) {
        CodecFor<T>::Get().Read(*this, json, &value);
    }

    /// Sets the fields that `json` names and leaves the others alone.
    void ReadFields(const TypeInfo& type, const Json& json, void* instance);
    void ReadFields(const Json& json, Object& object);

    /// An object written in place. Its class is its "$type"; without one it is `existing` with fields changed or, if
    /// there is none, a new `base`.
    Ref<Object> ReadOwned(const Json& json, const std::type_info& base, Object* existing = nullptr);

    /// Makes every object written in place; a source that gives nothing leaves the choice to "$type" and the field.
    void SetOwnedObjectSource(OwnedObjectSource source) { _ownedObjectSource = std::move(source); }

    const LinkScope& Scope() const { return _scope; }
    void SetScope(const LinkScope& scope) { _scope = scope; }

    void Report(std::string_view problem);
    /// Each with its place, the steps from the file joined by " > ".
    const std::vector<std::string>& Problems() const { return _problems; }
    void LogProblems() const;
    /// Throws one `FormatError` that lists them, if there are any.
    void ThrowProblems() const;

private:
    void ReadField(const TypeInfo& type, const Json::Member& member, void* instance);

    UnknownFields _unknownFields;
    LinkScope _scope;
    OwnedObjectSource _ownedObjectSource;
    std::vector<std::string> _place;
    std::vector<std::string> _problems;
};

} // namespace Quill::Engine
