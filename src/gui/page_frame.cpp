#include "page_frame.h"

#include "calculations/checked_math.h"
#include "chart_panel.h"
#include "number_format.h"
#include "number_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// Results are copied into reports: selected with the mouse or the keyboard
// (Tab reaches the label), copied with Ctrl+C or from its context menu. Qt
// 6.4 gives a plain-text label no menu of its own, so it gets the Copy and
// Select All of Qt's text widgets, in Qt's own words and translation.
void make_copyable(QLabel* label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](QPoint pos) {
        auto* menu = new QMenu(label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
                                        label, [label] {
                                            QGuiApplication::clipboard()->setText(label->selectedText());
                                        });
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(label->hasSelectedText());
        menu->addSeparator();
        QAction* select_all =
            menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), label,
                            [label] { label->setSelection(0, int(label->text().size())); });
        select_all->setShortcut(QKeySequence::SelectAll);
        menu->popup(label->mapToGlobal(pos));
    });
}

// The place of a result label in its page. A label's new text asks its parent's
// layout to recompute, which relayouts and repaints the whole window at every
// result; here the label's parent has no layout, so a new result repaints the
// label alone. The line takes the page's width (a result such as 1e308 written
// out in full is over 300 digits: it is clipped, never widens the window) and
// the height of one line of text, growing like a plain label where the page has
// room to spare; the label fills it.
class ResultLine : public QWidget {
public:
    explicit ResultLine(QWidget* parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override { return {0, label_height()}; }
    QSize minimumSizeHint() const override { return {0, label_height()}; }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override
    {
        if (QWidget* label = findChild<QLabel*>())
            label->setGeometry(rect());
    }

private:
    int label_height() const
    {
        const QLabel* label = findChild<QLabel*>();
        return label ? label->sizeHint().height() : 0;
    }
};

} // namespace

PageBuilder::PageBuilder(const QString& group_title)
    : page_(new QWidget), layout_(new QVBoxLayout(page_))
{
    if (group_title.isEmpty())
        return;
    auto* group = new QGroupBox(group_title, page_);
    form_ = new QFormLayout(group);
    layout_->addWidget(group);
}

QLineEdit* PageBuilder::add_field(const QString& label, const char* name, const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(QLatin1String(name));
    form_->addRow(label, field); // the label becomes the field's buddy and accessible name
    fields_.append(field);
    return field;
}

QComboBox* PageBuilder::add_choice(const QString& label, const char* name,
                                   const QStringList& items)
{
    auto* choice = new QComboBox;
    choice->setObjectName(QLatin1String(name));
    choice->addItems(items);
    form_->addRow(label, choice);
    return choice;
}

void PageBuilder::make_button(const QString& text)
{
    auto* button = new QPushButton(text, page_);
    button_ = button;
    layout_->addWidget(button);
    for (QLineEdit* field : std::as_const(fields_))
        QObject::connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
}

QWidget* PageBuilder::page()
{
    if (!finished_ && button_ && handler_) {
        QObject::connect(button_, &QPushButton::clicked, receiver_,
                         [result = result_, handler = handler_] { run_handler(result, handler); });
    }
    finished_ = true;
    return page_;
}

QLabel* PageBuilder::add_result_label(const char* name, const QString& initial_text)
{
    auto* line = new ResultLine(page_);
    auto* label = new QLabel(initial_text, line);
    label->setObjectName(QLatin1String(name));
    make_copyable(label);
    layout_->addWidget(line);
    result_ = label;
    return label;
}

void run_handler(QWidget* result, const std::function<void()>& handler)
{
    try {
        handler();
        return;
    } catch (...) {
        // Whatever went wrong (memory exhausted, a fault nobody foresaw), it
        // ends here, in the page, and never in Qt's event loop.
    }
    try {
        if (auto* label = qobject_cast<QLabel*>(result))
            label->setText(kErrorText);
        else if (auto* text = qobject_cast<QTextEdit*>(result))
            text->setPlainText(kErrorText);
    } catch (...) {
        // Not even the error text could be shown: leave the page as it is.
    }
}

QTextEdit* PageBuilder::add_result_text(const char* name)
{
    auto* text = new QTextEdit(page_);
    text->setObjectName(QLatin1String(name));
    text->setMaximumHeight(150);
    // Editable, but Tab moves on through the window instead of typing a tab.
    text->setTabChangesFocus(true);
    layout_->addWidget(text);
    result_ = text;
    return text;
}

