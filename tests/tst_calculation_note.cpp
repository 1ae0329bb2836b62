// The calculation note as an engineer pastes it into a report: computed on a
// page, copied as rich text and plain text, read back with Qt's own HTML
// reader. One table over every page with its README example, then the cases
// that matter for a report: values typed otherwise than they read, a field
// that cannot be read, a fault at a named step, fields edited after the
// computation, the session's journal, a page that never computed, and a
// formula whose note follows it. The suite runs under a French locale, whose
// notes write the decimal comma: what a note must say as the page says it is
// compared on the note in the program's own notation (the point).
#include "gui/accessibility/announcer.h"
#include "gui/note/calculation_note.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/handler_frame.h"
#include "gui/note/copy_notice.h"
#include "gui/note/journal.h"
#include "gui/note/journal_chooser.h"
#include "gui/note/note_numbers.h"
#include "gui/note/title_block_dialog.h"
#include "gui/frame/page_builder.h"
#include "gui/frame/page_state.h"
#include "fixture_pages.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "note_examples.h"
#include "test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::PageState;

namespace {

// The note on the clipboard, in both flavours.
struct Copied {
    QString html;
    QString text;
};

Copied clipboard_note()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    return {.html = data->hasHtml() ? data->html() : QString(), .text = data->text()};
}

// Every table of a rich-text document, in order, as rows of cell texts.
QList<QList<QStringList>> tables_of(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<QList<QStringList>> tables;
    const auto frames = document.rootFrame()->childFrames();
    for (QTextFrame* frame : frames) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QList<QStringList> rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor cursor(&document);
                cursor.setPosition(cell.firstPosition());
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
        tables << rows;
    }
    return tables;
}

// The table whose header starts with `first`.
QList<QStringList> table_headed(const QString& html, const QString& first)
{
    const auto tables = tables_of(html);
    for (const auto& table : tables) {
        if (!table.isEmpty() && !table.first().isEmpty() && table.first().first() == first)
            return table;
    }
    return {};
}

bool compute(QWidget* page, const Example& example)
{
    return fill_and_press(page, example.fields, example.list, example.choice);
}

// The note of the page's last computation in the program's own notation
// (the point), to compare with what the page shows.
velmora::gui::Note point_note_of(QWidget* page)
{
    PageState* state = PageState::of(page);
    const auto last = state ? state->last() : nullptr;
    if (!last)
        return {};
    return velmora::gui::calculation_note(*last, 1.0, {.numbers = velmora::gui::NoteNumbers()});
}

void copy_note_of(QWidget* page)
{
    PageState* state = PageState::of(page);
    QVERIFY(state);
    velmora::gui::copy_note(*state, page);
}

// A small page of two fields whose formula adds them, or multiplies them:
// the same builder and frame as the window's pages.
struct FormulaPage {
    explicit FormulaPage(bool multiply)
        : page(velmora::gui::build_page(multiply ? velmora::test::product_page() : velmora::test::sum_page()).widget)
    {
    }

    std::unique_ptr<QWidget> page;
};

} // namespace

class TestCalculationNote : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // What earlier rows announced is said before this row listens.
        QCoreApplication::processEvents();
        window = std::make_unique<Velmora>();
    }
    void cleanup() { window.reset(); }

    void every_page_data();
    void every_page();
    void value_read_otherwise_than_typed();
    void unreadable_field_is_named();
    void fault_names_its_step();
    void remarks_as_on_screen_data();
    void remarks_as_on_screen();
    void note_keeps_the_computed_values();
    void journal_in_order();
    void page_never_computed();
    void menus_and_shortcut();
    void chart_journal_entry_in_view();
    void note_follows_the_formula();
    void numbers_carry_their_value();
    void a_residue_as_a_power_of_ten();
    void numbers_the_note_way_data();
    void numbers_the_note_way();
    void no_float_artefact_data();
    void no_float_artefact();
    void point_in_the_c_locale();
    void verification_lines();
    void title_block_at_the_head();
    void title_block_window();
    void journal_chosen_from();
    void journal_written_once_per_page();
    void copy_seen_beside_the_result();
    void print_entries_and_shortcut();

private:
    std::unique_ptr<Velmora> window;
};

void TestCalculationNote::every_page_data()
{
    QTest::addColumn<int>("entry");
    // The window of the rows is made in init(): the titles come from one of their own.
    Velmora scratch;
    const QStringList titles = page_titles(scratch);
    for (qsizetype i = 0; i < kExamples.size(); ++i)
        QTest::newRow(qPrintable(kExamples[i].page)) << int(i);
    // Every page of the window has its row.
    for (const QString& title : titles) {
        const bool listed = std::ranges::any_of(kExamples, [&](const Example& e) { return e.page == title; });
        if (!listed)
            QTest::newRow(qPrintable(u"missing: "_s + title)) << -1;
    }
}

