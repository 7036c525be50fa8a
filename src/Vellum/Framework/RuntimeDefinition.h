#pragma once

#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::Vellum {

/// What game code holds for one piece of content: a wrapper of its config, with whatever is added at run time.
class RuntimeDefinition : public DataConfigWrapperBase, public virtual IHasKey, public virtual IInitializable {
public:
    /// The config's key. Without a config it reads as empty and cannot be set.
    std::string Key() const override { return ConfigKey(); }
    void SetKey(std::string key) override;

    bool IsInitialized() const override { return _isInitialized; }
    virtual void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    /// Initialises a config that is `IInitializable` and takes its word for the outcome; otherwise only sets the flag.
    void Initialize() override;

    /// The config's text, or nothing.
    std::string ToString() const override;

private:
    bool _isInitialized = false;
};

using IRuntimeDefinition = RuntimeDefinition;

/// Base of a kind's definition: `RuntimeDefinitionBase<LockConfig>`. A sub-kind also names the definition that it
/// narrows: `RuntimeDefinitionBase<CoinConfig, ResourceDefinition>`.
template <class TConfig, class BaseDefinition = RuntimeDefinition>
using RuntimeDefinitionBase = DataConfigWrapper<TConfig, BaseDefinition>;

} // namespace Quill::Vellum
