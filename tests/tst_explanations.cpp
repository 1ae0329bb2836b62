// Every page explains itself: a one-line tooltip on its button, and the same
// explanation on its button, its result and its chart; each form row explains
// its own symbol. Shift+F1 shows and speaks the focused widget's explanation;
// in What's This mode the pointer says where a click explains.
//
// The texts are pinned whole: tests/explanations/ holds each page's tooltip and
// What's This as the user reads them (bold in **, list items after "•"), so
// that any change to a help text shows as a diff of that file. After a
// deliberate change, rewrite the files with
//   VELMORA_WRITE_EXPLANATIONS=1 build/tests/tst_explanations
// and review the diff.
//
// Each case in which an explanation says the page shows its error text is
// tried: inputs that show the error, and near inputs that show a result.
//
// The typography is read where the user reads it: in the document Qt lays
// out from the rich text (Qt's parser may drop a narrow no-break space), with
// exponents set as superscripts.
#include "calculations/remarks.h"
#include "gui/accessibility/accessibility.h"
#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
#include "gui/help/explanation.h"
#include "gui/help/help_window.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QWhatsThis>

#include <algorithm>
#include <functional>
#include <memory>

using velmora::Velmora;
using velmora::gui::explanation_of;
using velmora::test::kError;
using velmora::test::page_titled;
using velmora::test::plain_spaces;
using velmora::test::result_for;
using namespace Qt::StringLiterals;

namespace {

// The units French typography keeps with their number: those the texts use.
const QStringList kExpectedUnits = {
    u"m³/jour"_s, u"mm·min/h"_s, u"m³/h"_s, u"m³/s"_s, u"m²/s"_s, u"m/s²"_s, u"mm/h"_s,
    u"kg/m³"_s, u"mm"_s, u"m³"_s, u"m²"_s, u"m/s"_s, u"min"_s, u"ans"_s, u"jours"_s, u"°C"_s,
    u"%"_s, u"kg"_s, u"m"_s, u"g"_s, u"h"_s, u"L"_s, u"ha"_s, u"bar"_s, u"EH"_s,
};

// The page's own help, as its definition gives it.
velmora::gui::Explanation explanation_parts_of(QWidget* page)
{
    const velmora::gui::PageState* state = velmora::gui::PageState::of(page);
    return state ? state->explanation()->get() : velmora::gui::Explanation{};
}

// Every plain part of an explanation, as written.
QStringList parts_of(const velmora::gui::Explanation& e)
{
    return QStringList{e.tooltip, e.method, e.context, e.limits} + e.formula + e.symbols + e.constants
        + e.errors;
}

// A superscript as the plain text writes it: ^0.9, ^(1/2).
QString exponent_text(const QString& superscript)
{
    static const QRegularExpression token(uR"(^[\w.]+$)"_s);
    return token.match(superscript).hasMatch() ? u'^' + superscript : u"^("_s + superscript + u')';
}

bool is_superscript(const QTextFragment& fragment)
{
    return fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript;
}

// The rich text laid out by Qt, one string per block, superscripts written
// back as the plain text writes exponents, bold between ** when asked.
QStringList blocks_of(const QString& rich_text, bool mark_bold = false)
{
    QTextDocument document;
    document.setHtml(rich_text);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = is_superscript(fragment) ? exponent_text(fragment.text()) : fragment.text();
            const bool bold = mark_bold && fragment.charFormat().fontWeight() >= QFont::Bold;
            line += bold ? u"**"_s + text + u"**"_s : text;
        }
        line.replace(QChar::LineSeparator, u'\n');
        lines << (mark_bold && block.textList() ? u"  • "_s + line : line);
    }
    return lines;
}

// Rich text as the user reads it: one line per paragraph or line break, list
// items after "•", bold between **, exponents as the plain text writes them
// (they are superscripts, see exponents_are_superscripts).
QString readable(const QString& rich_text)
{
    return blocks_of(rich_text, true).join(u'\n');
}

// Its words, exponents as the plain text writes them, ordinary spaces.
QString words_of(const QString& rich_text)
{
    return plain_spaces(blocks_of(rich_text).join(u'\n'));
}


QString pinned_path(const QString& title)
{
    return QStringLiteral(VELMORA_TEST_SOURCE_DIR "/explanations/") + velmora::test::file_name_of(title) + u".txt"_s;
}

// What the user reads of a page's help: its tooltip, then its What's This.
QString help_of(QWidget* page)
{
    auto* button = page->findChild<QPushButton*>();
    if (!button)
        return {};
    return u"Tooltip:\n"_s + button->toolTip() + u"\n\nWhat's This:\n"_s
        + readable(explanation_of(button)) + u'\n';
}

// The error cases a page's explanation lists, with ordinary spaces.
QStringList listed_error_cases(QWidget* page)
{
    auto* button = page->findChild<QPushButton*>();
    QTextDocument document;
    document.setHtml(button ? explanation_of(button) : QString());
    QStringList cases;
    bool listing = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = plain_spaces(block.text());
        if (!block.textList())
            listing = text.startsWith(u"« "_s + kError + u" »"_s);
        else if (listing)
            cases << text;
    }
    return cases;
}

// One error case of an explanation and the inputs that try it.
struct ErrorCase {
    QString page;
    QString statement;   // as the explanation words it, ordinary spaces
    QString failing;     // "field=text;..." that show the error text
    QString failing_choice{};
    QString near;        // close inputs that show a result
    QString near_choice{};
};