void TestCalculationNote::every_page()
{
    QFETCH(int, entry);
    QVERIFY2(entry >= 0, "a page of the window has no example in this table");
    const Example& example = kExamples[entry];
    QWidget* page = show_page(*window, example.page);
    QVERIFY(page);
    QVERIFY(compute(page, example));
    copy_note_of(page);
    const Copied note = clipboard_note();
    QVERIFY(!note.html.isEmpty());
    QVERIFY(!note.text.isEmpty());
    if (qEnvironmentVariableIsSet("VELMORA_DUMP_NOTES")) {
        QFile out(QDir::temp().filePath(u"note-"_s + QString::number(entry) + u".html"_s));
        if (out.open(QIODevice::WriteOnly))
            out.write(note.html.toUtf8());
        QFile text(QDir::temp().filePath(u"note-"_s + QString::number(entry) + u".txt"_s));
        if (text.open(QIODevice::WriteOnly))
            text.write(note.text.toUtf8());
    }

    // The heading names the page and its tab.
    QTextDocument document;
    document.setHtml(note.html);
    const QString plain = document.toPlainText();
    QVERIFY2(plain.section(u'\n', 0, 0).contains(example.page), qPrintable(plain.left(200)));
    PageState* state = PageState::of(page);
    const auto last = state->last();
    QVERIFY(last);
    QVERIFY(plain.contains(last->domain_title));
    QVERIFY(plain.contains(u"Velmora "_s));

    // One data row per form row: the typed value and the label's unit, and
    // where a field has none, « sans dimension »; a list's row has no unit.
    const velmora::gui::Note as_shown = point_note_of(page);
    const auto data = table_headed(as_shown.html, u"Symbole"_s);
    if (last->form.isEmpty()) {
        QVERIFY(data.isEmpty());
    } else {
        QCOMPARE(data.size(), last->form.size() + 1);
        for (qsizetype i = 0; i < last->form.size(); ++i) {
            const auto& entry_row = last->form.at(i);
            const QStringList& cells = data.at(i + 1);
            QCOMPARE(cells.at(2), entry_row.text);
            QVERIFY2(entry_row.label.startsWith(cells.at(1)), qPrintable(cells.join(u'|')));
            const QString unit = QString::fromUtf8(entry_row.row->unit.symbol.data(),
                                                   qsizetype(entry_row.row->unit.symbol.size()));
            QCOMPARE(cells.at(4), entry_row.choice || !unit.isEmpty() ? unit : u"sans dimension"_s);
        }
    }

    // The result exactly as the page shows it.
    const QWidget* result = state->result();
    if (result) {
        const QString shown = result_text(page);
        const QStringList lines = shown.split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            QVERIFY2(as_shown.text.contains(line), qPrintable(line));
    }

    // What the page assumes, said before its data.
    const auto& hypotheses = last->explanation->get().hypotheses;
    QVERIFY2(!hypotheses.isEmpty(), "the page states no hypothesis");
    const QString point_text = plain_spaces(as_shown.text);
    const qsizetype assumed = point_text.indexOf(u"\nHypothèses\n"_s);
    QVERIFY(assumed >= 0);
    for (const QString& hypothesis : hypotheses)
        QVERIFY2(point_text.indexOf(plain_spaces(hypothesis), assumed) > assumed, qPrintable(hypothesis));
    // Every step says its unit, or that it has none.
    const qsizetype steps = point_text.indexOf(u"\nCalcul\n"_s);
    if (steps >= 0) {
        const QStringList step_lines = point_text.mid(steps + 8).section(u"\n\n"_s, 0, 0).split(u'\n');
        // The value after the last « = »: a number, then its unit.
        for (const QString& step : step_lines) {
            const QString value = step.section(u" = "_s, -1);
            QVERIFY2(value.section(u' ', 1).size() > 0, qPrintable(step));
        }
    }

    // The last step's value is the shown result.
    if (example.last_step_is_result) {
        QVERIFY(!last->sheet.steps().empty());
        QVERIFY(!last->shown.isEmpty());
        const auto& step = last->sheet.steps().back();
        QCOMPARE(qint64(std::bit_cast<quint64>(step.value)),
                 qint64(std::bit_cast<quint64>(last->shown.constLast().value)));
    }

    // A chart page holds the chart with the pixels it was drawn with, at the
    // screen's pixel ratio, set at most 16 cm wide (604 CSS pixels) in its
    // proportions (a wider one laid out again at that width, its height
    // rounded to a pixel).
    if (auto* chart = page->findChild<velmora::gui::ChartPanel*>()) {
        static const QRegularExpression image(
            u"src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\" width=\"([0-9]+)\" height=\"([0-9]+)\""_s);
        const auto match = image.match(note.html);
        QVERIFY2(match.hasMatch(), "no picture in the note");
        const QImage picture = QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
        QVERIFY(!picture.isNull());
        const QSize drawn = chart->size() * chart->devicePixelRatioF();
        QCOMPARE(picture.width(), drawn.width());
        QVERIFY2(std::abs(picture.height() - drawn.height()) <= 1, qPrintable(QString::number(picture.height())));
        const int width = match.captured(2).toInt();
        const int height = match.captured(3).toInt();
        QCOMPARE(width, std::min(chart->width(), 604));
        QVERIFY2(std::abs(double(height) / width - double(chart->height()) / chart->width()) < 0.01,
                 qPrintable(match.captured(2) + u'x' + match.captured(3)));
        QVERIFY(note.html.contains(u"alt=\""_s));
        // The README examples plot values that six significant digits write
        // as the chart's copied data does.
        QVERIFY(as_shown.text.contains(chart->data_text()));
    }
}

void TestCalculationNote::value_read_otherwise_than_typed()
{
    QWidget* page = show_page(*window, u"Bassins de Rétention");
    QVERIFY(page);
    QVERIFY(fill(page, u"basin_area_input=1e4;runoff_coeff_input=0.8;rainfall_depth_input=5_0"_s));
    QVERIFY(press(page));
    copy_note_of(page);
    const auto data = table_headed(clipboard_note().html, u"Symbole"_s);
    QCOMPARE(data.size(), 4);
    QCOMPARE(data.at(1).at(2), u"1e4"_s);
    QCOMPARE(data.at(1).at(3), u"10000"_s);
    QCOMPARE(data.at(2).at(3), QString()); // read as typed: not repeated
    QCOMPARE(data.at(3).at(2), u"5_0"_s);
    QCOMPARE(data.at(3).at(3), u"50"_s);
}

void TestCalculationNote::unreadable_field_is_named()
{
    QWidget* page = show_page(*window, u"Calcul de Diamètres");
    QVERIFY(page);
    QVERIFY(fill(page, u"flow_rate_input=12,5"_s));
    QVERIFY(press(page));
    QCOMPARE(result_text(page), kError);
    copy_note_of(page);
    const Copied note = clipboard_note();
    QVERIFY(note.text.contains(kError));
    QVERIFY2(plain_spaces(note.text).contains(u"champ illisible : « Débit (L/s): » = « 12,5 »"_s),
             qPrintable(note.text));
    const auto data = table_headed(note.html, u"Symbole"_s);
    QCOMPARE(data.size(), 5);
    QCOMPARE(data.at(1).at(2), u"12,5"_s);
    QCOMPARE(data.at(1).at(3), u"illisible"_s);
}

