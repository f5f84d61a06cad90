#include <QApplication>

// Xlib's macros clash with Qt's names, so it comes after them.
#include <X11/Xlib.h>

int main(int argc, char* argv[]) {
    XInitThreads();
    QApplication app(argc, argv);
    return 0;
}
