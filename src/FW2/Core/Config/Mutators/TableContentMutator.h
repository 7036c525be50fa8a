#pragma once

#include "FW2/Core/Config/Mutators/ILevelMutation.h"
#include "FW2/Core/Config/Mutators/LevelMutatorConfig.h"
#include "FW2/Core/Config/Mutators/LevelMutatorDefinitionBase.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A mutation that puts items into one of the level's preparers.
class ITableContentMutation : public virtual ILevelMutation {
public:
    virtual void SetPreparerKey(std::string key) = 0;
    virtual void AddItemKeys(const std::vector<std::string>& itemKeys) = 0;
};

/// Has items stand ready when a level starts.
class TableContentMutatorConfig final : public LevelMutatorConfig {
public:
    static void Describe(TypeBuilder<TableContentMutatorConfig>& type);

    /// The key under which the preparer is registered in the level's scene.
    const std::string& PreparerKey() const { return _preparerKey; }
    const std::vector<std::string>& ItemKeys() const { return _itemKeys; }

private:
    std::string _preparerKey;
    std::vector<std::string> _itemKeys;
};

using TableContentMutatorConfigAsset = DataConfigAssetBase<TableContentMutatorConfig>;

/// One use of a table's content.
class TableContentMutatorDefinition final : public LevelMutatorDefinitionOf<TableContentMutatorConfig> {
public:
    static void Describe(TypeBuilder<TableContentMutatorDefinition>& type);

    /// Its own, which come after those of its config.
    const std::vector<std::string>& ItemKeys() const { return _itemKeys; }

private:
    void OnMutationInstantiated(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                                const Handle<ILevelMutation>& levelMutation) override;

    std::vector<std::string> _itemKeys;
};

} // namespace Quill::FW2
