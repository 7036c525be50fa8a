#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "Vellum/Core/Catalog/PairingUtility.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Quill::FW2 {

/// A member of any asset-type enumeration: the question that is put to a skin.
class IAssetType {
public:
    virtual std::string Name() const = 0;
    virtual int Id() const = 0;

protected:
    ~IAssetType() = default;
};

namespace Constants {

/// Splits "Gameplay.Level2" at its dot. Throws `FormatError` when there is none.
std::pair<std::string, std::string> SplitAssetTypeName(const std::string& name);

/// An asset type that varies along two axes, as a tool's does by scene and level. In content it is "Main.Sub".
template <class TMain, class TSub = void>
class AssetType final : public IAssetType {
public:
    AssetType() = default;
    AssetType(TMain valueA, TSub valueB) : _valueA(valueA), _valueB(valueB) {}

    static AssetType FromJson(const Json& json) {
        const auto [mainName, subName] = SplitAssetTypeName(json.AsString());
        return {ReadJson<TMain>(mainName), ReadJson<TSub>(subName)};
    }
    Json ToJson() const { return Name(); }

    TMain ValueA() const { return _valueA; }
    TSub ValueB() const { return _valueB; }

    std::string Name() const override { return EnumName(_valueA) + "." + EnumName(_valueB); }
    int Id() const override {
        return PairingUtility::ComputeSzudnik(static_cast<int>(_valueA), static_cast<int>(_valueB));
    }

    bool operator==(const AssetType& other) const { return _valueA == other._valueA && _valueB == other._valueB; }

private:
    TMain _valueA{};
    TSub _valueB{};
};

/// An asset type of one enumeration.
template <class T>
class AssetType<T, void> final : public IAssetType {
public:
    AssetType() = default;
    AssetType(T value) : _value(value) {}

    static AssetType FromJson(const Json& json) { return ReadJson<T>(json); }
    Json ToJson() const { return Name(); }

    T Value() const { return _value; }

    std::string Name() const override {
        if constexpr (NamedEnum<T>) {
            return EnumName(_value);
        } else {
            return std::to_string(Id());
        }
    }
    int Id() const override { return static_cast<int>(_value); }

    bool operator==(const AssetType& other) const { return _value == other._value; }

private:
    T _value{};
};

/// One value of an enumeration with its name and number, as an asset type gives them, but put to no skin. Copied by
/// value; `EnumClass` is the same shared by reference.
template <class T>
class EnumStruct {
public:
    EnumStruct() = default;
    EnumStruct(T value) : _value(value) {}

    T Value() const { return _value; }
    void SetValue(T value) { _value = value; }
    std::string Name() const { return AssetType<T>(_value).Name(); }
    /// Throws `InvalidCastError` for an enumeration that is not stored as an int.
    int Id() const {
        if constexpr (!std::is_same_v<std::underlying_type_t<T>, int>) {
            throw InvalidCastError(Name() + " is not stored as an int");
        } else {
            return static_cast<int>(_value);
        }
    }
    bool Equals(T other) const { return _value == other; }
    bool operator==(const EnumStruct& other) const { return _value == other._value; }

private:
    T _value{};
};

template <class T>
class EnumClass : public Object {
public:
    EnumClass() = default;
    explicit EnumClass(T value) : _value(value) {}

    T Value() const { return _value.Value(); }
    void SetValue(T value) { _value.SetValue(value); }
    std::string Name() const { return _value.Name(); }
    int Id() const { return _value.Id(); }
    bool Equals(T other) const { return _value.Equals(other); }

private:
    EnumStruct<T> _value;
};

template <class T>
using EnumRecord = EnumClass<T>;

template <class... TEnums>
AssetType<TEnums...> ToAssetType(TEnums... values) {
    return {values...};
}

// How a reward, bundle or pack asks its content for a picture. Each throws `OutOfRangeError` for a role that the
// content has no picture for.
ResourceAssetType ToResourceAssetType(RewardAssetType sourceAssetType);
PowerUpAssetType ToPowerUpAssetType(RewardAssetType sourceAssetType);
PatronAssetType ToPatronAssetType(RewardAssetType sourceAssetType);
PatronAssetType ToPatronAssetType(BundledContentAssetType sourceAssetType);
PatronAssetType ToPatronAssetType(PackedContentAssetType sourceAssetType);

/// Applies the converter above that fits the two enumerations. False when there is none.
template <class TSource, class TTarget>
bool Convert(TSource source, TTarget& target) {
    if constexpr (std::is_same_v<TTarget, ResourceAssetType> && requires { ToResourceAssetType(source); }) {
        target = ToResourceAssetType(source);
    } else if constexpr (std::is_same_v<TTarget, PowerUpAssetType> && requires { ToPowerUpAssetType(source); }) {
        target = ToPowerUpAssetType(source);
    } else if constexpr (std::is_same_v<TTarget, PatronAssetType> && requires { ToPatronAssetType(source); }) {
        target = ToPatronAssetType(source);
    } else {
        target = {};
        return false;
    }
    return true;
}

} // namespace Constants

} // namespace Quill::FW2

template <class TMain, class TSub>
struct std::hash<Quill::FW2::Constants::AssetType<TMain, TSub>> {
    size_t operator()(const Quill::FW2::IAssetType& assetType) const { return static_cast<size_t>(assetType.Id()); }
};

// A wrapped value hashes as the value does.
template <class T>
struct std::hash<Quill::FW2::Constants::EnumStruct<T>> {
    size_t operator()(const Quill::FW2::Constants::EnumStruct<T>& wrapped) const {
        return std::hash<T>()(wrapped.Value());
    }
};

template <class T>
struct std::hash<Quill::FW2::Constants::EnumClass<T>> {
    size_t operator()(const Quill::FW2::Constants::EnumClass<T>& wrapped) const {
        return std::hash<T>()(wrapped.Value());
    }
};
