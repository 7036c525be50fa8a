#pragma once

#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// A yes-or-no question about the running game, put together in content.
class IBoolEvaluator : public virtual IHasListElementLabel {
public:
    virtual bool Evaluate() const = 0;
};

/// A yes-or-no question about one `T`.
template <class T>
class IBoolEvaluatorOf : public virtual Object {
public:
    virtual bool Evaluate(const T& feature) const = 0;
};

} // namespace Quill::FW2
