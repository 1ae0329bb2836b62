// What a hydraulic engineer checks before trusting the program: the pipe it
// recommends carries its design flow, its results agree with worked examples
// and standard forms of the formulas from public references (each row names
// its source, compared at the precision the source gives), and where it
// simplifies on purpose its explanation says so. The README's worked examples
// are what the pages show.
#include "calculations/checked_math.h"
#include "calculations/environmental_calculations.h"
#include "calculations/network_calculations.h"
#include "calculations/pumping_calculations.h"
#include "calculations/stormwater_calculations.h"
#include "gui/help/explanation.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace velmora::calc;
using namespace Qt::StringLiterals;

namespace {

// What to type into a page: (field label, text) pairs.
using Typed = QList<std::pair<QString, QString>>;

// Colebrook–White solved by fixed-point iteration, as the reference the
// Swamee–Jain approximation is measured against.
double colebrook_white(double reynolds, double roughness_ratio)
{
    double f = 0.02;
    for (int i = 0; i < 100; ++i) {
        const double x = -2.0 * std::log10(roughness_ratio / 3.7 + 2.51 / (reynolds * std::sqrt(f)));
        f = 1.0 / (x * x);
    }
    return f;
}

// What a page shows after its button: its result text (a text area's whole
// text) and its remark line, with ordinary spaces, or nothing when hidden.
struct Shown {
    QString result;
    QString remark{}; // empty: the line is hidden
};

// Types "label value" pairs into the page titled `title` of a fresh window,
// finding each field by its label as a user does, presses its button and
// returns what it shows.
Shown computed(const QString& title, const Typed& inputs)
{
    velmora::Velmora window;
    QWidget* page = velmora::test::show_page(window, title);
    if (!page)
        return {.result = u"no page "_s + title};
    const auto labels = page->findChildren<QLabel*>();
    for (const auto& [label_text, value] : inputs) {
        QWidget* field = nullptr;
        for (QLabel* label : labels) {
            if (label->text() == label_text)
                field = label->buddy();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->setText(value);
        } else if (auto* list = qobject_cast<QComboBox*>(field)) {
            if (list->findText(value) < 0)
                return {.result = u"no entry "_s + value};
            list->setCurrentIndex(list->findText(value));
        } else {
            return {.result = u"no field "_s + label_text};
        }
    }
    if (!velmora::test::press(page))
        return {.result = u"no button"_s};
    Shown shown{.result = velmora::test::result_text(page)};
    if (auto* line = page->findChild<QLabel*>(u"remark_line"_s); line && !line->isHidden())
        shown.remark = velmora::test::plain_spaces(line->text());
    return shown;
}

QString shown(const QString& title, const Typed& inputs)
{
    return computed(title, inputs).result;
}

// The number in a result such as "Diamètre recommandé: 294.8 mm".
double number_in(const QString& text)
{
    static const QRegularExpression number(uR"(-?\d+(\.\d+)?)"_s);
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().toDouble() : std::nan("");
}

} // namespace

class TestEngineering : public QObject {
    Q_OBJECT
private slots:

    void recommended_pipe_carries_design_flow_data();
    void recommended_pipe_carries_design_flow();
    void diameter_page_result_gives_back_the_flow_data();
    void diameter_page_result_gives_back_the_flow();
    void full_pipe_diameter_standard_form_data();
    void full_pipe_diameter_standard_form();

    void swamee_jain_published_values_data();
    void swamee_jain_published_values();
    void swamee_jain_formula_values_data();
    void swamee_jain_formula_values();
    void swamee_jain_follows_colebrook_white();
    void laminar_flow_is_left_to_the_engineer();

    void manning_velocity_in_us_units();
    void pages_agree_with_worked_examples_data();
    void pages_agree_with_worked_examples();
    void montana_grows_as_the_root_of_the_return_period();
    void real_montana_coefficients_grow_less_data();
    void real_montana_coefficients_grow_less();
    void rational_branch_is_no_design_rainfall();
    void impervious_area_with_a_partial_coefficient_data();
    void impervious_area_with_a_partial_coefficient();
    void activated_sludge_ratio_is_a_high_load();

    void readme_examples_are_what_the_pages_show_data();
    void readme_examples_are_what_the_pages_show();