const ErrorCase kErrorCases[] = {
    {.page = u"Calcul de Diamètres"_s,
     .statement = u"quand un champ n'est pas un nombre, même avec « Colebrook » (les trois champs sont toujours lus)"_s,
     .failing = u"slope_input=0,01"_s, .failing_choice = u"Colebrook"_s,
     .near = u"slope_input=0.01"_s, .near_choice = u"Colebrook"_s},
    {.page = u"Calcul de Diamètres"_s,
     .statement = u"quand un champ n'est pas un nombre, même avec « Colebrook » (les trois champs sont toujours lus)"_s,
     .failing = u"flow_rate_input=100 L/s"_s, .failing_choice = u"Manning"_s,
     .near = u"flow_rate_input=100"_s, .near_choice = u"Manning"_s},
    {.page = u"Calcul de Diamètres"_s,
     .statement = u"quand la pente est nulle (division par zéro)"_s,
     .failing = u"slope_input=0"_s,
     .near = u"slope_input=1e-12"_s},
    {.page = u"Calcul de Diamètres"_s,
     .statement = u"quand la pente est nulle (division par zéro)"_s,
     .failing = u"slope_input=-0"_s,
     .near = u"slope_input=5e-324"_s},
    {.page = u"Calcul de Diamètres"_s,
     .statement = u"quand la pente est négative (racine carrée d'un nombre négatif)"_s,
     .failing = u"slope_input=-0.01"_s,
     .near = u"slope_input=0.01"_s},
    {.page = u"Calcul de Diamètres"_s,
     .statement = u"quand le produit Q·n est négatif (puissance 3/8 d'un nombre négatif)"_s,
     .failing = u"flow_rate_input=-100"_s,
     .near = u"flow_rate_input=-100;roughness_input=-0.012"_s},
    {.page = u"Calcul de Diamètres"_s,
     .statement = u"quand le produit Q·n est négatif (puissance 3/8 d'un nombre négatif)"_s,
     .failing = u"roughness_input=-0.012"_s,
     .near = u"roughness_input=0"_s},

    {.page = u"Pertes de Charge"_s, .statement = u"quand un champ n'est pas un nombre"_s,
     .failing = u"hl_length_input=cent"_s,
     .near = u"hl_length_input=100"_s},
    {.page = u"Pertes de Charge"_s,
     .statement = u"quand la section A est nulle, pour un diamètre nul (division par zéro)"_s,
     .failing = u"hl_diameter_input=0"_s,
     .near = u"hl_diameter_input=1"_s},
    {.page = u"Pertes de Charge"_s,
     .statement = u"quand Re est négatif, pour un débit et un diamètre de signes contraires (puissance 0.9 d'un nombre négatif)"_s,
     .failing = u"hl_flow_input=-50"_s,
     .near = u"hl_flow_input=-50;hl_diameter_input=-200"_s},
    {.page = u"Pertes de Charge"_s,
     .statement = u"quand Re est négatif, pour un débit et un diamètre de signes contraires (puissance 0.9 d'un nombre négatif)"_s,
     .failing = u"hl_diameter_input=-200"_s,
     .near = u"hl_diameter_input=200"_s},
    {.page = u"Pertes de Charge"_s,
     .statement = u"quand x est négatif ou nul, par exemple pour une rugosité très négative (logarithme d'un nombre non positif)"_s,
     .failing = u"hl_roughness_input=-1"_s,
     .near = u"hl_roughness_input=-0.01"_s},
    // ε/D = 3.7 and a Reynolds number so large that 5.74/Re^0.9 vanishes next to 1.
    {.page = u"Pertes de Charge"_s,
     .statement = u"quand x vaut exactement 1 (log₁₀ x nul : division par zéro)"_s,
     .failing = u"hl_diameter_input=1000;hl_roughness_input=3700;hl_flow_input=1e16"_s,
     .near = u"hl_diameter_input=1000;hl_roughness_input=3600;hl_flow_input=1e16"_s},
    // (D/2)² or V² beyond the largest double, about 1.8e308.
    {.page = u"Pertes de Charge"_s,
     .statement = u"pour des valeurs hors de toute échelle physique (un diamètre ou un débit démesuré)"_s,
     .failing = u"hl_diameter_input=1e160"_s,
     .near = u"hl_diameter_input=1e150"_s},
    {.page = u"Pertes de Charge"_s,
     .statement = u"pour des valeurs hors de toute échelle physique (un diamètre ou un débit démesuré)"_s,
     .failing = u"hl_flow_input=1e300"_s,
     .near = u"hl_flow_input=1e150"_s},

    {.page = u"Analyse de Vitesses"_s, .statement = u"quand un champ n'est pas un nombre"_s,
     .failing = u"vel_slope_input="_s,
     .near = u"vel_slope_input=0.005"_s},
    {.page = u"Analyse de Vitesses"_s, .statement = u"quand n est nul (division par zéro)"_s,
     .failing = u"vel_roughness_input=0"_s,
     .near = u"vel_roughness_input=1e-9"_s},
    {.page = u"Analyse de Vitesses"_s,
     .statement = u"quand le diamètre ou la pente est négatif (puissance fractionnaire d'un nombre négatif)"_s,
     .failing = u"vel_diameter_input=-200"_s,
     .near = u"vel_roughness_input=-0.012"_s},
    {.page = u"Analyse de Vitesses"_s,
     .statement = u"quand le diamètre ou la pente est négatif (puissance fractionnaire d'un nombre négatif)"_s,
     .failing = u"vel_slope_input=-0.005"_s,
     .near = u"vel_slope_input=0"_s},

    {.page = u"Intensité de Pluie"_s,
     .statement = u"quand un champ n'est pas un nombre (les deux champs sont lus quelle que soit la méthode)"_s,
     .failing = u"return_period_input="_s, .failing_choice = u"Méthode Rationnelle"_s,
     .near = u"return_period_input=-1"_s, .near_choice = u"Méthode Rationnelle"_s},
    {.page = u"Intensité de Pluie"_s,
     .statement = u"quand un champ n'est pas un nombre (les deux champs sont lus quelle que soit la méthode)"_s,
     .failing = u"duration_input=60 min"_s, .failing_choice = u"Montana"_s,
     .near = u"duration_input=60"_s, .near_choice = u"Montana"_s},
    {.page = u"Intensité de Pluie"_s,
     .statement = u"avec « Méthode Rationnelle », quand t = −15 min (t + b nul : division par zéro)"_s,
     .failing = u"duration_input=-15"_s, .failing_choice = u"Méthode Rationnelle"_s,
     .near = u"duration_input=-14"_s, .near_choice = u"Méthode Rationnelle"_s},
    {.page = u"Intensité de Pluie"_s,
     .statement = u"avec « Montana », quand t est nul (division par zéro)"_s,
     .failing = u"duration_input=0"_s, .failing_choice = u"Montana"_s,
     .near = u"duration_input=0"_s, .near_choice = u"Méthode Rationnelle"_s},
    {.page = u"Intensité de Pluie"_s,
     .statement = u"avec « Montana », quand t ou T est négatif (racine carrée d'un nombre négatif)"_s,
     .failing = u"duration_input=-1"_s, .failing_choice = u"Montana"_s,
     .near = u"duration_input=-1"_s, .near_choice = u"Méthode Rationnelle"_s},
    {.page = u"Intensité de Pluie"_s,
     .statement = u"avec « Montana », quand t ou T est négatif (racine carrée d'un nombre négatif)"_s,
     .failing = u"return_period_input=-10"_s, .failing_choice = u"Montana"_s,
     .near = u"return_period_input=0"_s, .near_choice = u"Montana"_s},

    {.page = u"Bassins de Rétention"_s, .statement = u"quand un champ n'est pas un nombre"_s,
     .failing = u"basin_area_input=10 000"_s,
     .near = u"basin_area_input=10_000"_s},
    {.page = u"Débits de Pointe"_s, .statement = u"quand un champ n'est pas un nombre"_s,
     .failing = u"peak_coeff_input=0,6"_s,
     .near = u"peak_coeff_input=0.6"_s},
    {.page = u"Calcul HMT"_s, .statement = u"quand un champ n'est pas un nombre"_s,
     .failing = u"static_head_input=20 m"_s,
     .near = u"static_head_input=20"_s},
    {.page = u"Sélection de Pompes"_s,
     .statement = u"quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent"_s,
     .failing = u"required_head_input=trente"_s,
     .near = u"required_head_input=30"_s},
    {.page = u"Dimensionnement Réservoirs"_s, .statement = u"quand un champ n'est pas un nombre"_s,
     .failing = u"peak_factor_input=1.5.0"_s,
     .near = u"peak_factor_input=1.50"_s},
    {.page = u"Calcul de Puissance"_s, .statement = u"quand un champ n'est pas un nombre"_s,
     .failing = u"power_head_input=25m"_s,
     .near = u"power_head_input=25"_s},
    {.page = u"Calcul de Puissance"_s,
     .statement = u"quand le rendement est nul (division par zéro)"_s,
     .failing = u"efficiency_input=0"_s,
     .near = u"efficiency_input=1e-9"_s},
    {.page = u"Calcul de Puissance"_s,
     .statement = u"quand le rendement est nul (division par zéro)"_s,
     .failing = u"efficiency_input=-0"_s,
     .near = u"efficiency_input=-0.75"_s},
    {.page = u"Charge Polluante"_s,
     .statement = u"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"_s,
     .failing = u"bod_input=²00"_s,
     .near = u"bod_input=200"_s},
    {.page = u"Stations d'Épuration"_s,
     .statement = u"quand un champ n'est pas un nombre ; le texte d'erreur remplace alors tout le résultat"_s,
     .failing = u"pop_equiv_input=dix mille"_s,
     .near = u"pop_equiv_input=1e4"_s},
    {.page = u"Bilan Hydrique"_s,
     .statement = u"quand un champ n'est pas un nombre ; le graphique garde alors son tracé précédent"_s,
     .failing = u"leakage_input=inf m³"_s,
     .near = u"leakage_input=inf"_s},
};

} // namespace

