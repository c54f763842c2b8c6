#include "ui/desktop_identity.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Before the main window exists, so that every window it adopts takes the icon.
    applyDesktopIdentity();
    MainWindow window;
    window.show();
    // Start-up runs once the main window is on screen, so the opening story appears over it.
    QTimer::singleShot(0, &window, &MainWindow::startUp);
    return app.exec();
}
