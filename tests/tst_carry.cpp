// A result carried into a field of another page, as an engineer chains a
// design: every pair of pages the window offers, against a list written here
// from the pages' quantities (a missing or a stray pair fails); the value
// carried bit for bit, converted exactly where the units differ by a power of
// ten (compared with the exact decimal product, worked out here apart from
// the program), written as the shortest text that reads back to it; the
// target computing what it computes with the whole value typed by hand. Then
// what cannot be carried and why, the origin kept with the field (shown,
// spoken, written in the note) and forgotten on an edit, the key, and a chain
// of four pages in the session's journal.
#include "application.h"
#include "calculations/carry.h"
#include "calculations/units.h"
#include "exact_compare.h"
#include "gui/accessibility/announcer.h"
#include "gui/carry/carry.h"
#include "gui/frame/page_state.h"
#include "gui/help/explanation.h"
#include "gui/note/calculation_note.h"
#include "gui/note/journal.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using namespace velmora::test;
using velmora::Velmora;
using velmora::gui::PageState;

namespace {

// A page computed from `fields` (and `choice`) as a source of values.
struct Source {
    const char16_t* page;
    const char16_t* fields;
    const char16_t* choice = u"";
};

// A pair offered: the value `value` of `from` (the submenu of a page with
// several values to carry; empty where it has one) carried into field
// `field` of page `target`, whose menu entry reads `entry`. One unit of the
// source is numerator/denominator of the target's.
struct Pair {
    Source from;
    const char16_t* value;
    const char16_t* target;
    const char16_t* field;
    const char16_t* entry;
    long numerator = 1;
    long denominator = 1;
};

// The sources, with inputs that give values whose last bits matter (no round
// numbers): 0.08343333333333333 m³/s · 1000 and / 0.001 differ in their last
// bit, and so do 0.8340166666666667 m³/s · 3600 and / (1/3600).
const Source kDiameter{.page = u"Calcul de Diamètres", .fields = u"flow_rate_input=123.4", .choice = u"Manning"};
const Source kHeadLoss{.page = u"Pertes de Charge", .fields = u"hl_length_input=123.4"};
const Source kRainfall{
    .page = u"Intensité de Pluie", .fields = u"duration_input=7;return_period_input=3", .choice = u"Montana"};
const Source kPeakIntoLitres{.page = u"Débits de Pointe",
                             .fields = u"peak_area_input=5006;peak_coeff_input=0.6;peak_intensity_input=100"};
const Source kPeakIntoHours{.page = u"Débits de Pointe",
                            .fields = u"peak_area_input=50041;peak_coeff_input=0.6;peak_intensity_input=100"};
const Source kHmt{.page = u"Calcul HMT",
                  .fields = u"static_head_input=3.1;friction_loss_input=1.7;velocity_head_input=0.23"};
const Source kPump{.page = u"Sélection de Pompes", .fields = u"required_flow_input=123.456;required_head_input=31.7"};
const Source kTreatment{.page = u"Stations d'Épuration", .fields = u"pop_equiv_input=12345"};

// Every pair the window must offer, from the quantities of its pages: a flow
// goes into a flow field, whatever its unit; a diameter into a diameter; a
// head loss into the HMT's losses, a pump head into the pump pages; no
// volume, area, load, velocity or power has a field of another page to go to.
const Pair kPairs[] = {
    {.from = kDiameter, .value = u"Diamètre recommandé", .target = u"Pertes de Charge", .field = u"hl_diameter_input",
     .entry = u"Pertes de Charge › Diamètre (mm)"},
    {.from = kDiameter, .value = u"Diamètre recommandé", .target = u"Analyse de Vitesses",
     .field = u"vel_diameter_input", .entry = u"Analyse de Vitesses › Diamètre (mm)"},
    {.from = kDiameter, .value = u"DN retenu", .target = u"Pertes de Charge", .field = u"hl_diameter_input",
     .entry = u"Pertes de Charge › Diamètre (mm)"},
    {.from = kDiameter, .value = u"DN retenu", .target = u"Analyse de Vitesses", .field = u"vel_diameter_input",
     .entry = u"Analyse de Vitesses › Diamètre (mm)"},
    {.from = kHeadLoss, .value = u"", .target = u"Calcul HMT", .field = u"friction_loss_input",
     .entry = u"Calcul HMT › Pertes de charge (m)"},
    {.from = kRainfall, .value = u"", .target = u"Débits de Pointe", .field = u"peak_intensity_input",
     .entry = u"Débits de Pointe › Intensité de pluie (mm/h)"},
    {.from = kPeakIntoLitres, .value = u"", .target = u"Calcul de Diamètres", .field = u"flow_rate_input",
     .entry = u"Calcul de Diamètres › Débit (L/s)", .numerator = 1000},
    {.from = kPeakIntoLitres, .value = u"", .target = u"Pertes de Charge", .field = u"hl_flow_input",
     .entry = u"Pertes de Charge › Débit (L/s)", .numerator = 1000},
    {.from = kPeakIntoHours, .value = u"", .target = u"Sélection de Pompes", .field = u"required_flow_input",
     .entry = u"Sélection de Pompes › Débit requis (m³/h)", .numerator = 3600},
    {.from = kPeakIntoHours, .value = u"", .target = u"Calcul de Puissance", .field = u"power_flow_input",
     .entry = u"Calcul de Puissance › Débit (m³/h)", .numerator = 3600},
    {.from = kHmt, .value = u"", .target = u"Sélection de Pompes", .field = u"required_head_input",
     .entry = u"Sélection de Pompes › Hauteur requise (m)"},
    {.from = kHmt, .value = u"", .target = u"Calcul de Puissance", .field = u"power_head_input",
     .entry = u"Calcul de Puissance › Hauteur (m)"},
    {.from = kPump, .value = u"Débit requis", .target = u"Calcul de Diamètres", .field = u"flow_rate_input",
     .entry = u"Calcul de Diamètres › Débit (L/s)", .numerator = 5, .denominator = 18},
    {.from = kPump, .value = u"Débit requis", .target = u"Pertes de Charge", .field = u"hl_flow_input",
     .entry = u"Pertes de Charge › Débit (L/s)", .numerator = 5, .denominator = 18},
    {.from = kPump, .value = u"Débit requis", .target = u"Calcul de Puissance", .field = u"power_flow_input",
     .entry = u"Calcul de Puissance › Débit (m³/h)"},
    {.from = kPump, .value = u"Hauteur requise", .target = u"Calcul de Puissance", .field = u"power_head_input",
     .entry = u"Calcul de Puissance › Hauteur (m)"},
    {.from = kTreatment, .value = u"", .target = u"Charge Polluante", .field = u"flow_rate_input",
     .entry = u"Charge Polluante › Débit (m³/jour)"},
};

QString q(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// printf and strtod in the C locale, whatever the test's French one (a
// decimal comma): the C library's own conversions, apart from the program's.
class CLocale {
public:
    CLocale() : c_(newlocale(LC_ALL_MASK, "C", nullptr)), previous_(uselocale(c_)) {}
    ~CLocale()
    {
        uselocale(previous_);
        freelocale(c_);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

double c_strtod(const std::string& text)
{
    const CLocale c;
    return std::strtod(text.c_str(), nullptr);
}

// `value` with `digits` significant digits, as printf writes it.
std::string c_printf(double value, int digits)
{
    const CLocale c;
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    return text;
}

// The double nearest `value` · numerator / 10^shift, worked out in decimal
// on the exact expansion of `value` (every double is a finite binary, hence
// decimal, fraction), then read by strtod, which rounds to nearest.
double exactly_scaled(double value, unsigned numerator, int shift)
{
    std::string text(1200, '\0');
    {
        const CLocale c;
        text.resize(std::size_t(std::snprintf(text.data(), text.size(), "%.1100f", std::fabs(value))));
    }
    const std::size_t point = text.find('.');
    const std::string digits = text.substr(0, point) + text.substr(point + 1);
    const std::size_t fraction = text.size() - point - 1 + std::size_t(shift);
    std::string product;
    unsigned carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const unsigned d = unsigned(digits[i] - '0') * numerator + carry;
        product.push_back(char('0' + d % 10));
        carry = d / 10;
    }
    for (; carry > 0; carry /= 10)
        product.push_back(char('0' + carry % 10));
    std::ranges::reverse(product);
    while (product.size() <= fraction)
        product.insert(product.begin(), '0');
    product.insert(product.end() - std::ptrdiff_t(fraction), '.');
    const double magnitude = c_strtod(product);
    return std::signbit(value) ? -magnitude : magnitude;
}

// The fewest significant digits that read back as `value`, by trying each
// precision of printf in turn.
int shortest_digits(double value)
{
    for (int digits = 1; digits < 17; ++digits) {
        if (c_strtod(c_printf(value, digits)) == value)
            return digits;
    }
    return 17;
}

// The significant digits a number's text writes ("833.3333333333334": 16,
// "1500": 2, "8.3e-05": 2).
int written_digits(const QString& text)
{
    QString mantissa = text.section(u'e', 0, 0);
    mantissa.remove(u'-').remove(u'.');
    while (mantissa.startsWith(u'0'))
        mantissa.remove(0, 1);
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    return int(mantissa.size());
}

double read_back(const QString& text)
{
    return c_strtod(text.toStdString());
}

// A menu entry as the user reads it: before the tab of its key.
QString entry_text(const QAction* action)
{
    return action->text().section(u'\t', 0, 0);
}

// The entry of `menu` whose text is `text`, or starts with `text` and a
// parenthesis or a dash (a value's submenu says its value or why not).
QAction* entry_of(const QMenu* menu, const QString& text)
{
    const auto actions = menu ? menu->actions() : QList<QAction*>();
    for (QAction* action : actions) {
        const QString shown = entry_text(action);
        if (!action->isSeparator()
            && (shown == text || shown.startsWith(text + u" ("_s) || shown.startsWith(text + u" — "_s)
                || shown.startsWith(text + u"\u00A0("_s)))
            return action;
    }
    return nullptr;
}

// The menu's structure, one line per entry: "value|entry" where a page has
// several values, "entry" otherwise, without what an entry says of why it
// cannot carry.
QStringList structure_of(const QMenu* menu)
{
    QStringList lines;
    const auto actions = menu->actions();
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            const QString value = entry_text(action).section(u" — "_s, 0, 0).section(u" ("_s, 0, 0);
            for (const QString& line : structure_of(action->menu()))
                lines << plain_spaces(value) + u'|' + line;
        } else {
            lines << entry_text(action).section(u" — "_s, 0, 0);
        }
    }
    return lines;
}

PageState* state_of(QWidget* page)
{
    return PageState::of(page);
}

// The value `name` of the page's last computation, as its record keeps it.
std::optional<double> recorded(const PageState& state, const QString& name)
{
    const auto last = state.last();
    if (!last)
        return std::nullopt;
    const auto& definition = state.definition();
    for (std::size_t i = 0; i < definition.results.size(); ++i) {
        if (name.isEmpty() || QString::fromUtf8(definition.results[i].name.data(),
                                                qsizetype(definition.results[i].name.size())) == name)
            return i < last->values.size() ? std::optional<double>(last->values[i]) : std::nullopt;
    }
    for (std::size_t i = 0; i < definition.stated.size(); ++i) {
        if (QString::fromUtf8(definition.stated[i].name.data(), qsizetype(definition.stated[i].name.size())) == name)
            return i < last->stated.size() ? last->stated[i] : std::nullopt;
    }
    return std::nullopt;
}

QString note_of(const PageState& state)
{
    const auto last = state.last();
    return last ? plain_spaces(velmora::gui::calculation_note(*last, 1.0).text) : QString();
}

QString typeset(const QString& text)
{
    return velmora::gui::french_typography(text);
}

// A right click on `widget`, through its window, as the platform delivers
// a user's; the menu that opened, if any.
QMenu* open_context_menu(QWidget* widget)
{
    QCoreApplication::processEvents(); // laid out where it is shown
    const QPoint at = widget->mapTo(widget->window(), QPoint(4, widget->height() / 2));
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    const bool opened = QTest::qWaitFor(
        [&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 1000);
    return opened ? menu : nullptr;
}

} // namespace

class TestCarry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { window.reset(); }