class TestExplanations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The program's own accessible interfaces, as the program installs them.
        velmora::gui::install_accessibility();
        window = std::make_unique<Velmora>();
    }
    void cleanupTestCase() { window.reset(); }

    void pinned_whole_data();
    void pinned_whole();
    void error_cases_data();
    void error_cases();
    void every_error_case_is_tried_data();
    void every_error_case_is_tried();
    void french_typography_data();
    void french_typography();
    void typeset_units_data();
    void typeset_units();
    void every_unit_follows_a_number();
    void narrow_spaces_survive_in_the_document_data();
    void narrow_spaces_survive_in_the_document();
    void relations_and_units_hold_together_data();
    void relations_and_units_hold_together();
    void exponents_are_superscripts_data();
    void exponents_are_superscripts();
    void idf_help_states_the_drawn_series();
    void field_explains_itself_data();
    void field_explains_itself();
    void shift_f1_explains_the_focused_widget_data();
    void shift_f1_explains_the_focused_widget();
    void shift_f1_elsewhere_enters_whats_this_mode();
    void whats_this_accepted_over_every_explained_widget();
    void whats_this_pointer_data();
    void whats_this_pointer();

private:
    void show_window();

    std::unique_ptr<Velmora> window;
};

void TestExplanations::pinned_whole_data()
{
    QTest::addColumn<QString>("title");
    for (const QString& title : velmora::test::page_titles(*window))
        QTest::newRow(qPrintable(title)) << title;
}

