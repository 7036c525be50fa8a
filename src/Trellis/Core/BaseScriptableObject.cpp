/*
 * Saves an asset's described fields as JSON text and reads them back into a live asset.
 */
#include "Trellis/Core/BaseScriptableObject.h"

#include "Engine/IO/Files.h"
#include "Engine/Reflection/Serialization.h"

namespace Quill::Trellis {

QUILL_REGISTER(BaseScriptableObject, Asset);

void BaseScriptableObject::ExportJSON(const std::string& path) const {
    Files::WriteText(path, WriteFields(*this).Dump(true));
}

void BaseScriptableObject::ImportJSON(const std::string& path) {
    // The text is read and parsed before any field changes, so a missing or malformed file leaves
    // the asset as it was.
    ReadFields(Json::Parse(Files::ReadText(path)), *this, UnknownFields::Skip);
}

} // namespace Quill::Trellis
