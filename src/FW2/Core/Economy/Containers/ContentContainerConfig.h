#pragma once

#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::FW2 {

/// Names one piece of content in a role, such as a price or a reward, and goes by that content's key and label.
///
/// Each role is a subclass whose `Content` gives the content only if it carries the role's marker.
class ContentContainerConfig : public virtual IDataConfig, public virtual IHasListElementLabel {
public:
    virtual Ref<IDataConfig> UntypedContent() const = 0;

    /// Empty without content.
    std::string Key() const override;
    /// Only warns.
    void SetKey(std::string key) override;

    std::string ListElementLabel() const override { return ListElementLabelOf(UntypedContent()); }
    std::string ToString() const override;
};

/// A container in the role `TRole` whose "content" is a `TContent`.
template <class TContent, class TRole>
class ContentContainerConfigOf : public TRole {
public:
    static void Describe(TypeBuilder<ContentContainerConfigOf>& type) {
        type.template Base<TRole>().template Field<&ContentContainerConfigOf::_content>("content");
    }

    Ref<TContent> Content() const { return _content.Config(); }
    void SetContent(const Ref<TContent>& content) { _content.SetConfig(content); }
    Ref<IDataConfig> UntypedContent() const override { return _content.UntypedConfig(); }

private:
    DataConfigWrapper<TContent> _content;
};

} // namespace Quill::FW2