void TestExplanations::pinned_whole()
{
    QFETCH(QString, title);
    QWidget* page = page_titled(*window, title);
    QVERIFY2(page, qPrintable(title));
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(button);
    QWidget* result = velmora::test::result_or_chart(page);
    QVERIFY(result);

    QVERIFY(!button->toolTip().isEmpty());
    QVERIFY2(!button->toolTip().contains(u'\n'), qPrintable(button->toolTip()));
    const QString text = explanation_of(button);
    QVERIFY(Qt::mightBeRichText(text));
    QCOMPARE(explanation_of(result), text);
    if (auto* chart = page->findChild<velmora::gui::ChartPanel*>())
        QCOMPARE(explanation_of(chart), text);
    // Kept out of Qt's What's This text, which screen readers get as the
    // widget's help text, tags and all.
    for (QWidget* explained : {static_cast<QWidget*>(button), result}) {
        QVERIFY(explained->whatsThis().isEmpty());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(explained);
        QVERIFY(iface && iface->text(QAccessible::Help).isEmpty());
    }

    const QString help = help_of(page);
    QFile file(pinned_path(title));
    if (qEnvironmentVariableIsSet("VELMORA_WRITE_EXPLANATIONS")) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(help.toUtf8());
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QCOMPARE(help, QString::fromUtf8(file.readAll()));
}

void TestExplanations::error_cases_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kErrorCases)); ++i) {
        const ErrorCase& c = kErrorCases[i];
        QTest::addRow("%s: %s", qPrintable(c.page), qPrintable(c.failing)) << i;
    }
}

void TestExplanations::error_cases()
{
    QFETCH(int, index);
    const ErrorCase& c = kErrorCases[index];
    // Each set of inputs on a page of its own, the other fields at their defaults.
    Velmora near_window;
    QWidget* page = velmora::test::show_page(near_window, c.page);
    QVERIFY2(page, qPrintable(c.page));
    QVERIFY2(listed_error_cases(page).contains(c.statement), qPrintable(c.statement));
    const QString near = result_for(page, c.near, c.near_choice);
    QVERIFY2(near != kError && !near.startsWith(u"no "_s), qPrintable(c.near + u" → "_s + near));

    Velmora failing_window;
    page = velmora::test::show_page(failing_window, c.page);
    QVERIFY(page);
    // A chart drawn before keeps its drawing when the page fails.
    auto* chart = page->findChild<velmora::gui::ChartPanel*>();
    QString drawn;
    if (chart) {
        QVERIFY(result_for(page, {}, {}) != kError);
        drawn = chart->data_text();
    }
    QCOMPARE(result_for(page, c.failing, c.failing_choice), kError);
    if (chart)
        QCOMPARE(chart->data_text(), drawn);
}

void TestExplanations::every_error_case_is_tried_data()
{
    pinned_whole_data();
}

void TestExplanations::every_error_case_is_tried()
{
    QFETCH(QString, title);
    QWidget* page = page_titled(*window, title);
    QVERIFY2(page, qPrintable(title));
    for (const QString& statement : listed_error_cases(page)) {
        const bool tried = std::ranges::any_of(kErrorCases, [&](const ErrorCase& c) {
            return c.page == title && c.statement == statement;
        });
        QVERIFY2(tried, qPrintable(statement));
    }
}

void TestExplanations::french_typography_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("colon") << u"Calcul : x"_s << u"Calcul\u202F: x"_s;
    QTest::newRow("semicolon, question, exclamation") << u"a ; b ? c !"_s << u"a\u202F; b\u202F? c\u202F!"_s;
    QTest::newRow("quotes") << u"« Débit (L/s): »"_s << u"«\u202FDébit (L/s):\u202F»"_s;
    QTest::newRow("quoted text keeps its colon") << u"« Erreur: x »"_s << u"«\u202FErreur: x\u202F»"_s;
    QTest::newRow("number and unit") << u"0.15 m³/jour par EH, 10 ans, 120 mm·min/h, 5 m"_s
                                     << u"0.15\u00A0m³/jour par EH, 10\u00A0ans, 120\u00A0mm·min/h, 5\u00A0m"_s;
    QTest::newRow("number and word") << u"0.5 et 10 mille"_s << u"0.5 et 10 mille"_s;
    QTest::newRow("unit inside a longer word") << u"3 mois, 2 mmHg"_s << u"3 mois, 2 mmHg"_s;
    QTest::newRow("unit after a power of ten") << u"ν = 10⁻⁶ m²/s"_s << u"ν = 10⁻⁶\u00A0m²/s"_s;
    QTest::newRow("relation") << u"Re < 2000 environ"_s << u"Re\u00A0<\u00A02000 environ"_s;
    QTest::newRow("relations in a range")
        << u"5·10³ ≤ Re ≤ 10⁸, K ≈ 83, Re > 5000"_s
        << u"5·10³\u00A0≤\u00A0Re\u00A0≤\u00A010⁸, K\u00A0≈\u00A083, Re\u00A0>\u00A05000"_s;
    QTest::newRow("an equals sign may break") << u"Q = C·i·A"_s << u"Q = C·i·A"_s;
}

