#include "gui/series/series_window.h"

#include "calculations/page_text.h"
#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
#include "gui/help/explanation.h"
#include "gui/series/series_model.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr char kPageProperty[] = "velmora_series_page";

// Where a range starts from the field's value: half of it to twice it.
std::pair<double, double> default_range(const std::optional<double>& value)
{
    if (!value || *value == 0 || !std::isfinite(*value))
        return {0, 1};
    const double a = *value / 2;
    const double b = *value * 2;
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

// The curve's colour: the pages' first line colour, which a dark desktop
// keeps (the chart panel sets the rest of the figure's colours).
const QColor kCurveColour(0, 0, 255);

} // namespace

SeriesWindow::SeriesWindow(PageState& page, QWidget* parent) : QWidget(parent, Qt::Window), page_(&page)
{
    setObjectName(u"series_window"_s);
    setProperty(kPageProperty, QVariant::fromValue(static_cast<QObject*>(&page)));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);

    conditions_label_ = new QLabel(this);
    conditions_label_->setObjectName(u"series_conditions"_s);
    conditions_label_->setWordWrap(true);
    conditions_label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    conditions_label_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(conditions_label_);

    auto* values = new QGroupBox(u"Valeurs"_s, this);
    auto* values_layout = new QVBoxLayout(values);
    auto* kind_row = new QFormLayout;
    kind_ = new QComboBox(values);
    kind_->setObjectName(u"series_kind_combo"_s);
    kind_->addItems({u"De … à …"_s, u"Liste"_s});
    kind_row->addRow(u"Saisie:"_s, kind_);
    values_layout->addLayout(kind_row);
    kinds_ = new QStackedWidget(values);
    auto* range = new QWidget(kinds_);
    auto* range_form = new QFormLayout(range);
    range_form->setContentsMargins({});
    from_ = new QLineEdit(range);
    from_->setObjectName(u"series_from_input"_s);
    to_ = new QLineEdit(range);
    to_->setObjectName(u"series_to_input"_s);
    count_ = new QSpinBox(range);
    count_->setObjectName(u"series_count_input"_s);
    count_->setRange(2, calc::kMaxSeriesValues);
    count_->setValue(11);
    spacing_ = new QComboBox(range);
    spacing_->setObjectName(u"series_spacing_combo"_s);
    spacing_->addItems({u"linéaire"_s, u"logarithmique"_s});
    range_form->addRow(u"De:"_s, from_);
    range_form->addRow(u"À:"_s, to_);
    range_form->addRow(u"Nombre de valeurs:"_s, count_);
    range_form->addRow(u"Progression:"_s, spacing_);
    kinds_->addWidget(range);
    auto* listed = new QWidget(kinds_);
    auto* list_form = new QFormLayout(listed);
    list_form->setContentsMargins({});
    list_ = new QPlainTextEdit(listed);
    list_->setObjectName(u"series_list_input"_s);
    list_->setTabChangesFocus(true);
    list_->setPlaceholderText(u"une valeur par ligne"_s);
    list_form->addRow(u"Valeurs (une par ligne):"_s, list_);
    kinds_->addWidget(listed);
    values_layout->addWidget(kinds_);
    problem_ = new QLabel(values);
    problem_->setObjectName(u"series_problem"_s);
    problem_->setWordWrap(true);
    problem_->hide();
    values_layout->addWidget(problem_);
    layout->addWidget(values);

    model_ = new SeriesModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(u"series_table"_s);
    table_->setModel(model_);
    table_->setAccessibleName(u"Tableau de la variation"_s);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    // Rows of one height: a long series scrolls without laying each row out.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    layout->addWidget(table_, 1);

    auto* curve_row = new QFormLayout;
    curve_ = new QComboBox(this);
    curve_->setObjectName(u"series_curve_combo"_s);
    curve_row->addRow(u"Courbe de:"_s, curve_);
    layout->addLayout(curve_row);
    chart_ = new ChartPanel(this);
    chart_->setObjectName(u"series_chart"_s);
    // Drawn again at each edit of the values: told when reached, not at each draw.
    chart_->set_speaks(false);
    layout->addWidget(chart_, 1);

    auto* buttons = new QHBoxLayout;
    copy_ = new QPushButton(u"Copier"_s, this);
    copy_->setObjectName(u"series_copy_button"_s);
    copy_->setToolTip(u"Copie le tableau (Ctrl+Maj+T)"_s);
    copy_note_ = new QPushButton(u"Copier la note de calcul"_s, this);
    copy_note_->setObjectName(u"series_note_button"_s);
    copy_note_->setToolTip(u"Copie la note de la variation (Ctrl+Maj+C)"_s);
    auto* close = new QPushButton(u"Fermer"_s, this);
    close->setObjectName(u"series_close_button"_s);
    buttons->addWidget(copy_);
    buttons->addWidget(copy_note_);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    auto* table_keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), this);
    table_keys->setContext(Qt::WindowShortcut);
    connect(table_keys, &QShortcut::activated, this, &SeriesWindow::copy_table);
    auto* note_keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    note_keys->setContext(Qt::WindowShortcut);
    connect(note_keys, &QShortcut::activated, this, &SeriesWindow::copy_note);
    connect(copy_, &QPushButton::clicked, this, &SeriesWindow::copy_table);
    connect(copy_note_, &QPushButton::clicked, this, &SeriesWindow::copy_note);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // The group as tall as the way of typing shown, not as the tallest.
    const auto show_kind = [this](int index) {
        for (int i = 0; i < kinds_->count(); ++i)
            kinds_->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                             i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        kinds_->setCurrentIndex(index);
        kinds_->adjustSize();
    };
    show_kind(0);
    connect(kind_, &QComboBox::currentIndexChanged, this, show_kind);
    connect(kind_, &QComboBox::currentIndexChanged, this, &SeriesWindow::recompute);
    connect(from_, &QLineEdit::textEdited, this, &SeriesWindow::recompute);
    connect(to_, &QLineEdit::textEdited, this, &SeriesWindow::recompute);
    connect(count_, &QSpinBox::valueChanged, this, &SeriesWindow::recompute);
    connect(spacing_, &QComboBox::currentIndexChanged, this, &SeriesWindow::recompute);
    connect(list_, &QPlainTextEdit::textChanged, this, &SeriesWindow::recompute);
    connect(curve_, &QComboBox::currentIndexChanged, this, &SeriesWindow::redraw_curve);

    resize(820, 960);
}

