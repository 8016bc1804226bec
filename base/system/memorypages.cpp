#include "base/system/memorypages.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

void wbPreferLargeMemoryPages()
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    static bool done = false;
    if (done)
        return;
    done = true;
    // The heap is grown once by a large step that stays mapped (no trimming
    // gives it back), every allocation is served from it rather than from
    // mappings of its own, and the step is marked for large pages. Only
    // the pages written become resident; the rest is address space. The
    // step is wherever the allocator put it (after the heap, or mapped
    // apart when something lies in the way).
    const size_t step = size_t(1) << 30;
    const uintptr_t huge = uintptr_t(2) << 20;
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0);
    // Through a volatile pointer: the compiler may drop an unused pair.
    char* volatile block = static_cast<char*>(std::malloc(step));
    if (!block)
        return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + huge - 1) & ~(huge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + step) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    std::free(block);
#endif
}
