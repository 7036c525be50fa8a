#pragma once

#include "FW2/Core/Save/Format/RecordFormatter.h"

#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quill::FW2 {

/// Writes a record of one of several classes as `[case key, map]`. Only the listed classes count, not what derives from
/// them: any other is written as nil, and an unknown key reads as no record.
class RecordUnion final : public IRecordFormatter {
public:
    struct Case {
        int key = 0;
        const RecordFormatter* formatter = nullptr;
    };

    template <class T>
    static Case Of(int key) {
        return {key, &RecordFormatter::Of<T>()};
    }

    RecordUnion(std::string name, std::vector<Case> cases);
    // The look-ups point into the cases.
    RecordUnion(const RecordUnion&) = delete;
    RecordUnion& operator=(const RecordUnion&) = delete;

    const std::string& Name() const { return _name; }

    void Write(MessagePackWriter& writer, MessagePackData* record) const override;
    Ref<MessagePackData> Read(MessagePackReader& reader) const override;

private:
    const Case* CaseOf(const MessagePackData& record) const;

    std::string _name;
    std::vector<Case> _cases;
    // Both are made once, so that a write and a read each take one look-up.
    std::unordered_map<std::type_index, const Case*> _casesByClass;
    std::unordered_map<int, const Case*> _casesByKey;
};

} // namespace Quill::FW2
