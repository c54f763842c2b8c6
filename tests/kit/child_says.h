// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// What a test run as its own child process (on a screen of its own) tells its parent: one line
// a fact, "key|value", written at once; the parent reads them back by key.

#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdio>

// Child side: one line, out at once, so that nothing is lost if the child ends abruptly.
inline void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

inline QString rectText(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Parent side: the child's lines by key.
struct ChildSays {
    QMap<QString, QString> lines;

    static ChildSays from(const QByteArray& output) {
        ChildSays says;
        for (const QString& line : QString::fromUtf8(output).split('\n')) {
            const auto bar = line.indexOf('|');
            if (bar > 0) says.lines.insert(line.left(bar), line.mid(bar + 1));
        }
        return says;
    }
    QRect rect(const QString& key) const {
        const QStringList f = lines.value(key).split(' ');
        return f.size() == 4 ? QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()) : QRect();
    }
    QSize size(const QString& key) const {
        const QStringList f = lines.value(key).split(' ');
        return f.size() == 2 ? QSize(f[0].toInt(), f[1].toInt()) : QSize();
    }
    int number(const QString& key) const { return lines.value(key).toInt(); }
    QString all() const {
        QStringList text;
        for (auto line = lines.cbegin(); line != lines.cend(); ++line)
            text << line.key() + '|' + line.value();
        return text.join(QStringLiteral("; "));
    }
};
