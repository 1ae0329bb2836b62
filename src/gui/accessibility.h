#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace velmora::gui {

// Installs the program's own accessible interfaces: text fields whose text
// units come from QTextBoundaryFinder (Qt's own loops for ever when asked for
// the word at the end of a field) with one attribute run over the text, the
// charts as charts, the selection lists with their choice as text, and the
// window's announcer. Call once the QApplication exists: a factory installed
// before loses to Qt's own interfaces.
void install_accessibility();

// The factory itself, for the tests: the interface for `object` seen as the
// class `class_name`, or nullptr to leave it to Qt.
QAccessibleInterface* accessible_factory(const QString& class_name, QObject* object);

// Makes the hidden label through which the window speaks on Qt versions
// without announcements; call from the window's constructor, before it is shown.
QLabel* make_announcer(QWidget* window);

// Tells a screen reader `text` once, politely, without moving the keyboard
// focus. Texts announced by one handler (a result, then its chart) are joined
// into one announcement, made when the program is back in its event loop.
void announce(QWidget* source, const QString& text);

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

// Every unit of `text` of the given kind, as offsets [start, end): grapheme
// clusters, words and the runs between them, sentences; a single-line field
// is one line and one paragraph. Empty text has no unit.
struct TextUnit {
    int start;
    int end;
};
QList<TextUnit> text_units(const QString& text, QAccessible::TextBoundaryType type);

} // namespace velmora::gui
