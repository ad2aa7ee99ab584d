// All game randomness goes through the C library's 48-bit generator, so a
// seed reproduces a game exactly. A simulation that must not disturb the
// global sequence owns a private state (nrand48 gives the same numbers).
#pragma once

#include <cstdint>

namespace vx {

struct Rand48 {
    unsigned short state[3] = {0x330E, 0, 0};  // what srand48(0) sets
    void seed(long s);
    long next();  // like lrand48: 0 .. 2^31-1
};

// The process-wide generator: srand48/lrand48 themselves.
void randomSeed(long seed);
long randomNext();
// 0 .. n-1 (n > 0) from lrand48, the way the game draws: lrand48() % n.
int randomBelow(int n);

}  // namespace vx
