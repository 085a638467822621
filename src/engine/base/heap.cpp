#include "engine/base/heap.h"

#include <malloc.h>

namespace wick::heap {
namespace {

constexpr int kLargeBlockBytes = 1 << 20;  // a few hundred such a match, so mapping each costs nothing that shows

}  // namespace

void MapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void ReturnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace wick::heap
