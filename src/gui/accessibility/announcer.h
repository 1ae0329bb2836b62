#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QLabel;
class QWidget;

namespace velmora::gui {

// Tells a screen reader `text` once, politely, without moving the keyboard
// focus. Texts announced by one handler (a result, then its chart) are joined
// into one announcement, made when the program is back in its event loop.
void announce(QWidget* source, const QString& text);

// Makes the hidden labels through which the window speaks on Qt versions
// without announcements, taken in turn, each named "velmora_announcer"; call
// from the window's constructor, before it is shown. Returns the first.
QLabel* make_announcer(QWidget* window);

// The accessible interface of one of the window's announcer labels (a
// notification, always on screen, named with its text), or nullptr for any
// other object: for the program's accessibility factory.
QAccessibleInterface* announcer_interface(QObject* object);

// Tells each announcement as it is made (for the tests: a screen reader may
// not be listening, and Qt then drops accessibility events unseen).
class Announcements : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void announced(QObject* source, const QString& text);
};
Announcements* announcements();

} // namespace velmora::gui
