// The calculation notes pinned whole, as an engineer pastes them into a
// report: each page's note for its README example, and the notes whose
// every line matters in a report — a treatment plant by lagoons, the
// rational method, a computation stopped by an overflow, « nan » and a
// negative number typed in a field, a field that cannot be read, and a
// journal of three computations, a bar chart between two others, under a
// title block. The change of unit (D in m, then in mm; P in W, then in kW)
// and the chart pages are among the README examples.
//
// tests/notes/ holds, for each, the plain text as pasted (NAME.txt) and the
// HTML read back by a reader of the tests' own (NAME.outline, html_outline.h):
// its elements, one a line, with their text as written, escapes and all. A
// changed symbol, unit, parenthesis, decimal mark, escape or tag fails the
// row, naming its page and the first line that differs; an element not
// closed, out of place or unknown fails it whatever the pinned files say.
// What changes from run to run is masked: the time of the computation, the
// program's version, the chart's picture and its size (every_page of
// tst_calculation_note checks that against the chart). The notes are
// written under the French locale, with its decimal comma.
//
// After a deliberate change to a note, rewrite the files with
//   VELMORA_WRITE_NOTES=1 LC_ALL=fr_FR.UTF-8 QT_QPA_PLATFORM=offscreen build/tests/tst_pinned_notes
// and review the diff, line by line, as the true state of each note.
#include "gui/frame/page_state.h"
#include "gui/note/calculation_note.h"
#include "gui/note/journal.h"
#include "gui_test_support.h"
#include "html_outline.h"
#include "main_window.h"
#include "note_examples.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;

namespace {

// One pinned note: the computations made in one window, in order; the note
// of the last, or with `journal` the session's journal of them all.
struct Pinned {
    QString name;
    QString file;
    QList<Example> computations;
    bool journal = false;
};


// The page's README example; a page without one computes its initial values.
Example example_of(const QString& page)
{
    const auto found = std::ranges::find_if(kExamples, [&](const Example& e) { return e.page == page; });
    return found != kExamples.end() ? *found : Example{.page = page};
}

QList<Pinned> pinned_notes()
{
    QList<Pinned> all;
    for (const Example& example : kExamples)
        all << Pinned{.name = example.page, .file = file_name_of(example.page), .computations = {example}};
    const auto variant = [](const QString& page, const QString& fields, const QString& choice = {}) {
        Example changed = example_of(page);
        if (!fields.isEmpty())
            changed.fields = fields;
        if (!choice.isEmpty())
            changed.choice = choice;
        return changed;
    };
    all << Pinned{.name = u"Stations d'Épuration, lagoons"_s,
                  .file = u"stations-d-epuration-lagoons"_s,
                  .computations = {variant(u"Stations d'Épuration"_s, {}, u"Lagoons"_s)}};
    all << Pinned{.name = u"Intensité de Pluie, rational method"_s,
                  .file = u"intensite-de-pluie-rationnelle"_s,
                  .computations = {variant(u"Intensité de Pluie"_s, {}, u"Méthode Rationnelle"_s)}};
    // V² beyond the largest double: the computation stops at the head loss's step.
    all << Pinned{.name = u"Pertes de Charge, an overflow"_s,
                  .file = u"pertes-de-charge-overflow"_s,
                  .computations = {variant(u"Pertes de Charge"_s,
                                           u"hl_diameter_input=200;hl_length_input=100;hl_flow_input=1e300;"
                                           u"hl_roughness_input=0.0015"_s)}};
    all << Pinned{.name = u"Calcul HMT, nan typed"_s,
                  .file = u"calcul-hmt-nan"_s,
                  .computations = {variant(u"Calcul HMT"_s,
                                           u"static_head_input=nan;friction_loss_input=1;velocity_head_input=0.25"_s)}};
    all << Pinned{.name = u"Calcul HMT, a negative input"_s,
                  .file = u"calcul-hmt-negative"_s,
                  .computations = {variant(u"Calcul HMT"_s,
                                           u"static_head_input=3;friction_loss_input=-1;velocity_head_input=0.25"_s)}};
    all << Pinned{.name = u"Calcul de Diamètres, a field unreadable"_s,
                  .file = u"calcul-de-diametres-illisible"_s,
                  .computations = {variant(u"Calcul de Diamètres"_s, u"flow_rate_input=12,5"_s)}};
    // The bar chart's tables between two other notes: what follows it stands
    // outside them.
    all << Pinned{.name = u"Journal of three computations"_s,
                  .file = u"journal-trois-calculs"_s,
                  .computations = {example_of(u"Calcul HMT"_s), example_of(u"Bilan Hydrique"_s),
                                   example_of(u"Calcul de Diamètres"_s)},
                  .journal = true};
    return all;
}

// The journal's title block, its date set.
velmora::gui::TitleBlock dated_title_block()
{
    velmora::gui::TitleBlock block = example_title_block();
    block.date = QDate(2026, 3, 2);
    return block;
}

QString pinned_path(const QString& file)
{
    return QStringLiteral(VELMORA_TEST_SOURCE_DIR "/notes/") + file;
}

// What differs from run to run, masked: the time of the computation (the
// heading writes it as 2026-03-02 14:05), the program's version, the chart's
// picture and its size.
QString masked(QString text)
{
    static const QRegularExpression time(u"\\b[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\\b"_s);
    text.replace(time, u"AAAA-MM-JJ hh:mm"_s);
    text.replace(u"Velmora "_s + QStringLiteral(VELMORA_VERSION), u"Velmora [version]"_s);
    static const QRegularExpression picture(u"<img [^>]*>"_s);
    static const QRegularExpression png(u"src=\"data:image/png;base64,[^\"]*\""_s);
    static const QRegularExpression size(u"(width|height)=\"[0-9]+\""_s);
    QString out;
    qsizetype at = 0;
    for (auto it = picture.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString tag = match.captured(0);
        tag.replace(png, u"src=\"data:image/png;base64,[PNG]\""_s).replace(size, u"\\1=\"[px]\""_s);
        out += QStringView(text).mid(at, match.capturedStart() - at);
        out += tag;
        at = match.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

// A line as a failure message shows it: the no-break spaces made visible.
QString shown(const QString& line)
{
    return QString(line).replace(u'\u00A0', u"<U+00A0>"_s).replace(u'\u202F', u"<U+202F>"_s);
}

// Empty when `written` is the pinned file's text; else where they first differ.
QString difference(const QString& name, const QString& file, const QString& written)
{
    QFile pinned(pinned_path(file));
    if (!pinned.open(QIODevice::ReadOnly))
        return u"%1: no pinned file %2 (VELMORA_WRITE_NOTES=1 writes it)"_s.arg(name, pinned.fileName());
    const QStringList expected = QString::fromUtf8(pinned.readAll()).split(u'\n');
    const QStringList actual = written.split(u'\n');
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString want = i < expected.size() ? expected.at(i) : u"(end of file)"_s;
        const QString got = i < actual.size() ? actual.at(i) : u"(end of note)"_s;
        if (want != got) {
            return u"%1: line %2 of notes/%3 differs\n   pinned: %4\n  written: %5"_s.arg(name)
                .arg(i + 1)
                .arg(file, shown(want), shown(got));
        }
    }
    return {};
}

bool compute(QWidget* page, const Example& example)
{
    return fill_and_press(page, example.fields, example.list, example.choice);
}

} // namespace

class TestPinnedNotes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pinned_whole_data();
    void pinned_whole();
    void no_file_without_its_note();
};

