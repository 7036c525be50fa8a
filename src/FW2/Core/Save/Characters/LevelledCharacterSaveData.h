#pragma once

#include "FW2/Core/Save/Bases/Levelled.h"
#include "FW2/Core/Save/Characters/CharacterSaveData.h"
#include "FW2/Core/Save/Resources/ResourceCollection.h"

#include <string_view>

namespace Quill::FW2 {

/// A patron or a worker: a character with resources of its own, which buy its levels.
template <class TSkin, class TLoadout, class TAbility>
class LevelledCharacterSaveData : public CharacterSaveData<TSkin, TLoadout, TAbility>,
                                  public IHasGameResourceDataCollection,
                                  public virtual IHasLevel,
                                  public virtual ICanLevelUp {
public:
    /// 0 for one that the player has only met.
    int Level() const final { return _level; }
    void SetLevel(int level) final { this->Change(_level, level); }

    const KeyedList<CountableResourceData>& Resources() const final { return _resources; }
    bool TryAdd(const Ref<CountableResourceData>& resource) final { return this->TryAddRecord(_resources, resource); }
    bool TryRemove(std::string_view resourceKey) final { return this->TryRemoveRecord(_resources, resourceKey); }

protected:
    explicit LevelledCharacterSaveData(const RecordUnion& resourceCases) : _resources(resourceCases) {}

    /// Gives a new character what its config lists: those resources that it can hold, and the free skins.
    template <class TConfig>
    void AddStartingContent(const Ref<TConfig>& config) {
        if (const Ref<IResourceCatalog> catalog = config->Resources()) {
            for (const Ref<IResourceDefinition>& resource : catalog->Resources()) {
                AddResource(resource);
            }
        }
        this->AcquireFreeSkins(config);
    }

    void ForEachChild(const ChildVisitor& visit) const final {
        visit(_resources);
        CharacterSaveData<TSkin, TLoadout, TAbility>::ForEachChild(visit);
    }

    int _level = 0;
    KeyedList<CountableResourceData> _resources;
};

} // namespace Quill::FW2