SeriesWindow* SeriesWindow::open(PageState& page, QWidget* field)
{
    QWidget* main = page.page() ? page.page()->window() : nullptr;
    SeriesWindow* window = nullptr;
    if (main) {
        const auto windows = main->findChildren<SeriesWindow*>(QString(), Qt::FindDirectChildrenOnly);
        for (SeriesWindow* w : windows) {
            if (w->property(kPageProperty).value<QObject*>() == &page)
                window = w;
        }
    }
    if (!window)
        window = new SeriesWindow(page, main);
    window->vary(field);
    window->show();
    window->raise();
    window->activateWindow();
    window->from_->setFocus(Qt::OtherFocusReason);
    return window;
}

void SeriesWindow::vary(QWidget* field)
{
    const calc::PageDefinition& page = page_->definition();
    const auto rows = page_->rows();
    row_ = std::size_t(std::max<qsizetype>(0, rows.indexOf(field)));
    field_widget_ = field;
    const std::vector<std::size_t> numeric = calc::numeric_rows(page);
    field_ = std::size_t(std::ranges::find(numeric, row_) - numeric.begin());
    model_->set_page(page, row_);

    // The other fields as the page holds them now.
    base_ = {};
    base_problem_.clear();
    conditions_ = {.page_title = page_->title(), .domain_title = page_->domain_title()};
    QStringList shown;
    std::optional<double> current;
    for (qsizetype i = 0; i < rows.size() && std::size_t(i) < page.rows.size(); ++i) {
        const calc::Row& row = page.rows[std::size_t(i)];
        const QString quantity = QString::fromStdString(calc::quantity_of(row));
        if (!row.items.empty()) {
            const auto* choice = qobject_cast<QComboBox*>(rows[i]);
            const QString text = choice ? choice->currentText() : QString();
            base_.choices.push_back(text.toStdString());
            shown << quantity + u" = "_s + text;
            continue;
        }
        const auto* line = qobject_cast<QLineEdit*>(rows[i]);
        const QString text = line ? line->text() : QString();
        const std::optional<double> value = parse_number(text);
        base_.fields.push_back(value.value_or(0));
        if (std::size_t(i) == row_) {
            current = value;
            continue;
        }
        shown << quantity + u" = "_s + text.trimmed();
        if (!value && base_problem_.isEmpty()) {
            base_problem_ = u"« "_s + QString::fromStdString(calc::label_of(row)) + u" » illisible (« "_s + text
                + u" ») : "_s + unreadable_reason(text);
        }
    }
    conditions_.fields = shown;
    const QString varied_quantity = QString::fromStdString(calc::quantity_of(page.rows.at(row_)));
    conditions_label_->setText(french_typography(u"Conditions : "_s + (shown.isEmpty() ? u"aucune autre donnée"_s : shown.join(u" ; "_s))));
    setWindowTitle(u"Variation de "_s + text_of(page.rows.at(row_).quantity_text) + u" — "_s + page_->title());

    const auto [from, to] = default_range(current);
    from_->setText(format_shortest(from));
    to_->setText(format_shortest(to));
    from_->setAccessibleDescription(varied_quantity);
    to_->setAccessibleDescription(varied_quantity);

    // The curve: one result at a time.
    {
        const QSignalBlocker quiet(curve_);
        curve_->clear();
        for (std::size_t r = 0; r < page.results.size(); ++r)
            curve_->addItem(model_->header_text(model_->column_of_result(int(r))));
    }
    recompute();
}

