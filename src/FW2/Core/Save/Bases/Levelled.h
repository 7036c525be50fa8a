#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// The player, a patron or a worker: somebody with a level.
class IHasLevel : public virtual Object {
public:
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
};

/// Somebody who buys levels with experience, tokens or points.
class ICanLevelUp : public virtual Object {
public:
    virtual bool IsMaxLevel(const Ref<IGameProgressionConfig>& progression) const = 0;
    /// `requiredAmount` is the price of the next level, affordable or not, and 0 when there is no such level.
    virtual bool CanLevelUp(const Ref<IGameProgressionConfig>& progression, int& requiredAmount) = 0;
    /// Pays for one level, never more.
    bool LevelUp(const Ref<IGameProgressionConfig>& progression) {
        int requiredAmount = 0;
        if (!CanLevelUp(progression, requiredAmount) || !PayForLevel(progression, requiredAmount)) {
            return false;
        }
        RaiseLevel();
        return true;
    }

protected:
    /// Takes the price from what the levels are bought with; false, and nothing taken, where it falls short.
    virtual bool PayForLevel(const Ref<IGameProgressionConfig>& progression, int amount) = 0;
    virtual void RaiseLevel() = 0;
};

} // namespace Quill::FW2