void TestCalculationNote::fault_names_its_step()
{
    QWidget* page = show_page(*window, u"Pertes de Charge");
    QVERIFY(page);
    // x = (ε/D)/3.7 + 5.74/Re^0.9 turns negative: its logarithm has no value.
    QVERIFY(fill(page, u"hl_roughness_input=-1"_s));
    QVERIFY(press(page));
    QCOMPARE(result_text(page), kError);
    copy_note_of(page);
    const QString text = plain_spaces(clipboard_note().text);
    QVERIFY2(text.contains(u"le calcul s'arrête à l'étape f = 0,25 / (log₁₀ x)²"_s), qPrintable(text));
    QVERIFY(text.contains(u"logarithme d'un nombre négatif ou nul"_s));
    // The steps before it are there, with their numbers.
    QVERIFY(text.contains(u"Re = V·D / ν = "_s));
    QVERIFY(!text.contains(u"champ illisible"_s));
}

void TestCalculationNote::remarks_as_on_screen_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("one"); // one of the remarks, ordinary spaces
    QTest::newRow("the retained pipe, part full") << u"Calcul de Diamètres"_s << QString()
                                                  << u"DN 300 retenu, diamètre intérieur suivant"_s;
    QTest::newRow("a storm sewer under its minimum")
        << u"Calcul de Diamètres"_s << u"flow_rate_input=20;slope_input=0.003;roughness_input=0.013"_s
        << u"en eaux pluviales ou unitaire, retenir DN 300"_s;
    QTest::newRow("laminar flow") << u"Pertes de Charge"_s << u"hl_flow_input=0.1"_s
                                  << u"écoulement laminaire (Re = 636.62 < 2000)"_s;
    QTest::newRow("one remark alone") << u"Calcul de Puissance"_s << u"efficiency_input=75"_s
                                      << u"rendement supérieur à 1"_s;
    QTest::newRow("why the arithmetic stopped") << u"Calcul de Diamètres"_s << u"slope_input=0"_s
                                                << u"division par zéro à l'étape D = "_s;
    QTest::newRow("why a field is unreadable") << u"Calcul de Diamètres"_s << u"flow_rate_input=12,5"_s
                                               << u"le séparateur décimal est le point"_s;
}

// The note's « Remarques » are the remark line's, in its order and words.
void TestCalculationNote::remarks_as_on_screen()
{
    QFETCH(QString, page);
    QFETCH(QString, fields);
    QWidget* shown = show_page(*window, page);
    QVERIFY(shown);
    QVERIFY(fields.isEmpty() || fill(shown, fields));
    QVERIFY(press(shown));
    auto* line = shown->findChild<QLabel*>(u"remark_line"_s);
    QVERIFY(line && !line->isHidden());
    QString on_screen = plain_spaces(line->text());
    QStringList remarks;
    const QString lead = u"Remarque : "_s;
    const QString leads = u"Remarques :\n• "_s;
    if (on_screen.startsWith(lead)) {
        remarks << on_screen.mid(lead.size());
    } else {
        QVERIFY2(on_screen.startsWith(leads), qPrintable(on_screen));
        remarks = on_screen.mid(leads.size()).split(u"\n• "_s);
    }
    QFETCH(QString, one);
    QVERIFY2(std::ranges::any_of(remarks, [&](const QString& r) { return r.contains(one); }), qPrintable(on_screen));

    const QString note = plain_spaces(point_note_of(shown).text);
    const QString heading = u"\nRemarques\n"_s;
    const qsizetype at = note.indexOf(heading);
    QVERIFY2(at >= 0, qPrintable(note));
    QString listed;
    for (const QString& remark : remarks)
        listed += u"- "_s + remark + u'\n';
    QCOMPARE(note.mid(at + heading.size(), listed.size() + 1), listed + u'\n');
}

void TestCalculationNote::note_keeps_the_computed_values()
{
    QWidget* page = show_page(*window, u"Calcul HMT");
    QVERIFY(page);
    QVERIFY(fill(page, u"static_head_input=3;friction_loss_input=1;velocity_head_input=0.25"_s));
    QVERIFY(press(page));
    QVERIFY(fill(page, u"static_head_input=30;friction_loss_input=abc"_s));
    copy_note_of(page);
    const Copied note = clipboard_note();
    const auto data = table_headed(note.html, u"Symbole"_s);
    QCOMPARE(data.size(), 4);
    QCOMPARE(data.at(1).at(2), u"3"_s);
    QCOMPARE(data.at(2).at(2), u"1"_s);
    QVERIFY(note.text.contains(u"HMT: 4,25 m"_s));
    QVERIFY(plain_spaces(note.text).contains(u"HMT = Hs + Hf + Hv = 3 + 1 + 0,25 = 4,25 m"_s));
}

void TestCalculationNote::journal_in_order()
{
    const qsizetype before = window->journal()->size();
    const QStringList order = {u"Calcul HMT"_s, u"Bilan Hydrique"_s, u"Calcul de Diamètres"_s};
    for (const QString& title : order) {
        QWidget* page = show_page(*window, title);
        QVERIFY(page);
        QVERIFY(press(page));
    }
    const auto& entries = window->journal()->entries();
    QCOMPARE(entries.size(), before + 3);
    const auto note = velmora::gui::journal_note(entries.mid(before), 1.0);
    qsizetype at = 0;
    for (const QString& title : order) {
        const qsizetype found = note.text.indexOf(u"Note de calcul\u202F: "_s + title, at);
        QVERIFY2(found >= at, qPrintable(title));
        at = found + 1;
    }
    QCOMPARE(note.text.count(u"Note de calcul\u202F: "_s), 3);
    QVERIFY(note.html.contains(u"data:image/png;base64,"_s)); // the balance's chart
}

void TestCalculationNote::page_never_computed()
{
    QWidget* page = show_page(*window, u"Calcul de Puissance");
    QVERIFY(page);
    QGuiApplication::clipboard()->setText(u"intact"_s);
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    copy_note_of(page);
    QTRY_COMPARE(spoken.size(), 1);
    QCOMPARE(spoken.at(0).at(1).toString(), u"Aucun calcul sur cette page"_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"intact"_s);
}