std::optional<std::vector<double>> SeriesWindow::values(QString& problem) const
{
    if (kind_->currentIndex() == 1) {
        std::vector<double> listed;
        for (const QString& line : list_->toPlainText().split(u'\n')) {
            if (line.trimmed().isEmpty())
                continue;
            listed.push_back(parse_number(line).value_or(std::numeric_limits<double>::quiet_NaN()));
        }
        if (listed.empty())
            problem = u"aucune valeur dans la liste"_s;
        else if (listed.size() > std::size_t(calc::kMaxSeriesValues))
            problem = u"de 2 à "_s + QString::number(calc::kMaxSeriesValues) + u" valeurs"_s;
        return problem.isEmpty() ? std::optional(listed) : std::nullopt;
    }
    const auto from = parse_number(from_->text());
    const auto to = parse_number(to_->text());
    if (!from || !to) {
        const QLineEdit* bad = from ? to_ : from_;
        problem = u"« "_s + (from ? u"À:"_s : u"De:"_s) + u" » illisible (« "_s + bad->text() + u" ») : "_s
            + unreadable_reason(bad->text());
        return std::nullopt;
    }
    const auto spacing = spacing_->currentIndex() == 1 ? calc::Spacing::Logarithmic : calc::Spacing::Linear;
    problem = QString::fromStdString(calc::spacing_problem(*from, *to, count_->value(), spacing));
    return calc::spaced_values(*from, *to, count_->value(), spacing);
}

void SeriesWindow::recompute()
{
    if (!page_)
        return;
    journaled_ = false;
    QString problem = base_problem_;
    std::optional<std::vector<double>> values;
    if (problem.isEmpty())
        values = this->values(problem);
    problem_->setText(french_typography(problem));
    problem_->setVisible(!problem.isEmpty());
    std::vector<calc::SeriesRow> rows;
    if (values) {
        const calc::PageDefinition& page = page_->definition();
        // The listed texts, for the rows that have no value.
        QStringList listed;
        if (kind_->currentIndex() == 1) {
            for (const QString& line : list_->toPlainText().split(u'\n')) {
                if (!line.trimmed().isEmpty())
                    listed << line.trimmed();
            }
        }
        rows = calc::series_rows(page, base_, field_, *values);
        // A listed line that is no number: its row says why, and has no value.
        for (qsizetype i = 0; i < listed.size() && std::size_t(i) < rows.size(); ++i) {
            if (parse_number(listed[i]))
                continue;
            const QString& text = listed[i];
            rows[std::size_t(i)] = {.varied = (*values)[std::size_t(i)],
                                    .typed = text.toStdString(),
                                    .failure = (u"« "_s + text + u" » illisible : "_s + unreadable_reason(text)).toStdString()};
        }
        conditions_.formula.clear();
        for (const std::string& line : calc::series_formula(page, base_, field_, values->front()))
            conditions_.formula << QString::fromStdString(line);
    }
    model_->set_rows(std::move(rows));
    // The numbers' columns to their width; the remarks take the rest.
    for (int column = 0; column < model_->remarks_column(); ++column)
        table_->resizeColumnToContents(column);

    const QString how = kind_->currentIndex() == 1
        ? QString::number(model_->rowCount()) + u" valeurs listées"_s
        : u"de "_s + from_->text().trimmed() + u" à "_s + to_->text().trimmed() + u", "_s
            + QString::number(count_->value()) + u" valeurs, progression "_s + spacing_->currentText();
    conditions_.varied = QString::fromStdString(calc::quantity_of(page_->definition().rows.at(row_))) + u" : "_s + how;
    conditions_.page_title = u"Variation de "_s + text_of(page_->definition().rows.at(row_).quantity_text)
        + u" — "_s + page_->title();
    redraw_curve();
}