    void remarks_under_the_result_data();
    void remarks_under_the_result();
};

// Over flows, slopes and roughness coefficients spanning several decades, the
// full-section Manning flow of the recommended pipe is the design flow, with
// the program's π as with the page's 3.14159.
void TestEngineering::recommended_pipe_carries_design_flow_data()
{
    QTest::addColumn<double>("flow");  // m³/s
    QTest::addColumn<double>("slope"); // m/m
    QTest::addColumn<double>("n");
    for (double flow : {1e-4, 3e-3, 0.1, 2.5, 100.0}) {
        for (double slope : {1e-5, 1e-3, 0.08}) {
            for (double n : {0.009, 0.013, 0.05})
                QTest::addRow("Q=%g S=%g n=%g", flow, slope, n) << flow << slope << n;
        }
    }
}

void TestEngineering::recommended_pipe_carries_design_flow()
{
    QFETCH(double, flow);
    QFETCH(double, slope);
    QFETCH(double, n);
    for (const double pi : {std::numbers::pi, kPagePi}) {
        const double diameter = pi == std::numbers::pi ? calculate_pipe_diameter(flow, slope, n)
                                                        : manning_pipe_diameter(flow, slope, n, pi);
        const double carried = manning_velocity(diameter, slope, n) * pi * diameter * diameter / 4;
        QVERIFY2(std::abs(carried / flow - 1) <= 1e-13,
                 qPrintable(u"π = %1: D = %2 m carries %3 m³/s"_s.arg(pi).arg(diameter).arg(carried)));
    }
}

// As an engineer checks it: the diameter shown, typed into "Analyse de
// Vitesses" with the same slope and n, gives back the design flow, within what
// the shown decimals allow (± 0.05 mm on D, ± 0.005 m/s on V).
void TestEngineering::diameter_page_result_gives_back_the_flow_data()
{
    QTest::addColumn<QString>("flow"); // L/s
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("n");
    QTest::newRow("initial values") << u"100"_s << u"0.01"_s << u"0.012"_s;
    QTest::newRow("small sewer") << u"8"_s << u"0.004"_s << u"0.013"_s;
    QTest::newRow("trunk main") << u"2500"_s << u"0.0008"_s << u"0.014"_s;
}

void TestEngineering::diameter_page_result_gives_back_the_flow()
{
    QFETCH(QString, flow);
    QFETCH(QString, slope);
    QFETCH(QString, n);
    const QString diameter_text = shown(u"Calcul de Diamètres"_s, {{u"Débit (L/s):"_s, flow},
                                                                  {u"Pente (m/m):"_s, slope},
                                                                  {u"Rugosité (n):"_s, n}});
    QVERIFY2(diameter_text.endsWith(u" mm"_s), qPrintable(diameter_text));
    const double d_mm = number_in(diameter_text);
    const QString velocity_text = shown(u"Analyse de Vitesses"_s,
                                        {{u"Diamètre (mm):"_s, QString::number(d_mm, 'f', 1)},
                                         {u"Pente (m/m):"_s, slope},
                                         {u"Rugosité (n):"_s, n}});
    QVERIFY2(velocity_text.endsWith(u" m/s"_s), qPrintable(velocity_text));
    const double v = number_in(velocity_text);

    const double design = flow.toDouble() / 1000;
    auto carried = [](double velocity, double mm) {
        const double d = mm / 1000;
        return velocity * std::numbers::pi * d * d / 4;
    };
    // Q grows as D^(8/3) at a given slope and n.
    const double low = carried(v - 0.005, d_mm) * std::pow((d_mm - 0.05) / d_mm, 8.0 / 3.0);
    const double high = carried(v + 0.005, d_mm) * std::pow((d_mm + 0.05) / d_mm, 8.0 / 3.0);
    QVERIFY2(low <= design && design <= high,
             qPrintable(u"%1 and %2 give %3 to %4 m³/s"_s.arg(diameter_text, velocity_text)
                            .arg(low)
                            .arg(high)));
}

