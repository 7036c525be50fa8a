#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/JsonTextReader.h"
#include "Engine/Core/Strings/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Quill::Engine {

namespace {

/// Builds a `Json` from the parser's notifications.
class JsonTreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override { return Put(Json::FromUnsigned(value)); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        Container& container = _open.back();
        if (container.Holds(name)) {
            throw FormatError("the key \"" + Excerpt(name) + "\" is repeated" + Place());
        }
        container.members.push_back({std::move(name), Json()});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The parser quotes what it read last, which may be the whole of a text that never ends.
        constexpr std::string_view lastRead = "last read: ";
        std::string message = error.what();
        message.erase(0, message.find("] ") + 2);
        if (const size_t quote = message.find(lastRead); quote != std::string::npos) {
            const size_t start = quote + lastRead.size();
            message = message.substr(0, start) + Excerpt(std::string_view(message).substr(start));
        }
        throw FormatError(message);
    }

private:
    // Everything that walks a value recurses, so damaged input must not choose the depth.
    static constexpr size_t MaxDepth = 200;

    // Most objects have a handful of keys, which are compared in turn faster than they are hashed; the keys of an
    // object that grows past this many go into a set.
    static constexpr size_t KeysComparedInTurn = 16;

    struct Container {
        bool isObject = false;
        std::vector<Json> items;
        std::vector<Json::Member> members;
        /// Every key of `members`, once there are `KeysComparedInTurn` of them.
        std::unordered_set<std::string> keys;

        /// Whether `name` is already a key of the object; remembers it if not.
        bool Holds(const std::string& name) {
            if (members.size() < KeysComparedInTurn) {
                return std::ranges::any_of(members, [&](const Json::Member& member) { return member.key == name; });
            }
            if (keys.empty()) {
                for (const Json::Member& member : members) {
                    keys.insert(member.key);
                }
            }
            return !keys.insert(name).second;
        }
    };

    bool Open(bool isObject) {
        if (_open.size() >= MaxDepth) {
            throw FormatError("values are nested too deeply");
        }
        _open.push_back({.isObject = isObject});
        return true;
    }

    bool Close() {
        Container container = std::move(_open.back());
        _open.pop_back();
        return Put(container.isObject ? Json::MakeObject(std::move(container.members))
                                      : Json::MakeArray(std::move(container.items)));
    }

    bool Put(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().value = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::string Place() const {
        std::string place;
        for (size_t depth = 0; depth + 1 < _open.size(); ++depth) {
            if (_open[depth].isObject) {
                place += (place.empty() ? " in " : " > ") + _open[depth].members.back().key;
            }
        }
        return place;
    }

    std::vector<Container> _open;
    Json _result;
};

nlohmann::ordered_json ToLibraryJson(const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Null:
        break;
    case Json::Kind::Bool:
        return json.AsBool();
    case Json::Kind::Integer:
        return json.AsInt64();
    case Json::Kind::Real: {
        uint64_t whole = 0;
        if (json.TryGetUnsigned(whole)) {
            return whole;
        }
        return json.AsDouble();
    }
    case Json::Kind::String:
        return json.AsString();
    case Json::Kind::Array: {
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : json.Items()) {
            array.push_back(ToLibraryJson(item));
        }
        return array;
    }
    case Json::Kind::Object: {
        // The keys are unique, so each member goes at the end: the library's own insertion looks for the key among
        // those before it, which costs an object of many keys the square of their count.
        nlohmann::ordered_json::object_t members;
        members.reserve(json.Members().size());
        for (const auto& [key, value] : json.Members()) {
            members.emplace_back(key, ToLibraryJson(value));
        }
        return nlohmann::ordered_json(std::move(members));
    }
    }
    return nullptr;
}

} // namespace

Json Json::Parse(std::string_view text) {
    if (Json json; JsonTextReader::TryRead(text, json)) {
        return json;
    }
    constexpr bool strict = true;
    constexpr bool ignoreComments = true;
    JsonTreeBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, strict,
                              ignoreComments);
    return builder.TakeResult();
}

std::string Json::Dump(bool indented) const {
    return ToLibraryJson(*this).dump(indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Quill::Engine