    void conversions_data();
    void conversions();
    void offered_pairs();
    void carried_exactly_data();
    void carried_exactly();
    void greyed_with_why_data();
    void greyed_with_why();
    void origin_kept_shown_spoken_noted_forgotten();
    void undo_forgets_the_origin();
    void key_and_menus();
    void key_says_why_nothing_is_carried();
    void key_in_readme_and_manual();
    void four_page_chain_in_journal();

private:
    // The source page computed as the row says; nullptr (a failed row) when it is missing.
    PageState* computed(const QString& title, const QString& fields, const QString& choice);
    // The menu « Reporter dans » of `state`, made now; kept until the next call.
    QMenu* menu_of(PageState& state);
    // The entry of `value` (empty: the page has one) into `entry`.
    QAction* target_entry(PageState& state, const QString& value, const QString& entry);

    std::unique_ptr<Velmora> window;
    std::unique_ptr<QMenu> menu;
};

void TestCarry::initTestCase()
{
    velmora::setup_application(*qApp);
}

void TestCarry::init()
{
    menu.reset();
    window = std::make_unique<Velmora>();
    QVERIFY(show_active(*window));
}

PageState* TestCarry::computed(const QString& title, const QString& fields, const QString& choice)
{
    QWidget* page = show_page(*window, title);
    if (!page) {
        fail_row(u"no page "_s + title);
        return nullptr;
    }
    result_for(page, fields, choice);
    return state_of(page);
}

