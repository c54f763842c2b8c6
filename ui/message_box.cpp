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
    switch (kind) {
    case MessageKind::Report:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageKind::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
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
