#pragma once

#include "Engine/Core/Object.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// What a screen is told as it opens.
class ISceneOptions : public virtual Object {
public:
    /// The scene parameter under which it travels.
    virtual std::string GameSceneParamsKey() const = 0;
    /// Its place among the options of a view scene.
    virtual int UIParamsOptionsIndex() const { return 0; }
};

} // namespace Quill::FW2
