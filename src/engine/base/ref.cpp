/*
 * Lets a reference tell a live object from a destroyed one by comparing serial numbers.
 * Construction takes a cell from a shared pool and writes a fresh serial into it. Destruction
 * zeroes the cell and hands it back for reuse under a later serial.
 */
#include "engine/base/ref.h"

#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <vector>

namespace wick {
namespace {

struct CellPool {
    std::mutex mutex;
    // A deque that grows at its end leaves its elements in place, so pointers to cells stay valid.
    std::deque<uint64_t> cells;
    std::vector<uint64_t*> free;
    // Raised before use, so the first serial is 1 and 0 can mean expired.
    uint64_t lastSerial = 0;
};

// Never destroyed, because static references may be tested until the very end of the process.
CellPool& Pool() {
    static CellPool& pool = *new CellPool;
    return pool;
}

}  // namespace

Tracked::Tracked() {
    CellPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    if (pool.free.empty()) pool.free.push_back(&pool.cells.emplace_back());
    cell = pool.free.back();
    pool.free.pop_back();
    *cell = serial = ++pool.lastSerial;
}

Tracked::~Tracked() {
    Expire();
    CellPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    pool.free.push_back(cell);
}

void Tracked::Expire() {
    *cell = 0;
}

void ThrowEmptyReference(const char* where) {
    std::string_view type = where;
    type.remove_prefix(type.rfind("T = ") + 4);
    throw EmptyReference(fmt::format("use of an empty reference to {}", type.substr(0, type.rfind(']'))));
}

}  // namespace wick
