#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/ContentContracts.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

// A class inherits the mix-ins it needs, and names each in its `Describe`: `type.Base<LocalizedNamesMixIn>()`.

/// Gives a class its "fullName", and a "shortName" that falls back on it when it is left out.
class LocalizedNamesMixIn : public virtual IHasLocalizedNames {
public:
    static void Describe(TypeBuilder<LocalizedNamesMixIn>& type);

    const LocalizedString& FullName() const override { return _fullName; }
    const LocalizedString& ShortName() const override { return _shortName ? *_shortName : _fullName; }

private:
    LocalizedString _fullName;
    std::optional<LocalizedString> _shortName;
};

/// The names, and the label made of them: "[key] Short name".
class NamedMixIn : public LocalizedNamesMixIn, public virtual IHasKey, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<NamedMixIn>& type);

    std::string ListElementLabel() const override;
};

/// Gives a class its "description".
class LocalizedDescriptionMixIn : public virtual IHasLocalizedDescription {
public:
    static void Describe(TypeBuilder<LocalizedDescriptionMixIn>& type);

    const LocalizedString& Description() const override { return _description; }

private:
    LocalizedString _description;
};

/// Gives a class its "acquisitionHint".
class AcquisitionHintMixIn : public virtual IHasLocalizedAcquisitionHint {
public:
    static void Describe(TypeBuilder<AcquisitionHintMixIn>& type);

    const LocalizedString& AcquisitionHint() const override { return _acquisitionHint; }

private:
    LocalizedString _acquisitionHint;
};

} // namespace Quill::FW2
