#include "Engine/Reflection/TypeInfo.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/TypeNames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Quill::Engine {

namespace {

/// A fact about the program, not about one run of the application, hence no `Global`.
struct TypeRegistry {
    std::unordered_map<std::type_index, TypeInfo> types;
    /// Registered classes by the last word of each of their names.
    std::multimap<std::string, const TypeInfo*, std::less<>> byLastWord;
    /// The one class that a name gives for each base it was asked with, found once: content names a class for every
    /// object written in place, and searching for it again each time was a twentieth of a test program's time.
    /// Forgotten whenever a class registers.
    std::map<std::string, std::unordered_map<const std::type_info*, const TypeInfo*>, std::less<>> uniqueByName;
};

TypeRegistry& Types() {
    static auto* registry = new TypeRegistry();
    return *registry;
}

std::string_view LastWordOf(std::string_view name) {
    return name.substr(name.rfind('.') + 1);
}

std::vector<const TypeInfo*> TypesNamed(std::string_view name, const std::type_info& base) {
    std::vector<const TypeInfo*> matches;
    const auto [first, last] = Types().byLastWord.equal_range(LastWordOf(name));
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second->HasName(name) && entry->second->IsA(base)) {
            matches.push_back(entry->second);
        }
    }
    // A class of exactly that name wins over nested classes that merely end with it.
    const auto isNested = [name](const TypeInfo* type) { return type->Name() != name; };
    if (!std::ranges::all_of(matches, isNested)) {
        std::erase_if(matches, isNested);
    }
    return matches;
}

/// The class that the name gives, if exactly one does.
const TypeInfo* UniqueTypeNamed(std::string_view name, const std::type_info& base) {
    TypeRegistry& registry = Types();
    auto known = registry.uniqueByName.find(name);
    if (known != registry.uniqueByName.end()) {
        if (const auto found = known->second.find(&base); found != known->second.end()) {
            return found->second;
        }
    }
    const std::vector<const TypeInfo*> matches = TypesNamed(name, base);
    const TypeInfo* unique = matches.size() == 1 ? matches.front() : nullptr;
    if (known == registry.uniqueByName.end()) {
        known = registry.uniqueByName
                    .emplace(std::string(name), std::unordered_map<const std::type_info*, const TypeInfo*>())
                    .first;
    }
    known->second.emplace(&base, unique);
    return unique;
}

} // namespace

const TypeInfo& Object::GetType() const {
    return TypeInfo::For(typeid(*this));
}

void* TypeInfo::Ancestor::Locate(void* instance) const {
    for (const Upcast upcast : path) {
        instance = upcast(instance);
    }
    return instance;
}

TypeInfo::TypeInfo(const std::type_info& info) : _info(info) {}

TypeInfo& TypeInfo::For(const std::type_info& info) {
    // Hashing a type_index hashes its whole mangled name; the address is far cheaper, though not always unique. A few
    // slots remember the classes met last, since making an object from a template asks for each of its components
    // and fields, and the map's buckets are mostly out of the cache by then.
    struct Slot {
        const std::type_info* info = nullptr;
        TypeInfo* type = nullptr;
    };
    static auto* byAddress = new std::unordered_map<const std::type_info*, TypeInfo*>();
    static std::array<Slot, 32> recent;
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(&info) >> 4) % recent.size()];
    if (slot.info == &info) {
        return *slot.type;
    }
    TypeInfo*& type = (*byAddress)[&info];
    if (!type) {
        type = &Types().types.try_emplace(info, info).first->second;
    }
    slot = {&info, type};
    return *type;
}

const TypeInfo& TypeInfo::Named(std::string_view name, const std::type_info& base) {
    if (const TypeInfo* unique = UniqueTypeNamed(name, base)) {
        return *unique;
    }
    const std::vector<const TypeInfo*> matches = TypesNamed(name, base);
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (matches.size() > 1) {
        throw FormatError(quoted + " could be " + matches[0]->FullName() + " or " + matches[1]->FullName());
    }
    if (matches.size() == 1) {
        return *matches.front();
    }
    std::vector<std::string> known;
    for (const TypeInfo* type : DerivedFrom(base)) {
        known.push_back(type->Name());
    }
    throw FormatError(quoted + " is no known kind of " + For(base).Name() + SuggestName(name, known));
}

