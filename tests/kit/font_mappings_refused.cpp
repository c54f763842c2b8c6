// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Preloaded into a child game, this refuses to map its fonts and font caches into memory, as a
// file system that cannot map files does (ENODEV), while memory itself is plentiful. Fontconfig
// and FreeType read such files instead, and the game must play on, not take the refusal for
// running out of memory.

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

using Map = void* (*)(void*, std::size_t, int, int, int, off_t);

bool isAFontFile(int file) noexcept {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    char path[4096];
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    return std::strstr(path, "font") != nullptr;
}

void* mapUnlessAFont(const char* name, void* address, std::size_t length, int protection, int flags, int file,
                     off_t offset) noexcept {
    if ((flags & MAP_ANONYMOUS) == 0 && file >= 0 && isAFontFile(file)) {
        errno = ENODEV;
        return MAP_FAILED;
    }
    const auto next = reinterpret_cast<Map>(dlsym(RTLD_NEXT, name));
    return next(address, length, protection, flags, file, offset);
}

} // namespace

extern "C" {
void* mmap(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept {
    return mapUnlessAFont("mmap", address, length, protection, flags, file, offset);
}
void* mmap64(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept {
    return mapUnlessAFont("mmap64", address, length, protection, flags, file, offset);
}
}
