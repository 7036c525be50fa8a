/*
 * Builds a rank's record from its definition and names its one field of its own in the save.
 */
#include "FW2/Core/Save/Progress/RankSaveData.h"

#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(RankSaveData, ClaimableResourceData);

void RankSaveData::Describe(TypeBuilder<RankSaveData>& type) {
    KeyTable(type).Row<&RankSaveData::_rankNumber>("rank_num");
}

// The definition is dereferenced, so it must not be null.
RankSaveData::RankSaveData(const Ref<IRankDefinition>& definition)
    : ClaimableResourceData(definition, &IAcquisitionChannel::Default), _rankNumber(definition->RankNumber()) {}

} // namespace Quill::FW2
