/*
 * Registers the concrete invokers for the earnings stealer and the patience stealer.
 */
#include "FW2/Core/Level/Pests/StealerInvoker.h"

namespace Quill::FW2 {

QUILL_REGISTER(EarningsStealerInvoker, StealerInvoker<EarningsStealerBehaviour>);
QUILL_REGISTER(PatienceStealerInvoker, StealerInvoker<PatienceStealerBehaviour>);

} // namespace Quill::FW2