void TestExplanations::french_typography()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(velmora::gui::french_typography(text), expected);
}

void TestExplanations::typeset_units_data()
{
    QTest::addColumn<QString>("unit");
    for (const QString& unit : kExpectedUnits)
        QTest::newRow(qPrintable(unit)) << unit;
}

// Each unit stays with the number before it, and only as a whole word.
void TestExplanations::typeset_units()
{
    QFETCH(QString, unit);
    using velmora::gui::french_typography;
    QCOMPARE(french_typography(u"5 "_s + unit), u"5\u00A0"_s + unit);
    QCOMPARE(french_typography(u"5 "_s + unit + u", 6"_s), u"5\u00A0"_s + unit + u", 6"_s);
    QCOMPARE(french_typography(u"5 "_s + unit + u"x"_s), u"5 "_s + unit + u"x"_s);
    QCOMPARE(french_typography(u"cinq "_s + unit), u"cinq "_s + unit);
}

// The unit list holds exactly what the texts write after a number: every
// help text, every chart description as drawn, the remarks on results.
void TestExplanations::every_unit_follows_a_number()
{
    QCOMPARE(velmora::gui::typeset_units(), kExpectedUnits);
    QStringList texts;
    for (const QString& title : velmora::test::page_titles(*window))
        texts << parts_of(explanation_parts_of(page_titled(*window, title)));
    for (const QString& title : {u"Courbes IDF"_s, u"Sélection de Pompes"_s, u"Bilan Hydrique"_s}) {
        QWidget* page = page_titled(*window, title);
        QVERIFY2(page && velmora::test::press(page), qPrintable(title));
        auto* chart = page->findChild<velmora::gui::ChartPanel*>();
        QVERIFY(chart);
        texts << plain_spaces(chart->drawn().text.description);
    }
    // A remark with each figure the remarks write.
    using namespace velmora::calc;
    for (const auto& remarks :
         {diameter_remarks(0.18, 0.01, 0.012, 0.013), diameter_remarks(0.9, 3, 0.0005, 0.013),
          velocity_remarks(0.3, 0.05, 0.013, 5), head_loss_remarks(1500, 1e-4, 0.05, 1, 0.3),
          rainfall_remarks(false, 3, 10), rainfall_remarks(false, 180, 200), peak_flow_remarks(1.2, 3e6),
          retention_remarks(1.2), reservoir_remarks(1), power_remarks(75),
          treatment_remarks("Lagoons", 10000, 600, 100, 600), pollutant_remarks(300, 200),
          balance_remarks(-1, 2, -3)}) {
        for (const std::string& remark : remarks)
            texts << QString::fromStdString(remark);
    }
    const QString all = texts.join(u'\n');
    for (const QString& unit : kExpectedUnits) {
        const QRegularExpression after_a_number(u"[\\d⁰¹²³⁴⁵⁶⁷⁸⁹] "_s + QRegularExpression::escape(unit)
                                                + u"(?![\\w/²³·])"_s);
        QVERIFY2(after_a_number.match(all).hasMatch(), qPrintable(unit));
    }
}

void TestExplanations::narrow_spaces_survive_in_the_document_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("widget_name"); // empty: the page's button
    for (const QString& title : velmora::test::page_titles(*window)) {
        QTest::addRow("%s", qPrintable(title)) << title << QString();
        QWidget* page = page_titled(*window, title);
        const auto* form = page ? page->findChild<QFormLayout*>() : nullptr;
        for (int row = 0; form && row < form->rowCount(); ++row) {
            const QWidget* field = form->itemAt(row, QFormLayout::FieldRole)->widget();
            QTest::addRow("%s, %s", qPrintable(title), qPrintable(field->objectName()))
                << title << field->objectName();
        }
    }
}

// Read in the document Qt lays out from the explanation: a space before « : »,
// « ; », « ! », « ? » and « » », or after « « », is the narrow no-break space
// French typography puts there, which Qt's parser would turn into an
// ordinary, breakable one outside preserved white space.
void TestExplanations::narrow_spaces_survive_in_the_document()
{
    QFETCH(QString, title);
    QFETCH(QString, widget_name);
    QWidget* page = page_titled(*window, title);
    QVERIFY2(page, qPrintable(title));
    QWidget* widget = widget_name.isEmpty() ? page->findChild<QPushButton*>()
                                            : page->findChild<QWidget*>(widget_name);
    QVERIFY(widget);
    const QStringList blocks = blocks_of(explanation_of(widget));
    QVERIFY(!blocks.isEmpty());
    int narrow_before_colon = 0;
    for (const QString& block : blocks) {
        for (qsizetype i = 1; i < block.size(); ++i) {
            const QChar c = block.at(i);
            if (QStringView(u":;!?»").contains(c) && block.at(i - 1).isSpace())
                QVERIFY2(block.at(i - 1) == u'\u202F', qPrintable(block.left(i + 1)));
            if (block.at(i - 1) == u'«')
                QVERIFY2(c == u'\u202F', qPrintable(block.left(i + 1)));
            narrow_before_colon += c == u':' && block.at(i - 1) == u'\u202F' ? 1 : 0;
        }
    }
    QVERIFY(narrow_before_colon > 0); // « Calcul : », at least
}

