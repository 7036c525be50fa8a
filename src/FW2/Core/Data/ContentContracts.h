#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Data/Constants.h"
#include "Vellum/Framework/Contracts.h"

#include <string>

namespace Quill::FW2 {

/// Something with a label for lists and logs.
class IHasListElementLabel : public virtual Object {
public:
    virtual std::string ListElementLabel() const { return Constants::DefaultListElementLabel; }
};

/// Something that the player knows by name.
class IHasLocalizedNames : public virtual Object {
public:
    virtual const LocalizedString& FullName() const = 0;
    virtual const LocalizedString& ShortName() const = 0;
};

/// Something that is described to the player.
class IHasLocalizedDescription : public virtual Object {
public:
    virtual const LocalizedString& Description() const = 0;
};

/// Something that explains itself in a tooltip.
class IHasTooltipDescription : public virtual Object {
public:
    virtual const LocalizedString& TooltipDescription() const = 0;
};

/// Something that tells the player how to get it.
class IHasLocalizedAcquisitionHint : public virtual Object {
public:
    virtual const LocalizedString& AcquisitionHint() const = 0;
};

/// Something with an icon in the sprite sheet of texts.
class IHasTMPAsset : public virtual Object {
public:
    virtual int SpriteIndex() const = 0;

    /// The rich-text tag that shows the icon inline.
    std::string TextIcon() const;
};

/// The label of anything that has one, and "Unnamed" for anything else or nothing.
std::string ListElementLabelOf(const RefBase& object);

} // namespace Quill::FW2
