#pragma once

#include "Engine/Core/Ref.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// Base of the components through which scene data gives a saver or a loader one stage of the file pipeline.
///
/// The stage is made on first use, from the component's fields at that moment, and kept for the component's life.
template <class Behaviour, class T>
class StageBehaviour : public Behaviour {
protected:
    virtual Ref<T> Instantiate() { return New<T>(); }

    const Ref<T>& Stage() {
        if (!_stage) {
            _stage = Instantiate();
        }
        return _stage;
    }

private:
    Ref<T> _stage;
};

} // namespace Quill::Trellis
