#pragma once

#include "Vellum/Framework/Contracts.h"
#include "Vellum/Framework/DataAsset.h"

#include <string>

namespace Quill::Vellum {

/// Marks a record of designers' values. docs/framework.md shows a whole kind of content.
class IDataConfig : public virtual IHasKey {};

/// Base of every config.
class DataConfigBase : public virtual IDataConfig {
public:
    static void Describe(TypeBuilder<DataConfigBase>& type);

    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }

protected:
    std::string _key;
};

/// The asset of any config.
class DataConfigAsset : public DataAsset<IDataConfig>, public virtual IHasKey {
public:
    std::string Key() const override { return Data()->Key(); }
    void SetKey(std::string key) override { Data()->SetKey(std::move(key)); }
};

/// The asset of one kind of config: `using LockConfigAsset = DataConfigAssetBase<LockConfig>;`
template <class TConfig>
using DataConfigAssetBase = NarrowedDataAsset<TConfig, DataConfigAsset>;

/// Something that stands for one config.
class IHasDataConfig : public virtual Object {
public:
    /// Not virtual, so that a subclass can hide it with one that gives its own kind of config.
    Ref<IDataConfig> Config() const { return UntypedConfig(); }
    virtual Ref<IDataConfig> UntypedConfig() const = 0;
};

/// A wrapper of any config.
class DataConfigWrapperBase : public DataWrapper<IDataConfig>, public virtual IHasDataConfig {
public:
    using DataWrapper::Config;

    Ref<IDataConfig> UntypedConfig() const override { return Config(); }

    /// Empty without a config.
    std::string ConfigKey() const;
};

/// Names one piece of content, in place or through its asset; as a field it is held by value, and `TConfig` may still
/// be incomplete. With another wrapper as `BaseWrapper`, it is that one narrowed to a `TConfig`.
template <class TConfig, class BaseWrapper = DataConfigWrapperBase>
class DataConfigWrapper : public BaseWrapper {
public:
    static void Describe(TypeBuilder<DataConfigWrapper>& type) {
        type.template Base<BaseWrapper>().template AfterLoad<&DataConfigWrapper::CheckKind>().Shorthand(
            [](const Json& written) { return ContentShorthand::ExpandWrapper(written, typeid(TConfig)); });
    }

    /// Empty when there is none. Throws `InvalidCastError` for a config of another kind.
    Ref<TConfig> Config() const { return this->UntypedConfig().template Cast<TConfig>(); }

private:
    /// Throws while the file is being read, when the message can still name it.
    void CheckKind() const { Config(); }
};

} // namespace Quill::Vellum