// The entries of the result's menu and of a chart's, and Ctrl+Shift+C in a field.
void TestCalculationNote::menus_and_shortcut()
{
    QWidget* page = show_page(*window, u"Bilan Hydrique");
    QVERIFY(page);
    auto* chart = page->findChild<velmora::gui::ChartPanel*>();
    QVERIFY(chart);
    const auto note_action = [chart] {
        const auto actions = chart->actions();
        for (QAction* action : actions) {
            if (action->text() == u"Copier la note de calcul"_s)
                return action;
        }
        return static_cast<QAction*>(nullptr);
    };
    QVERIFY(note_action());
    QVERIFY(!note_action()->isEnabled());
    QVERIFY(press(page));
    QVERIFY(note_action()->isEnabled());
    const auto actions = chart->actions();
    const auto journal = std::ranges::find_if(actions, [](QAction* a) {
        return a->text().startsWith(u"Copier le journal… ("_s);
    });
    QVERIFY(journal != actions.end());
    QCOMPARE((*journal)->text(), u"Copier le journal… (1 calcul)"_s);
    QVERIFY((*journal)->isEnabled());

    // Ctrl+Shift+C in a field of the page, the window active.
    auto* field = page->findChild<QLineEdit*>(u"inflow_input"_s);
    QVERIFY(field);
    QVERIFY(focus_in_active_window(*window, field));
    QGuiApplication::clipboard()->setText(u"intact"_s);
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(spoken.size(), 1);
    QCOMPARE(spoken.at(0).at(1).toString(), u"Note de calcul copiée"_s);
    QVERIFY(clipboard_note().text.contains(u"Bilan hydrique: 130,0 m³/jour"_s));
    QCOMPARE(field->text(), u"1000"_s); // the field kept its text
}

// A chart's journal entry names the session's size whenever its page is in
// view: computations made on other pages meanwhile are counted when it comes
// back into view.
void TestCalculationNote::chart_journal_entry_in_view()
{
    QVERIFY(show_exposed(*window));
    const auto journal_entry = [](QWidget* page) {
        auto* chart = page ? page->findChild<velmora::gui::ChartPanel*>() : nullptr;
        const auto actions = chart ? chart->actions() : QList<QAction*>();
        const auto found = std::ranges::find_if(actions, [](QAction* a) {
            return a->text().startsWith(u"Copier le journal… ("_s);
        });
        return found == actions.end() ? nullptr : *found;
    };
    QWidget* balance = show_page(*window, u"Bilan Hydrique");
    QVERIFY(journal_entry(balance));
    QWidget* curves = page_titled(*window, u"Courbes IDF");
    QVERIFY(journal_entry(curves));
    for (const QString& title : {u"Calcul HMT"_s, u"Calcul de Puissance"_s}) {
        QWidget* page = show_page(*window, title);
        QVERIFY(page);
        QVERIFY(press(page));
    }
    const QString named = u"Copier le journal… (2 calculs)"_s;
    show_page(*window, u"Bilan Hydrique");
    QCOMPARE(journal_entry(balance)->text(), named);
    QVERIFY(journal_entry(balance)->isEnabled());
    show_page(*window, u"Courbes IDF");
    QCOMPARE(journal_entry(curves)->text(), named);
    // In view, it follows each computation at once.
    QVERIFY(press(curves));
    QCOMPARE(journal_entry(curves)->text(), u"Copier le journal… (3 calculs)"_s);
}

// The note writes the formula the handler computed: a page whose handler
// adds has an added note, one whose handler multiplies a multiplied note.
void TestCalculationNote::note_follows_the_formula()
{
    for (const bool multiply : {false, true}) {
        FormulaPage fixture(multiply);
        auto* button = fixture.page->findChild<QPushButton*>();
        QVERIFY(button);
        button->click();
        const auto last = PageState::of(fixture.page.get())->last();
        QVERIFY(last);
        const auto note = velmora::gui::calculation_note(*last, 1.0);
        const QString expected = multiply ? u"x = a·b = 2 × 3 = 6"_s : u"x = a + b = 2 + 3 = 5"_s;
        QVERIFY2(note.text.contains(expected), qPrintable(note.text));
    }
}

// Every number of the note's tables carries its value for a spreadsheet, and
// shows it with the French note's comma.
void TestCalculationNote::numbers_carry_their_value()
{
    QWidget* page = show_page(*window, u"Débits de Pointe");
    QVERIFY(page);
    QVERIFY(fill(page, u"peak_area_input=1000;peak_coeff_input=0.5;peak_intensity_input=18"_s));
    QVERIFY(press(page));
    copy_note_of(page);
    const Copied note = clipboard_note();
    QVERIFY(note.html.contains(u"<td sdval=\"1000\" sdnum=\"1033;0;0\">1000</td>"_s));
    QVERIFY(note.html.contains(u"<td sdval=\"0.5\" sdnum=\"1033;0;0.0\">0,5</td>"_s));
    // The shown 0.00 hides a flow of 0.0025 m³/s: the note gives it to four digits.
    QVERIFY2(plain_spaces(note.text).contains(u"Débit de pointe: 0,00 m³/s (0,0025 m³/s)"_s),
             qPrintable(note.text));
    QVERIFY(note.html.contains(u"<td sdval=\"0\" sdnum=\"1033;0;0.00\">0,00</td>"_s));
    QVERIFY(note.html.contains(u"<td sdval=\"0.0025\" sdnum=\"1033;0;0.0000\">0,0025</td>"_s));
    // Plain text: tab-separated, with the comma, as a French spreadsheet reads numbers.
    QVERIFY(note.text.contains(u"A\tSurface imperméable (m²)\t1000\t\tm²"_s));
    QVERIFY(note.text.contains(u"C\tCoefficient de ruissellement\t0,5\t\tsans dimension"_s));
}

// 0.3 − (0.1 + 0.1 + 0.1) is −5.55·10⁻¹⁷ in binary: shown −0.0, and given
// to four digits beside it. Its cell holds the number, and writes it as the
// text lines write powers of ten, not « e-17 ».
void TestCalculationNote::a_residue_as_a_power_of_ten()
{
    QWidget* page = show_page(*window, u"Bilan Hydrique");
    QVERIFY(page);
    QVERIFY(fill(page, u"inflow_input=0.3;consumption_input=0.1;evaporation_input=0.1;leakage_input=0.1"_s));
    QVERIFY(press(page));
    copy_note_of(page);
    const Copied note = clipboard_note();
    QVERIFY2(note.html.contains(u"<td sdval=\"-5.551e-17\" sdnum=\"1033;0;0.000E+00\">-5,551·10⁻¹⁷</td>"_s),
             qPrintable(note.html.section(u"Valeur à 4 chiffres"_s, 1).left(400)));
    QVERIFY(note.text.contains(u"Bilan hydrique\t-0,0\tm³/jour\t-5,551×10^-17"_s));
    QVERIFY(plain_spaces(note.text).contains(u"Bilan hydrique: -0,0 m³/jour (-5,551×10^-17 m³/jour)"_s));
}

