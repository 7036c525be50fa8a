#pragma once

#include "Vellum/Fwd.h"

#include <cstdint>

namespace Quill::Vellum::PairingUtility {

// Each makes one number of two, in wrapping 32-bit arithmetic. Distinct small pairs give distinct numbers.

int ComputeSzudnik(int first, int second);
int ComputeSzudnikUnordered(int first, int second);
uint32_t ComputeCantor(uint32_t first, uint32_t second);
uint32_t ComputeCantorUnordered(uint32_t first, uint32_t second);

} // namespace Quill::Vellum::PairingUtility
