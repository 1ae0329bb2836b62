// The calculation note and the journal as printed: each page's note, and a
// journal of twenty computations with failed tries among them, printed by
// the program's own print code on a QPrinter writing a PDF (as the print
// dialog's « print to file » does), then read back with poppler's pdftotext
// and pdfimages. On every page: the document's title and the title block in
// the header, « page x / N » in the footer; a table's header row at the top
// of a page the table runs on to, never alone at a page's bottom; no number
// written « e-06 »; the chart's picture within the text width, kept lossless.
#include "gui/frame/page_state.h"
#include "gui/note/calculation_note.h"
#include "gui/note/journal.h"
#include "gui/note/journal_chooser.h"
#include "gui/note/note_print.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "note_examples.h"
#include "test_main.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::gui::Computation;
using velmora::Velmora;
using velmora::gui::PageState;

namespace {

// A printed line as compared: in compatibility form (the PDF's ligatures,
// « ﬁ », as letters), runs of spaces of any kind as one space.
QString flat(const QString& text)
{
    return plain_spaces(text.normalized(QString::NormalizationForm_KC)).simplified();
}

// What a tool prints, or a failure of the running test.
QString run(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        QTest::qFail(qPrintable(program + u" is missing (Debian's poppler-utils)"_s), __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable(program + u" failed: "_s + QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The tables of a note's plain text, as a printed page shows their lines:
// each header line, and every row line.
struct TableLines {
    QSet<QString> headers;
    QSet<QString> rows;
};

TableLines table_lines(const QString& text)
{
    TableLines lines;
    bool in_table = false;
    for (const QString& line : text.split(u'\n')) {
        if (!line.contains(u'\t')) {
            in_table = false;
            continue;
        }
        QStringList cells = line.split(u'\t', Qt::SkipEmptyParts);
        (in_table ? lines.rows : lines.headers).insert(flat(cells.join(u' ')));
        in_table = true;
    }
    // A row that reads as a header (none should) is no evidence either way.
    lines.rows.subtract(lines.headers);
    return lines;
}

struct Printed {
    QString path;
    int pages = 0;
};

Printed print(const QTemporaryDir& dir, const QString& name, const velmora::gui::PrintedDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    velmora::gui::prepare_printer(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(name + u".pdf"_s);
    printer.setOutputFileName(path);
    return {.path = path, .pages = velmora::gui::print_document(printer, document)};
}

// Every check of a printed document: `text` is its note's plain text, for
// its tables' lines.
void check_printed(const Printed& printed, const velmora::gui::PrintedDocument& document, const QString& text)
{
    QVERIFY(printed.pages > 0);
    const QString all = run(u"pdftotext"_s, {u"-layout"_s, printed.path, u"-"_s});
    QStringList pages = all.split(u'\f');
    while (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    QCOMPARE(pages.size(), printed.pages);
    static const QRegularExpression exponent(u"[0-9]e[-+][0-9]"_s);
    QVERIFY2(!exponent.match(all).hasMatch(), qPrintable(exponent.match(all).captured(0)));
    const TableLines tables = table_lines(text);
    QVERIFY(!tables.headers.isEmpty());
    const QString footer = u"page %1 / "_s + QString::number(printed.pages);
    const QString header_block = document.title_block.empty() ? QString() : flat(document.title_block.one_line());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QStringList lines;
        for (const QString& line : pages.at(p).split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines << flat(line);
        }
        const QString where = u"page "_s + QString::number(p + 1) + u": "_s;
        QVERIFY2(lines.size() >= 3, qPrintable(where + lines.join(u" | "_s)));
        // The header: the title, then the title block (however it wraps).
        QCOMPARE(lines.first(), flat(document.title));
        qsizetype body = 1;
        if (!header_block.isEmpty()) {
            QString block;
            while (body < lines.size() && block.size() < header_block.size())
                block += (block.isEmpty() ? QString() : u" "_s) + lines.at(body++);
            QCOMPARE(block, header_block);
        }
        // The footer: the program, then « page x / N ».
        QVERIFY2(lines.constLast().endsWith(footer.arg(p + 1)), qPrintable(where + lines.constLast()));
        QVERIFY2(lines.constLast().startsWith(u"Velmora "_s), qPrintable(where + lines.constLast()));
        // A table running on from the page before shows its header first; a
        // page never ends on a header.
        const QString first = lines.at(body);
        const QString last = lines.at(lines.size() - 2);
        QVERIFY2(!tables.rows.contains(first), qPrintable(where + u"a row without its header: "_s + first));
        QVERIFY2(!tables.headers.contains(last), qPrintable(where + u"a header alone at the bottom: "_s + last));
    }
}

// Types the example into its page and computes it.
bool compute(QWidget* page, const QString& fields, const QString& list = {}, const QString& choice = {})
{
    return fill_and_press(page, fields, list, choice);
}

} // namespace

class TestNotePrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // VELMORA_KEEP_PRINTS=1 keeps the PDFs, to look at them.
        if (qEnvironmentVariableIsSet("VELMORA_KEEP_PRINTS")) {
            dir.setAutoRemove(false);
            qInfo("printed into %s", qPrintable(dir.path()));
        }
    }

    void each_page_data();
    void each_page();
    void journal_of_twenty();
    void picture_within_text_width();

private:
    QTemporaryDir dir;
};

void TestNotePrint::each_page_data()
{
    QTest::addColumn<int>("entry");
    for (qsizetype i = 0; i < kExamples.size(); ++i)
        QTest::newRow(qPrintable(kExamples[i].page)) << int(i);
}

void TestNotePrint::each_page()
{
    QFETCH(int, entry);
    const Example& example = kExamples[entry];
    Velmora window;
    window.journal()->set_title_block(example_title_block());
    QWidget* page = show_page(window, example.page);
    QVERIFY(page);
    QVERIFY(compute(page, example.fields, example.list, example.choice));
    const auto last = PageState::of(page)->last();
    QVERIFY(last);
    const velmora::gui::NoteOptions options{.title_block = example_title_block(), .printed = true};
    const auto note = velmora::gui::calculation_note(*last, 1.0, options);
    QVERIFY(!note.html.contains(u"title=\"footer\""_s)); // the printed page paints its own
    const velmora::gui::PrintedDocument document{
        .title = velmora::gui::note_title(*last), .title_block = example_title_block(), .html = note.html};
    check_printed(print(dir, u"note-"_s + QString::number(entry), document), document, note.text);
}

// Twenty computations: each page's example, then six more tries of which
// three failed. Every one printed, failures included, the longest journal
// the chooser can give.
void TestNotePrint::journal_of_twenty()
{
    Velmora window;
    const velmora::gui::TitleBlock block = example_title_block();
    window.journal()->set_title_block(block);
    for (const Example& example : kExamples) {
        QWidget* page = show_page(window, example.page);
        QVERIFY(page);
        QVERIFY(compute(page, example.fields, example.list, example.choice));
    }
    for (const Retry& retry : kJournalRetries) {
        QWidget* page = show_page(window, retry.page);
        QVERIFY(page);
        QVERIFY(compute(page, retry.fields));
    }
    const auto& entries = window.journal()->entries();
    QCOMPARE(entries.size(), 20);
    QCOMPARE(std::ranges::count_if(entries, [](const auto& e) { return e->failed; }), 3);
    const auto journal =
        velmora::gui::journal_note(entries, 1.0, {.title_block = block, .printed = true});
    const velmora::gui::PrintedDocument document{
        .title = velmora::gui::journal_title(), .title_block = block, .html = journal.html};
    const Printed printed = print(dir, u"journal"_s, document);
    check_printed(printed, document, journal.text);
    // Each computation's heading is there, in order.
    const QString text = flat(run(u"pdftotext"_s, {printed.path, u"-"_s}));
    qsizetype at = 0;
    for (const auto& entry : entries) {
        const qsizetype found = text.indexOf(flat(velmora::gui::note_title(*entry)), at);
        QVERIFY2(found >= at, qPrintable(entry->page_title));
        at = found + 1;
    }
    qInfo("journal of 20 computations: %d A4 pages", printed.pages);
    // What the chooser offers: its first choice (the failed tries left out),
    // and each page's last computation only.
    for (const auto& [what, checked] :
         {std::pair{"the successful ones", velmora::gui::successful_entries(entries)},
          std::pair{"each page's last", velmora::gui::last_of_each_page(entries)}}) {
        velmora::gui::JournalEntries chosen;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (checked.at(i))
                chosen << entries.at(i);
        }
        const auto note = velmora::gui::journal_note(chosen, 1.0, {.title_block = block, .printed = true});
        const velmora::gui::PrintedDocument part{
            .title = velmora::gui::journal_title(), .title_block = block, .html = note.html};
        const Printed pages = print(dir, u"journal-chosen"_s, part);
        check_printed(pages, part, note.text);
        qInfo("%s (%lld computations): %d A4 pages", what, qlonglong(chosen.size()), pages.pages);
    }
}

// The chart's picture: no wider than 16 cm on the page, its pixels kept
// (drawn at the screen's ratio) and not recompressed as a JPEG.
void TestNotePrint::picture_within_text_width()
{
    Velmora window;
    QWidget* page = show_page(window, u"Sélection de Pompes");
    QVERIFY(page);
    QVERIFY(press(page));
    const auto last = PageState::of(page)->last();
    QVERIFY(last && last->chart);
    const auto note = velmora::gui::calculation_note(*last, 2.0, {.printed = true});
    const velmora::gui::PrintedDocument document{.title = velmora::gui::note_title(*last), .html = note.html};
    const Printed printed = print(dir, u"picture"_s, document);
    QVERIFY(printed.pages > 0);
    const QStringList list = run(u"pdfimages"_s, {u"-list"_s, printed.path}).split(u'\n', Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    QList<QStringList> images;
    for (const QString& line : list.mid(2))
        images << line.simplified().split(u' ');
    QCOMPARE(images.size(), 1);
    const QStringList& image = images.first();
    const auto& chart = last->chart;
    QCOMPARE(image.at(3).toInt(), chart ? 2 * chart->size.width() : -1);
    QVERIFY2(image.at(8) != u"jpeg"_s, qPrintable(list.join(u'\n')));
    const double centimetres = image.at(3).toDouble() / image.at(12).toDouble() * 2.54;
    QVERIFY2(centimetres <= 16.05, qPrintable(QString::number(centimetres)));
    qInfo("the chart's picture: %.2f cm wide on the printed page", centimetres);
}

VELMORA_TEST_MAIN(TestNotePrint)
#include "tst_note_print.moc"
