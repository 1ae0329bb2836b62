#include "gui/accessibility/result_accessible.h"

#include "gui/accessibility/widget_marks.h"
#include "gui/help/spoken_text.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// A page's result label or remark line: Qt's own text (name from the label's
// text), and controlled by the page's button, which computes it. Related so,
// it is no longer a label of the page's own that a screen reader reads out
// after the page's title on arriving (Orca reads the labels of a grouping that
// label nothing), before the form: on Ctrl+PgDown it was said twice, after the
// domain's title and after the page's.
class ResultAccessible : public QAccessibleWidget {
public:
    explicit ResultAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    QString text(QAccessible::Text which) const override
    {
        QString str;
        if (which == QAccessible::Name) {
            str = widget()->accessibleName();
            if (str.isEmpty()) {
                str = label()->text();
                if (label()->textFormat() == Qt::RichText
                    || (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(str)))
                    str = QTextDocumentFragment::fromHtml(str).toPlainText();
            }
        }
        return str.isEmpty() ? QAccessibleWidget::text(which) : str;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controller) {
            if (QPushButton* button = button_of_page(widget())) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button))
                    relations.append({iface, QAccessible::Controller});
            }
        }
        return relations;
    }

private:
    // The button of the calculation page that holds `widget`.
    static QPushButton* button_of_page(const QWidget* widget)
    {
        for (const QWidget* w = widget; w; w = w->parentWidget()) {
            if (is_grouping(w))
                return w->findChild<QPushButton*>();
        }
        return nullptr;
    }
};

// A push button as Qt's own interface has it (its text without the mnemonic
// mark as name, pressed and default states, the press action), described by
// its tooltip in words: a screen reader spelt « en m », « m³/s » of the
// tooltip itself. The words are made when asked, not for every page's button
// at start-up.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(u"clicked(bool)"_s);
    }

    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }

    QString text(QAccessible::Text which) const override
    {
        QString str;
        if (which == QAccessible::Name) {
            str = widget()->accessibleName();
            if (str.isEmpty())
                str = QString(button()->text()).remove(u'&');
        } else if (which == QAccessible::Description) {
            str = widget()->accessibleDescription();
            if (str.isEmpty())
                str = spoken_form(button()->toolTip());
        }
        return str.isEmpty() ? QAccessibleWidget::text(which) : str;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::pressAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

QAccessibleInterface* result_interface(QLabel* label)
{
    return new ResultAccessible(label);
}

QAccessibleInterface* button_interface(QPushButton* button)
{
    return new ButtonAccessible(button);
}
} // namespace velmora::gui
