#pragma once

namespace wick {

/// How the process's heap hands memory back. A match loads and frees tens of megabytes of pictures and meshes, and
/// without these the allocator keeps the pages that they freed, so that resident memory climbs from match to match
/// although nothing is held.
namespace heap {

/// Blocks of a megabyte or more, such as decoded pictures, are mapped on their own and unmapped when freed. Left to
/// itself, the allocator raises that threshold to the largest block freed, and the next ones are laid in the heap.
void MapLargeBlocksApart();

/// What has been handed out and not had back, in bytes.
long long BytesInUse();

/// Gives the free pages within the heap back to the system. It walks the whole heap, and the pages given back must be
/// faulted in again when next used, so it is done only after much has been freed.
void ReturnFreedPages();

}  // namespace heap
}  // namespace wick
