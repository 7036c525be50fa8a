#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeInfo.h"

#include <optional>
#include <vector>

namespace Quill::Engine {

class Cloner;

/// Reads, writes and clones the values of one C++ type. `Read` throws when the JSON does not fit.
class Codec {
public:
    virtual void Read(ContentReader& reader, const Json& json, void* value) const = 0;
    virtual Json Write(const void* value) const = 0;
    virtual void Copy(Cloner& cloner, const void* from, void* to) const = 0;

    /// The size of a value that is copied byte for byte, with no links to follow; else 0.
    virtual size_t PlainSize() const { return 0; }

protected:
    ~Codec() = default;
};

/// Specialised, with a static `Get()`, for each type that a field can have: numbers, text, vectors, colours, `Json`,
/// curves and gradients, enumerations with a `QUILL_ENUM`, links, events, classes with a `Describe`, classes with
/// `FromJson` and `ToJson`, and vectors, optionals and maps of all these.
template <class T>
struct CodecFor;

template <class T>
concept Reflectable = requires { CodecFor<T>::Get(); };

template <class T>
TypeInfo& TypeOf() {
    if constexpr (Described<T>) {
        static TypeInfo& type = TypeInfo::For(typeid(T)).DescribedBy([](TypeInfo::Description& description) {
            TypeBuilder<T> builder(description);
            T::Describe(builder);
        });
        return type;
    } else {
        return TypeInfo::For(typeid(T));
    }
}

template <class T, class... Types>
concept OneOf = (std::is_same_v<T, Types> || ...);

/// Whether a value is copied as a copy of its bytes. The maths library's vectors copy member by member, since they
/// are built to initialise themselves, which comes to the same.
template <class T>
constexpr bool IsCopiedAsBytes = std::is_trivially_copyable_v<T> || OneOf<T, Vec2, Vec3, Vec4, Rect, Color>;

/// For a value that holds no links, given as a pair of conversions.
template <class T, T (*FromJson)(const Json&), Json (*ToJson)(const T&)>
class PlainCodec final : public Codec {
public:
    void Read(ContentReader&, const Json& json, void* value) const override {
        *static_cast<T*>(value) = FromJson(json);
    }
    Json Write(const void* value) const override { return ToJson(*static_cast<const T*>(value)); }
    void Copy(Cloner&, const void* from, void* to) const override {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
    size_t PlainSize() const override { return IsCopiedAsBytes<T> ? sizeof(T) : 0; }
};

template <class T>
concept BuiltInValue =
    OneOf<T, bool, uint8_t, int, uint32_t, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Rect, Color, Json>;

template <BuiltInValue T>
struct CodecFor<T> {
    static const Codec& Get();
};

struct Keyframe;
class Curve;
class Gradient;

/// Curves, their keys and gradients, whose forms in content hold enumerations and records of their own.
template <class T>
concept CurveValue = OneOf<T, Keyframe, Curve, Gradient>;

template <CurveValue T>
struct CodecFor<T> {
    static const Codec& Get();
};

template <class T>
concept ConvertsToJson = std::is_same_v<decltype(T::FromJson(std::declval<const Json&>())), T> &&
                         std::is_same_v<decltype(std::declval<const T&>().ToJson()), Json>;

template <ConvertsToJson T>
struct CodecFor<T> {
    static Json ToJson(const T& value) { return value.ToJson(); }

    static const Codec& Get() {
        static const PlainCodec<T, &T::FromJson, &ToJson> codec;
        return codec;
    }
};

/// A member's name, a number, or for flags a list of names.
int64_t ReadEnum(const EnumInfo& info, const Json& json);
Json WriteEnum(const EnumInfo& info, int64_t value);

template <NamedEnum E>
struct CodecFor<E> {
    static E FromJson(const Json& json) { return static_cast<E>(ReadEnum(DescribeEnum(E{}), json)); }
    static Json ToJson(const E& value) { return WriteEnum(DescribeEnum(value), static_cast<int64_t>(value)); }

