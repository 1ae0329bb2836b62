#include "main_window.h"

#include "gui/environmental_tools.h"
#include "gui/network_sizing.h"
#include "gui/pumping_stations.h"
#include "gui/stormwater_management.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace velmora {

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
