#pragma once

#include "Engine/Core/Object.h"

#include <string>

namespace Quill::Engine {

/// The port that hands a web or mail link to the player's browser or mail program: `GetPort<IUrlOpener>().Open(link)`.
class IUrlOpener : public virtual Object {
public:
    virtual void Open(const std::string& url) = 0;
};

} // namespace Quill::Engine