QMenu* TestCarry::menu_of(PageState& state)
{
    menu.reset(velmora::gui::carry_menu(state, nullptr));
    return menu.get();
}

QAction* TestCarry::target_entry(PageState& state, const QString& value, const QString& entry)
{
    const QMenu* carry = menu_of(state);
    if (!value.isEmpty()) {
        const QAction* submenu = entry_of(carry, value);
        carry = submenu ? submenu->menu() : nullptr;
    }
    return entry_of(carry, entry);
}

void TestCarry::conversions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<unsigned>("numerator"); // the exact factor: numerator / 10^shift
    QTest::addColumn<int>("shift");
    // Values at which the factor's inverse, as a double, rounds otherwise:
    // each row fails a conversion written that way.
    QTest::newRow("m³/s → L/s, 43.3") << 0 << 1 << 43.3 << 1000u << 0;
    QTest::newRow("m³/s → L/s, 94.9221") << 0 << 1 << 94.9221 << 1000u << 0;
    QTest::newRow("L/s → m³/s, 62.2905") << 1 << 0 << 62.2905 << 1u << 3;
    QTest::newRow("L/s → m³/s, 13.8776") << 1 << 0 << 13.8776 << 1u << 3;
    QTest::newRow("mm → m, 53.923") << 3 << 4 << 53.923 << 1u << 3;
    QTest::newRow("m → mm, 58.9767") << 4 << 3 << 58.9767 << 1000u << 0;
    QTest::newRow("m³/s → m³/h, 71.96893") << 0 << 2 << 71.96893 << 3600u << 0;
    QTest::newRow("m³/s → m³/h, 13.73388") << 0 << 2 << 13.73388 << 3600u << 0;
    QTest::newRow("m³/h → m³/h, 13.73388") << 2 << 2 << 13.73388 << 1u << 0;
}