const TypeInfo* TypeInfo::TryNamed(std::string_view name, const std::type_info& base) {
    return UniqueTypeNamed(name, base);
}

std::vector<const TypeInfo*> TypeInfo::DerivedFrom(const std::type_info& base) {
    std::vector<const TypeInfo*> derived;
    for (const auto& [index, type] : Types().types) {
        if (type.IsRegistered() && type.IsA(base)) {
            derived.push_back(&type);
        }
    }
    std::ranges::sort(derived, {}, &TypeInfo::FullName);
    return derived;
}

const std::string& TypeInfo::Name() const {
    if (_names.empty()) {
        _names.push_back(ShortTypeName(FullName()));
    }
    return _names.front();
}

const std::string& TypeInfo::FullName() const {
    if (_fullName.empty()) {
        _fullName = FullTypeName(_info);
    }
    return _fullName;
}

bool TypeInfo::HasName(std::string_view name) const {
    const auto endsWithName = [name](std::string_view whole) {
        return whole == name || (whole.ends_with(name) && whole[whole.size() - name.size() - 1] == '.');
    };
    // The names it was given first, since most content spells one of them and the full name takes demangling.
    Name();
    return std::ranges::any_of(_names, endsWithName) || endsWithName(FullName());
}

bool TypeInfo::IsA(const std::type_info& base) const {
    return IsDerivedFrom(_info, base);
}

Ref<Object> TypeInfo::Create() const {
    if (!_factory) {
        throw InvalidOperationError(Name() + (_isRegistered ? " is abstract or has no default constructor."
                                                            : " is an interface or lacks its QUILL_REGISTER."));
    }
    return _factory();
}

const std::vector<TypeInfo::Ancestor>& TypeInfo::Lineage() const {
    if (_lineage.empty()) {
        if (_describer) {
            _describer(_description);
        }
        for (const BaseClass& base : _description.bases) {
            Inherit(base);
        }
        _lineage.push_back({.description = &_description});
    }
    return _lineage;
}

std::vector<const TaggedMethod*> TypeInfo::TaggedMethods(std::string_view tag) const {
    std::vector<const TaggedMethod*> methods;
    for (auto ancestor = Lineage().rbegin(); ancestor != Lineage().rend(); ++ancestor) {
        const bool isOwn = ancestor->description == &_description;
        for (const TaggedMethod& method : ancestor->description->taggedMethods) {
            const bool isVisible = isOwn || method.scope == TagScope::Inherited;
            const bool isListed = std::ranges::count(methods, method.name, &TaggedMethod::name) > 0;
            if (method.tag == tag && isVisible && !isListed) {
                methods.push_back(&method);
            }
        }
    }
    return methods;
}

TypeInfo& TypeInfo::DescribedBy(Describer describer) {
    _describer = describer;
    return *this;
}

void TypeInfo::Register(std::string_view name, BaseClass base, Factory factory) {
    if (!_isRegistered) {
        _names.clear();
    }
    std::string& dotted = _names.emplace_back(name);
    for (size_t at = dotted.find("::"); at != std::string::npos; at = dotted.find("::")) {
        dotted.replace(at, 2, ".");
    }
    Types().byLastWord.emplace(LastWordOf(dotted), this);
    Types().uniqueByName.clear();
    _isRegistered = true;
    _factory = factory;
    _description.bases.push_back(base);
}

const AnyValue* TypeInfo::FindAttribute(const std::type_info& type) const {
    for (auto ancestor = Lineage().rbegin(); ancestor != Lineage().rend(); ++ancestor) {
        for (const AnyValue& attribute : ancestor->description->attributes) {
            if (attribute.HeldType() == type) {
                return &attribute;
            }
        }
    }
    return nullptr;
}

void TypeInfo::Inherit(const BaseClass& base) const {
    for (Ancestor ancestor : base.type->Lineage()) {
        if (std::ranges::count(_lineage, ancestor.description, &Ancestor::description) == 0) {
            ancestor.path.insert(ancestor.path.begin(), base.upcast);
            _lineage.push_back(std::move(ancestor));
        }
    }
}

void ThrowTooFewArguments(size_t parameters, size_t given) {
    throw InvalidOperationError("The method takes " + std::to_string(parameters) + " values and was given " +
                                std::to_string(given) + ".");
}

} // namespace Quill::Engine