// Storm-sewer design texts give the full-flow Manning diameter in SI units as
// D = 1.548·(n·Q/S^(1/2))^(3/8) (D in m, Q in m³/s; e.g. L. W. Mays, Water
// Resources Engineering, storm sewer design). 1.548 has four digits: the
// program must agree to half a unit of the last one.
void TestEngineering::full_pipe_diameter_standard_form_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("n");
    QTest::newRow("0.1 m³/s, 1 %, n = 0.012") << 0.1 << 0.01 << 0.012;
    QTest::newRow("0.5 m³/s, 0.2 %, n = 0.013") << 0.5 << 0.002 << 0.013;
    QTest::newRow("10 L/s, 5 %, n = 0.015") << 0.01 << 0.05 << 0.015;
}

void TestEngineering::full_pipe_diameter_standard_form()
{
    QFETCH(double, flow);
    QFETCH(double, slope);
    QFETCH(double, n);
    const double reference = 1.548 * std::pow(n * flow / std::sqrt(slope), 0.375);
    const double tolerance = 0.0005 / 1.548;
    QVERIFY(std::abs(calculate_pipe_diameter(flow, slope, n) / reference - 1) <= tolerance);
    QVERIFY(std::abs(manning_pipe_diameter(flow, slope, n, kPagePi) / reference - 1) <= tolerance);
}

// Swamee & Jain (1976), "Explicit equations for pipe-flow problems",
// J. Hydraulics Division ASCE 102(HY5): f = 0.25 / log10(ε/(3.7D) + 5.74/Re^0.9)².
// A published worked value: M. R. Lindeburg, Civil Engineering Reference
// Manual (PPI), Example 17.2, Re = 4·10⁵ and ε/D = 0.004: 0.0288 by
// Swamee–Jain, 0.0287 by Colebrook (Moody diagram 0.028), compared at the
// precision given.
void TestEngineering::swamee_jain_published_values_data()
{
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("swamee_jain");
    QTest::addColumn<double>("colebrook");
    QTest::addColumn<double>("half_unit"); // half a unit of the last digit given
    QTest::newRow("Lindeburg, Example 17.2") << 4e5 << 0.004 << 0.0288 << 0.0287 << 0.00005;
}

void TestEngineering::swamee_jain_published_values()
{
    QFETCH(double, reynolds);
    QFETCH(double, ratio);
    QFETCH(double, swamee_jain);
    QFETCH(double, colebrook);
    QFETCH(double, half_unit);
    const double f = colebrook_friction_factor(reynolds, ratio);
    QVERIFY2(std::abs(f - swamee_jain) <= half_unit, qPrintable(QString::number(f, 'g', 10)));
    // The reference the approximation is measured against, below, agrees too.
    const double exact = colebrook_white(reynolds, ratio);
    QVERIFY2(std::abs(exact - colebrook) <= half_unit, qPrintable(QString::number(exact, 'g', 10)));
}

// The formula's own values at two points, worked out once from the equation
// above and quoted by no source: they pin the equation as written (its 3.7,
// 5.74, 0.9 and 0.25), at the digits given.
void TestEngineering::swamee_jain_formula_values_data()
{
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("half_unit"); // half a unit of the last digit given
    QTest::newRow("the formula's own value, ε/D = 0.0015, Re = 1e5") << 1e5 << 0.0015 << 0.02394 << 0.000005;
    QTest::newRow("the formula's own value, ε/D = 0.0004, Re = 6e5") << 6e5 << 0.0004 << 0.0169 << 0.00005;
}

void TestEngineering::swamee_jain_formula_values()
{
    QFETCH(double, reynolds);
    QFETCH(double, ratio);
    QFETCH(double, expected);
    QFETCH(double, half_unit);
    const double f = colebrook_friction_factor(reynolds, ratio);
    QVERIFY2(std::abs(f - expected) <= half_unit, qPrintable(QString::number(f, 'g', 10)));
}

// Where Swamee–Jain holds (turbulent flow, 5e3 ≤ Re ≤ 1e8, 1e-6 ≤ ε/D ≤ 1e-2),
// it stays within 3 % of Colebrook–White, as the head-loss page says.
void TestEngineering::swamee_jain_follows_colebrook_white()
{
    double worst = 0;
    for (int i = 0; i <= 40; ++i) {
        const double reynolds = 5e3 * std::pow(1e8 / 5e3, i / 40.0);
        for (int j = 0; j <= 20; ++j) {
            const double ratio = std::pow(10.0, -6.0 + 4.0 * j / 20.0);
            const double error = std::abs(colebrook_friction_factor(reynolds, ratio)
                                              / colebrook_white(reynolds, ratio)
                                          - 1);
            worst = std::max(worst, error);
        }
    }
    QVERIFY2(worst < 0.03, qPrintable(QString::number(worst)));
}