// The units' factors, one multiplication or division each: the double
// nearest the exact value, where the inverse factor rounded in a double
// would miss it.
void TestCarry::conversions()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, value);
    QFETCH(unsigned, numerator);
    QFETCH(int, shift);
    const velmora::calc::Unit units[] = {velmora::calc::kCubicMetresPerSecond, velmora::calc::kLitresPerSecond,
                                         velmora::calc::kCubicMetresPerHour, velmora::calc::kMillimetre,
                                         velmora::calc::kMetre};
    const double expected = exactly_scaled(value, numerator, shift);
    VERIFY_EXACT(velmora::calc::converted_value(value, units[from], units[to]), expected);
    // A product by 1000 written as a quotient by 0.001, a quotient by 1000
    // as a product by 0.001.
    if (shift > 0)
        QVERIFY2(value * (1 / std::pow(10.0, shift)) != expected, "the row does not tell the two apart");
    else if (numerator != 1)
        QVERIFY2(value / (1.0 / numerator) != expected, "the row does not tell the two apart");
}

// Every page's menu, before any computation, against the list above: the
// same pairs in the same order (the window's order of pages), and no menu on
// a page whose values no field takes.
void TestCarry::offered_pairs()
{
    QStringList missing;
    for (const QString& title : page_titles(*window)) {
        PageState* state = state_of(page_titled(*window, title));
        QVERIFY(state);
        QStringList expected;
        for (const Pair& pair : kPairs) {
            if (q(pair.from.page) != title)
                continue;
            const QString line = q(pair.value).isEmpty() ? q(pair.entry) : q(pair.value) + u'|' + q(pair.entry);
            if (!expected.contains(line))
                expected << line;
        }
        QMenu* carry = menu_of(*state);
        if (expected.isEmpty()) {
            QVERIFY2(!carry, qPrintable(title + u" offers "_s + (carry ? structure_of(carry).join(u", "_s) : QString())));
            continue;
        }
        QVERIFY2(carry, qPrintable(title + u" offers nothing"_s));
        QCOMPARE(carry->title(), u"Reporter dans"_s);
        QCOMPARE(structure_of(carry), expected);
    }
}

void TestCarry::carried_exactly_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kPairs)); ++i) {
        const Pair& pair = kPairs[i];
        const QString name = q(pair.from.page) + u" / "_s + (q(pair.value).isEmpty() ? u"résultat"_s : q(pair.value))
            + u" → "_s + q(pair.entry);
        QTest::newRow(qPrintable(name)) << i;
    }
}

// The value carried: the record's double converted, the field's text the
// shortest that reads back as it, and the target's computation the one a
// user gets by typing that whole value by hand.
void TestCarry::carried_exactly()
{
    QFETCH(int, index);
    const Pair& pair = kPairs[index];
    PageState* source = computed(q(pair.from.page), q(pair.from.fields), q(pair.from.choice));
    QVERIFY(source);
    const double value = recorded(*source, q(pair.value)).value_or(NAN);
    QVERIFY2(std::isfinite(value), "the source computed no value");
    QAction* entry = target_entry(*source, q(pair.value), q(pair.entry));
    QVERIFY2(entry, qPrintable(u"no entry "_s + q(pair.entry)));
    QVERIFY(entry->isEnabled());

    // Worked out here, apart from the program: exactly where the factor is
    // a whole number, to within one rounding otherwise (5/18: the product by
    // 5, then the division by 18).
    double expected = 0;
    if (pair.denominator == 1) {
        expected = exactly_scaled(value, unsigned(pair.numerator), 0);
    } else {
        const long double exact = static_cast<long double>(value) * pair.numerator / pair.denominator;
        expected = value * double(pair.numerator) / double(pair.denominator);
        QVERIFY2(std::fabs(static_cast<long double>(expected) - exact)
                     <= static_cast<long double>(std::nextafter(expected, INFINITY) - expected),
                 "the mixed conversion strays beyond one rounding");
    }

    entry->trigger();
    QWidget* target_page = page_titled(*window, q(pair.target));
    QLineEdit* target = field(target_page, q(pair.field));
    QVERIFY(target);
    const QString text = target->text();
    VERIFY_EXACT(read_back(text), expected);
    QCOMPARE(written_digits(text), shortest_digits(expected));
    if (pair.numerator == 1 && pair.denominator == 1)
        VERIFY_EXACT(read_back(text), value); // the same unit: the very double
    // Shown, focused, its text selected for typing over.
    QVERIFY(target_page->isVisible());
    QTRY_VERIFY(target->hasFocus());
    QTRY_COMPARE(target->selectedText(), text);

    QVERIFY(press(target_page));
    const auto carried = state_of(target_page)->last();
    QVERIFY(carried && !carried->failed);

    // The same page in a window of its own, the whole value typed by hand.
    Velmora by_hand;
    QWidget* typed_page = show_page(by_hand, q(pair.target));
    const QString full = QString::fromStdString(c_printf(expected, 17));
    QCOMPARE(result_for(typed_page, q(pair.field) + u'=' + full), result_text(target_page));
    const auto typed = state_of(typed_page)->last();
    QVERIFY(typed);
    QCOMPARE(carried->values.size(), typed->values.size());
    for (std::size_t i = 0; i < typed->values.size(); ++i)
        VERIFY_EXACT(carried->values[i], typed->values[i]);
}

