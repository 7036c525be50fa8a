/*
 * Describes a material's values and blend mode for reflection, hands out the shared default and
 * makes copies. The texture is not among the described fields.
 */
#include "Engine/Graphics/Materials/Material.h"

#include "Engine/Core/Global.h"

namespace Quill::Engine {

QUILL_REGISTER(Material, Asset);

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field<&Material::_properties>("properties").Field<&Material::_blend>("blend");
}

Ref<Material> Material::Default() {
    return &Global<Material>();
}

std::string Material::Name() const {
    if (!_name.empty()) {
        return _name;
    }
    return AssetId().empty() ? "Default" : AssetName();
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = New<Material>();
    // Named after what `Name()` shows, so a copy of the default is "Default (Instance)".
    copy->_name = Name() + " (Instance)";
    copy->_properties = _properties;
    copy->_blend = _blend;
    copy->_mainTexture = _mainTexture;
    return copy;
}

} // namespace Quill::Engine