    static const Codec& Get() {
        static const PlainCodec<E, &FromJson, &ToJson> codec;
        return codec;
    }
};

/// A described class held by value. Fields that the JSON leaves out keep their values.
class RecordCodec final : public Codec {
public:
    explicit RecordCodec(const TypeInfo& type) : _type(type) {}

    void Read(ContentReader& reader, const Json& json, void* value) const override;
    Json Write(const void* value) const override;
    void Copy(Cloner& cloner, const void* from, void* to) const override;

private:
    const TypeInfo& _type;
};

template <Described T>
    requires(!ConvertsToJson<T>)
struct CodecFor<T> {
    static const Codec& Get() {
        static const RecordCodec codec(TypeOf<T>());
        return codec;
    }
};

/// A `Handle` names an object that lives elsewhere. A `Ref` holds an object written in place, or names an asset.
class LinkCodec final : public Codec {
public:
    struct Access {
        const std::type_info& target;
        bool owns;
        Object* (*get)(const void* link);
        void (*set)(void* link, Object* object);
        /// The linked object seen as the link's own class, and a link to an object given that way: no cast needed.
        const void* (*getTarget)(const void* link);
        void (*setTarget)(void* link, void* target);
        void (*assign)(void* link, const void* from);
    };

    explicit LinkCodec(const Access& access) : _access(access) {}

    void Read(ContentReader& reader, const Json& json, void* value) const override;
    Json Write(const void* value) const override;
    void Copy(Cloner& cloner, const void* from, void* to) const override;

private:
    Access _access;
};

template <ObjectLink Link>
struct CodecFor<Link> {
    static const Codec& Get() {
        using Target = typename Link::Target;
        static const LinkCodec codec({
            .target = typeid(Target),
            .owns = std::is_base_of_v<RefBase, Link>,
            .get = [](const void* link) { return static_cast<const Link*>(link)->GetUntyped(); },
            .set = [](void* link, Object* object) { *static_cast<Link*>(link) = CheckedCast<Target>(object); },
            .getTarget = [](const void* link) -> const void* { return static_cast<const Link*>(link)->Get(); },
            .setTarget = [](void* link, void* target) { *static_cast<Link*>(link) = static_cast<Target*>(target); },
            .assign = [](void* link, const void* from) { *static_cast<Link*>(link) = *static_cast<const Link*>(from); },
        });
        return codec;
    }
};

/// A vector, or an optional seen as a vector of at most one.
class SequenceCodec final : public Codec {
public:
    struct Access {
        const Codec& element;
        bool isOptional;
        size_t (*size)(const void* sequence);
        /// Replaces the contents with that many default elements.
        void (*reset)(void* sequence, size_t size);
        void* (*at)(void* sequence, size_t index);
    };

    explicit SequenceCodec(const Access& access) : _access(access) {}

    void Read(ContentReader& reader, const Json& json, void* value) const override;
    Json Write(const void* value) const override;
    void Copy(Cloner& cloner, const void* from, void* to) const override;

private:
    const void* At(const void* sequence, size_t index) const { return _access.at(const_cast<void*>(sequence), index); }
    /// Whether its elements lie side by side and are copied byte for byte: a vector of plain values.
    bool IsPlainBlock() const { return !_access.isOptional && _access.element.PlainSize() > 0; }

    Access _access;
};

template <Reflectable T>
struct CodecFor<std::vector<T>> {
    static const Codec& Get() {
        using List = std::vector<T>;
        static const SequenceCodec codec({
            .element = CodecFor<T>::Get(),
            .isOptional = false,
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .reset = [](void* list, size_t size) { *static_cast<List*>(list) = List(size); },
            .at = [](void* list, size_t index) -> void* { return static_cast<List*>(list)->data() + index; },
        });
        return codec;
    }
};

template <Reflectable T>
struct CodecFor<std::optional<T>> {
    static const Codec& Get() {
        using Optional = std::optional<T>;
        static const SequenceCodec codec({
            .element = CodecFor<T>::Get(),
            .isOptional = true,
            .size = [](const void* optional) -> size_t { return static_cast<const Optional*>(optional)->has_value(); },
            .reset =
                [](void* optional, size_t size) {
                    static_cast<Optional*>(optional)->reset();
                    if (size > 0) {
                        static_cast<Optional*>(optional)->emplace();
                    }
                },
            .at = [](void* optional, size_t) -> void* { return &**static_cast<Optional*>(optional); },
        });
        return codec;
    }
};

/// A map, written as a JSON object. Its keys are anything that is written as text or as a whole number.
class MapCodec final : public Codec {
public:
    using EntryVisitor = Action<const void*, const void*>;

