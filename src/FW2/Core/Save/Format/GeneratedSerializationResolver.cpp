/*
 * Chooses the formatter for each saved type and registers that choice once at start-up, before the
 * first scene. Records are looked up by their type information, while the tag holder has a
 * formatter of its own that drops its content.
 */
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"

#include "Engine/Application.h"
#include "Engine/Core/Global.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Save/Format/RecordFormatter.h"

#include <utility>

namespace Quill::FW2 {

namespace {

/// Tags are content, so a holder is saved without them.
class TaggableMixinFormatter final : public IMessagePackFormatter {
public:
    void Serialize(MessagePackWriter& writer, const AnyValue& value) const override {
        if (value.IsNull()) {
            writer.WriteNil();
        } else {
            // An empty array rather than nil, so that reading can tell a holder without tags from
            // no holder at all.
            writer.WriteArrayHeader(0);
        }
    }

    AnyValue Deserialize(MessagePackReader& reader) const override {
        if (reader.TryReadNil()) {
            return {};
        }
        // Steps over whatever value is stored, even a filled one, so that the reader stands at the
        // next field.
        reader.Skip();
        return New<TaggableMixin>();
    }
};

struct RegisteredResolvers {
    bool _serializerRegistered = false;
};

} // namespace

QUILL_ON_STARTUP(BeforeFirstScene, RegisterMessagePackResolvers::Initialize);

const IMessagePackFormatter* GeneratedSerializationResolver::GetFormatter(RecordType type) const {
    static const TaggableMixinFormatter taggable;
    if (type == RecordType::Of<TaggableMixin>()) {
        return &taggable;
    }
    return RecordFormatter::Find(TypeInfo::For(type.Id()));
}

void RegisterMessagePackResolvers::Initialize() {
    // `exchange` sets the flag and returns its old value: the first call sees false and registers,
    // and later ones see true and do nothing.
    if (!std::exchange(Global<RegisteredResolvers>()._serializerRegistered, true)) {
        Global<StaticCompositeResolver>().Register({New<GeneratedSerializationResolver>(), New<StandardResolver>()});
    }
}

} // namespace Quill::FW2
