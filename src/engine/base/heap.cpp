#include "engine/base/heap.h"

#include <malloc.h>

namespace wick::heap {
namespace {

constexpr int kLargeBlockBytes = 1 << 20;  // a few hundred such a match, so mapping each costs nothing that shows
// Fixing the mapping threshold also fixes the allocator's trim threshold at its small default, and the posed figures'
// buffers of a few hundred kilobytes would then give pages back at every frame. Pages go back at a change of scene.
constexpr int kTrimBytes = 64 << 20;

}  // namespace

void MapLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimBytes);
#endif
}

long long BytesInUse() {
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>(heap.uordblks) + static_cast<long long>(heap.hblkhd);
#else
    return 0;
#endif
}

void ReturnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace wick::heap