void TestCalculationNote::numbers_the_note_way_data()
{
    QTest::addColumn<QString>("written"); // as the program writes it
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("rich");
    QTest::addColumn<QString>("plain");
    const QString nnbsp(u'\u202F');
    QTest::newRow("a decimal") << u"0.1 m³/s"_s << true << u"0,1 m³/s"_s << u"0,1 m³/s"_s;
    QTest::newRow("a power of ten") << u"1.5e-06 / 0.2"_s << true << u"1,5·10⁻⁶ / 0,2"_s << u"1,5×10^-6 / 0,2"_s;
    QTest::newRow("ten to a power") << u"= 1e-06"_s << true << u"= 10⁻⁶"_s << u"= 10^-6"_s;
    QTest::newRow("a positive exponent") << u"1.8e+04"_s << true << u"1,8·10⁴"_s << u"1,8×10^4"_s;
    QTest::newRow("thousands grouped") << u"Re = 318310"_s << true << u"Re = 318"_s + nnbsp + u"310"_s
                                       << u"Re = 318"_s + nnbsp + u"310"_s;
    QTest::newRow("four digits kept whole") << u"DN 2000, 1977"_s << true << u"DN 2000, 1977"_s << u"DN 2000, 1977"_s;
    QTest::newRow("a list of decimals") << u"3.7, 5.74, exposant 0.9 et 0.25"_s << true
                                        << u"3,7"_s + nnbsp + u"; 5,74, exposant 0,9 et 0,25"_s
                                        << u"3,7"_s + nnbsp + u"; 5,74, exposant 0,9 et 0,25"_s;
    QTest::newRow("a list of whole numbers") << u"DN 150, 200"_s << true << u"DN 150, 200"_s << u"DN 150, 200"_s;
    QTest::newRow("a quoted text") << u"« 12.5 » = 0.5"_s << true << u"« 12.5 » = 0,5"_s << u"« 12.5 » = 0,5"_s;
    QTest::newRow("a version") << u"Velmora 1.2.3"_s << true << u"Velmora 1.2.3"_s << u"Velmora 1.2.3"_s;
    QTest::newRow("a number in a word") << u"n° HY5, 1er"_s << true << u"n° HY5, 1er"_s << u"n° HY5, 1er"_s;
    QTest::newRow("an exponent") << u"Re^0.9, S<sup>0.5</sup>"_s << true << u"Re^0,9, S<sup>0,5</sup>"_s
                                 << u"Re^0,9, S<sup>0,5</sup>"_s;
    QTest::newRow("negative zero") << u"-0.0"_s << true << u"-0,0"_s << u"-0,0"_s;
    QTest::newRow("the C locale: the point") << u"318310 × 1.5e-06, 0.5"_s << false << u"318310 × 1.5·10⁻⁶, 0.5"_s
                                             << u"318310 × 1.5×10^-6, 0.5"_s;
}

// How a note writes the program's numbers, in rich and plain text.
void TestCalculationNote::numbers_the_note_way()
{
    QFETCH(QString, written);
    QFETCH(bool, comma);
    QFETCH(QString, rich);
    QFETCH(QString, plain);
    const auto numbers = velmora::gui::NoteNumbers::of(comma ? QLocale(QLocale::French) : QLocale::c());
    QCOMPARE(numbers.text(written, velmora::gui::Flavour::Rich), rich);
    QCOMPARE(numbers.text(written, velmora::gui::Flavour::Plain), plain);
}

void TestCalculationNote::no_float_artefact_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("fields");
    // Values no binary fraction holds: 0.1 + 0.2 is 0.30000000000000004, 45 × 1.1 is 49.50000000000001.
    QTest::newRow("Calcul de Diamètres") << u"Calcul de Diamètres"_s
                                         << u"flow_rate_input=33.3;slope_input=0.007;roughness_input=0.013"_s;
    QTest::newRow("Pertes de Charge")
        << u"Pertes de Charge"_s << u"hl_diameter_input=150.3;hl_length_input=33.3;hl_flow_input=7.7;hl_roughness_input=0.03"_s;
    QTest::newRow("Analyse de Vitesses") << u"Analyse de Vitesses"_s
                                         << u"vel_diameter_input=301.1;vel_slope_input=0.0033;vel_roughness_input=0.011"_s;
    QTest::newRow("Intensité de Pluie") << u"Intensité de Pluie"_s << u"duration_input=13.3;return_period_input=7.7"_s;
    QTest::newRow("Bassins de Rétention")
        << u"Bassins de Rétention"_s << u"basin_area_input=3333.3;runoff_coeff_input=0.7;rainfall_depth_input=33.3"_s;
    QTest::newRow("Débits de Pointe") << u"Débits de Pointe"_s
                                      << u"peak_area_input=7777.7;peak_coeff_input=0.3;peak_intensity_input=66.6"_s;
    QTest::newRow("Courbes IDF") << u"Courbes IDF"_s << QString();
    QTest::newRow("Calcul HMT") << u"Calcul HMT"_s
                                << u"static_head_input=0.1;friction_loss_input=0.2;velocity_head_input=0.3"_s;
    QTest::newRow("Sélection de Pompes") << u"Sélection de Pompes"_s << u"required_flow_input=45;required_head_input=33.3"_s;
    QTest::newRow("Dimensionnement Réservoirs")
        << u"Dimensionnement Réservoirs"_s << u"daily_consumption_input=333.3;peak_factor_input=1.1;fire_reserve_input=0.7"_s;
    QTest::newRow("Calcul de Puissance") << u"Calcul de Puissance"_s
                                         << u"power_flow_input=33.3;power_head_input=7.7;efficiency_input=0.7"_s;
    QTest::newRow("Charge Polluante") << u"Charge Polluante"_s << u"flow_rate_input=333.3;bod_input=0.7"_s;
    QTest::newRow("Stations d'Épuration") << u"Stations d'Épuration"_s << u"pop_equiv_input=333.3;bod_load_input=66.6"_s;
    QTest::newRow("Bilan Hydrique")
        << u"Bilan Hydrique"_s << u"inflow_input=100.3;consumption_input=0.1;evaporation_input=0.2;leakage_input=7.7"_s;
    // Every page of the window has its row.
    Velmora scratch;
    for (const QString& title : page_titles(scratch)) {
        if (!QTest::currentTestFunction() || title.isEmpty())
            continue;
        static const QStringList listed = {u"Calcul de Diamètres"_s, u"Pertes de Charge"_s, u"Analyse de Vitesses"_s,
                                           u"Intensité de Pluie"_s, u"Bassins de Rétention"_s, u"Débits de Pointe"_s,
                                           u"Courbes IDF"_s, u"Calcul HMT"_s, u"Sélection de Pompes"_s,
                                           u"Dimensionnement Réservoirs"_s, u"Calcul de Puissance"_s,
                                           u"Charge Polluante"_s, u"Stations d'Épuration"_s, u"Bilan Hydrique"_s};
        if (!listed.contains(title))
            QTest::newRow(qPrintable(u"missing: "_s + title)) << QString() << QString();
    }
}

