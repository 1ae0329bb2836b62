// Writes what LibreOffice reads in `./scripts/check office`: each page's
// README example (note_examples.h) computed in the window as a user computes
// it, under a title block typed as a user types it, then copied as a user
// copies it. For each page: its calculation note in both flavours
// (NN-page.html, NN-page.txt), on a chart page the chart's « Copier les
// données » (NN-page-chart.html, NN-page-chart.txt), the note as the program
// prints it (NN-page-printed.pdf, the print dialog's « print to file »).
// Then the session's journal of twenty computations, six more tries after
// the examples (journal.html, journal.txt, journal-printed.pdf). In
// expectations.json what LibreOffice must find there: the form as it was
// read, the result text and its shown values, the chart's plotted values,
// the title block, the journal's notes in order.
// A tool of the check, not part of the program. usage: write_notes OUT_DIR
#include "gui/note/calculation_note.h"
#include "gui/note/journal.h"
#include "gui/note/note_print.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
#include "gui/series/series_model.h"
#include "gui/series/series_window.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "note_examples.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;
using velmora::gui::Computation;
using velmora::gui::DrawnChart;
using velmora::test::Example;
using velmora::test::example_title_block;

namespace {

struct Copied {
    QString html;
    QString text;
};

Copied clipboard_contents()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    return {.html = data->hasHtml() ? data->html() : QString(), .text = data->text()};
}

// "03-analyse-de-vitesses" out of the third page's title: ASCII letters and
// digits, words joined by hyphens.
QString file_stem(qsizetype index, const QString& title)
{
    QString stem = QString::number(index + 1).rightJustified(2, u'0');
    bool word_ended = true;
    for (const QChar c : title.normalized(QString::NormalizationForm_D).toLower()) {
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            if (word_ended)
                stem += u'-';
            stem += c;
            word_ended = false;
        } else if (!c.isMark()) {
            word_ended = true; // a space or an apostrophe; an accent belongs to its letter
        }
    }
    return stem;
}

