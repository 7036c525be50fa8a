#pragma once

#include "Engine/Core/AnyValue.h"
#include "Engine/Core/Json.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

class Cloner;
class Codec;
class ContentReader;
struct CopyPlan;

struct FieldInfo {
    std::string_view name;
    const Codec* codec = nullptr;
    void* (*locate)(void* instance) = nullptr;
};

/// The type of an event's argument or of a bound method's parameter.
struct ParameterInfo {
    /// For a `Ref` or `Handle`, the class it links to.
    const std::type_info* type = nullptr;
    bool isLink = false;
    /// Reads a constant of this type; null when content cannot spell one.
    AnyValue (*readConstant)(ContentReader& reader, const Json& json) = nullptr;
    /// Whether a value of this raise can be passed: an object of the class, a nothing, or a value of the type.
    bool (*accepts)(const AnyValue& value) = nullptr;
};

struct MethodInfo {
    std::string_view name;
    std::vector<ParameterInfo> parameters;
    /// Throws `InvalidOperationError` when given fewer values than it has parameters.
    void (*invoke)(Object& target, std::span<const AnyValue> arguments) = nullptr;
};

/// What a method called by name with fewer values than it has parameters throws, where it would read past them.
[[noreturn]] void ThrowTooFewArguments(size_t parameters, size_t given);

enum class TagScope { Inherited, OwnClassOnly };

struct TaggedMethod {
    std::string_view name;
    std::string_view tag;
    TagScope scope = TagScope::Inherited;
    void (*invoke)(Object& target) = nullptr;
};

/// What is known about a class at run time: its names, how to make one, and what its `Describe` declares.
class TypeInfo {
public:
    using Upcast = void* (*)(void* instance);
    using Hook = void (*)(void* instance);
    using Shorthand = Json (*)(const Json& written);
    using Factory = Ref<Object> (*)();

    struct BaseClass {
        const TypeInfo* type = nullptr;
        Upcast upcast = nullptr;
    };

    /// What one class declares, apart from its bases.
    struct Description {
        std::vector<BaseClass> bases;
        std::vector<FieldInfo> fields;
        std::vector<MethodInfo> methods;
        std::vector<TaggedMethod> taggedMethods;
        std::vector<AnyValue> attributes;
        Shorthand shorthand = nullptr;
        Hook afterLoad = nullptr;
        Hook beforeSave = nullptr;
    };
    using Describer = void (*)(Description& description);

    /// The class itself or one of its described bases.
    struct Ancestor {
        const Description* description = nullptr;
        std::vector<Upcast> path;

        /// That base's part of an instance of the class.
        void* Locate(void* instance) const;
    };

    explicit TypeInfo(const std::type_info& info);

    /// The one `TypeInfo` of any class, registered or not.
    static TypeInfo& For(const std::type_info& info);

    /// The registered class with that name, or whose full name ends with it, that derives from `base`. Throws
    /// `FormatError` when there is none (naming the nearest) or more than one.
    static const TypeInfo& Named(std::string_view name, const std::type_info& base = typeid(Object));
    static const TypeInfo* TryNamed(std::string_view name, const std::type_info& base = typeid(Object));

    /// Every registered class that is or derives from `base`, ordered by full name.
    static std::vector<const TypeInfo*> DerivedFrom(const std::type_info& base);

    /// The name it was registered under ("ToolConfig.Attribute"), or else its short name.
    const std::string& Name() const;
    const std::string& FullName() const;
    bool HasName(std::string_view name) const;
    const std::type_info& Info() const { return _info; }

    bool IsA(const std::type_info& base) const;
    bool IsRegistered() const { return _isRegistered; }
    bool CanCreate() const { return _factory != nullptr; }

    /// A default instance; throws `InvalidOperationError` for an abstract or unregistered class.
    Ref<Object> Create() const;

    /// Its described bases, the most basic first, and itself last.
    const std::vector<Ancestor>& Lineage() const;

    /// The methods with that tag: its own in declaration order, then those it inherits, each name once.
    std::vector<const TaggedMethod*> TaggedMethods(std::string_view tag) const;

    /// The attribute of that type on the class or, failing that, on its nearest base that has one.
    template <class Attribute>
    bool TryGetAttribute(Attribute& attribute) const {
        const AnyValue* found = FindAttribute(typeid(Attribute));
        return found && found->TryGet(attribute);
    }

    // For `TypeOf` and `QUILL_REGISTER`.
    TypeInfo& DescribedBy(Describer describer);
    void Register(std::string_view name, BaseClass base, Factory factory);

private:
    friend class Cloner;

    const AnyValue* FindAttribute(const std::type_info& type) const;
    void Inherit(const BaseClass& base) const;

    const std::type_info& _info;
    // Both spelled out on first use: every class registers before `main`, and demangling the names of them all took
    // an eighth of a start's instructions, where few of them are ever asked for.
    mutable std::string _fullName;
    mutable std::vector<std::string> _names;
    bool _isRegistered = false;
    Factory _factory = nullptr;
    Describer _describer = nullptr;
    // Filled on first use, when every class has registered.
    mutable Description _description;
    mutable std::vector<Ancestor> _lineage;
    // How a cloner copies a whole instance, worked out from the first one it copies.
    mutable const CopyPlan* _copyPlan = nullptr;
};

template <class T>
class TypeBuilder;

/// A class with a `Describe` of its own; one that is only inherited does not count.
template <class T>
concept Described = requires { static_cast<void (*)(TypeBuilder<T>&)>(&T::Describe); };

} // namespace Quill::Engine
