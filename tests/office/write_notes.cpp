// Writes what LibreOffice reads in `./scripts/check office`: each page's
// README example (note_examples.h) computed in the window as a user computes
// it, then copied as a user copies it. For each page: its calculation note in
// both flavours (NN-page.html, NN-page.txt), on a chart page the chart's
// « Copier les données » (NN-page-chart.html, NN-page-chart.txt), and in
// expectations.json what LibreOffice must find there: the form as it was
// read, the result text and its shown values, the chart's plotted values.
// A tool of the check, not part of the program. usage: write_notes OUT_DIR
#include "gui/note/calculation_note.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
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

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;
using velmora::gui::Computation;
using velmora::gui::DrawnChart;
using velmora::test::Example;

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

// Types the example into its page and presses its button; what is missing
// for that, or nothing.
QString compute(QWidget* page, const Example& example)
{
    const QStringList assignments = example.fields.split(u';', Qt::SkipEmptyParts);
    for (const QString& assignment : assignments) {
        const qsizetype eq = assignment.indexOf(u'=');
        QLineEdit* edit = eq > 0 ? velmora::test::field(page, assignment.left(eq)) : nullptr;
        if (!edit)
            return u"no field for "_s + assignment;
        edit->setText(assignment.mid(eq + 1));
    }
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
        QJsonObject files{{u"html"_s, stem + u".html"_s}, {u"text"_s, stem + u".txt"_s}};
        if (!write_file(out, stem + u".html"_s, note.html.toUtf8())
            || !write_file(out, stem + u".txt"_s, note.text.toUtf8()))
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
    const QJsonObject all{{u"velmora"_s, QStringLiteral(VELMORA_VERSION)}, {u"pages"_s, pages}};
    return write_file(out, u"expectations.json"_s, QJsonDocument(all).toJson()) ? 0 : 1;
}