void TestExplanations::relations_and_units_hold_together_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("words"); // as a line of the document holds them
    QTest::newRow("laminar flow") << u"Pertes de Charge"_s << u"(Re\u00A0<\u00A02000)"_s;
    QTest::newRow("critical zone") << u"Pertes de Charge"_s << u"2000\u00A0≤\u00A0Re\u00A0<\u00A04000"_s;
    QTest::newRow("Swamee–Jain's domain")
        << u"Pertes de Charge"_s << u"5·10³\u00A0≤\u00A0Re\u00A0≤\u00A010⁸ et 10⁻⁶\u00A0≤\u00A0ε/D\u00A0≤\u00A010⁻²"_s;
    QTest::newRow("viscosity") << u"Pertes de Charge"_s << u"ν = 10⁻⁶\u00A0m²/s"_s;
    QTest::newRow("Strickler") << u"Calcul de Diamètres"_s << u"K\u00A0≈\u00A083"_s;
    QTest::newRow("least diameter") << u"Calcul de Diamètres"_s << u"200\u00A0mm pour un collecteur d'eaux usées en séparatif"_s;
    QTest::newRow("Talbot's a") << u"Intensité de Pluie"_s << u"a = 120\u00A0mm·min/h"_s;
    QTest::newRow("a pressure") << u"Calcul HMT"_s << u"10\u00A0m\u00A0≈\u00A01\u00A0bar"_s;
    QTest::newRow("a catchment") << u"Débits de Pointe"_s << u"200\u00A0ha"_s;
    QTest::newRow("a percentage") << u"Pertes de Charge"_s << u"3\u00A0%"_s;
    QTest::newRow("another percentage") << u"Débits de Pointe"_s << u"40\u00A0%"_s;
}

// No line break between a relation and what it relates, or a number and its
// unit, in the document laid out.
void TestExplanations::relations_and_units_hold_together()
{
    QFETCH(QString, title);
    QFETCH(QString, words);
    QWidget* page = page_titled(*window, title);
    QVERIFY2(page, qPrintable(title));
    const QStringList blocks = blocks_of(explanation_of(page->findChild<QPushButton*>()));
    const bool held = std::ranges::any_of(blocks, [&](const QString& b) { return b.contains(words); });
    QVERIFY2(held, qPrintable(words));
}

void TestExplanations::exponents_are_superscripts_data()
{
    pinned_whole_data();
}

// Every exponent the plain text writes (S^(1/2), Re^0.9) is a superscript of
// the document, with no caret left.
void TestExplanations::exponents_are_superscripts()
{
    QFETCH(QString, title);
    QWidget* page = page_titled(*window, title);
    QVERIFY2(page, qPrintable(title));
    const velmora::gui::Explanation help = explanation_parts_of(page);
    QStringList what_is_this = parts_of(help);
    what_is_this.removeFirst(); // the tooltip is plain text
    qsizetype carets = 0;
    for (const QString& part : what_is_this)
        carets += part.count(u'^');

    QTextDocument document;
    document.setHtml(explanation_of(page->findChild<QPushButton*>()));
    QVERIFY2(!document.toPlainText().contains(u'^'), qPrintable(document.toPlainText()));
    qsizetype superscripts = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            superscripts += is_superscript(it.fragment()) ? 1 : 0;
    }
    QCOMPARE(superscripts, carets);
}

// The IDF page draws fixed series that its help states; they are one list
// only in the drawing, so the help's numbers are read against the chart's.
void TestExplanations::idf_help_states_the_drawn_series()
{
    QWidget* page = page_titled(*window, u"Courbes IDF");
    QVERIFY(page);
    QVERIFY(velmora::test::press(page, u"Générer Courbe IDF"_s));
    auto* chart = page->findChild<velmora::gui::ChartPanel*>();
    QVERIFY(chart);
    // "T=10 ans\t5\t150" rows after the header.
    QMap<QString, QList<double>> durations;
    QMap<QString, QList<double>> intensities;
    const QStringList rows = chart->data_text().split(u'\n', Qt::SkipEmptyParts).mid(1);
    for (const QString& row : rows) {
        const QStringList cells = row.split(u'\t');
        QCOMPARE(cells.size(), 3);
        durations[cells[0]] << cells[1].toDouble();
        intensities[cells[0]] << cells[2].toDouble();
    }

    static const QRegularExpression number(uR"(\d+(\.\d+)?)"_s);
    auto numbers_after_colon = [](const QString& line) {
        QList<double> values;
        for (auto it = number.globalMatch(line.mid(line.indexOf(u':'))); it.hasNext();)
            values << it.next().captured().toDouble();
        return values;
    };
    const velmora::gui::Explanation help = explanation_parts_of(page);
    QList<double> stated_durations;
    for (const QString& line : help.formula) {
        if (line.startsWith(u"durée :"_s))
            stated_durations = numbers_after_colon(line);
    }
    QVERIFY(!stated_durations.isEmpty());
    QStringList series_stated;
    for (const QString& line : help.formula) {
        static const QRegularExpression series(uR"(^(T=\d+ ans) :)"_s);
        const auto match = series.match(line);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        series_stated << name;
        QVERIFY2(intensities.contains(name), qPrintable(name));
        QCOMPARE(intensities.value(name), numbers_after_colon(line));
        QCOMPARE(durations.value(name), stated_durations);
    }
    QCOMPARE(series_stated, intensities.keys());
}