void TestCarry::greyed_with_why_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("fields"); // typed before the computation
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("compute");
    QTest::addColumn<QString>("edit");   // typed after it
    QTest::addColumn<bool>("again");     // computed once more after the edit
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("why");    // empty: carried

    const QString peak = u"Débits de Pointe"_s;
    const QString to_diameter = u"Calcul de Diamètres › Débit (L/s)"_s;
    const QString edit = u"peak_coeff_input=0.9"_s;
    QTest::newRow("no computation yet") << peak << QString() << QString() << false << QString() << false
                                        << QString() << to_diameter << u"aucun calcul sur cette page"_s;
    QTest::newRow("unreadable field") << peak << u"peak_area_input=12,5"_s << QString() << true << QString()
                                      << false << QString() << to_diameter << u"le calcul a échoué"_s;
    QTest::newRow("nan") << peak << u"peak_intensity_input=nan"_s << QString() << true << QString() << false
                         << QString() << to_diameter << u"résultat non numérique (nan)"_s;
    QTest::newRow("infinite") << peak << u"peak_intensity_input=1e400"_s << QString() << true << QString()
                              << false << QString() << to_diameter << u"résultat infini"_s;
    QTest::newRow("stale") << peak << QString() << QString() << true << edit << false << QString() << to_diameter
                           << u"résultat à recalculer"_s;
    QTest::newRow("computed again after the edit") << peak << QString() << QString() << true << edit << true
                                                   << QString() << to_diameter << QString();
    // 10³⁰⁸ m³/s is a double; in L/s or m³/h it is not.
    const QString huge = u"peak_area_input=1e308;peak_coeff_input=1;peak_intensity_input=3600000"_s;
    QTest::newRow("beyond a double in L/s") << peak << huge << QString() << true << QString() << false << QString()
                                            << to_diameter << u"hors d'échelle en L/s"_s;
    QTest::newRow("beyond a double in m³/h")
        << peak << huge << QString() << true << QString() << false << QString()
        << u"Sélection de Pompes › Débit requis (m³/h)"_s << u"hors d'échelle en m³/h"_s;
    QTest::newRow("Colebrook computes nothing")
        << u"Calcul de Diamètres"_s << QString() << u"Colebrook"_s << true << QString() << false
        << u"Diamètre recommandé"_s << QString() << u"aucune valeur calculée"_s;
    QTest::newRow("no DN beyond the series")
        << u"Calcul de Diamètres"_s << u"flow_rate_input=1e7"_s << QString() << true << QString() << false
        << u"DN retenu"_s << QString() << u"non donné par ce calcul"_s;
    QTest::newRow("the diameter beyond the series")
        << u"Calcul de Diamètres"_s << u"flow_rate_input=1e7"_s << QString() << true << QString() << false
        << u"Diamètre recommandé"_s << u"Analyse de Vitesses › Diamètre (mm)"_s << QString();
}

// A value that cannot be carried greys its entries (or, on a page with
// several values, its submenu), each saying why.
void TestCarry::greyed_with_why()
{
    QFETCH(QString, source);
    QFETCH(QString, fields);
    QFETCH(QString, choice);
    QFETCH(bool, compute);
    QFETCH(QString, edit);
    QFETCH(bool, again);
    QFETCH(QString, value);
    QFETCH(QString, entry);
    QFETCH(QString, why);
    QWidget* page = show_page(*window, source);
    QVERIFY(page);
    if (compute)
        result_for(page, fields, choice);
    if (!edit.isEmpty())
        QVERIFY(fill(page, edit));
    if (again)
        QVERIFY(press(page));
    PageState* state = state_of(page);
    QMenu* carry = menu_of(*state);
    QVERIFY(carry);
    QAction* action = nullptr;
    if (value.isEmpty()) {
        action = entry_of(carry, entry);
    } else {
        QAction* submenu = entry_of(carry, value);
        QVERIFY(submenu);
        action = entry.isEmpty() ? submenu : entry_of(submenu->menu(), entry);
    }
    QVERIFY2(action, qPrintable(u"no entry "_s + (entry.isEmpty() ? value : entry)));
    QCOMPARE(action->isEnabled(), why.isEmpty());
    if (why.isEmpty())
        QVERIFY(!entry_text(action).contains(u" — "_s));
    else
        QCOMPARE(entry_text(action).section(u" — "_s, 1), why);
}

