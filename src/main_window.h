#pragma once

#include <QIcon>
#include <QMainWindow>

class QTabWidget;

namespace velmora {

// The window icon: a grey pipe carrying blue water, drops leaving its right end.
QIcon create_water_icon();

// The main window: one tab per domain, built eagerly in a fixed order.
class Velmora : public QMainWindow {
    Q_OBJECT
public:
    explicit Velmora(QWidget* parent = nullptr);

    QTabWidget* tabs = nullptr;
};

} // namespace velmora
