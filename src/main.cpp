#include "application.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmora::setup_application(app);
    velmora::Velmora window;
    window.show();
    return QApplication::exec();
}