void TestPinnedNotes::initTestCase()
{
    // The notation of the pinned files, however the suite is started.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestPinnedNotes::pinned_whole_data()
{
    QTest::addColumn<int>("index");
    const QList<Pinned> all = pinned_notes();
    for (qsizetype i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).name)) << int(i);
}

void TestPinnedNotes::pinned_whole()
{
    QFETCH(int, index);
    const Pinned pinned = pinned_notes().at(index);
    Velmora window;
    QWidget* page = nullptr;
    for (const Example& example : pinned.computations) {
        page = show_page(window, example.page);
        QVERIFY2(page, qPrintable(example.page));
        QVERIFY(compute(page, example));
    }
    velmora::gui::Note note;
    if (pinned.journal) {
        const auto& entries = window.journal()->entries();
        QCOMPARE(entries.size(), pinned.computations.size());
        note = velmora::gui::journal_note(entries, 1.0, {.title_block = dated_title_block()});
    } else {
        const auto last = velmora::gui::PageState::of(page)->last();
        QVERIFY(last);
        note = velmora::gui::calculation_note(*last, 1.0);
    }
    const QString text = masked(note.text);
    const velmora::test::HtmlOutline outline = html_outline(masked(note.html));
    const QString outline_text = outline.lines.join(u'\n') + u'\n';

    if (qEnvironmentVariableIsSet("VELMORA_WRITE_NOTES")) {
        QVERIFY(QDir().mkpath(pinned_path({})));
        for (const auto& [file, written] : {std::pair{pinned.file + u".txt"_s, text},
                                            std::pair{pinned.file + u".outline"_s, outline_text}}) {
            QFile out(pinned_path(file));
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(written.toUtf8());
        }
    }
    QVERIFY2(outline.problems.isEmpty(),
             qPrintable(pinned.name + u": the HTML is not well formed:\n  "_s + outline.problems.join(u"\n  "_s)));
    const QString plain = difference(pinned.name, pinned.file + u".txt"_s, text);
    QVERIFY2(plain.isEmpty(), qPrintable(plain));
    const QString rich = difference(pinned.name, pinned.file + u".outline"_s, outline_text);
    QVERIFY2(rich.isEmpty(), qPrintable(rich));
}

// A note left out of the table above leaves its files behind: they fail here.
void TestPinnedNotes::no_file_without_its_note()
{
    QStringList expected;
    for (const Pinned& pinned : pinned_notes())
        expected << pinned.file + u".txt"_s << pinned.file + u".outline"_s;
    const QStringList found = QDir(pinned_path({})).entryList(QDir::Files);
    QStringList stale;
    for (const QString& file : found) {
        if (!expected.contains(file))
            stale << file;
    }
    QVERIFY2(stale.isEmpty(), qPrintable(u"pinned files of no note: "_s + stale.join(u", "_s)));
}

VELMORA_TEST_MAIN(TestPinnedNotes)
#include "tst_pinned_notes.moc"