// A French note in one notation, without the digits of binary fractions:
// no number with more digits than the note writes (six significant, or as
// typed), none written « e-06 », no decimal point but in the version.
void TestCalculationNote::no_float_artefact()
{
    QFETCH(QString, page);
    QFETCH(QString, fields);
    QVERIFY2(!page.isEmpty(), "a page of the window has no row in this table");
    QWidget* shown = show_page(*window, page);
    QVERIFY(shown);
    QVERIFY(fields.isEmpty() || fill(shown, fields));
    QVERIFY(press(shown));
    QVERIFY(!PageState::of(shown)->last()->failed);
    copy_note_of(shown);
    const Copied note = clipboard_note();
    static const QRegularExpression picture(u"data:image/png;base64,[A-Za-z0-9+/=]+"_s);
    const QString html = QString(note.html).remove(picture);
    for (const auto& [flavour, text] : {std::pair{"html", html}, std::pair{"text", note.text}}) {
        static const QRegularExpression exponent(u"[0-9][eE][-+]?[0-9]"_s);
        QVERIFY2(!exponent.match(text).hasMatch(), qPrintable(flavour + (u": "_s + exponent.match(text).captured(0))));
        // Every number: its significant digits, the grouping spaces and the mark left out.
        static const QRegularExpression number(u"[0-9][0-9.,\u202F]*[0-9]"_s);
        for (auto it = number.globalMatch(text); it.hasNext();) {
            const QString written = it.next().captured(0);
            QString digits = written;
            digits.remove(u'\u202F');
            const bool decimal = digits.contains(u',') || digits.contains(u'.');
            digits.remove(u',').remove(u'.');
            while (digits.startsWith(u'0'))
                digits.remove(0, 1);
            QVERIFY2(digits.size() <= 9 || !decimal, qPrintable(flavour + (u": "_s + written)));
        }
    }
    // The point between digits only where a version is written, or in what
    // « » quote as the program shows it.
    static const QRegularExpression point(u"[0-9]\\.[0-9]"_s);
    static const QRegularExpression quoted(u"«[^»]*»"_s);
    const QString version = u"Velmora "_s + QStringLiteral(VELMORA_VERSION);
    for (const QString& line : note.text.split(u'\n')) {
        const QString without = QString(line).remove(version).remove(quoted);
        QVERIFY2(!point.match(without).hasMatch(), qPrintable(line));
    }
}

// Under the C locale the note keeps the program's point, and groups no thousands.
void TestCalculationNote::point_in_the_c_locale()
{
    const QLocale french;
    QLocale::setDefault(QLocale::c());
    QWidget* page = show_page(*window, u"Pertes de Charge");
    QVERIFY(page);
    QVERIFY(press(page));
    copy_note_of(page);
    QLocale::setDefault(french);
    const QString text = plain_spaces(clipboard_note().text);
    QVERIFY2(text.contains(u"Re = V·D / ν = 1.59155 × 0.2 / 10^-6 = 318310 (sans dimension)"_s), qPrintable(text));
    QVERIFY(text.contains(u"ε = Rugosité / 1000 = 0.0015 / 1000 = 1.5×10^-6 m"_s));
    QVERIFY(text.contains(u"Pertes de charge: 0.92 m (0.9236 m)"_s));
}

// A criterion the page checks is stated with its verdict, after the result.
void TestCalculationNote::verification_lines()
{
    QWidget* page = show_page(*window, u"Analyse de Vitesses");
    QVERIFY(page);
    QVERIFY(press(page)); // DN 200, S = 0.005, n = 0.012: 0.80 m/s full, 0.51 and 0.26 m/s at low flows
    copy_note_of(page);
    const QString text = plain_spaces(clipboard_note().text);
    const qsizetype at = text.indexOf(u"\nVérifications\n"_s);
    QVERIFY2(at > text.indexOf(u"\nRésultat\n"_s), qPrintable(text));
    QVERIFY(text.indexOf(u"- Vps ≥ 0,70 m/s à pleine ou demi-section, autocurage en eaux usées (Vps = 0,80 m/s) : vérifié\n"_s)
            > at);
    QVERIFY(text.indexOf(u"- V ≥ 0,60 m/s à Qps/10 et V ≥ 0,30 m/s à Qps/100, autocurage en eaux pluviales ou unitaire "
                         u"(0,51 m/s et 0,26 m/s) : non vérifié\n"_s)
            > at);
    // A page without a criterion has no such section.
    QWidget* hmt = show_page(*window, u"Calcul HMT");
    QVERIFY(press(hmt));
    copy_note_of(hmt);
    QVERIFY(!clipboard_note().text.contains(u"Vérifications"_s));
}

