#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::Engine {
class Image;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The plate beside the character who speaks, with the character's name on the character's colour.
class NameTag final : public Component {
public:
    static void Describe(TypeBuilder<NameTag>& type);

    /// Then loads the plate's sprites, one after another.
    Task<> Initialize(std::string name, Color color);

private:
    Handle<Text> _name;
    Handle<Image> _background;
};

} // namespace Quill::FW2