    struct Access {
        const Codec& key;
        const Codec& value;
        bool hasIntegerKeys;
        void (*clear)(void* map);
        /// Adds an entry whose key `fillKey` sets, and gives its default value.
        void* (*add)(void* map, const Action<void*>& fillKey);
        void (*forEach)(const void* map, const EntryVisitor& visit);
    };

    explicit MapCodec(const Access& access) : _access(access) {}

    void Read(ContentReader& reader, const Json& json, void* value) const override;
    Json Write(const void* value) const override;
    void Copy(Cloner& cloner, const void* from, void* to) const override;

private:
    Access _access;
};

template <class Map>
    requires Reflectable<typename Map::key_type> && Reflectable<typename Map::mapped_type> && (!Described<Map>)
struct CodecFor<Map> {
    static const Codec& Get() {
        using Key = typename Map::key_type;
        static const MapCodec codec({
            .key = CodecFor<Key>::Get(),
            .value = CodecFor<typename Map::mapped_type>::Get(),
            .hasIntegerKeys = std::is_integral_v<Key>,
            .clear = [](void* map) { static_cast<Map*>(map)->clear(); },
            .add = [](void* map, const Action<void*>& fillKey) -> void* {
                Key key{};
                fillKey(&key);
                return &(*static_cast<Map*>(map))[key];
            },
            .forEach =
                [](const void* map, const MapCodec::EntryVisitor& visit) {
                    for (const auto& [key, value] : *static_cast<const Map*>(map)) {
                        visit(&key, &value);
                    }
                },
        });
        return codec;
    }
};

template <class T>
ParameterInfo ParameterOf() {
    ParameterInfo parameter{.type = &typeid(T)};
    if constexpr (std::is_same_v<T, AnyValue>) {
        parameter.accepts = [](const AnyValue&) { return true; };
    } else if constexpr (ObjectLink<T>) {
        parameter = {.type = &typeid(typename T::Target), .isLink = true};
        parameter.accepts = [](const AnyValue& value) { return value.IsNull() || value.Is<T>(); };
    } else {
        parameter.accepts = [](const AnyValue& value) { return value.Is<T>(); };
    }
    if constexpr (Reflectable<T> && std::is_default_constructible_v<T>) {
        parameter.readConstant = [](ContentReader& reader, const Json& json) {
            T value{};
            CodecFor<T>::Get().Read(reader, json, &value);
            return AnyValue(value);
        };
    }
    return parameter;
}

/// The bindings of an event: one "path:Method", or a list of them.
class EventCodec final : public Codec {
public:
    struct Access {
        std::vector<ParameterInfo> arguments;
        ArgumentBoxer box;
        bool (*isWired)(const void* event);
        ListenerList& (*listeners)(const void* event);
    };

    explicit EventCodec(Access access) : _access(std::move(access)) {}

    void Read(ContentReader& reader, const Json& json, void* value) const override;
    Json Write(const void* value) const override;
    void Copy(Cloner& cloner, const void* from, void* to) const override;

private:
    Access _access;
};

template <class... Values>
struct CodecFor<Event<Values...>> {
    static_assert(sizeof...(Values) <= EventBinding::MaxArguments);

    static const Codec& Get() {
        using Bound = Event<Values...>;
        static const EventCodec codec({
            .arguments = {ParameterOf<Values>()...},
            .box = &Bound::Unpacker::Box,
            .isWired = [](const void* event) { return static_cast<const Bound*>(event)->IsWired(); },
            .listeners = [](const void* event) -> ListenerList& {
                return static_cast<const Bound*>(event)->Listeners();
            },
        });
        return codec;
    }
};

} // namespace Quill::Engine
