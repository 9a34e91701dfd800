// The program's operator new and delete, replaced so that they count; the blocks come from malloc.
#include "support/counting_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// One flag for the whole process, so allocations on other threads count too while it is on. It
// needs no run-time initialisation, which matters because operator new can run before main.
std::atomic<bool> counting{false};
std::atomic<long> allocated{0};
std::atomic<long> live{0};

void* allocate(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed)) {
        allocated.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which the next check would take for exhausted memory, so a
    // request of zero bytes asks for one.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    // Raised whether or not counting is on, because release lowers it for every non-null block.
    live.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void release(void* p) noexcept
{
    if (p != nullptr) {
        live.fetch_sub(1, std::memory_order_relaxed);
        std::free(p);
    }
}

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* p) noexcept
{
    release(p);
}

void operator delete[](void* p) noexcept
{
    release(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}

namespace marvoke::test::heap {

// Nothing resets this total, so a test compares readings taken before and after.
long allocations()
{
    return allocated.load(std::memory_order_relaxed);
}

long liveblocks()
{
    return live.load(std::memory_order_relaxed);
}

Counting::Counting()
{
    counting.store(true, std::memory_order_relaxed);
}

Counting::~Counting()
{
    counting.store(false, std::memory_order_relaxed);
}

// exchange keeps the previous state, so nested objects unwind to what each one found.
NotCounting::NotCounting() : was_(counting.exchange(false, std::memory_order_relaxed)) {}

NotCounting::~NotCounting()
{
    counting.store(was_, std::memory_order_relaxed);
}

}  // namespace marvoke::test::heap
