// A page's formula is written once, in its definition, and every view of it
// is that one writing: the help, the calculation note and the help as a
// screen reader is given it show the formula in the order it computes, and
// the README states each page's formula as the help writes it.
//
// A fixture page computes V = Fp·C + Ri, the reservoir page V = C·Fp + Ri:
// the same bits, another writing. Each page's views must show its own.
#include "calculations/page_text.h"
#include "calculations/pumping_pages.h"
#include "calculations/units.h"
#include "gui/frame/page_builder.h"
#include "gui/frame/page_state.h"
#include "gui/help/explanation.h"
#include "gui/note/calculation_note.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>

#include <memory>

using namespace Qt::StringLiterals;
using namespace velmora::test;

namespace {

velmora::calc::Outcome factor_first(velmora::calc::Worksheet& w, const velmora::calc::Inputs& in)
{
    const auto [C, Fp, Ri] = in.terms<3>();
    return {.values = {w.let("V", Fp * C + Ri, "m³").value()}};
}

// The reservoir page with its formula written the other way round.
const velmora::calc::PageDefinition& factor_first_page()
{
    static const velmora::calc::PageDefinition page = [] {
        velmora::calc::PageDefinition turned = velmora::calc::reservoir_page();
        turned.title = "Réservoir, facteur d'abord";
        turned.formula = factor_first;
        return turned;
    }();
    return page;
}

QString plain(const QString& html)
{
    return plain_spaces(velmora::gui::plain_explanation(html));
}

// The page's three views after one computation: its help, its note (in the
// program's own notation, the point, as the help writes its numbers), its
// help as a screen reader is given it (the plain text of its rich text).
struct Views {
    QString help;
    QString note;
    QString spoken;
};

Views views_of(QWidget* page)
{
    auto* button = page->findChild<QPushButton*>();
    button->click();
    const auto last = velmora::gui::PageState::of(page)->last();
    const QString html = velmora::gui::explanation_of(button);
    return {.help = plain_spaces(QTextDocumentFragment::fromHtml(html).toPlainText()),
            .note = last ? plain_spaces(velmora::gui::calculation_note(*last, 1.0, {.numbers = velmora::gui::NoteNumbers()}).text) : QString(),
            .spoken = plain(html)};
}

} // namespace

class TestDefinitions : public QObject {
    Q_OBJECT
private slots:
    void formula_written_once_data();
    void formula_written_once();
    void readme_states_each_formula_data();
    void readme_states_each_formula();
};

void TestDefinitions::formula_written_once_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("other");
    QTest::newRow("the reservoir page") << false << u"V = C·Fp + Ri"_s << u"V = Fp·C + Ri"_s;
    QTest::newRow("the same, the factor first") << true << u"V = Fp·C + Ri"_s << u"V = C·Fp + Ri"_s;
}

void TestDefinitions::formula_written_once()
{
    QFETCH(bool, turned);
    QFETCH(QString, written);
    QFETCH(QString, other);
    const velmora::gui::BuiltPage built =
        velmora::gui::build_page(turned ? factor_first_page() : velmora::calc::reservoir_page());
    std::unique_ptr<QWidget> page(built.widget);
    const Views views = views_of(page.get());
    for (const auto& [view, text] : {std::pair{"help", views.help}, std::pair{"note", views.note},
                                     std::pair{"spoken help", views.spoken}}) {
        QVERIFY2(text.contains(written), qPrintable(QString::fromLatin1(view) + u": "_s + text));
        QVERIFY2(!text.contains(other), qPrintable(QString::fromLatin1(view) + u": "_s + text));
    }
    // The numbers in that order, and the same bits either way.
    const QString numbers = turned ? u"= 1.5 × 2000 + 500 = 3500 m³"_s : u"= 2000 × 1.5 + 500 = 3500 m³"_s;
    QVERIFY2(views.note.contains(written + u" "_s + numbers), qPrintable(views.note));
}

void TestDefinitions::readme_states_each_formula_data()
{
    QTest::addColumn<QString>("title");
    velmora::Velmora window;
    for (const QString& title : page_titles(window))
        QTest::newRow(qPrintable(title)) << title;
}

// Under each page's heading of the README's formulas, the block after
// « Computed, as the help writes it: » holds the page's formula lines, each
// as the help writes it from the worksheet.
void TestDefinitions::readme_states_each_formula()
{
    QFETCH(QString, title);
    velmora::Velmora window;
    const velmora::gui::PageState* state = velmora::gui::PageState::of(page_titled(window, title));
    QVERIFY(state);
    QStringList expected;
    for (const std::string& line : velmora::calc::formula_lines(state->definition()))
        expected << QString::fromStdString(line);

    QFile readme(QStringLiteral(VELMORA_SOURCE_DIR "/README.md"));
    QVERIFY2(readme.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(readme.fileName()));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    const qsizetype heading = lines.indexOf(u"### "_s + title);
    QVERIFY2(heading >= 0, qPrintable(u"no README section « ### "_s + title + u" »"_s));
    qsizetype at = heading + 1;
    while (at < lines.size() && lines.at(at) != u"Computed, as the help writes it:"_s && !lines.at(at).startsWith(u"#"_s))
        ++at;
    QVERIFY2(at < lines.size() && lines.at(at) == u"Computed, as the help writes it:"_s,
             qPrintable(u"no « Computed, as the help writes it: » under « ### "_s + title + u" »"_s));
    QStringList stated;
    for (++at; at < lines.size() && (lines.at(at).isEmpty() || lines.at(at).startsWith(u"    "_s)); ++at) {
        if (!lines.at(at).isEmpty())
            stated << lines.at(at).mid(4);
        else if (!stated.isEmpty())
            break;
    }
    QCOMPARE(stated, expected);
}

VELMORA_TEST_MAIN(TestDefinitions)
#include "tst_definitions.moc"
