#pragma once

class QApplication;

namespace velmora {

// What the application object needs before the window is built: the desktop
// entry it belongs to (the task bar matches the window to its menu entry by
// it) and Qt's own texts in French, the language of the whole interface.
void setup_application(QApplication& app);

} // namespace velmora
