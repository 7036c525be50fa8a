#pragma once

#include "FW2/Core/Config/Patrons/PatienceRestoration.h"

namespace Quill::FW2 {

/// Gives back some of a patron's patience each time one of its order's items is served.
class IBonusPatienceRestorer : public virtual Object {
public:
    virtual Ref<IPatienceRestoration> BonusPatienceRestoration() const = 0;
};

/// The same, with an amount that modifications build up. Each operation adds, and ignores 0.
class IModdableBonusPatienceRestorer : public virtual IBonusPatienceRestorer {
public:
    virtual void AddBonusPatienceRestorationValueModifier(float valueMod) = 0;
    virtual void AddBonusPatienceRestorationPercentModifier(float percentMod) = 0;
};

} // namespace Quill::FW2
