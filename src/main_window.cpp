#include "main_window.h"

#include "gui/environmental_tools.h"
#include "gui/network_sizing.h"
#include "gui/pumping_stations.h"
#include "gui/stormwater_management.h"

#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace velmora {

QIcon create_water_icon()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor pipe(100, 100, 100);
    const QColor water(0, 100, 200);

    painter.setPen(Qt::NoPen);
    painter.setBrush(pipe);
    painter.drawRect(4, 12, 24, 8);
    painter.drawEllipse(2, 12, 8, 8);
    painter.drawEllipse(22, 12, 8, 8);

    painter.setBrush(water);
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(8 + 6 * i, 14, 4, 4);
    painter.drawEllipse(28, 10, 3, 6);
    painter.drawEllipse(29, 8, 2, 4);

    painter.end();
    return QIcon(image);
}

Velmora::Velmora(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(u"Velmora - Suite de Calcul Hydraulique Urbain"_s);
    setGeometry(100, 100, 1200, 800);
    setWindowIcon(create_water_icon());

    tabs = new QTabWidget(this);
    tabs->setObjectName(u"tabs"_s);
    setCentralWidget(tabs);

    tabs->addTab(new gui::NetworkSizingTab, u"Dimensionnement de Réseaux"_s);
    tabs->addTab(new gui::StormwaterManagementTab, u"Gestion des Eaux Pluviales"_s);
    tabs->addTab(new gui::PumpingStationsTab, u"Stations de Pompage"_s);
    tabs->addTab(new gui::EnvironmentalToolsTab, u"Outils Environnementaux"_s);
}

} // namespace velmora