// Carried into a page that had computed: its result stale, the page shown,
// the carry said with the target's quantity, unit, page and value; the
// field's origin in its tooltip and description, in the note of its next
// computation; an edit by hand forgets it.
void TestCarry::origin_kept_shown_spoken_noted_forgotten()
{
    QWidget* diameter = show_page(*window, u"Calcul de Diamètres");
    QVERIFY(press(diameter));
    QWidget* diameter_result = result_widget(diameter);
    QVERIFY(!diameter_result->font().italic());

    PageState* peak = computed(u"Débits de Pointe"_s,
                               u"peak_area_input=50000;peak_coeff_input=0.6;peak_intensity_input=100"_s, {});
    QVERIFY(peak);
    QAction* entry = target_entry(*peak, {}, u"Calcul de Diamètres › Débit (L/s)"_s);
    QVERIFY(entry);
    QCoreApplication::processEvents(); // the result's announcement said
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    entry->trigger();
    QLineEdit* flow = field(diameter, u"flow_rate_input"_s);
    QVERIFY(flow);
    QCOMPARE(flow->text(), u"833.3333333333334"_s);
    QTRY_VERIFY(flow->hasFocus());
    QTRY_COMPARE(flow->selectedText(), flow->text());
    QVERIFY(diameter->isVisible());
    // Said once, the carry first, then the stale result it made.
    QTRY_COMPARE(spoken.size(), 1);
    const QStringList said = spoken.at(0).at(1).toString().split(u'\n');
    QCOMPARE(said.value(0), typeset(u"Reporté : Débit (L/s) de Calcul de Diamètres = 833.333"_s));
    QCOMPARE(plain_spaces(said.value(0)), u"Reporté : Débit (L/s) de Calcul de Diamètres = 833.333"_s);
    QCOMPARE(said.value(1), typeset(u"Résultat à recalculer : les données ont changé"_s));
    QVERIFY(diameter_result->font().italic());

    // Shown and spoken: the tooltip as written, the description in words.
    QCOMPARE(plain_spaces(flow->toolTip()), u"Reporté de Débits de Pointe (0.833333 m³/s)"_s);
    QAccessibleInterface* spoken_field = QAccessible::queryAccessibleInterface(flow);
    QVERIFY(spoken_field);
    QCOMPARE(plain_spaces(spoken_field->text(QAccessible::Description)),
             u"Reporté de Débits de Pointe (0.833333 mètres cubes par seconde)"_s);

    // Written in the note of the computation that used it, beside the data.
    QVERIFY(press(diameter));
    const QString note = note_of(*state_of(diameter));
    QVERIFY2(note.contains(u"\nQ = 833,333 L/s, reporté de Débits de Pointe (Q = 0,833333 m³/s)\n"_s),
             qPrintable(note));
    QVERIFY(note.indexOf(u"reporté de"_s) > note.indexOf(u"Données"_s));
    QVERIFY(note.indexOf(u"reporté de"_s) < note.indexOf(u"\nCalcul\n"_s));

    // An edit by hand forgets it: tooltip, description and note.
    QTest::keyClick(flow, Qt::Key_End);
    QTest::keyClick(flow, Qt::Key_Backspace);
    QVERIFY(flow->toolTip().isEmpty());
    QVERIFY(!spoken_field->text(QAccessible::Description).contains(u"Reporté"_s));
    QVERIFY(!spoken_field->text(QAccessible::Description).isEmpty()); // its symbol line again
    QVERIFY(press(diameter));
    QVERIFY(!note_of(*state_of(diameter)).contains(u"reporté"_s));
    // Typed back as it was, the value is the user's: no origin comes back.
    QVERIFY(fill(diameter, u"flow_rate_input=833.3333333333334"_s));
    QVERIFY(flow->toolTip().isEmpty());
}

