#pragma once

#include "Engine/Assets/Asset.h"
#include "Trellis/Fwd.h"

#include <string>

namespace Quill::Trellis {

/// Base of nearly every data asset of the framework and the game.
class BaseScriptableObject : public Asset {
public:
    /// Creates or replaces the file. Throws `IOError`.
    virtual void ExportJSON(const std::string& path) const;
    /// Overwrites the fields that the file names. Throws `IOError` or `FormatError`.
    virtual void ImportJSON(const std::string& path);

    // For assets that have a tabular form.
    virtual void ExportCSV(const std::string& /*path*/) const {}
    virtual void ImportCSV(const std::string& /*path*/) {}
};

/// Every field that a table describes is stored, maps and polymorphic records included, so this adds nothing.
using SerializedBaseScriptableObject = BaseScriptableObject;

} // namespace Quill::Trellis
