#include "engine/base/random.h"

#include <cstdlib>

namespace vx {

void Rand48::seed(long s) {
    // Same state that srand48(s) produces: high 32 bits from s, low 16 = 0x330E.
    state[0] = 0x330E;
    state[1] = static_cast<unsigned short>(s & 0xFFFF);
    state[2] = static_cast<unsigned short>((s >> 16) & 0xFFFF);
}

long Rand48::next() { return nrand48(state); }

void randomSeed(long seed) { srand48(seed); }
long randomNext() { return lrand48(); }
int randomBelow(int n) { return n > 0 ? static_cast<int>(lrand48() % n) : 0; }

}  // namespace vx