// The session's title block at the head of a note and of the journal: its
// lines as typed, empty ones left out, the date today's where none was set;
// in the page header Writer reads too. Nothing typed, no title block.
void TestCalculationNote::title_block_at_the_head()
{
    QWidget* page = show_page(*window, u"Calcul HMT");
    QVERIFY(page);
    QVERIFY(press(page));
    copy_note_of(page);
    QVERIFY(!clipboard_note().text.contains(u"Affaire"_s));
    QVERIFY(table_headed(clipboard_note().html, u"Date"_s).isEmpty());

    window->journal()->set_title_block({.project = u"ZAC des Tilleuls"_s, .revision = u"A"_s});
    copy_note_of(page);
    const Copied note = clipboard_note();
    const QString today = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    const QStringList lines = note.text.split(u'\n');
    QCOMPARE(lines.mid(1, 3), (QStringList{u"Affaire\u202F: ZAC des Tilleuls"_s, u"Indice\u202F: A"_s,
                                           u"Date\u202F: "_s + today}));
    const auto block = table_headed(note.html, u"Affaire"_s);
    QCOMPARE(block, (QList<QStringList>{{u"Affaire"_s, u"ZAC des Tilleuls"_s}, {u"Indice"_s, u"A"_s},
                                        {u"Date"_s, today}}));
    QVERIFY(note.html.contains(u"<div title=\"header\"><p>Note de calcul\u202F: Calcul HMT — Affaire\u202F: ZAC des "
                               u"Tilleuls — Indice\u202F: A — Date\u202F: "_s + today + u"</p></div>"_s));
    QVERIFY(note.html.contains(u"<sdfield type=PAGE"_s));

    const auto journal = velmora::gui::journal_note(window->journal()->entries(), 1.0,
                                                    {.title_block = window->journal()->title_block()});
    QCOMPARE(journal.text.count(u"Affaire\u202F: ZAC des Tilleuls"_s), 1);
    QVERIFY(journal.text.indexOf(u"Affaire"_s) < journal.text.indexOf(u"Note de calcul"_s));
}

// « En-tête des notes… »: typed, accepted, kept by the session's journal;
// cancelled, nothing changes. The date shown first is today's.
void TestCalculationNote::title_block_window()
{
    QWidget* page = show_page(*window, u"Calcul HMT");
    QVERIFY(page);
    for (const bool accept : {false, true}) {
        velmora::gui::edit_title_block(window->journal(), page);
        auto* dialog = window->findChild<QDialog*>(u"title_block_dialog"_s);
        QVERIFY(dialog && dialog->isVisible());
        auto* date = dialog->findChild<QDateEdit*>(u"title_date_input"_s);
        QVERIFY(date);
        QCOMPARE(date->date(), QDate::currentDate());
        dialog->findChild<QLineEdit*>(u"title_project_input"_s)->setText(u"Réseau EU, secteur nord"_s);
        dialog->findChild<QLineEdit*>(u"title_author_input"_s)->setText(u"L. Petit"_s);
        if (accept) {
            date->setDate(QDate(2026, 3, 2));
            dialog->accept();
        } else {
            dialog->reject();
        }
        QTRY_VERIFY(!window->findChild<QDialog*>(u"title_block_dialog"_s)); // deleted on close
        const velmora::gui::TitleBlock& block = window->journal()->title_block();
        QCOMPARE(block.empty(), !accept);
        if (accept) {
            QCOMPARE(block.project, u"Réseau EU, secteur nord"_s);
            QCOMPARE(block.author, u"L. Petit"_s);
            QCOMPARE(block.lines().constLast().second, u"02/03/2026"_s);
        }
    }
    // Opened again, it shows what the session keeps.
    velmora::gui::edit_title_block(window->journal(), page);
    auto* dialog = window->findChild<QDialog*>(u"title_block_dialog"_s);
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit*>(u"title_project_input"_s)->text(), u"Réseau EU, secteur nord"_s);
    QCOMPARE(dialog->findChild<QDateEdit*>(u"title_date_input"_s)->date(), QDate(2026, 3, 2));
    dialog->reject();
}

// « Copier le journal… »: the session's computations, the successful ones
// checked and the failed tries not; « Tout cocher », « Ne garder que le
// dernier calcul de chaque page »; the copy takes what is checked.
void TestCalculationNote::journal_chosen_from()
{
    const qsizetype before = window->journal()->size();
    struct Try {
        QString page;
        QString fields;
    };
    const QList<Try> tries = {{.page = u"Calcul HMT"_s, .fields = u"static_head_input=3"_s},
                              {.page = u"Calcul HMT"_s, .fields = u"static_head_input=abc"_s},
                              {.page = u"Calcul de Puissance"_s, .fields = QString()},
                              {.page = u"Calcul HMT"_s, .fields = u"static_head_input=5"_s}};
    for (const Try& t : tries) {
        QWidget* page = show_page(*window, t.page);
        QVERIFY(page);
        QVERIFY(t.fields.isEmpty() || fill(page, t.fields));
        QVERIFY(press(page));
    }
    QCOMPARE(window->journal()->size(), before + 4);
    QWidget* page = show_page(*window, u"Calcul HMT");
    velmora::gui::copy_journal(window->journal(), page);
    auto* dialog = window->findChild<QDialog*>(u"journal_chooser"_s);
    QVERIFY(dialog && dialog->isVisible());
    auto* list = dialog->findChild<QTreeWidget*>(u"journal_entries"_s);
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), before + 4);
    const auto checked = [list, before] {
        QList<bool> states;
        for (int i = int(before); i < list->topLevelItemCount(); ++i)
            states << (list->topLevelItem(i)->checkState(0) == Qt::Checked);
        return states;
    };
    QCOMPARE(checked(), (QList<bool>{true, false, true, true}));
    QCOMPARE(list->topLevelItem(int(before) + 1)->text(2), kError);
    QCOMPARE(list->topLevelItem(int(before) + 3)->text(0), u"Calcul HMT"_s);
    dialog->findChild<QPushButton*>(u"check_all_button"_s)->click();
    QCOMPARE(checked(), (QList<bool>{true, true, true, true}));
    dialog->findChild<QPushButton*>(u"last_of_each_page_button"_s)->click();
    QCOMPARE(checked(), (QList<bool>{false, false, true, true}));
    // The earlier computations of the session: each page's last only.
    for (int i = 0; i < int(before); ++i)
        QVERIFY(list->topLevelItem(i)->checkState(0) == Qt::Unchecked
                || std::ranges::none_of(window->journal()->entries().mid(i + 1), [&](const auto& e) {
                       return e->page_title == window->journal()->entries().at(i)->page_title;
                   }));
    for (int i = 0; i < int(before); ++i)
        list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    QGuiApplication::clipboard()->setText(u"intact"_s);
    dialog->findChild<QPushButton*>(u"journal_accept_button"_s)->click();
    const Copied copied = clipboard_note();
    QCOMPARE(copied.text.count(u"Note de calcul\u202F: "_s), 2);
    QVERIFY(copied.text.indexOf(u"Calcul de Puissance"_s) < copied.text.indexOf(u"Note de calcul\u202F: Calcul HMT"_s));
    QVERIFY(copied.text.contains(u"Hs\tCharge statique (m)\t5"_s));
    QVERIFY(!copied.text.contains(u"Hs\tCharge statique (m)\t3"_s));
    // Nothing checked, nothing to take.
    velmora::gui::copy_journal(window->journal(), page);
    dialog = window->findChild<QDialog*>(u"journal_chooser"_s);
    QVERIFY(dialog);
    list = dialog->findChild<QTreeWidget*>(u"journal_entries"_s);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!dialog->findChild<QPushButton*>(u"journal_accept_button"_s)->isEnabled());
    dialog->reject();
}

