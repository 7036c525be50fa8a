#pragma once

#include "Engine/Core/Errors.h"

#include <string>

namespace Quill::Host {

/// A call into SDL failed. The message ends with SDL's own account of why.
class SdlError final : public Engine::Exception {
public:
    explicit SdlError(const std::string& what);
};

} // namespace Quill::Host