// In laminar flow f = 64/Re; the page keeps Swamee–Jain there and its
// explanation says so.
void TestEngineering::laminar_flow_is_left_to_the_engineer()
{
    const double reynolds = 500;
    const double f = colebrook_friction_factor(reynolds, 0.0);
    QVERIFY(std::abs(f / (64 / reynolds) - 1) > 0.2);

    velmora::Velmora window;
    QWidget* page = velmora::test::page_titled(window, u"Pertes de Charge");
    QVERIFY(page);
    auto* button = page->findChild<QPushButton*>();
    QVERIFY(button);
    const QString help = velmora::test::plain_spaces(velmora::gui::explanation_of(button));
    QVERIFY2(help.contains(u"f = 64/Re (Hagen–Poiseuille), que cette page n'applique pas"_s), qPrintable(help));
}

// An 8 in (203.2 mm) pipe at n = 0.013 and S = 0.005 flowing full: by the US
// customary Manning equation V = (1.486/n)·R^(2/3)·S^(1/2), R in feet, the
// velocity is 2.448 ft/s (0.746 m/s).
void TestEngineering::manning_velocity_in_us_units()
{
    const double v = manning_velocity(0.2032, 0.005, 0.013);
    QVERIFY2(std::abs(v / 0.3048 - 2.448) <= 0.0005, qPrintable(QString::number(v / 0.3048)));
    QVERIFY(std::abs(v - 0.746) <= 0.0005);
    QCOMPARE(shown(u"Analyse de Vitesses"_s, {{u"Diamètre (mm):"_s, u"203.2"_s},
                                              {u"Pente (m/m):"_s, u"0.005"_s},
                                              {u"Rugosité (n):"_s, u"0.013"_s}}),
             u"Vitesse d'écoulement: 0.75 m/s"_s);
}

// Worked examples with the standard forms of the formulas, through the pages,
// at the decimals each page shows.
void TestEngineering::pages_agree_with_worked_examples_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Typed>("inputs");
    QTest::addColumn<QString>("expected");
    // Rational method, metric form Q = C·i·A/360 (A in ha, i in mm/h, Q in
    // m³/s): 5 ha at C = 0.6 under 100 mm/h give 0.833 m³/s.
    QTest::newRow("rational method, 5 ha")
        << u"Débits de Pointe"_s
        << Typed{{u"Surface imperméable (m²):"_s, u"50000"_s},
                                              {u"Coefficient de ruissellement:"_s, u"0.6"_s},
                                              {u"Intensité de pluie (mm/h):"_s, u"100"_s}}
        << u"Débit de pointe: 0.83 m³/s"_s;
    // The same method as Q = 0.278·C·i·A (A in km²): 1 km² at C = 0.5 under
    // 36 mm/h give 5.0 m³/s.
    QTest::newRow("rational method, 1 km²")
        << u"Débits de Pointe"_s
        << Typed{{u"Surface imperméable (m²):"_s, u"1000000"_s},
                                              {u"Coefficient de ruissellement:"_s, u"0.5"_s},
                                              {u"Intensité de pluie (mm/h):"_s, u"36"_s}}
        << u"Débit de pointe: 5.00 m³/s"_s;
    // Pump power P = ρ·g·Q·H/η (ρ = 1000 kg/m³, g = 9.81 m/s²): 100 m³/h over
    // 30 m at 75 % draw 10.9 kW.
    QTest::newRow("pump power")
        << u"Calcul de Puissance"_s
        << Typed{{u"Débit (m³/h):"_s, u"100"_s},
                                              {u"Hauteur (m):"_s, u"30"_s},
                                              {u"Rendement:"_s, u"0.75"_s}}
        << u"Puissance requise: 10.9 kW"_s;
    // 1 mg/L is 1 g/m³: 1000 m³/day at 250 mg/L of BOD carry 250 kg/day.
    QTest::newRow("pollutant load")
        << u"Charge Polluante"_s
        << Typed{{u"Débit (m³/jour):"_s, u"1000"_s},
                                              {u"DBO (mg/L):"_s, u"250"_s}}
        << u"Charges polluantes journalières:\nBOD: 250.0 kg/jour\nCOD: 400.0 kg/jour\n"
           u"TSS: 150.0 kg/jour\nNitrogen: 30.0 kg/jour\nPhosphorus: 5.0 kg/jour\n"_s;
}

