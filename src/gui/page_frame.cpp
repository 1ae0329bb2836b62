#include "page_frame.h"

#include "accessibility.h"
#include "calculations/checked_math.h"
#include "chart_panel.h"
#include "number_format.h"
#include "number_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWhatsThis>

#include <algorithm>
#include <memory>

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

// The keys of a closed selection list. Return or keypad Enter presses the
// page's button, as in a text field (a list ignores the key; an open list's
// popup takes it first, to choose its entry). On Qt 6.4 a choice changed with
// the arrow keys is told: Orca 43 looks for the new choice among the list's
// selected children, finds none and says nothing. (Orca 48, with Qt 6.8, says
// it from the list's new name: no second time there.)
class ChoiceKeys : public QObject {
public:
    ChoiceKeys(QComboBox* choice, QPushButton* button) : QObject(choice), button_(button)
    {
        choice->installEventFilter(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QObject::connect(choice, &QComboBox::currentTextChanged, this, [this, choice](const QString& text) {
            if (keyed_)
                announce(choice, text);
        });
#endif
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button_) {
            button_->click();
            return true;
        }
        // A change of choice during this key press is the user's, from the keyboard.
        keyed_ = true;
        QMetaObject::invokeMethod(this, [this] { keyed_ = false; }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QPushButton> button_;
    bool keyed_ = false;
};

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

// The error text in place of the result (a label or a text area), told to a
// screen reader as a result is.
void show_error_text(QWidget* result)
{
    if (auto* label = qobject_cast<QLabel*>(result))
        label->setText(kErrorText);
    else if (auto* text = qobject_cast<QTextEdit*>(result))
        text->setPlainText(kErrorText);
    announce(result, kErrorText);
}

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
    rows_.append(field);
    return field;
}

QComboBox* PageBuilder::add_choice(const QString& label, const char* name,
                                   const QStringList& items)
{
    auto* choice = new QComboBox;
    choice->setObjectName(QLatin1String(name));
    choice->addItems(items);
    form_->addRow(label, choice);
    rows_.append(choice);
    choices_.append(choice);
    return choice;
}

void PageBuilder::make_button(const QString& text)
{
    auto* button = new QPushButton(text, page_);
    // Return and Enter press the focused button, as Space does.
    button->setAutoDefault(true);
    button_ = button;
    layout_->addWidget(button);
    for (QLineEdit* field : std::as_const(fields_))
        QObject::connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
    for (QComboBox* choice : std::as_const(choices_))
        new ChoiceKeys(choice, button);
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
    } catch (...) {
        // Whatever went wrong (memory exhausted, a fault nobody foresaw), it
        // ends here, in the page, and never in Qt's event loop.
        try {
            show_error_text(result);
        } catch (...) { // NOLINT(bugprone-empty-catch)
            // Not even the error text could be shown: nothing is left to do,
            // and the page stays as it is.
        }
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

namespace {

// The units these texts use; a unit is a whole word.
bool unit_starts_at(const QString& text, qsizetype at)
{
    static const QStringList units = {
        u"g/EH/jour"_s, u"kg/jour"_s, u"m³/jour"_s, u"mm·min/h"_s, u"m³/h"_s, u"m³/s"_s, u"m²/s"_s,
        u"m/s²"_s, u"mm/h"_s, u"kg/m³"_s, u"L/s"_s, u"m/m"_s, u"mg/L"_s, u"mm"_s, u"m³"_s, u"m²"_s,
        u"m/s"_s, u"kW"_s, u"min"_s, u"ans"_s, u"jours"_s, u"°C"_s, u"%"_s, u"kg"_s, u"m"_s,
        u"W"_s, u"g"_s, u"h"_s, u"s"_s,
    };
    const QStringView rest = QStringView(text).mid(at);
    return std::ranges::any_of(units, [rest](const QString& unit) {
        if (!rest.startsWith(unit))
            return false;
        if (rest.size() == unit.size())
            return true;
        const QChar next = rest.at(unit.size());
        return !next.isLetterOrNumber() && next != u'_' && next != u'/' && next != u'²'
            && next != u'³' && next != u'·';
    });
}

} // namespace

QString french_typography(const QString& text)
{
    QString typeset = text;
    for (qsizetype i = 0; i < typeset.size(); ++i) {
        if (typeset.at(i) != u' ')
            continue;
        const QChar before = i > 0 ? typeset.at(i - 1) : QChar();
        const QChar after = i + 1 < typeset.size() ? typeset.at(i + 1) : QChar();
        if (after == u':' || after == u';' || after == u'!' || after == u'?' || after == u'\u00BB'
            || before == u'\u00AB')
            typeset[i] = u'\u202F';
        else if (before.isDigit() && unit_starts_at(typeset, i + 1))
            typeset[i] = u'\u00A0';
    }
    return typeset;
}

namespace {

// The parts are plain text: "Re < 2000" must not open a tag.
QString html_list(const QStringList& items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString& item : items)
        html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

QString formula_html(const Explanation& e)
{
    return u"<p>Calcul :</p>"_s + html_list(e.formula);
}

} // namespace

QString explanation_text(const Explanation& e)
{
    QString html = u"<p><b>"_s + e.method.toHtmlEscaped() + u"</b><br>"_s + e.context.toHtmlEscaped()
        + u"</p>"_s + formula_html(e);
    if (!e.symbols.isEmpty())
        html += u"<p>Symboles :</p>"_s + html_list(e.symbols);
    if (!e.constants.isEmpty())
        html += u"<p>Constantes :</p>"_s + html_list(e.constants);
    if (!e.limits.isEmpty())
        html += u"<p>Limites : "_s + e.limits.toHtmlEscaped() + u"</p>"_s;
    if (e.errors.isEmpty())
        html += u"<p>Rien ne peut échouer ici : « "_s + kErrorText + u" » n'apparaît jamais.</p>"_s;
    else
        html += u"<p>« "_s + kErrorText + u" » s'affiche :</p>"_s + html_list(e.errors);
    return french_typography(html);
}

namespace {

constexpr char kExplanationProperty[] = "velmora_explanation";

// Where a widget's explanation comes from: its page's, or (row ≥ 0) that of
// one form row. The rich text is built only when someone asks for it, which
// most widgets never see, rather than for all of them at start-up.
struct ExplanationSource {
    std::shared_ptr<const Explanation> page;
    qsizetype row = -1;
};

// What's This mode (Shift+F1 where the focus has no explanation, then a
// click) shows the explanation of the widget clicked. The text stays out of
// whatsThis(): Qt hands that to screen readers as the widget's help text, rich
// text tags and all, which Qt 6.8 with Orca 48 reads out at every focus.
class ExplainsOnClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool asked = event->type() == QEvent::QueryWhatsThis || event->type() == QEvent::WhatsThis;
        const QString text = asked ? explanation_of(static_cast<QWidget*>(watched)) : QString();
        if (text.isEmpty())
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::WhatsThis)
            QWhatsThis::showText(static_cast<QHelpEvent*>(event)->globalPos(), text,
                                 static_cast<QWidget*>(watched));
        event->accept();
        return true;
    }
};

} // namespace

