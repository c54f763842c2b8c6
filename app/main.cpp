#include "core/main_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenvarra"));
    MainWindow window;
    window.show();
    // Start-up runs once the main window is on screen, so the opening story appears over it.
    QTimer::singleShot(0, &window, &MainWindow::startUp);
    return app.exec();
}