void TestEngineering::pages_agree_with_worked_examples()
{
    QFETCH(QString, page);
    QFETCH(Typed, inputs);
    QFETCH(QString, expected);
    QCOMPARE(shown(page, inputs), expected);
}

// The Montana intensity grows as √T: from 10 to 100 years, by √10.
void TestEngineering::montana_grows_as_the_root_of_the_return_period()
{
    for (double duration : {5.0, 60.0, 1440.0}) {
        const double ratio = rainfall_intensity(duration, 100, "montana")
            / rainfall_intensity(duration, 10, "montana");
        QVERIFY(std::abs(ratio - std::sqrt(10.0)) <= 1e-14);
    }
}

// Montana coefficients of a Météo-France station, 30 min to 6 h, as the ASTEE
// Mémento technique 2017 quotes them (Tableau 31; h = a·t^(1-b) in mm, t in
// min, so i = 60·a·t^(-b) in mm/h): from 10 to 100 years the intensity grows
// by 1.6 to 2, as the help says, where the page's √T gives 3.16.
void TestEngineering::real_montana_coefficients_grow_less_data()
{
    QTest::addColumn<double>("duration"); // min
    for (double duration : {30.0, 60.0, 120.0, 360.0})
        QTest::addRow("%g min", duration) << duration;
}

void TestEngineering::real_montana_coefficients_grow_less()
{
    QFETCH(double, duration);
    auto intensity = [duration](double a, double b) { return 60 * a * std::pow(duration, -b); };
    const double ratio = intensity(37.379, 0.872) / intensity(15.096, 0.803);
    QVERIFY2(1.6 <= ratio && ratio <= 2.0, qPrintable(QString::number(ratio)));
    const double page = rainfall_intensity(duration, 100, "montana") / rainfall_intensity(duration, 10, "montana");
    QVERIFY(page > 3.16 && page < 3.17);
}

// The same station's ten-year rainfall over an hour is a design rainfall of
// 30 to 60 mm/h, as the help says; the rational branch gives 1.6 mm/h.
void TestEngineering::rational_branch_is_no_design_rainfall()
{
    const double design = 60 * 15.096 * std::pow(60.0, -0.803);
    QVERIFY2(30 <= design && design <= 60, qPrintable(QString::number(design)));
    QCOMPARE(shown(u"Intensité de Pluie"_s, {{u"Durée (min):"_s, u"60"_s},
                                             {u"Méthode:"_s, u"Méthode Rationnelle"_s}}),
             u"Intensité de pluie: 1.6 mm/h"_s);
}

// The label asks for the impervious area: typed with a coefficient meant for
// the whole catchment, imperviousness counts twice. 5 ha at 60 % impervious
// (3 ha impervious) under 100 mm/h: C = 0.6 on the 5 ha or C = 1 on the 3 ha
// both give 0.83 m³/s; C = 0.6 on the 3 ha gives 40 % less.
void TestEngineering::impervious_area_with_a_partial_coefficient_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("expected");
    QTest::newRow("catchment, its coefficient") << u"50000"_s << u"0.6"_s << u"Débit de pointe: 0.83 m³/s"_s;
    QTest::newRow("impervious area, C = 1") << u"30000"_s << u"1"_s << u"Débit de pointe: 0.83 m³/s"_s;
    QTest::newRow("impervious area, C = 0.6: 40 % less") << u"30000"_s << u"0.6"_s
                                                        << u"Débit de pointe: 0.50 m³/s"_s;
}

