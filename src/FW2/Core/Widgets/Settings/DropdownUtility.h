#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Vellum/Core/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One choice of an editor's drop-down list: what it shows and what it writes.
template <class T>
struct DropdownItem {
    std::string label;
    T value;
};

template <class T>
using DropdownList = std::vector<DropdownItem<T>>;

/// The choices that editor tooling offers for a content key. The running game never asks for them. Each list follows
/// its catalog's order, and a key that names nothing gives an empty list.
namespace DropdownUtility {

DropdownList<std::string> GetSeasonsDropdownList();
DropdownList<std::string> GetChaptersDropdownList();
DropdownList<std::string> GetChaptersDropdownList(const std::string& seasonKey);
DropdownList<std::string> GetLevelsDropdownList(const std::string& seasonKey, const std::string& chapterKey);
DropdownList<std::string> GetLevelVariantsDropdownList(const std::string& seasonKey, const std::string& chapterKey,
                                                       const std::string& levelKey);
DropdownList<Ref<SeasonDefinition>> GetSeasonDefinitionsDropdownList();
DropdownList<Ref<ChapterDefinition>> GetChapterDefinitionsDropdownList(const Ref<SeasonDefinition>& season);
DropdownList<Ref<LevelDefinition>> GetLevelDefinitionDropdownList(const Ref<ChapterDefinition>& chapter);
DropdownList<Ref<LevelVariant>> GetILevelVariantsDropdownList(const Ref<LevelDefinition>& level);
/// "Any" first, for no item in particular.
DropdownList<std::string> GetAllItemsDropdownList();
DropdownList<std::string> GetPatronKeysDropdownList();
DropdownList<std::string> GetPatronSkinKeysDropdownList(const std::string& patronKey);
DropdownList<std::string> GetWorkerKeysDropdownList();
DropdownList<std::string> GetWorkerSkinKeysDropdownList(const std::string& workerKey);
DropdownList<std::string> GetAvatarKeysDropdownList();
/// Every listing that the shop gives an address, its sections' listings before those of the sections inside them.
DropdownList<std::string> GetStoreListingAddressDropdownList();

} // namespace DropdownUtility

} // namespace Quill::FW2