bool write_file(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "write_notes: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// `document` printed into OUT_DIR/name as the print dialog's « print to
// file » writes it.
bool print_pdf(const QDir& dir, const QString& name, const velmora::gui::PrintedDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    velmora::gui::prepare_printer(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(name));
    if (velmora::gui::print_document(printer, document) < 1) {
        std::fprintf(stderr, "write_notes: cannot print %s\n", qPrintable(name));
        return false;
    }
    return true;
}

// Types `fields` into the page; what is missing for that, or nothing.
QString type_fields(QWidget* page, const QString& fields)
{
    const QStringList assignments = fields.split(u';', Qt::SkipEmptyParts);
    for (const QString& assignment : assignments) {
        const qsizetype eq = assignment.indexOf(u'=');
        QLineEdit* edit = eq > 0 ? velmora::test::field(page, assignment.left(eq)) : nullptr;
        if (!edit)
            return u"no field for "_s + assignment;
        edit->setText(assignment.mid(eq + 1));
    }
    return {};
}

// Types the example into its page and presses its button; what is missing
// for that, or nothing.
QString compute(QWidget* page, const Example& example)
{
    if (QString missing = type_fields(page, example.fields); !missing.isEmpty())
        return missing;
    if (!example.list.isEmpty()) {
        QComboBox* list = velmora::test::choice_list(page, example.list);
        const int index = list ? list->findText(example.choice) : -1;
        if (index < 0)
            return u"no choice "_s + example.choice + u" in "_s + example.list;
        list->setCurrentIndex(index);
    }
    QPushButton* button = velmora::test::button(page);
    if (!button)
        return u"no button"_s;
    button->click();
    return {};
}

// The typed fields as the computation read them: each assignment of the
// example must be there, as typed.
QString check_form(const Computation& c, const Example& example)
{
    const QStringList assignments = example.fields.split(u';', Qt::SkipEmptyParts);
    for (const QString& assignment : assignments) {
        const QString name = assignment.section(u'=', 0, 0);
        const QString text = assignment.section(u'=', 1);
        const bool read = std::ranges::any_of(c.form, [&](const velmora::gui::FormEntry& entry) {
            return entry.name == name && entry.text == text;
        });
        if (!read)
            return u"the computation did not read "_s + assignment;
    }
    return {};
}

QJsonObject chart_expectations(const DrawnChart& chart, qreal pixel_ratio)
{
    QJsonArray rows;
    if (chart.lines.empty()) {
        for (const velmora::gui::BarSpec& bar : chart.bars) {
            if (std::isfinite(bar.value))
                rows.append(QJsonArray{bar.category, bar.value});
        }
    } else {
        for (const velmora::gui::LineSpec& line : velmora::gui::drawable_lines(chart.lines)) {
            for (const QPointF& p : line.points)
                rows.append(QJsonArray{line.name, p.x(), p.y()});
        }
    }
    const QJsonArray header = chart.lines.empty()
        ? QJsonArray{u"Catégorie"_s, chart.labels.y_title}
        : QJsonArray{u"Série"_s, chart.labels.x_title, chart.labels.y_title};
    return {{u"header"_s, header},
            {u"rows"_s, rows},
            {u"width"_s, qRound(chart.size.width() * pixel_ratio)},
            {u"height"_s, qRound(chart.size.height() * pixel_ratio)}};
}

QJsonObject expectations(const Computation& c)
{
    QJsonArray form;
    for (const velmora::gui::FormEntry& entry : c.form) {
        form.append(QJsonObject{{u"label"_s, entry.label},
                                {u"name"_s, entry.name},
                                {u"text"_s, entry.text},
                                {u"unit"_s, entry.row ? QString::fromUtf8(entry.row->unit.symbol.data(),
                                                                          qsizetype(entry.row->unit.symbol.size()))
                                                      : QString()},
                                {u"choice"_s, entry.choice}});
    }
    QJsonArray shown;
    for (const velmora::gui::ShownValue& value : c.shown) {
        shown.append(QJsonObject{{u"quantity"_s, value.quantity},
                                 {u"value"_s, value.value},
                                 {u"decimals"_s, value.decimals},
                                 {u"unit"_s, value.unit}});
    }
    return {{u"page"_s, c.page_title},
            {u"title"_s, velmora::gui::note_title(c)},
            {u"domain"_s, c.domain_title},
            {u"form"_s, form},
            {u"result"_s, c.result},
            {u"failed"_s, c.failed},
            {u"shown"_s, shown}};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_notes OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(u"."_s)) {
        std::fprintf(stderr, "write_notes: cannot make %s\n", argv[1]);
        return 1;
    }
    velmora::Velmora window;
    window.journal()->set_title_block(example_title_block());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "write_notes: the window was not shown\n");
        return 1;
    }

    // Every page of the window, none left out.
    const QStringList titles = velmora::test::page_titles(window);
    for (const QString& title : titles) {
        const bool listed = std::ranges::any_of(velmora::test::kExamples,
                                                [&](const Example& e) { return e.page == title; });
        if (!listed) {
            std::fprintf(stderr, "write_notes: the page %s has no example\n", qPrintable(title));
            return 1;
        }
    }

    QJsonArray pages;
    for (qsizetype i = 0; i < velmora::test::kExamples.size(); ++i) {
        const Example& example = velmora::test::kExamples.at(i);
        const auto fail = [&](const QString& why) {
            std::fprintf(stderr, "write_notes: %s: %s\n", qPrintable(example.page), qPrintable(why));
            return 1;
        };
        QWidget* page = velmora::test::show_page(window, example.page);
        if (!page)
            return fail(u"no such page"_s);
        if (const QString missing = compute(page, example); !missing.isEmpty())
            return fail(missing);
        QCoreApplication::processEvents();
        velmora::gui::PageState* state = velmora::gui::PageState::of(page);
        const auto last = state ? state->last() : nullptr;
        if (!last)
            return fail(u"no computation recorded"_s);
        if (const QString unread = check_form(*last, example); !unread.isEmpty())
            return fail(unread);

        // The note as Ctrl+Shift+C copies it.
        velmora::gui::copy_note(*state, page);
        const Copied note = clipboard_contents();
        if (note.html.isEmpty() || note.text.isEmpty())
            return fail(u"no note on the clipboard"_s);
        const QString stem = file_stem(i, example.page);
        QJsonObject files{{u"html"_s, stem + u".html"_s},
                          {u"text"_s, stem + u".txt"_s},
                          {u"printed"_s, stem + u"-printed.pdf"_s}};
        if (!write_file(out, stem + u".html"_s, note.html.toUtf8())
            || !write_file(out, stem + u".txt"_s, note.text.toUtf8()))
            return 1;
        // The note as « Imprimer la note… » prints it.
        const velmora::gui::NoteOptions printed{.title_block = example_title_block(), .printed = true};
        if (!print_pdf(out, stem + u"-printed.pdf"_s,
                       {.title = velmora::gui::note_title(*last),
                        .title_block = example_title_block(),
                        .html = velmora::gui::calculation_note(*last, page->devicePixelRatioF(), printed).html}))
            return 1;

        QJsonObject entry = expectations(*last);
        if (auto* chart = page->findChild<velmora::gui::ChartPanel*>()) {
            // Held once: each last-> is a call of its own, which clang-tidy
            // cannot tie to the check.
            const auto& recorded = last->chart;
            if (!recorded)
                return fail(u"the chart was not recorded"_s);
            // The chart's own « Copier les données ».
            chart->copy_data();
            const Copied data = clipboard_contents();
            if (data.html.isEmpty() || data.text.isEmpty())
                return fail(u"no chart data on the clipboard"_s);
            files.insert(u"chart_html"_s, stem + u"-chart.html"_s);
            files.insert(u"chart_text"_s, stem + u"-chart.txt"_s);
            if (!write_file(out, stem + u"-chart.html"_s, data.html.toUtf8())
                || !write_file(out, stem + u"-chart.txt"_s, data.text.toUtf8()))
                return 1;
            entry.insert(u"chart"_s, chart_expectations(*recorded, page->devicePixelRatioF()));
        }
        entry.insert(u"files"_s, files);
        pages.append(entry);
        QCoreApplication::processEvents(); // what the copies announced
    }
    // The journal of twenty computations: the examples, then the tries.
    for (const velmora::test::Retry& retry : velmora::test::kJournalRetries) {
        QWidget* page = velmora::test::show_page(window, retry.page);
        QPushButton* button = page ? velmora::test::button(page) : nullptr;
        const QString missing = page ? type_fields(page, retry.fields) : u"no such page"_s;
        if (!missing.isEmpty() || !button) {
            std::fprintf(stderr, "write_notes: journal, %s: %s\n", qPrintable(retry.page), qPrintable(missing));
            return 1;
        }
        button->click();
    }
    QCoreApplication::processEvents();
    const auto& entries = window.journal()->entries();
    const qreal ratio = window.devicePixelRatioF();
    const auto journal = velmora::gui::journal_note(entries, ratio, {.title_block = example_title_block()});
    const auto printed_journal =
        velmora::gui::journal_note(entries, ratio, {.title_block = example_title_block(), .printed = true});
    if (!write_file(out, u"journal.html"_s, journal.html.toUtf8())
        || !write_file(out, u"journal.txt"_s, journal.text.toUtf8())
        || !print_pdf(out, u"journal-printed.pdf"_s,
                      {.title = velmora::gui::journal_title(),
                       .title_block = example_title_block(),
                       .html = printed_journal.html}))
        return 1;
    QJsonArray notes;
    for (const auto& entry : entries)
        notes.append(velmora::gui::note_title(*entry));

    // A series, after the journal is written: the diameter over slopes from
    // 0.001 to 0.05 in a constant ratio, its table and its note as copied.
    QJsonObject series;
    {
        QWidget* page = velmora::test::show_page(window, u"Calcul de Diamètres");
        auto* state = page ? velmora::gui::PageState::of(page) : nullptr;
        auto* slope = page ? page->findChild<QLineEdit*>(u"slope_input"_s) : nullptr;
        if (!state || !slope) {
            std::fprintf(stderr, "write_notes: no slope field for the series\n");
            return 1;
        }
        auto* window_of_series = velmora::gui::SeriesWindow::open(*state, slope);
        window_of_series->findChild<QLineEdit*>(u"series_from_input"_s)->setText(u"0.001"_s);
        window_of_series->findChild<QLineEdit*>(u"series_to_input"_s)->setText(u"0.05"_s);
        window_of_series->findChild<QComboBox*>(u"series_spacing_combo"_s)->setCurrentIndex(1);
        window_of_series->recompute();
        window_of_series->copy_table();
        const Copied table = clipboard_contents();
        window_of_series->copy_note();
        const Copied note = clipboard_contents();
        if (!write_file(out, u"series.html"_s, table.html.toUtf8()) || !write_file(out, u"series.txt"_s, table.text.toUtf8())
            || !write_file(out, u"series-note.html"_s, note.html.toUtf8()))
            return 1;
        const velmora::gui::SeriesModel& model = *window_of_series->model();
        QJsonArray header;
        for (int c = 0; c < model.columnCount(); ++c)
            header.append(model.header_text(c));
        // Each number cell's value: the value varied exact, a result as shown
        // (as the notes' tables hold them); null: a text cell.
        QJsonArray rows;
        for (int r = 0; r < model.rowCount(); ++r) {
            QJsonArray row;
            for (int c = 0; c < model.columnCount(); ++c) {
                const auto value = model.cell_value(r, c);
                row.append(value ? QJsonValue(c == 0 ? *value : model.cell_text(r, c).toDouble()) : QJsonValue());
            }
            rows.append(row);
        }
        series = {{u"html"_s, u"series.html"_s},
                  {u"text"_s, u"series.txt"_s},
                  {u"note"_s, u"series-note.html"_s},
                  {u"header"_s, header},
                  {u"rows"_s, rows}};
        window_of_series->close();
    }
    QJsonArray block;
    for (const auto& [label, text] : example_title_block().lines())
        block.append(QJsonArray{label, text});
    const QJsonObject all{{u"velmora"_s, QStringLiteral(VELMORA_VERSION)},
                          {u"pages"_s, pages},
                          {u"title_block"_s, block},
                          {u"title_block_line"_s, example_title_block().one_line()},
                          {u"series"_s, series},
                          {u"journal"_s, QJsonObject{{u"title"_s, velmora::gui::journal_title()},
                                                    {u"html"_s, u"journal.html"_s},
                                                    {u"text"_s, u"journal.txt"_s},
                                                    {u"printed"_s, u"journal-printed.pdf"_s},
                                                    {u"notes"_s, notes}}}};
    return write_file(out, u"expectations.json"_s, QJsonDocument(all).toJson()) ? 0 : 1;
}