void TestEngineering::impervious_area_with_a_partial_coefficient()
{
    QFETCH(QString, area);
    QFETCH(QString, coefficient);
    QFETCH(QString, expected);
    QCOMPARE(shown(u"Débits de Pointe"_s, {{u"Surface imperméable (m²):"_s, area},
                                           {u"Coefficient de ruissellement:"_s, coefficient},
                                           {u"Intensité de pluie (mm/h):"_s, u"100"_s}}),
             expected);
}

// 0.5 m³ of reactor per kg of BOD5 a day is a volumetric load of 2 kg/m³/day:
// high load (1.5 to 2 kg/m³/day, very high above), where extended aeration
// works near 0.35 kg/m³/day, about six times the volume, as the help says.
void TestEngineering::activated_sludge_ratio_is_a_high_load()
{
    const double load = 1 / kActivatedSludge.reactor_per_kg_bod;
    QVERIFY(load >= 1.5);
    QVERIFY(std::round(load / 0.35) == 6);
}

// The README's "Formulas and their limits" gives worked examples as
//   Example: `Label: value`, ... → `result line`
// under a heading naming the page; each is typed into that page, the other
// fields at their initial values, and its result must show that line.
void TestEngineering::readme_examples_are_what_the_pages_show_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Typed>("inputs");
    QTest::addColumn<QString>("expected");
    QFile readme(QStringLiteral(VELMORA_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    static const QRegularExpression heading(u"^### (.+)$"_s);
    static const QRegularExpression example(u"^Example: (.*) → `([^`]+)`$"_s);
    static const QRegularExpression input(u"`([^`]+): ([^`]+)`"_s);
    QString page;
    int count = 0;
    for (const QString& line : lines) {
        if (const auto h = heading.match(line); h.hasMatch())
            page = h.captured(1);
        const auto e = example.match(line);
        if (!e.hasMatch())
            continue;
        Typed inputs;
        for (auto it = input.globalMatch(e.captured(1)); it.hasNext();) {
            const auto i = it.next();
            inputs.append({i.captured(1) + u':', i.captured(2)});
        }
        QTest::addRow("%s %d", qPrintable(page), ++count) << page << inputs << e.captured(2);
    }
    QVERIFY2(count > 0, "no worked example in the README");
}

void TestEngineering::readme_examples_are_what_the_pages_show()
{
    QFETCH(QString, page);
    QFETCH(Typed, inputs);
    QFETCH(QString, expected);
    const QString result = shown(page, inputs);
    QVERIFY2(result.split(u'\n').contains(expected), qPrintable(result));
}

// Each page's remarks (calculations/remarks.h, one table of their own in
// tst_remarks) as the page shows them: on the line under the result, for an
// input past the threshold; hidden for a near input on the other side.
void TestEngineering::remarks_under_the_result_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Typed>("inputs");
    QTest::addColumn<QString>("remark"); // part of the line, ordinary spaces
    QTest::addColumn<Typed>("near");
    QTest::addColumn<bool>("near_hidden"); // false: the line shows other remarks
    const QString diameters = u"Calcul de Diamètres"_s;
    QTest::newRow("next nominal diameter")
        << diameters << Typed{} << u"• DN 300 retenu, diamètre intérieur suivant de la série DN/ID du programme"_s
        << Typed{{u"Débit (L/s):"_s, u"110"_s}} << false;
    QTest::newRow("the retained pipe part full")
        << diameters << Typed{}
        << u"• section partiellement remplie (Manning à n constant), DN 300 : à pleine section Qps = 0.105 m³/s, "
           "Vps = 1.48 m/s ; au débit de projet, rempli à h/D = 0.78, V = 1.69 m/s"_s
        << Typed{{u"Débit (L/s):"_s, u"110"_s}} << false;
    QTest::newRow("IT 77's least combined sewer")
        << diameters << Typed{{u"Débit (L/s):"_s, u"50"_s}}
        << u"• DN 250 en dessous de 300 mm, diamètre minimal en unitaire (IT 77)"_s
        << Typed{{u"Débit (L/s):"_s, u"100"_s}} << false;
    QTest::newRow("laminar flow")
        << u"Pertes de Charge"_s << Typed{{u"Débit (L/s):"_s, u"0.1"_s}}
        << u"• écoulement laminaire (Re = 636.62 < 2000), hors du domaine de Swamee–Jain"_s
        << Typed{{u"Débit (L/s):"_s, u"50"_s}} << false;
    QTest::newRow("no self-cleansing")
        << u"Analyse de Vitesses"_s << Typed{{u"Pente (m/m):"_s, u"0.003"_s}}
        << u"à pleine ou demi-section : 0.62 m/s, non vérifié"_s << Typed{{u"Pente (m/m):"_s, u"0.005"_s}} << false;
    QTest::newRow("erosion")
        << u"Analyse de Vitesses"_s << Typed{{u"Pente (m/m):"_s, u"0.15"_s}}
        << u"• V = 4.38 m/s à pleine section, au-delà de 4 m/s environ"_s << Typed{{u"Pente (m/m):"_s, u"0.12"_s}}
        << false;
    QTest::newRow("Talbot-type coefficients")
        << u"Intensité de Pluie"_s << Typed{{u"Méthode:"_s, u"Méthode Rationnelle"_s}}
        << u"Remarque : coefficients fixes de la formule de type Talbot"_s << Typed{{u"Méthode:"_s, u"Montana"_s}}
        << false;
    QTest::newRow("Montana under 6 min")
        << u"Intensité de Pluie"_s << Typed{{u"Durée (min):"_s, u"5"_s}, {u"Méthode:"_s, u"Montana"_s}}
        << u"• durée inférieure à 6 min"_s
        << Typed{{u"Durée (min):"_s, u"6"_s}, {u"Méthode:"_s, u"Montana"_s}} << false;
    QTest::newRow("runoff coefficient above 1")
        << u"Bassins de Rétention"_s << Typed{{u"Coefficient de ruissellement:"_s, u"1.2"_s}}
        << u"coefficient de ruissellement hors de 0 à 1"_s
        << Typed{{u"Coefficient de ruissellement:"_s, u"1"_s}} << false;
    QTest::newRow("catchment beyond 200 ha")
        << u"Débits de Pointe"_s << Typed{{u"Surface imperméable (m²):"_s, u"2000001"_s}}
        << u"bassin versant de plus de 200 ha"_s
        << Typed{{u"Surface imperméable (m²):"_s, u"2000000"_s}} << false;
    QTest::newRow("peak factor below 1")
        << u"Dimensionnement Réservoirs"_s << Typed{{u"Facteur de pointe:"_s, u"0.9"_s}}
        << u"facteur de pointe inférieur à 1"_s << Typed{{u"Facteur de pointe:"_s, u"1"_s}} << false;
    QTest::newRow("efficiency as a percentage")
        << u"Calcul de Puissance"_s << Typed{{u"Rendement:"_s, u"75"_s}}
        << u"Remarque : rendement supérieur à 1 ; saisir une fraction : 0.75 pour 75 %"_s
        << Typed{{u"Rendement:"_s, u"0.75"_s}} << true;
    QTest::newRow("lagoons for 10,000 PE")
        << u"Stations d'Épuration"_s << Typed{{u"Type de traitement:"_s, u"Lagoons"_s}}
        << u"lagunage naturel hors de son domaine usuel, de 300 à 2000 EH environ"_s
        << Typed{{u"Équivalents-habitants:"_s, u"2000"_s}, {u"Type de traitement:"_s, u"Lagoons"_s}} << false;
    QTest::newRow("outflows above inflow")
        << u"Bilan Hydrique"_s << Typed{{u"Apports (m³/jour):"_s, u"860"_s}}
        << u"Remarque : les sorties dépassent les apports"_s << Typed{{u"Apports (m³/jour):"_s, u"870"_s}} << true;
}

void TestEngineering::remarks_under_the_result()
{
    QFETCH(QString, page);
    QFETCH(Typed, inputs);
    QFETCH(QString, remark);
    QFETCH(Typed, near);
    QFETCH(bool, near_hidden);
    const Shown with = computed(page, inputs);
    QVERIFY2(with.remark.contains(remark), qPrintable(with.result + u" / "_s + with.remark));
    const Shown without = computed(page, near);
    QVERIFY2(!without.remark.contains(remark), qPrintable(without.remark));
    if (near_hidden)
        QVERIFY2(without.remark.isEmpty(), qPrintable(without.remark));
}

VELMORA_TEST_MAIN(TestEngineering)
#include "tst_engineering.moc"
