#pragma once

#include "Engine/Reflection/Codec.h"
#include "Engine/Reflection/TypeInfo.h"

#include <span>
#include <utility>

namespace Quill::Engine {

template <class... Parameters>
struct ParameterList {};

template <class Class, class Result, class... Parameters>
ParameterList<std::remove_cvref_t<Parameters>...> ParametersOf(Result (Class::*)(Parameters...));
template <class Class, class Result, class... Parameters>
ParameterList<std::remove_cvref_t<Parameters>...> ParametersOf(Result (Class::*)(Parameters...) const);
template <class Self, class Result, class... Parameters>
ParameterList<std::remove_cvref_t<Parameters>...> ParametersOf(Result (*)(Self&, Parameters...));

/// Given to `static void Describe(TypeBuilder<T>& type)`, where a class declares its data once. That one table loads
/// it from JSON, writes it back, clones it and lets content bind events to its methods. Names must be literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo::Description& description) : _description(description) {}

    /// Inherits a base's table. Needed only where `QUILL_REGISTER` does not name that base: in a class template, a
    /// plain record, or for a second base.
    template <class BaseClass>
    TypeBuilder& Base() {
        _description.bases.push_back(LinkToBase<BaseClass>());
        return *this;
    }

    template <auto Member>
    TypeBuilder& Field(std::string_view name) {
        using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        static_assert(Reflectable<FieldType>, "This type has no JSON form: see CodecFor.");
        _description.fields.push_back({name, &CodecFor<FieldType>::Get(), &LocateField<Member>});
        return *this;
    }

    /// A member function, or for an overload or default arguments a lambda that takes the object first:
    /// `.Method<[](Door& door, int speed) { door.Open(speed); }>("Open")`. Several may share a name; a binding gets
    /// the one that fits its argument best.
    template <auto Callable>
    TypeBuilder& Method(std::string_view name) {
        if constexpr (std::is_member_function_pointer_v<decltype(Callable)>) {
            AddMethod<Callable>(name, decltype(ParametersOf(Callable))());
        } else {
            AddMethod<Callable>(name, decltype(ParametersOf(+Callable))());
        }
        return *this;
    }

    /// Marks a method without parameters for `TypeInfo::TaggedMethods`. Its name tells an override from a new method.
    template <auto Member>
    TypeBuilder& Tagged(std::string_view name, std::string_view tag, TagScope scope = TagScope::Inherited) {
        const auto invoke = [](Object& target) { (CheckedCast<T>(&target)->*Member)(); };
        _description.taggedMethods.push_back({name, tag, scope, invoke});
        return *this;
    }

    /// Any plain value that says something about the class and its subclasses, such as an `ExecutionOrder`.
    TypeBuilder& Attribute(AnyValue attribute) {
        _description.attributes.push_back(std::move(attribute));
        return *this;
    }

    /// Lets content write the class in a shorter way: `expand` turns that into the object of fields, and must hand
    /// back the long form as it is, since that is what gets written. A subclass inherits it unless it has its own.
    TypeBuilder& Shorthand(TypeInfo::Shorthand expand) {
        _description.shorthand = expand;
        return *this;
    }

    /// Runs after the fields were read or cloned. What they link to may not have its own fields yet.
    template <auto Member>
    TypeBuilder& AfterLoad() {
        _description.afterLoad = [](void* instance) { (static_cast<T*>(instance)->*Member)(); };
        return *this;
    }

    /// Runs before the fields are written or cloned.
    template <auto Member>
    TypeBuilder& BeforeSave() {
        _description.beforeSave = [](void* instance) { (static_cast<T*>(instance)->*Member)(); };
        return *this;
    }

    template <class BaseClass>
    static TypeInfo::BaseClass LinkToBase() {
        const auto upcast = [](void* instance) -> void* { return static_cast<BaseClass*>(static_cast<T*>(instance)); };
        return {&TypeOf<BaseClass>(), upcast};
    }

private:
    template <auto Member>
    static void* LocateField(void* instance) {
        return &(static_cast<T*>(instance)->*Member);
    }

    template <auto Callable, class... Parameters>
    void AddMethod(std::string_view name, ParameterList<Parameters...>) {
        const auto invoke = [](Object& target, std::span<const AnyValue> arguments) {
            if (arguments.size() < sizeof...(Parameters)) {
                ThrowTooFewArguments(sizeof...(Parameters), arguments.size());
            }
            Invoke<Callable, Parameters...>(*CheckedCast<T>(&target), arguments,
                                            std::index_sequence_for<Parameters...>());
        };
        _description.methods.push_back({name, {ParameterOf<Parameters>()...}, invoke});
    }

    template <auto Callable, class... Parameters, size_t... Indices>
    static void Invoke(T& target, [[maybe_unused]] std::span<const AnyValue> arguments,
                       std::index_sequence<Indices...>) {
        if constexpr (std::is_member_function_pointer_v<decltype(Callable)>) {
            (target.*Callable)(Argument<Parameters>(arguments[Indices])...);
        } else {
            Callable(target, Argument<Parameters>(arguments[Indices])...);
        }
    }

    /// A plain value as it is held, so that a method that takes a reference reads a binding's text without a copy.
    template <class Parameter>
    static decltype(auto) Argument(const AnyValue& value) {
        if constexpr (std::is_same_v<Parameter, AnyValue>) {
            return (value);
        } else if constexpr (ObjectLink<Parameter>) {
            return value.Get<Parameter>();
        } else {
            return value.Read<Parameter>();
        }
    }

    TypeInfo::Description& _description;
};

template <class T, class BaseClass>
bool RegisterType(std::string_view name) {
    static_assert(std::is_base_of_v<BaseClass, T> && !std::is_same_v<BaseClass, T>);
    TypeInfo::Factory factory = nullptr;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        factory = []() -> Ref<Object> { return New<T>(); };
    }
    TypeOf<T>().Register(name, TypeBuilder<T>::template LinkToBase<BaseClass>(), factory);
    return true;
}

#define QUILL_JOIN_NOW(left, right) left##right
#define QUILL_JOIN(left, right) QUILL_JOIN_NOW(left, right)

/// Makes a class known to content by the name written here, and chains its table to its base's. Every component,
/// asset and object that content creates or clones has one in its `.cpp`, and so has each plain class between it and
/// a base with fields: `QUILL_REGISTER(ComboBadge, BaseBehaviour);`
#define QUILL_REGISTER(Class, ...)                                                                                     \
    [[maybe_unused]] static const bool QUILL_JOIN(isRegistered, __COUNTER__) =                                         \
        ::Quill::Engine::RegisterType<Class, __VA_ARGS__>(#Class)

} // namespace Quill::Engine
