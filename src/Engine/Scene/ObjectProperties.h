#pragma once

#include "Engine/Reflection/ContentReader.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

/// Checks a lower-case key of an object's JSON, and gives the object a rectangle if the key speaks of one.
void PrepareObjectProperty(SceneObject& object, std::string_view key);

/// Reads those keys: the object's switches and its placement.
void ReadObjectProperties(ContentReader& reader, const Json& json, SceneObject& object);

} // namespace Quill::Engine
