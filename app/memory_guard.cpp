// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "memory_guard.h"

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The game's last words, built without allocating and written without a lock: they are said
// from inside a failed allocation, on whatever thread asked.
class LastLine {
public:
    LastLine& operator<<(const char* text) noexcept {
        while (*text != '\0' && length < sizeof line)
            line[length++] = *text++;
        return *this;
    }
    LastLine& operator<<(rlim_t number) noexcept {
        char digits[24];
        char* first = digits + sizeof digits;
        *--first = '\0';
        do
            *--first = char('0' + number % 10);
        while ((number /= 10) != 0);
        return *this << first;
    }
    [[noreturn]] void sayAndEnd() noexcept {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, length);
        std::_Exit(EXIT_FAILURE);
    }

private:
    char line[256];
    std::size_t length = 0;
};

// A limit of `ulimit`, or infinity.
rlim_t limitOf(int resource) noexcept {
    rlimit limit{};
    return getrlimit(resource, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

} // namespace

[[noreturn]] void outOfMemory() noexcept {
    LastLine line;
    line << "quenvarra: out of memory";
    bool limited = false;
    for (const auto& [resource, option] : {std::pair{RLIMIT_AS, "-v"}, std::pair{RLIMIT_DATA, "-d"}}) {
        const rlim_t limit = limitOf(resource);
        if (limit == RLIM_INFINITY) continue;
        line << (limited ? ", " : " (") << "ulimit " << option << " gives it " << limit / 1024 << " KiB";
        limited = true;
    }
    line << (limited ? "); raise the limit, or close other programs, and start it again\n"
                     : "; close other programs and start it again\n");
    line.sayAndEnd();
}

// Each heap the C library's malloc makes for another thread reserves 64 MiB of address space
// (twice that while it aligns it), and Qt keeps a pool of threads for each core: under a limit of
// address space, the heaps alone would take most of it, more on a machine with more cores, and
// how much would depend on which threads happen to allocate at once. So under a limit, every
// thread shares one heap. Another allocator, put before the C library's, ignores this.
void spareAddressSpace() noexcept {
    if (limitOf(RLIMIT_AS) != RLIM_INFINITY || limitOf(RLIMIT_DATA) != RLIM_INFINITY) mallopt(M_ARENA_MAX, 1);
}

// A platform plugin that cannot be loaded for want of memory fails as one that is missing does:
// the C library's loader maps it where the checks below do not see. So when the display does not
// open, the game asks for less memory than the rest of its start-up needs (over 25 MB on X11):
// if even that is not there, it has run out of memory, whatever the display would have done.
void roomToStartOrOutOfMemory() noexcept {
    constexpr std::size_t someOfWhatStartUpNeeds = std::size_t(16) << 20;
    void* room = mmap(nullptr, someOfWhatStartUpNeeds, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) outOfMemory();
    munmap(room, someOfWhatStartUpNeeds);
}

// Where memory runs out, Qt and the libraries below it fail in many ways: Qt's containers throw
// std::bad_alloc from malloc's null, past any new-handler and through code that cannot carry
// exceptions, so that neither a new-handler nor a catch in QApplication::notify sees them all;
// other parts of Qt copy into the null they were given; GLib aborts; the plugin loader and the
// X11 platform warn and go on without; and a thread Qt cannot start leaves the display's events
// unread and the screen empty. Every one of these passes through a few functions first: malloc
// and its kin, mmap and pthread_create. The game defines its own, which hand each request on to
// the next definition in the lookup order, whichever allocator that is (the C library's, or one
// preloaded by a profiler or a packager), and end the game the moment one finds no memory, before
// any caller sees the failure and before anything unwinds through Qt. operator new allocates
// through malloc too. The sanitizers bring allocators of their own, which report running out in
// their own way.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUENVARRA_CHECKED_ALLOCATION 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QUENVARRA_CHECKED_ALLOCATION 0
#endif
#endif
#ifndef QUENVARRA_CHECKED_ALLOCATION
#define QUENVARRA_CHECKED_ALLOCATION 1
#endif

#if QUENVARRA_CHECKED_ALLOCATION
namespace {

using Map = void* (*)(void*, std::size_t, int, int, int, off_t);
using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

// The next definitions, found once, at the first request.
struct Next {
    void* (*malloc)(std::size_t);
    void* (*calloc)(std::size_t, std::size_t);
    void* (*realloc)(void*, std::size_t);
    void (*free)(void*);
    void* (*memalign)(std::size_t, std::size_t);
    void* (*aligned_alloc)(std::size_t, std::size_t);
    int (*posix_memalign)(void**, std::size_t, std::size_t);
    Map mmap;
    Map mmap64;
    Create pthread_create;
};
Next next;
enum class Found { not_yet, being_looked_up, all };
std::atomic<Found> found{Found::not_yet};

// While dlsym looks the definitions up it may allocate itself; those few small blocks come
// from here, and are never freed.
alignas(std::max_align_t) char bootstrap[16384];
std::atomic<std::size_t> bootstrapUsed{0};

bool fromBootstrap(const void* block) noexcept {
    return block >= bootstrap && block < bootstrap + sizeof bootstrap;
}

void* bootstrapBlock(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept {
    // Room enough to align the block within what it takes.
    const std::size_t taken = (size + 2 * alignment - 1) / alignment * alignment;
    const std::size_t at = bootstrapUsed.fetch_add(taken);
    if (at + taken > sizeof bootstrap) outOfMemory();
    const auto start = reinterpret_cast<std::uintptr_t>(bootstrap + at);
    const std::uintptr_t aligned = (start + alignment - 1) / alignment * alignment;
    return bootstrap + at + (aligned - start); // zeroed, as a static array starts and as calloc must give
}

template <typename Function> void lookUp(Function& function, const char* name) noexcept {
    function = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    if (function != nullptr) return;
    LastLine line;
    (line << "quenvarra: the C library has no " << name << "\n").sayAndEnd();
}

// The next definitions, or nothing while they are being looked up (by this thread or another:
// the first request comes before any thread starts).
const Next* nextDefinitions() noexcept {
    if (found.load(std::memory_order_acquire) == Found::all) return &next;
    Found expected = Found::not_yet;
    if (!found.compare_exchange_strong(expected, Found::being_looked_up)) return nullptr;
    lookUp(next.malloc, "malloc");
    lookUp(next.calloc, "calloc");
    lookUp(next.realloc, "realloc");
    lookUp(next.free, "free");
    lookUp(next.memalign, "memalign");
    lookUp(next.aligned_alloc, "aligned_alloc");
    lookUp(next.posix_memalign, "posix_memalign");
    lookUp(next.mmap, "mmap");
    lookUp(next.mmap64, "mmap64");
    lookUp(next.pthread_create, "pthread_create");
    found.store(Found::all, std::memory_order_release);
    return &next;
}

// A request for nothing may be answered with nothing: realloc(block, 0) frees the block.
void* granted(void* block, bool askedForSome) noexcept {
    if (block == nullptr && askedForSome) outOfMemory();
    return block;
}

// A thread refused for a limit on processes and threads, with memory to spare.
[[noreturn]] void tooManyThreads() noexcept {
    LastLine line;
    line << "quenvarra: cannot start a thread: ";
    // The limit of `ulimit -u` counts every process and thread of the user; root is not held to it.
    if (const rlim_t processes = limitOf(RLIMIT_NPROC); processes != RLIM_INFINITY && geteuid() != 0)
        line << "too many processes and threads (ulimit -u gives the user " << processes
             << "); raise the limit, or close other programs, and start it again\n";
    else
        line << "the machine or its control group (pids.max) allows no more processes and threads; "
                "close other programs and start it again\n";
    line.sayAndEnd();
}

// The thread's stack did not fit if the same room cannot be had now; otherwise a limit on
// processes and threads refused it.
[[noreturn]] void threadRefused(const pthread_attr_t* attributes) noexcept {
    std::size_t stack = 0;
    std::size_t guard = 0;
    pthread_attr_t defaults;
    const bool ownDefaults = attributes == nullptr && pthread_getattr_default_np(&defaults) == 0;
    if (ownDefaults) attributes = &defaults;
    if (attributes != nullptr) {
        pthread_attr_getstacksize(attributes, &stack);
        pthread_attr_getguardsize(attributes, &guard);
    }
    if (ownDefaults) pthread_attr_destroy(&defaults);
    constexpr std::size_t usualStack = std::size_t(8) << 20;
    constexpr std::size_t besideTheStack = std::size_t(64) << 10; // its thread's own records
    const std::size_t room = (stack != 0 ? stack : usualStack) + guard + besideTheStack;
    void* probe =
        next.mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (probe == MAP_FAILED) outOfMemory();
    munmap(probe, room);
    tooManyThreads();
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    const Next* to = nextDefinitions();
    return to != nullptr ? granted(to->malloc(size), size != 0) : bootstrapBlock(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    const Next* to = nextDefinitions();
    if (to == nullptr) {
        std::size_t total = 0;
        if (__builtin_mul_overflow(count, size, &total)) outOfMemory();
        return bootstrapBlock(total);
    }
    return granted(to->calloc(count, size), count != 0 && size != 0);
}
void* realloc(void* block, std::size_t size) noexcept {
    const Next* to = nextDefinitions();
    if (to == nullptr) return bootstrapBlock(size); // nothing from before is ever grown so early
    if (fromBootstrap(block)) {
        void* moved = granted(to->malloc(size), true);
        const auto left = std::size_t(bootstrap + sizeof bootstrap - static_cast<char*>(block));
        std::memcpy(moved, block, size < left ? size : left);
        return moved;
    }
    return granted(to->realloc(block, size), size != 0);
}
void free(void* block) noexcept {
    if (block == nullptr || fromBootstrap(block)) return;
    if (const Next* to = nextDefinitions(); to != nullptr) to->free(block);
}
// An alignment the allocator refuses is the caller's mistake, not a want of memory.
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    const Next* to = nextDefinitions();
    if (to == nullptr) return bootstrapBlock(size, alignment);
    void* block = to->memalign(alignment, size);
    return granted(block, block == nullptr && errno == ENOMEM);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    const Next* to = nextDefinitions();
    if (to == nullptr) return bootstrapBlock(size, alignment);
    void* block = to->aligned_alloc(alignment, size);
    return granted(block, block == nullptr && errno == ENOMEM);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    const Next* to = nextDefinitions();
    if (to == nullptr) {
        *block = bootstrapBlock(size, alignment);
        return 0;
    }
    const int error = to->posix_memalign(block, alignment, size);
    if (error == ENOMEM) outOfMemory();
    return error;
}

// Only a mapping refused for want of memory ends the game: one refused for another reason (a
// file that cannot be mapped) is its caller's to handle, and the libraries read such files instead.
void* mmap(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept {
    void* mapped = nextDefinitions()->mmap(address, length, protection, flags, file, offset);
    if (mapped == MAP_FAILED && errno == ENOMEM) outOfMemory();
    return mapped;
}
void* mmap64(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept {
    void* mapped = nextDefinitions()->mmap64(address, length, protection, flags, file, offset);
    if (mapped == MAP_FAILED && errno == ENOMEM) outOfMemory();
    return mapped;
}

// EAGAIN says either: no room for the thread's stack, or a limit on processes and threads.
int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                   void* argument) noexcept {
    const int error = nextDefinitions()->pthread_create(thread, attributes, run, argument);
    if (error == EAGAIN) threadRefused(attributes);
    return error;
}
}
#endif
