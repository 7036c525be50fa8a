/*
 * Exposes a variant's evaluator to content, and picks the heaviest evaluator that holds by putting
 * the provider's parameters to each in turn.
 */
#include "Trellis/AssetManagement/AssetVariantLoader.h"

namespace Quill::Trellis {

void AssetVariantBase::Describe(TypeBuilder<AssetVariantBase>& type) {
    type.Field<&AssetVariantBase::evaluator>("evaluator");
}

int SelectHeaviestVariant(const std::vector<Ref<Evaluator>>& evaluators,
                          const Handle<IEvaluatorParameterProvider>& provider) {
    int bestIndex = 0;
    // Starts below zero so that a holding evaluator of weight 0 can win. Weights 0, 5, 5 give
    // index 1.
    int bestWeight = -1;
    for (int index = 0; index < Count(evaluators); ++index) {
        const Ref<Evaluator>& evaluator = evaluators[index];
        const EvaluatorParameters parameters = provider ? provider->GetParams(evaluator) : EvaluatorParameters();
        if (!evaluator->Evaluate(parameters)) {
            continue;
        }
        if (const int weight = evaluator->GetWeight(parameters); weight > bestWeight) {
            bestIndex = index;
            bestWeight = weight;
        }
    }
    return bestIndex;
}

} // namespace Quill::Trellis