void SeriesWindow::redraw_curve()
{
    const int result = curve_->currentIndex();
    const int column = model_->column_of_result(result);
    if (column < 0) {
        chart_->hide();
        return;
    }
    chart_->show();
    const bool log = kind_->currentIndex() == 0 && spacing_->currentIndex() == 1;
    const ChartLabels labels{.title = model_->header_text(column) + u" selon "_s
                                 + text_of(page_->definition().rows.at(row_).quantity_text).toLower(),
                             .x_title = model_->header_text(0),
                             .y_title = model_->header_text(column),
                             .x_unit = text_of(page_->definition().rows.at(row_).unit.symbol),
                             .y_unit = text_of(page_->definition().results.at(std::size_t(result)).unit.symbol),
                             .grid = true,
                             .x_log = log,
                             .extent_only = true};
    // A row without a finite result breaks the curve: a line for each run.
    std::vector<LineSpec> lines;
    QList<QPointF> run;
    const auto flush = [&] {
        if (!run.isEmpty())
            lines.push_back({.name = labels.y_title, .points = run, .color = kCurveColour});
        run.clear();
    };
    for (int row = 0; row < model_->rowCount(); ++row) {
        const auto x = model_->cell_value(row, 0);
        const auto y = model_->cell_value(row, column);
        if (x && y && std::isfinite(*x) && std::isfinite(*y))
            run.append({*x, *y});
        else
            flush();
    }
    flush();
    chart_->draw_lines(labels, lines);
}

void SeriesWindow::add_to_journal()
{
    if (journaled_ || !page_ || !page_->journal() || model_->rowCount() == 0)
        return;
    conditions_.time_ms = QDateTime::currentMSecsSinceEpoch();
    auto entry = std::make_shared<Computation>();
    entry->definition = &page_->definition();
    entry->page_title = conditions_.page_title;
    entry->domain_title = conditions_.domain_title;
    entry->explanation = page_->explanation();
    entry->time_ms = conditions_.time_ms;
    entry->result = conditions_.varied;
    const Note body = series_note_body(conditions_, *model_, &chart_->drawn(), devicePixelRatioF());
    entry->written_note = std::make_shared<const WrittenNote>(WrittenNote{.html = body.html, .text = body.text});
    page_->journal()->add(entry);
    journaled_ = true;
}

void SeriesWindow::copy_table()
{
    const Note table = series_table(*model_);
    QApplication::clipboard()->setMimeData(note_mime_data(table));
    add_to_journal();
    announce(copy_, u"Tableau copié"_s);
}

void SeriesWindow::copy_note()
{
    conditions_.time_ms = QDateTime::currentMSecsSinceEpoch();
    const Note note = series_note(conditions_, *model_, &chart_->drawn(), devicePixelRatioF());
    QApplication::clipboard()->setMimeData(note_mime_data(note));
    add_to_journal();
    announce(copy_note_, u"Note de calcul copiée"_s);
}

void SeriesWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        if (field_widget_) {
            field_widget_->window()->activateWindow();
            field_widget_->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velmora::gui
