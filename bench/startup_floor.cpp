// The floor of bench/startup.py: an empty Qt window and nothing else, so a launch of the program
// can be compared with what any Qt Widgets program pays on the same display.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget wnd;
    wnd.resize(361, 357);
    wnd.show();
    return app.exec();
}
