/*
 * Gives a field a shortcut and a context menu that share one action, which passes the page and the
 * field to a single registered function. That function is looked up when the action fires, so it
 * may be registered after the fields are built; until then the action does nothing.
 */
#include "gui/frame/field_menus.h"

#include "gui/frame/page_state.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace velmora::gui {

namespace {

VaryField& vary_function()
{
    static VaryField vary = nullptr;
    return vary;
}

} // namespace

void vary_fields_with(VaryField vary)
{
    vary_function() = vary;
}

const char* vary_action_text()
{
    return "Faire varier ce paramètre…";
}

void add_field_menu(QLineEdit* field, PageState* state)
{
    auto* vary = new QAction(QString::fromUtf8(vary_action_text()), field);
    vary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Only in the field it belongs to: each field has its own.
    vary->setShortcutContext(Qt::WidgetShortcut);
    field->addAction(vary);
    QObject::connect(vary, &QAction::triggered, field, [field, page = QPointer<PageState>(state)] {
        if (page && vary_function())
            vary_function()(*page, field);
    });
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field, vary](const QPoint& at) {
        QMenu* menu = field->createStandardContextMenu();
        menu->addSeparator();
        menu->addAction(vary);
        // popup() returns at once, so the menu, made anew at each request, deletes itself on
        // closing; the action belongs to the field and outlives it.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(field->mapToGlobal(at));
    });
}

} // namespace velmora::gui
