#include "application.h"

#include "gui/accessibility/accessibility.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

void setup_application(QApplication& app)
{
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));

    // Context menus of fields and labels come from Qt; they speak French like
    // the rest of the window whatever the desktop's language. Without Debian's
    // translations package they stay in English, which is no reason to fail.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    // The program's own interfaces for screen readers; installed once the
    // application exists, or Qt's own would be used first.
    gui::install_accessibility();
}

} // namespace velmora
