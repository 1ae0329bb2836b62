// The reference for start-up figures: the smallest Qt Widgets program with a
// main window, built with the same compiler, flags and Qt as Velmora.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setGeometry(100, 100, 1200, 800);
    window.setCentralWidget(new QLabel(QStringLiteral("Velmora")));
    window.show();
    return app.exec();
}
