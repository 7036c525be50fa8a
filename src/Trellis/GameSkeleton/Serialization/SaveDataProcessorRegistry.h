#pragma once

#include "Trellis/GameSkeleton/Serialization/SaveDataProcessor.h"

#include <unordered_map>
#include <vector>

namespace Quill::Trellis {

/// Which of a record's two files, and so which of its processor's two classes, is meant.
enum class SaveFileKind { Data, Meta };

/// The processors of the save-data service, by data type and by meta type. Content writes it as their list.
class SaveDataProcessorRegistry final {
public:
    static void Describe(TypeBuilder<SaveDataProcessorRegistry>& type);

    /// Enters the processors that content has listed. A type that is taken, or of the wrong kind, is logged and
    /// skipped.
    void MapListedProcessors();
    /// The same for one more, which is listed if either of its types was entered.
    void Register(const Handle<SaveDataProcessor>& processor);
    /// Removes the processor of a data type or, failing that, of a meta type.
    void Deregister(RecordType type);

    /// The processor of exactly that type, or else the first listed one whose type derives from it.
    Handle<SaveDataProcessor> Find(SaveFileKind kind, RecordType type) const;

    static RecordType TypeOf(SaveFileKind kind, const SaveDataProcessor& processor);

private:
    using ProcessorMap = std::unordered_map<RecordType, Handle<SaveDataProcessor>>;

    bool MapSaveDataProcessor(const Handle<SaveDataProcessor>& processor);

    std::vector<Handle<SaveDataProcessor>> _saveDataProcessors;
    ProcessorMap _saveDataProcessorsMap;
    ProcessorMap _saveMetaProcessorsMap;
};

} // namespace Quill::Trellis