void TestExplanations::field_explains_itself_data()
{
    QTest::addColumn<QString>("title");
    for (const QString& title : velmora::test::page_titles(*window)) {
        if (title != u"Courbes IDF"_s) // the one page without a form
            QTest::newRow(qPrintable(title)) << title;
    }
}

// Each form row explains itself: a field's accessible description is its
// symbol line (which quotes the row's label, so a line given to the wrong row
// shows), a list's its other choices (its line lists them all, the current
// one again after the list has said it), and its What's This that line
// followed by the page's formula.
void TestExplanations::field_explains_itself()
{
    QFETCH(QString, title);
    QWidget* p = page_titled(*window, title);
    QVERIFY2(p, qPrintable(title));
    auto* form = p->findChild<QFormLayout*>();
    QVERIFY(form);
    // Compared with ordinary spaces, exponents as the plain text writes them.
    const QString page_words = words_of(explanation_of(p->findChild<QPushButton*>()));
    QVERIFY(form->rowCount() > 0);
    for (int row = 0; row < form->rowCount(); ++row) {
        QWidget* field = form->itemAt(row, QFormLayout::FieldRole)->widget();
        auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        QVERIFY(field && label);
        // Its line quotes its label; its accessible description says it
        // without the label, which a screen reader says already as the name.
        const QString words = words_of(explanation_of(field));
        const QString line = words.section(u'\n', 0, 0);
        QVERIFY2(line.contains(u"« "_s + label->text() + u" »"_s),
                 qPrintable(label->text() + u" / "_s + line));
        QVERIFY2(page_words.contains(line), qPrintable(line));
        // As a screen reader gets it.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        const QString description = plain_spaces(iface->text(QAccessible::Description));
        QVERIFY2(!description.isEmpty(), qPrintable(label->text()));
        if (auto* list = qobject_cast<QComboBox*>(field)) {
            QVERIFY2(!description.contains(list->currentText()), qPrintable(description));
            for (int i = 0; i < list->count(); ++i) {
                if (i != list->currentIndex())
                    QVERIFY2(description.contains(list->itemText(i)), qPrintable(description));
            }
        }
        QVERIFY2(!description.contains(label->text()), qPrintable(description));
        QVERIFY2(!description.contains(u'\n'), qPrintable(description));
        // Units and exponents in words: a screen reader spells « ^(1/3) » or « m³ ».
        static const QRegularExpression written_symbols(u"[\\^²³⁻₁₀]|\\bm/s\\b|\\bL/s\\b"_s);
        QVERIFY2(!description.contains(written_symbols), qPrintable(description));
        const qsizetype colon = line.indexOf(u" : "_s);
        if (!line.startsWith(u'«'))
            QVERIFY2(description.startsWith(line.left(colon + 3)), qPrintable(description));
        const QString head = line + u"\nCalcul :\n"_s;
        QVERIFY2(words.startsWith(head), qPrintable(words));
        const QString formula = words.mid(head.size());
        QVERIFY(!formula.isEmpty());
        QVERIFY2(page_words.contains(u"Calcul :\n"_s + formula), qPrintable(formula));
    }
}

void TestExplanations::shift_f1_explains_the_focused_widget_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("widget_name"); // empty: the page's button
    QTest::newRow("a field") << "Calcul de Diamètres" << "slope_input";
    QTest::newRow("a field, exponents in its formula") << "Analyse de Vitesses" << "vel_slope_input";
    QTest::newRow("a selection list") << "Calcul de Diamètres" << "method_combo";
    QTest::newRow("a button") << "Pertes de Charge" << "";
    QTest::newRow("a result label") << "Analyse de Vitesses" << "vel_result";
    QTest::newRow("a text area") << "Charge Polluante" << "pollutant_result";
    QTest::newRow("a chart") << "Courbes IDF" << "idf_canvas";
}

// Shift+F1 on a focused widget shows its explanation at once and speaks its
// summary; the focus stays and What's This mode is not entered.
void TestExplanations::shift_f1_explains_the_focused_widget()
{
    QFETCH(QString, page_title);
    QFETCH(QString, widget_name);
    show_window();
    QWidget* p = velmora::test::show_page(*window, page_title);
    QVERIFY(p);
    QWidget* target = widget_name.isEmpty() ? p->findChild<QPushButton*>()
                                            : p->findChild<QWidget*>(widget_name);
    QVERIFY(target);
    QVERIFY(!explanation_of(target).isEmpty());
    QVERIFY(velmora::test::focus_on(target));

    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(popup->metaObject()->className(), "velmora::gui::ExplanationPopup");
    QTextDocument shown;
    shown.setHtml(explanation_of(target));
    QCOMPARE(static_cast<velmora::gui::ExplanationPopup*>(popup)->text_view()->toPlainText(),
             shown.toPlainText());
    // Said once; what is said, whole, is tst_help_window's (shift_f1_speaks_a_summary).
    QTRY_COMPARE(spoken.count(), 1);
    popup->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), target);
}

