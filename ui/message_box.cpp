// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/message_box.h"

#include "ui/qt_text.h"

#include <QMessageBox>

QString boxText(std::string_view text) {
    QString shown = qtText(text);
    shown.replace(QChar(13), QChar(10));
    return shown;
}

bool showMessageBox(QWidget* parent, MessageKind kind, std::string_view text) {
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromLatin1(boxTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(boxText(text));
    box.setWindowModality(Qt::ApplicationModal);
    // The icon is all that tells a report from a warning; a screen reader hears it as the
    // box's description instead.
    struct KindLook {
        MessageKind kind;
        QMessageBox::Icon icon;
        const char* spoken;
    };
    constexpr KindLook looks[] = {
        {MessageKind::Report, QMessageBox::Information, "Information"},
        {MessageKind::Question, QMessageBox::Question, "Question"},
        {MessageKind::Warning, QMessageBox::Warning, "Warning"},
        {MessageKind::Plain, QMessageBox::NoIcon, ""},
    };
    for (const KindLook& look : looks) {
        if (look.kind != kind) continue;
        box.setIcon(look.icon);
        box.setAccessibleDescription(QString::fromLatin1(look.spoken));
    }
    if (kind == MessageKind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    return kind == MessageKind::Question && answer == QMessageBox::Yes;
}