ChartPanel* PageBuilder::add_chart(const char* name)
{
    auto* chart = new ChartPanel(page_);
    chart->setObjectName(QLatin1String(name));
    chart_ = chart;
    layout_->addWidget(chart);
    return chart;
}

QString french_typography(const QString& text)
{
    QString typeset = text;
    for (const QString& mark : {u":"_s, u";"_s, u"!"_s, u"?"_s, u"\u00BB"_s})
        typeset.replace(u' ' + mark, u'\u202F' + mark);
    typeset.replace(u"\u00AB "_s, u"\u00AB\u202F"_s);
    // The units these texts use, longest first; a unit is a whole word.
    static const QRegularExpression number_and_unit(
        uR"((?<=\d) (?=(?:g/EH/jour|kg/jour|m³/jour|mm·min/h|m³/h|m³/s|m²/s|m/s²|mm/h|kg/m³|L/s|m/m|mg/L|mm|m³|m²|m/s|kW|min|ans|jours|°C|%|kg|m|W|g|h|s)(?![\w/²³·])))"_s);
    typeset.replace(number_and_unit, u"\u00A0"_s);
    return typeset;
}

QString explanation_text(const Explanation& e)
{
    // The parts are plain text: "Re < 2000" must not open a tag.
    auto list = [](const QStringList& items) {
        QString html = QStringLiteral("<ul>");
        for (const QString& item : items)
            html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>");
        return html + QStringLiteral("</ul>");
    };
    QString html = u"<p><b>"_s + e.method.toHtmlEscaped() + u"</b><br>"_s + e.context.toHtmlEscaped()
        + u"</p><p>Calcul :</p>"_s + list(e.formula);
    if (!e.symbols.isEmpty())
        html += u"<p>Symboles :</p>"_s + list(e.symbols);
    if (!e.constants.isEmpty())
        html += u"<p>Constantes :</p>"_s + list(e.constants);
    if (!e.limits.isEmpty())
        html += u"<p>Limites : "_s + e.limits.toHtmlEscaped() + u"</p>"_s;
    if (e.errors.isEmpty())
        html += u"<p>Rien ne peut échouer ici : « "_s + kErrorText + u" » n'apparaît jamais.</p>"_s;
    else
        html += u"<p>« "_s + kErrorText + u" » s'affiche :</p>"_s + list(e.errors);
    return french_typography(html);
}

void PageBuilder::explain(const Explanation& explanation)
{
    const QString text = explanation_text(explanation);
    if (button_) {
        button_->setToolTip(french_typography(explanation.tooltip));
        button_->setWhatsThis(text);
    }
    QWidget* result = result_ ? result_ : chart_;
    if (result)
        result->setWhatsThis(text);
}

QTabWidget* build_domain_frame(QWidget* tab, const QString& title,
                               std::initializer_list<TitledPage> pages)
{
    auto* layout = new QVBoxLayout(tab);
    auto* title_label = new QLabel(title, tab);
    title_label->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    layout->addWidget(title_label);
    auto* sub_tabs = new QTabWidget(tab);
    sub_tabs->setObjectName(QStringLiteral("sub_tabs"));
    layout->addWidget(sub_tabs);
    for (const TitledPage& page : pages) {
        sub_tabs->addTab(page.page, page.title);
        const auto charts = page.page->findChildren<ChartPanel*>();
        for (ChartPanel* chart : charts)
            chart->setAccessibleName(page.title);
    }
    // The pages are built before their tab bar, so Tab would reach the bar
    // after the forms below it: put it first, where it stands on screen, and
    // the pages after it in their order.
    QWidget* previous = sub_tabs->tabBar();
    for (const TitledPage& page : pages) {
        QWidget::setTabOrder(previous, page.page);
        previous = page.page;
    }
    return sub_tabs;
}

QString value_text(const QString& prefix, double value, int decimals, const QString& suffix)
{
    return prefix + format_fixed(value, decimals) + suffix;
}

namespace {

template <class Widget, class Setter>
bool run_calculation(Widget* result, const std::function<QString()>& compute, Setter set)
{
    try {
        const QString text = compute();
        (result->*set)(text);
        return true;
    } catch (const UnreadableField&) {
    } catch (const calc::ArithmeticFault&) {
    }
    (result->*set)(kErrorText);
    return false;
}

} // namespace

bool show_result(QLabel* result, const std::function<QString()>& compute)
{
    return run_calculation(result, compute, &QLabel::setText);
}

bool show_result(QTextEdit* result, const std::function<QString()>& compute)
{
    return run_calculation(result, compute, &QTextEdit::setPlainText);
}

} // namespace velmora::gui