// A journal says once what every note of a page says the same (context,
// hypotheses, constants, limits, references): at the page's first
// computation, and refers to it afterwards.
void TestCalculationNote::journal_written_once_per_page()
{
    const qsizetype before = window->journal()->size();
    for (int i = 0; i < 3; ++i) {
        QWidget* page = show_page(*window, i == 1 ? u"Calcul de Puissance"_s : u"Pertes de Charge"_s);
        QVERIFY(page);
        QVERIFY(press(page));
    }
    const auto journal = velmora::gui::journal_note(window->journal()->entries().mid(before), 1.0);
    const QString text = plain_spaces(journal.text);
    QCOMPARE(text.count(u"\nHypothèses\n"_s), 2);
    QCOMPARE(text.count(u"\nRéférences\n"_s), 1); // the power page cites none
    QCOMPARE(text.count(u"comme au premier calcul de cette page dans ce journal"_s), 1);
    QCOMPARE(text.count(u"\nCalcul\n"_s), 3);
    QCOMPARE(text.count(u"\nVérifications\n"_s), 2);
}

// After a copy, a notice beside the result says so, gone after two seconds
// or at the next key; a screen reader is told it too.
void TestCalculationNote::copy_seen_beside_the_result()
{
    QVERIFY(show_exposed(*window));
    QWidget* page = show_page(*window, u"Calcul HMT");
    QVERIFY(page);
    QVERIFY(press(page));
    QCoreApplication::processEvents(); // the result's announcement, said before the copy's
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    copy_note_of(page);
    QLabel* notice = velmora::gui::copy_notice_of(window.get());
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), u"Note de calcul copiée"_s);
    QTRY_COMPARE(spoken.size(), 1);
    QCOMPARE(spoken.at(0).at(1).toString(), u"Note de calcul copiée"_s);
    // Beside the result, within the window.
    QWidget* result = PageState::of(page)->result();
    const QRect at(notice->mapTo(window.get(), QPoint()), notice->size());
    const QRect beside(result->mapTo(window.get(), QPoint()), result->size());
    QVERIFY2(std::abs(at.top() - beside.top()) <= beside.height() + 8, qPrintable(QString::number(at.top())));
    QVERIFY(window->rect().contains(at));
    // The next key hides it.
    auto* field = page->findChild<QLineEdit*>(u"static_head_input"_s);
    QVERIFY(focus_in_active_window(*window, field));
    QTest::keyClick(field, Qt::Key_End);
    QVERIFY(!notice->isVisible());
    // Two seconds do too.
    copy_note_of(page);
    QVERIFY(notice->isVisible());
    QTest::qWait(velmora::gui::kCopyNoticeMs / 2);
    QVERIFY(notice->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), velmora::gui::kCopyNoticeMs);
    // Before the first computation, the notice says there is nothing to copy.
    QWidget* power = show_page(*window, u"Calcul de Puissance"_s);
    copy_note_of(power);
    QCOMPARE(notice->text(), u"Aucun calcul sur cette page"_s);
}

// Printing from the result's menu, the chart's and Ctrl+P: Qt's print
// preview of the page's last note; « En-tête des notes… » beside them.
void TestCalculationNote::print_entries_and_shortcut()
{
    QWidget* page = show_page(*window, u"Bilan Hydrique");
    QVERIFY(page);
    auto* chart = page->findChild<velmora::gui::ChartPanel*>();
    QVERIFY(chart);
    const auto entry = [chart](const QString& text) {
        const auto actions = chart->actions();
        const auto found = std::ranges::find_if(actions, [&](QAction* a) { return a->text() == text; });
        return found == actions.end() ? nullptr : *found;
    };
    QVERIFY(entry(u"Imprimer la note…"_s) && !entry(u"Imprimer la note…"_s)->isEnabled());
    QVERIFY(entry(u"En-tête des notes…"_s));
    QVERIFY(press(page));
    QVERIFY(entry(u"Imprimer la note…"_s)->isEnabled());
    QVERIFY(entry(u"Imprimer le journal…"_s) && entry(u"Imprimer le journal…"_s)->isEnabled());

    auto* field = page->findChild<QLineEdit*>(u"inflow_input"_s);
    QVERIFY(focus_in_active_window(*window, field));
    QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<QPrintPreviewDialog*>(u"print_preview"_s);
    QVERIFY(preview);
    QTRY_VERIFY(preview->isVisible());
    QVERIFY(preview->windowTitle().endsWith(u"Note de calcul\u202F: Bilan Hydrique"_s));
    preview->reject();
    QTRY_VERIFY(!window->findChild<QPrintPreviewDialog*>(u"print_preview"_s));
}

VELMORA_TEST_MAIN(TestCalculationNote)
#include "tst_calculation_note.moc"
