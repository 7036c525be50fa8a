#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// Orders configurations by version, number by number: 1.10 is above 1.9. A number that is missing or unreadable is 0,
/// and so is all of an absent configuration.
struct GameConfigVersionComparer {
    static constexpr char Separator = '.';

    /// 1, 0 or -1.
    static int Compare(const Ref<IGameConfig>& left, const Ref<IGameConfig>& right);
};

/// Chooses the configuration to start with.
class IGameConfigSelector : public virtual Object {
public:
    virtual Ref<IGameConfig> Select(const std::vector<Ref<IGameConfig>>& candidates) const = 0;
};

/// Decides whether a configuration may replace the active one.
class IGameConfigOverwriteApprover : public virtual Object {
public:
    virtual bool CanOverwriteGameConfig(const Ref<IGameConfig>& currentGameConfig,
                                        const Ref<IGameConfig>& newGameConfig) const = 0;
};

/// Chooses the highest version, and of equal ones the first.
class HigherVersionSelector final : public IGameConfigSelector {
public:
    Ref<IGameConfig> Select(const std::vector<Ref<IGameConfig>>& candidates) const override;
};

/// Allows only a higher version.
class HigherVersionApprover final : public IGameConfigOverwriteApprover {
public:
    bool CanOverwriteGameConfig(const Ref<IGameConfig>& currentGameConfig,
                                const Ref<IGameConfig>& newGameConfig) const override;
};

} // namespace Quill::FW2
