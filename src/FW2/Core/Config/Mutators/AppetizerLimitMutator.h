#pragma once

#include "FW2/Core/Config/Mutators/ILevelMutation.h"
#include "FW2/Core/Config/Mutators/LevelMutatorConfig.h"
#include "FW2/Core/Config/Mutators/LevelMutatorDefinitionBase.h"

namespace Quill::FW2 {

/// A mutation that limits the level's appetizers.
class IAppetizerLimitMutation : public virtual ILevelMutation {
public:
    virtual void AddLimit(int limitCount) = 0;
};

/// Sets how many appetizers the player may use in one level.
class AppetizerLimitMutatorConfig final : public LevelMutatorConfig {
public:
    static void Describe(TypeBuilder<AppetizerLimitMutatorConfig>& type);

    /// Negative for as many as the player likes.
    int LimitCount() const { return _limitCount; }

private:
    int _limitCount = 0;
};

using AppetizerLimitMutatorConfigAsset = DataConfigAssetBase<AppetizerLimitMutatorConfig>;

/// One use of an appetizer limit.
class AppetizerLimitMutatorDefinition final : public LevelMutatorDefinitionOf<AppetizerLimitMutatorConfig> {
    void OnMutationInstantiated(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                                const Handle<ILevelMutation>& levelMutation) override;
};

} // namespace Quill::FW2
