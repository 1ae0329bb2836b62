#pragma once

#include "water_icon.h"

#include <QMainWindow>

class QTabWidget;

namespace velmora {

// The main window: one tab per domain, built eagerly in a fixed order.
class Velmora : public QMainWindow {
    Q_OBJECT
public:
    explicit Velmora(QWidget* parent = nullptr);

    QTabWidget* tabs = nullptr;
};

} // namespace velmora
