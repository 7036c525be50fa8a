#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "Vellum/Core/Catalog/ItemAttributesBase.h"
#include "Vellum/Core/Catalog/ItemConfigBase.h"
#include "Vellum/Core/Catalog/ItemFilters.h"
#include "Vellum/Framework/RuntimeDefinition.h"

#include <vector>

namespace Quill::Vellum {

/// A kind of item as one catalog has it: what may be done with it, and what the catalog's recipes make of it.
class ItemDefinitionBase : public RuntimeDefinitionBase<ItemConfigBase>, public virtual IHasId {
public:
    using DefinitionSet = OrderedSet<Handle<IItemDefinition>>;
    using LayerMap = OrderedMap<int, int>;

    struct ComplexityOverride {
        static void Describe(TypeBuilder<ComplexityOverride>& type);

        int layer = 0;
        int complexity = 0;
    };

    static void Describe(TypeBuilder<ItemDefinitionBase>& type);

    /// Forgets its layers, relations and recipes, for the catalog to fill again. The numbers stay.
    void Initialize() override;

    /// Counted from 0 within its catalog.
    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }

    const IItemAttributes& Attributes() const { return _attributes; }
    bool IsStoredAsIs() const { return _attributes.Gatherable() && _attributes.Storable(); }
    bool IsRawMaterial() const { return !HasCandidatesOtherThanSelf(); }

    /// How many raw materials go into it, by its longest recipe.
    int Complexity() const { return _complexity; }
    void SetComplexity(int complexity) { _complexity = complexity; }
    const LayerMap& ComplexityByLayer() const { return _complexityByLayer; }
    void SetComplexityByLayer(LayerMap layers) { _complexityByLayer = std::move(layers); }

    bool OverrideComplexity() const { return _overrideComplexity; }
    const std::vector<ComplexityOverride>& ComplexityOverrides() const { return _complexityOverrides; }
    bool HasValidComplexityOverride() const { return _overrideComplexity && !_complexityOverrides.empty(); }

    // A definition whose config is an asset takes its filters from assets too. Both may be empty.
    Ref<IItemProspectFilter> ProspectFilter() const;
    Ref<IItemCandidateFilter> CandidateFilter() const;

    /// Itself, and everything that can go into making it.
    const DefinitionSet& Candidates() const { return _candidates; }
    void AddCandidate(const Handle<IItemDefinition>& item) { _candidates.Add(item); }
    bool HasCandidates() const { return !_candidates.empty(); }
    bool HasCandidatesOtherThanSelf() const { return _candidates.Count() > 1; }

    /// Itself, and everything that it can go into.
    const DefinitionSet& Prospects() const { return _prospects; }
    void AddProspect(const Handle<IItemDefinition>& item) { _prospects.Add(item); }
    bool HasProspects() const { return !_prospects.empty(); }
    bool HasProspectsOtherThanSelf() const { return _prospects.Count() > 1; }

    /// What it can be added to.
    const DefinitionSet& Modifiables() const { return _modifiables; }
    void AddModifiable(const Handle<IItemDefinition>& item) { _modifiables.Add(item); }
    bool HasModifiables() const { return !_modifiables.empty(); }

    /// What can be added to it.
    const DefinitionSet& Modifiers() const { return _modifiers; }
    void AddModifier(const Handle<IItemDefinition>& item) { _modifiers.Add(item); }
    bool HasModifiers() const { return !_modifiers.empty(); }

    /// Its modifiables and its modifiers.
    const DefinitionSet& Partners() const { return _partners; }
    void AddPartner(const Handle<IItemDefinition>& item) { _partners.Add(item); }
    bool HasPartners() const { return !_partners.empty(); }

    int MaxRecipeDepth() const { return _maxRecipeDepth; }
    void SetMaxRecipeDepth(int depth) { _maxRecipeDepth = depth; }

    /// The recipes that produce it.
    const std::vector<Handle<IRecipeDefinition>>& Recipes() const { return _recipes; }
    void AddRecipe(const Handle<IRecipeDefinition>& recipe) { _recipes.push_back(recipe); }
    bool HasRecipes() const { return !_recipes.empty(); }

private:
    IItemAttributes _attributes;
    bool _overrideComplexity = false;
    std::vector<ComplexityOverride> _complexityOverrides;
    Handle<ItemProspectFilterAsset> _prospectFilterAsset;
    Ref<IItemProspectFilter> _prospectFilter;
    Handle<ItemCandidateFilterAsset> _candidateFilterAsset;
    Ref<IItemCandidateFilter> _candidateFilter;

    int _id = 0;
    int _complexity = 0;
    LayerMap _complexityByLayer;
    DefinitionSet _candidates;
    DefinitionSet _prospects;
    DefinitionSet _modifiables;
    DefinitionSet _modifiers;
    DefinitionSet _partners;
    int _maxRecipeDepth = 0;
    std::vector<Handle<IRecipeDefinition>> _recipes;
};

} // namespace Quill::Vellum
