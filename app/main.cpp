// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/desktop_identity.h"
#include "ui/desktop_ui.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Running out of memory ends the game with one line and status 1, wherever it happens. The
// line is written from inside a failed allocation, on whatever thread asked, so it allocates
// nothing and takes no lock.
[[noreturn]] void outOfMemory() noexcept {
    char line[256];
    std::size_t length = 0;
    const auto put = [&](const char* text) {
        while (*text != '\0' && length < sizeof line)
            line[length++] = *text++;
    };
    put("quenvarra: out of memory");
    bool limited = false;
    for (const auto& [resource, option] : {std::pair{RLIMIT_AS, "-v"}, std::pair{RLIMIT_DATA, "-d"}}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) continue;
        char digits[24];
        char* first = digits + sizeof digits;
        *--first = '\0';
        rlim_t kib = limit.rlim_cur / 1024;
        do
            *--first = char('0' + kib % 10);
        while ((kib /= 10) != 0);
        put(limited ? ", " : " (");
        put("ulimit ");
        put(option);
        put(" gives it ");
        put(first);
        put(" KiB");
        limited = true;
    }
    put(limited ? "); raise the limit, or close other programs, and start it again\n"
                : "; close other programs and start it again\n");
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, length);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

// Where memory runs out, Qt and the libraries below it fail in many ways: Qt's containers throw
// std::bad_alloc from malloc's null, past any new-handler and through code that cannot carry
// exceptions, so that neither a new-handler nor a catch in QApplication::notify sees them all;
// other parts of Qt copy into the null they were given; GLib aborts; the plugin loader and the
// X11 platform warn and go on without; and a thread Qt cannot start leaves the display's events
// unread and the screen empty. Every one of these passes through a few functions first: malloc
// and its kin, mmap and pthread_create. The game defines its own, which hand each request to the
// C library's and end the game the moment one finds no memory, before any caller sees the
// failure and before anything unwinds through Qt. operator new allocates through malloc too.
// The sanitizers bring allocators of their own, which report running out in their own way.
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

// A request for nothing may be answered with nothing: realloc(block, 0) frees the block.
void* granted(void* block, bool askedForSome) noexcept {
    if (block == nullptr && askedForSome) outOfMemory();
    return block;
}

// The C library's own definition of one of the functions below.
template <typename Function> Function next(const char* name) noexcept {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void __libc_free(void* block) noexcept;

void* malloc(std::size_t size) noexcept {
    return granted(__libc_malloc(size), size != 0);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    return granted(__libc_calloc(count, size), count != 0 && size != 0);
}
void* realloc(void* block, std::size_t size) noexcept {
    return granted(__libc_realloc(block, size), size != 0);
}
// So that an allocator put before the C library's (LD_PRELOAD) never frees what the C library's gave.
void free(void* block) noexcept {
    __libc_free(block);
}
// An alignment the allocator refuses is the caller's mistake, not a want of memory.
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    void* block = __libc_memalign(alignment, size);
    return granted(block, errno == ENOMEM);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    const std::size_t words = alignment / sizeof(void*);
    if (alignment % sizeof(void*) != 0 || words == 0 || (words & (words - 1)) != 0) return EINVAL;
    *block = granted(__libc_memalign(alignment, size), true);
    return 0;
}

void* mmap(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept {
    using Map = void* (*)(void*, std::size_t, int, int, int, off_t);
    static const auto map = next<Map>("mmap");
    void* mapped = map(address, length, protection, flags, file, offset);
    if (mapped == MAP_FAILED && errno == ENOMEM) outOfMemory();
    return mapped;
}
void* mmap64(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept {
    return mmap(address, length, protection, flags, file, offset);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                   void* argument) noexcept {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = next<Create>("pthread_create");
    const int error = create(thread, attributes, run, argument);
    if (error == EAGAIN) outOfMemory();
    return error;
}
}
#endif

namespace {

// Qt ends a program whose display cannot be opened with a fatal message, an abort and a core
// file. While the application opens its display, its messages are held back: a fatal one
// ends the game with status 1, after Qt's own messages, which say why the display would not
// open, and one line of the game's that says what is wrong and how to give it a display.
struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;

std::string noDisplayLine() {
    std::string tried;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty()) continue;
        tried += (tried.empty() ? "" : ", ") + std::string(name) + "=" + value.toStdString();
    }
    std::string line = "quenvarra: ";
    line += tried.empty() ? "no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                          : "could not open its windows on the display (" + tried + ")";
    return line + "; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a running display\n";
}

// A platform plugin that cannot be loaded for want of memory fails as one that is missing does:
// the C library's loader maps it where the checks above do not see. So when the display does not
// open, the game asks for less memory than the rest of its start-up needs (over 25 MB on X11):
// if even that is not there, it has run out of memory, whatever the display would have done.
void roomToStartOrOutOfMemory() {
    constexpr std::size_t someOfWhatStartUpNeeds = std::size_t(16) << 20;
    void* room = mmap(nullptr, someOfWhatStartUpNeeds, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) outOfMemory();
    munmap(room, someOfWhatStartUpNeeds);
}

void passHeldMessagesOn() {
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        qtHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

void whileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    roomToStartOrOutOfMemory();
    // Qt's fatal message itself only suggests reinstalling the game.
    passHeldMessagesOn();
    std::fputs(noDisplayLine().c_str(), stderr);
    std::fflush(stderr);
    // Nothing of the half-opened application may run on the way out.
    std::_Exit(EXIT_FAILURE);
}

// Where the desktop gives no session bus, the first question Qt asks of one (whether the
// desktop shows menus in a bar of its own, whether a screen reader listens) would have the
// bus library start a bus daemon of its own, which outlives the game and leaves its address
// file behind. A desktop session gives its bus by DBUS_SESSION_BUS_ADDRESS or by the socket in
// XDG_RUNTIME_DIR, and both are used as they are; without either, the game asks for none.
void askForNoBusOfItsOwn() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void displayOpened() {
    qInstallMessageHandler(qtHandler);
    passHeldMessagesOn();
}

} // namespace

int main(int argc, char* argv[]) {
    askForNoBusOfItsOwn();
    qtHandler = qInstallMessageHandler(whileOpeningTheDisplay);
    QApplication app(argc, argv);
    displayOpened();
    // Before the main window exists, so that every window it adopts takes the icon.
    applyDesktopIdentity();
    DesktopUi boxes;
    MainWindow window(boxes);
    boxes.boxesOver(&window);
    window.show();
    // Start-up runs once the main window is on screen, so the opening story appears over it.
    QTimer::singleShot(0, &window, &MainWindow::startUp);
    return app.exec();
}