QString explanation_of(const QWidget* widget)
{
    const QVariant value = widget ? widget->property(kExplanationProperty) : QVariant();
    if (value.metaType() != QMetaType::fromType<ExplanationSource>())
        return {};
    const auto source = value.value<ExplanationSource>();
    if (!source.page)
        return {};
    const Explanation& page = *source.page;
    if (source.row < 0)
        return explanation_text(page);
    // A form row: its symbol line, then the page's formula.
    return french_typography(u"<p>"_s + page.symbols.at(source.row).toHtmlEscaped() + u"</p>"_s
                             + formula_html(page));
}

void PageBuilder::explain(const Explanation& explanation)
{
    auto* on_click = new ExplainsOnClick(page_);
    auto page = std::make_shared<const Explanation>(explanation);
    const auto set = [on_click, &page](QWidget* widget, qsizetype row = -1) {
        widget->setProperty(kExplanationProperty,
                            QVariant::fromValue(ExplanationSource{.page = page, .row = row}));
        widget->installEventFilter(on_click);
    };
    if (button_) {
        button_->setToolTip(french_typography(explanation.tooltip));
        set(button_);
    }
    if (result_)
        set(result_);
    if (chart_)
        set(chart_);
    // The symbols come one per form row, in the rows' order.
    const qsizetype rows = std::min(rows_.size(), explanation.symbols.size());
    for (qsizetype i = 0; i < rows; ++i) {
        set(rows_.at(i), i);
        rows_.at(i)->setAccessibleDescription(french_typography(explanation.symbols.at(i)));
    }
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
        // A text area shows no label of its own: it is named for its page.
        const auto areas = page.page->findChildren<QTextEdit*>();
        for (QTextEdit* area : areas)
            area->setAccessibleName(QStringLiteral("Résultat : ") + page.title);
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

// Shows the new text and tells it to a screen reader, which would otherwise
// hear nothing: the result does not have the focus.
template <class Widget, class Setter>
bool run_calculation(Widget* result, const std::function<QString()>& compute, Setter set)
{
    try {
        const QString text = compute();
        (result->*set)(text);
        announce(result, text);
        return true;
    } catch (const UnreadableField&) {
        show_error_text(result);
    } catch (const calc::ArithmeticFault&) {
        show_error_text(result);
    }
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