// Ctrl+Z after a carry brings the field's value back, and with it no origin.
void TestCarry::undo_forgets_the_origin()
{
    PageState* hmt = computed(u"Calcul HMT"_s, {}, {});
    QVERIFY(hmt);
    QAction* entry = target_entry(*hmt, {}, u"Calcul de Puissance › Hauteur (m)"_s);
    QVERIFY(entry);
    entry->trigger();
    QWidget* power = page_titled(*window, u"Calcul de Puissance");
    QLineEdit* head = field(power, u"power_head_input"_s);
    QCOMPARE(head->text(), u"25.5"_s);
    QCOMPARE(plain_spaces(head->toolTip()), u"Reporté de Calcul HMT (25.5 m)"_s);
    QTRY_VERIFY(head->hasFocus());
    QTest::keyClick(head, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(head->text(), u"25"_s);
    QVERIFY(head->toolTip().isEmpty());
    QVERIFY(press(power));
    QVERIFY(!note_of(*state_of(power)).contains(u"reporté"_s));
}

// Ctrl+Shift+R anywhere in a page opens the menu where its result stands,
// its first entry active: Return carries. The result's, the text area's and
// the chart's context menus hold the entry, its key shown; a chart whose
// page has nothing to carry has none.
void TestCarry::key_and_menus()
{
    const QString key_text = velmora::gui::carry_key().toString(QKeySequence::NativeText);
    QCOMPARE(velmora::gui::carry_key(), QKeySequence(u"Ctrl+Shift+R"_s));

    QWidget* rainfall = show_page(*window, u"Intensité de Pluie");
    QLineEdit* duration = field(rainfall, u"duration_input"_s);
    QVERIFY(focus_on(duration));
    QTest::keyClick(duration, Qt::Key_Return);
    QTest::keyClick(duration, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(popup->title(), u"Reporter dans"_s);
    QVERIFY(popup->activeAction());
    QCOMPARE(entry_text(popup->activeAction()), u"Débits de Pointe › Intensité de pluie (mm/h)"_s);
    QTest::keyClick(popup, Qt::Key_Return);
    QWidget* peak = page_titled(*window, u"Débits de Pointe");
    QLineEdit* intensity = field(peak, u"peak_intensity_input"_s);
    QTRY_VERIFY(intensity->hasFocus());
    QCOMPARE(intensity->text(), u"1.6"_s);

    // On a page with several values, Return opens a value's fields and the
    // keys go on in them: Down, Return carries into the second.
    QWidget* diameter = show_page(*window, u"Calcul de Diamètres");
    QLineEdit* flow = field(diameter, u"flow_rate_input"_s);
    QVERIFY(focus_on(flow));
    QTest::keyClick(flow, Qt::Key_Return);
    QTest::keyClick(flow, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup->activeAction());
    QVERIFY(entry_text(popup->activeAction()).startsWith(u"Diamètre recommandé ("_s));
    // The keys to the menu on top, which has them.
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() != popup);
    auto* values = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(values && values->activeAction());
    QCOMPARE(entry_text(values->activeAction()), u"Pertes de Charge › Diamètre (mm)"_s);
    QTest::keyClick(values, Qt::Key_Down);
    QCOMPARE(entry_text(values->activeAction()), u"Analyse de Vitesses › Diamètre (mm)"_s);
    QTest::keyClick(values, Qt::Key_Return);
    QLineEdit* velocity_diameter = field(page_titled(*window, u"Analyse de Vitesses"), u"vel_diameter_input"_s);
    QTRY_VERIFY(velocity_diameter->hasFocus());
    QVERIFY(velocity_diameter->text().startsWith(u"294.81"_s));

    // The result label's own menu, and a text area's, opened with a right click.
    QWidget* label = result_widget(show_page(*window, u"Intensité de Pluie"));
    QMenu* context = open_context_menu(label);
    QVERIFY(context);
    QAction* carry = entry_of(context, u"Reporter dans"_s);
    QVERIFY(carry && carry->menu());
    QCOMPARE(carry->text(), u"Reporter dans\t"_s + key_text);
    QCOMPARE(structure_of(carry->menu()), QStringList{u"Débits de Pointe › Intensité de pluie (mm/h)"_s});
    context->close();

    QWidget* treatment = show_page(*window, u"Stations d'Épuration");
    QVERIFY(press(treatment));
    auto* area = qobject_cast<QTextEdit*>(result_widget(treatment));
    QVERIFY(area);
    context = open_context_menu(area->viewport());
    QVERIFY(context);
    carry = entry_of(context, u"Reporter dans"_s);
    QVERIFY(carry && carry->menu());
    QCOMPARE(structure_of(carry->menu()), QStringList{u"Charge Polluante › Débit (m³/jour)"_s});
    context->close();

    // The charts': on the pump page, its two values; none on the water balance's.
    const auto chart_entry = [this](const QString& title) -> QAction* {
        QWidget* page = show_page(*window, title);
        auto* chart = page ? page->findChild<velmora::gui::ChartPanel*>() : nullptr;
        const auto actions = chart ? chart->actions() : QList<QAction*>();
        const auto found = std::ranges::find_if(
            actions, [](const QAction* a) { return entry_text(a) == u"Reporter dans"_s; });
        return found == actions.end() ? nullptr : *found;
    };
    QAction* pump = chart_entry(u"Sélection de Pompes"_s);
    QVERIFY(pump && pump->menu());
    QVERIFY(pump->isVisible());
    QCOMPARE(pump->text(), u"Reporter dans\t"_s + key_text);
    emit pump->menu()->aboutToShow();
    QCOMPARE(structure_of(pump->menu()).size(), 4);
    QAction* balance = chart_entry(u"Bilan Hydrique"_s);
    QVERIFY(!balance || !balance->isVisible());
    QAction* idf = chart_entry(u"Courbes IDF"_s);
    QVERIFY(!idf || !idf->isVisible());
}

// The key where nothing can be carried says why, and opens nothing.
void TestCarry::key_says_why_nothing_is_carried()
{
    QSignalSpy spoken(velmora::gui::announcements(), &velmora::gui::Announcements::announced);
    const auto key_in = [this, &spoken](const QString& title, const QString& name) {
        spoken.clear();
        QWidget* page = show_page(*window, title);
        QLineEdit* first = field(page, name);
        if (!focus_on(first))
            return QString();
        QTest::keyClick(first, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        if (!QTest::qWaitFor([&spoken] { return spoken.size() == 1; }))
            return QString();
        return plain_spaces(spoken.at(0).at(1).toString());
    };
    QCOMPARE(key_in(u"Débits de Pointe"_s, u"peak_area_input"_s), u"Rien à reporter : aucun calcul sur cette page"_s);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(key_in(u"Analyse de Vitesses"_s, u"vel_diameter_input"_s),
             u"Rien à reporter : aucun champ d'une autre page ne prend le résultat de cette page"_s);
    QVERIFY(!QApplication::activePopupWidget());
}

// The key, as the menus write it, in the README's keys table and in the
// manual page.
void TestCarry::key_in_readme_and_manual()
{
    const QString key = velmora::gui::carry_key().toString(QKeySequence::PortableText);
    QFile readme(QStringLiteral(VELMORA_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype keys = text.indexOf(u"| Keys | What happens | What is spoken |"_s);
    QVERIFY(keys >= 0);
    const QString table = text.mid(keys, text.indexOf(u"\n\n"_s, keys) - keys);
    QVERIFY2(table.contains(u"\n| "_s + key + u" |"_s), qPrintable(table));
    QFile manual(QStringLiteral(VELMORA_SOURCE_DIR "/data/velmora.1"));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    QVERIFY(page.contains(key));
    QVERIFY(page.contains(u"Reporter dans"_s));
}

// A design carried from page to page: Intensité de Pluie → Débits de Pointe
// → Calcul de Diamètres (its DN) → Analyse de Vitesses. The session's
// journal shows the four computations in order, each carried value under its
// page's data with where it came from.
void TestCarry::four_page_chain_in_journal()
{
    const qsizetype before = window->journal()->size();
    PageState* rainfall = computed(u"Intensité de Pluie"_s, u"duration_input=10;return_period_input=10"_s,
                                   u"Montana"_s);
    QVERIFY(rainfall);
    QAction* entry = target_entry(*rainfall, {}, u"Débits de Pointe › Intensité de pluie (mm/h)"_s);
    QVERIFY(entry);
    entry->trigger();
    PageState* peak = computed(u"Débits de Pointe"_s, u"peak_area_input=50000;peak_coeff_input=0.6"_s, {});
    entry = target_entry(*peak, {}, u"Calcul de Diamètres › Débit (L/s)"_s);
    QVERIFY(entry);
    entry->trigger();
    PageState* diameter = computed(u"Calcul de Diamètres"_s, {}, {});
    entry = target_entry(*diameter, u"DN retenu"_s, u"Analyse de Vitesses › Diamètre (mm)"_s);
    QVERIFY(entry);
    entry->trigger();
    PageState* velocity = computed(u"Analyse de Vitesses"_s, {}, {});
    QVERIFY(velocity && velocity->last() && !velocity->last()->failed);

    const auto entries = window->journal()->entries().mid(before);
    QCOMPARE(entries.size(), 4);
    const QString journal = plain_spaces(velmora::gui::journal_note(entries, 1.0).text);
    const QStringList order{u"Note de calcul : Intensité de Pluie"_s, u"Note de calcul : Débits de Pointe"_s,
                            u"Note de calcul : Calcul de Diamètres"_s, u"Note de calcul : Analyse de Vitesses"_s};
    qsizetype at = 0;
    for (const QString& heading : order) {
        const qsizetype next = journal.indexOf(heading, at);
        QVERIFY2(next >= at, qPrintable(heading + u" out of order in\n"_s + journal));
        at = next;
    }
    const QStringList carried{
        u"i = 100 mm/h, reporté d'Intensité de Pluie (i = 100 mm/h)"_s,
        u"Q = 833,333 L/s, reporté de Débits de Pointe (Q = 0,833333 m³/s)"_s,
        u"D = 700 mm, reporté de Calcul de Diamètres (DN = 700 mm)"_s,
    };
    // Each under the data of the page it went to, before the next page's note.
    for (int i = 0; i < carried.size(); ++i) {
        const qsizetype found = journal.indexOf(u'\n' + carried[i] + u'\n');
        const qsizetype page = journal.indexOf(order[i + 1]);
        const qsizetype next = i + 2 < order.size() ? journal.indexOf(order[i + 2]) : journal.size();
        QVERIFY2(found > page && found < next, qPrintable(carried[i] + u" not under its page in\n"_s + journal));
    }
    QVERIFY(journal.contains(u"Vitesse d'écoulement: "_s));
    if (qEnvironmentVariableIsSet("VELMORA_PRINT_CHAIN"))
        std::fputs(velmora::gui::journal_note(entries, 1.0).text.toUtf8().constData(), stdout);
}

VELMORA_TEST_MAIN(TestCarry)
#include "tst_carry.moc"
