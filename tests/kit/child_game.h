// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The game started as a player starts it, in a child process of the test, and kept apart from
// the machine it runs on: a clean environment (none of the test's display, bus, scale, preloads
// or Qt settings), and a home, a runtime folder (0700), caches and a working folder (where a core
// file would land) of its own. Its font cache is private too: fontconfig writes what it scans
// there, never into the machine's cache folder, even as root, so that a run short of memory
// cannot leave the machine an empty cache. The folders go with the object; a game still
// running then is killed.

#ifndef QUENVARRA_GAME
#error "QUENVARRA_GAME names the game's program: add the test to those that start the game"
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <functional>

class ChildGame {
public:
    ChildGame() {
        const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
        // Only what says where programs are and how text is written, and the sanitizers' options.
        for (const char* name : {"PATH", "LANG", "LC_ALL", "LC_CTYPE", "ASAN_OPTIONS", "LSAN_OPTIONS",
                                 "UBSAN_OPTIONS", "TSAN_OPTIONS"})
            if (outside.contains(QLatin1String(name)))
                environment.insert(QLatin1String(name), outside.value(QLatin1String(name)));
        for (const char* name : {"home", "runtime", "cache", "config", "data", "work"})
            QDir(folder.path()).mkdir(QLatin1String(name));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("HOME"), path("home"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        // The machine's fonts and caches are read as they are; the first cache folder that can be
        // written is the one fontconfig writes into, so the private one comes first.
        const QString fonts = folder.filePath(QStringLiteral("fonts.conf"));
        QFile config(fonts);
        if (config.open(QIODevice::WriteOnly))
            config.write(
                QStringLiteral(
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                    "<fontconfig>\n  <cachedir>%1</cachedir>\n"
                    "  <include ignore_missing=\"yes\">%2</include>\n</fontconfig>\n")
                    .arg(path("cache") + QStringLiteral("/fontconfig"), machineFontConfig)
                    .toUtf8());
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts);
        game.setWorkingDirectory(path("work"));
    }
    ~ChildGame() {
        if (game.state() == QProcess::NotRunning) return;
        game.kill();
        game.waitForFinished(10000);
    }
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    static inline const QString machineFontConfig = QStringLiteral("/etc/fonts/fonts.conf");

    // Set before start(): DISPLAY, QT_QPA_PLATFORM, QT_SCALE_FACTOR, LD_PRELOAD...
    QProcessEnvironment environment;
    // The game's address space, as `ulimit -v` gives it; 0 for no limit.
    rlim_t addressSpace = 0;
    // Run in the child just before the game starts in it: it may only make system calls.
    std::function<void()> inTheChild;
    QProcess game;

    void start(const QStringList& arguments = {}) {
        game.setProcessEnvironment(environment);
        game.setChildProcessModifier([limit = addressSpace, more = inTheChild] {
            if (limit != 0) {
                const rlimit space{limit, limit};
                setrlimit(RLIMIT_AS, &space);
            }
            if (more) more();
        });
        game.start(QStringLiteral(QUENVARRA_GAME), arguments);
    }
    // Waits for the end; kills the game and says false if it still runs after that long.
    bool ends(int milliseconds) {
        if (game.waitForFinished(milliseconds)) return true;
        game.kill();
        game.waitForFinished(10000);
        return false;
    }
    [[nodiscard]] bool endedWell(int status) const {
        return game.exitStatus() == QProcess::NormalExit && game.exitCode() == status;
    }
    [[nodiscard]] bool leftACore() const {
        return !QDir(path("work")).entryList({QStringLiteral("core*")}, QDir::Files).isEmpty();
    }
    [[nodiscard]] QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

private:
    QTemporaryDir folder;
};
