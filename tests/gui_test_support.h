#pragma once

// Drives calculation pages the way a user does: type into fields by objectName,
// pick list entries, press buttons by their text, read the result widget.

#include "main_window.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace velmora::test {

inline QLineEdit* field(QWidget* root, const QString& name)
{
    auto* edit = root->findChild<QLineEdit*>(name);
    if (!edit)
        qFatal("no field %s", qPrintable(name));
    return edit;
}

// Replaces the field's text with keystrokes, as a user editing it would.
inline void type_into(QWidget* root, const QString& name, const QString& text)
{
    QLineEdit* edit = field(root, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // QTest types only printable ASCII; other text is pasted in one go.
    const bool typeable = std::all_of(text.begin(), text.end(),
                                      [](QChar c) { return c >= u' ' && c <= u'~'; });
    if (typeable)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
    if (edit->text() != text)
        qFatal("could not type into %s", qPrintable(name));
}

// "name=text;name=text" assignments, applied in order.
inline void fill(QWidget* root, const QString& assignments)
{
    const QStringList parts = assignments.split(u';', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(u'=');
        type_into(root, part.left(eq), part.mid(eq + 1));
    }
}

inline void choose(QWidget* root, const QString& combo_name, const QString& item)
{
    auto* combo = root->findChild<QComboBox*>(combo_name);
    if (!combo)
        qFatal("no list %s", qPrintable(combo_name));
    const int index = combo->findText(item);
    if (index < 0)
        qFatal("no item %s", qPrintable(item));
    combo->setCurrentIndex(index);
}

inline QPushButton* button(QWidget* root, const QString& text)
{
    const auto buttons = root->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == text)
            return b;
    }
    qFatal("no button %s", qPrintable(text));
}

inline void press(QWidget* root, const QString& text)
{
    QTest::mouseClick(button(root, text), Qt::LeftButton);
}

// The page with the tab title `title`, in whichever domain tab holds it;
// nullptr when no page has that title (check it: a missing page is one failing
// row, not a crash).
inline QWidget* page_titled(velmora::Velmora& window, QStringView title)
{
    for (int d = 0; d < window.tabs->count(); ++d) {
        auto* pages = window.tabs->widget(d)->findChild<QTabWidget*>(QStringLiteral("sub_tabs"));
        if (!pages)
            continue;
        for (int p = 0; p < pages->count(); ++p) {
            if (pages->tabText(p) == title)
                return pages->widget(p);
        }
    }
    return nullptr;
}

// The same page made current, with its domain tab, so that it has a real size
// and focus works; nullptr when no page has that title.
inline QWidget* show_page(velmora::Velmora& window, QStringView title)
{
    QWidget* page = page_titled(window, title);
    if (!page)
        return nullptr;
    for (int d = 0; d < window.tabs->count(); ++d) {
        auto* pages = window.tabs->widget(d)->findChild<QTabWidget*>(QStringLiteral("sub_tabs"));
        const int index = pages ? pages->indexOf(page) : -1;
        if (index >= 0) {
            window.tabs->setCurrentIndex(d);
            pages->setCurrentIndex(index);
        }
    }
    return page;
}

// The pages of a domain tab of the window, and one of them.
inline QTabWidget* pages_of(velmora::Velmora& window, int domain)
{
    return window.tabs->widget(domain)->findChild<QTabWidget*>(QStringLiteral("sub_tabs"));
}

inline QWidget* page_of(velmora::Velmora& window, int domain, int page)
{
    return pages_of(window, domain)->widget(page);
}

// Shows the page as the current one, so that it has a real size and focus works.
inline QWidget* open_page(velmora::Velmora& window, int domain, int page)
{
    window.tabs->setCurrentIndex(domain);
    pages_of(window, domain)->setCurrentIndex(page);
    return page_of(window, domain, page);
}

// A page's result widget (label or text area), found by its "_result" name.
inline QWidget* result_widget(QWidget* page)
{
    const auto widgets = page->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->objectName().endsWith(QLatin1String("_result")))
            return w;
    }
    return nullptr;
}

inline QString result_text(QWidget* root, const QString& name)
{
    if (auto* label = root->findChild<QLabel*>(name))
        return label->text();
    if (auto* edit = root->findChild<QTextEdit*>(name))
        return edit->toPlainText();
    qFatal("no result %s", qPrintable(name));
}

// A page case: the fields to type ("name=text;..."), the entry to pick in the
// page's list (empty: leave it), the button to press, the result widget and the
// text it must show then.
inline void add_page_case_columns()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("button_text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
}

inline void run_page_case(QWidget* root, const QString& list_name)
{
    QFETCH(QString, fields);
    QFETCH(QString, choice);
    QFETCH(QString, button_text);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    fill(root, fields);
    if (!choice.isEmpty())
        choose(root, list_name, choice);
    press(root, button_text);
    QCOMPARE(result_text(root, result), expected);
}

// Makes any Qt warning fail the running test: Qt Charts warns about every
// non-finite value it is handed, and the program prints nothing in normal use.
inline void fail_on_qt_warnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // The offscreen platform notes what it cannot do (for a window, for a
        // popup menu); that is not ours.
        if (message.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (type != QtDebugMsg && type != QtInfoMsg)
            QFAIL(qPrintable("Qt printed: " + message));
    });
}

inline const QString kError = QStringLiteral("Erreur: valeurs numériques requises");

} // namespace velmora::test