// Where the focus has no explanation of its own (the domain tab bar), Shift+F1
// enters What's This mode; a click on a page's button then shows its text in
// the popup Shift+F1 shows (bounded to the screen), and computes nothing.
void TestExplanations::shift_f1_elsewhere_enters_whats_this_mode()
{
    show_window();
    QWidget* p = velmora::test::show_page(*window, u"Calcul de Diamètres");
    QVERIFY(p);
    QTabBar* bar = window->tabs->tabBar();
    QVERIFY(velmora::test::focus_on(bar));
    QVERIFY(explanation_of(bar).isEmpty());
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());

    auto* button = p->findChild<QPushButton*>();
    const QPoint centre = button->mapTo(window.get(), button->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QCOMPARE(popup->metaObject()->className(), "velmora::gui::ExplanationPopup");
    popup->close();
    QCOMPARE(p->findChild<QLabel*>(QStringLiteral("diameter_result"))->text(),
             QStringLiteral("Diamètre recommandé: -"));
}

// In What's This mode Qt asks each widget under the pointer whether it has
// something to explain (QueryWhatsThis) and shows « forbidden » where it has
// not: every widget with an explanation says it has, every page's button,
// result, chart and form rows among them.
void TestExplanations::whats_this_accepted_over_every_explained_widget()
{
    const auto widgets = window->findChildren<QWidget*>();
    QMap<QString, int> explained; // by class
    for (QWidget* widget : widgets) {
        if (explanation_of(widget).isEmpty())
            continue;
        QHelpEvent query(QEvent::QueryWhatsThis, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
        query.ignore();
        const bool handled = QApplication::sendEvent(widget, &query);
        QVERIFY2(handled && query.isAccepted(),
                 qPrintable(widget->objectName() + u" ("_s + widget->metaObject()->className() + u')'));
        ++explained[QString::fromLatin1(widget->metaObject()->className())];
    }
    const QStringList titles = velmora::test::page_titles(*window);
    // A button a page; a field, a list, a result label, a text area and a chart somewhere.
    QCOMPARE(explained.value(u"QPushButton"_s), int(titles.size()));
    for (const char* kind : {"QLineEdit", "QComboBox", "QLabel", "QTextEdit", "velmora::gui::ChartPanel"})
        QVERIFY2(explained.value(QString::fromLatin1(kind)) > 0, kind);
}

void TestExplanations::whats_this_pointer_data()
{
    QTest::addColumn<QString>("page_title");
    QTest::addColumn<QString>("widget_name"); // empty: the page's button; "tab bar": the domains' tabs
    QTest::addColumn<int>("shape");
    QTest::newRow("a field") << "Sélection de Pompes" << "required_flow_input" << int(Qt::WhatsThisCursor);
    QTest::newRow("a list") << "Sélection de Pompes" << "pump_type_combo" << int(Qt::WhatsThisCursor);
    QTest::newRow("a button") << "Sélection de Pompes" << "" << int(Qt::WhatsThisCursor);
    QTest::newRow("a result") << "Sélection de Pompes" << "pump_result" << int(Qt::WhatsThisCursor);
    QTest::newRow("a chart") << "Sélection de Pompes" << "pump_canvas" << int(Qt::WhatsThisCursor);
    QTest::newRow("a text area") << "Charge Polluante" << "pollutant_result" << int(Qt::WhatsThisCursor);
    QTest::newRow("the domains' tabs, nothing to explain") << "Charge Polluante" << "tab bar"
                                                            << int(Qt::ForbiddenCursor);
}

// The pointer as the user sees it in What's This mode over each kind of
// widget: the question mark where a click explains, « forbidden » elsewhere.
void TestExplanations::whats_this_pointer()
{
    QFETCH(QString, page_title);
    QFETCH(QString, widget_name);
    QFETCH(int, shape);
    show_window();
    QWidget* p = velmora::test::show_page(*window, page_title);
    QVERIFY(p);
    QWidget* target = nullptr;
    if (widget_name == u"tab bar"_s)
        target = window->tabs->tabBar();
    else
        target = widget_name.isEmpty() ? p->findChild<QPushButton*>() : p->findChild<QWidget*>(widget_name);
    QVERIFY(target);
    QTRY_VERIFY(target->isVisible());
    // Where the pointer lands is that widget itself (a tab bar's empty end).
    const QPoint inside = widget_name == u"tab bar"_s ? QPoint(target->width() - 2, target->height() / 2)
                                                      : target->rect().center();
    const QPoint at = target->mapTo(window.get(), inside);
    QWidget* under = window->childAt(at);
    QVERIFY2(under == target || target->isAncestorOf(under), under ? under->metaObject()->className() : "nothing");
    QWhatsThis::enterWhatsThisMode();
    QTest::mouseMove(window->windowHandle(), at);
    QCoreApplication::processEvents();
    const QCursor* cursor = QGuiApplication::overrideCursor();
    const int shown = cursor ? int(cursor->shape()) : -1;
    QWhatsThis::leaveWhatsThisMode();
    QCOMPARE(shown, shape);
}

void TestExplanations::show_window()
{
    // Shown once, then kept: each row leaves the focus where it put it.
    if (!window->isActiveWindow())
        QVERIFY(velmora::test::show_active(*window));
}

VELMORA_TEST_MAIN(TestExplanations)
#include "tst_explanations.moc"
