// Every calculation page of the window as one table, as it must stand:
// its domain tab, its group and form rows (label, member, initial text or list
// items), the widgets of its page from top to bottom, and its initial result.
// Pages are found by title: a missing page fails its own row, and their order
// is a row of its own.
#include "calculations/page_text.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
#include "gui_test_support.h"
#include "main_window.h"
#include "test_main.h"

#include <QChart>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>

#include <memory>

using namespace velmora::test;
using namespace Qt::StringLiterals;
using velmora::Velmora;

namespace {

struct PageSpec {
    QString title{};
    QString domain{};
    QString group{}; // empty: no group and no form
    // One per form row, in order: the label, the member, then the field's
    // initial text (an `_input`) or the list's items (a `_combo`).
    QList<QStringList> rows{};
    // The page's widgets from top to bottom: the group by its title, the
    // button by its text, the result and the chart by their member names.
    QStringList parts{};
    QString initial_result{}; // of a label; a text area starts empty
};

const QString kNetwork = u"Dimensionnement de Réseaux"_s;
const QString kStormwater = u"Gestion des Eaux Pluviales"_s;
const QString kPumping = u"Stations de Pompage"_s;
const QString kEnvironment = u"Outils Environnementaux"_s;

const QList<PageSpec> kPages{
    {.title = u"Calcul de Diamètres"_s,
     .domain = kNetwork,
     .group = u"Paramètres"_s,
     .rows = {{u"Débit (L/s):"_s, u"flow_rate_input"_s, u"100"_s},
              {u"Pente (m/m):"_s, u"slope_input"_s, u"0.01"_s},
              {u"Rugosité (n):"_s, u"roughness_input"_s, u"0.012"_s},
              {u"Méthode:"_s, u"method_combo"_s, u"Manning"_s, u"Colebrook"_s}},
     .parts = {u"Paramètres"_s, u"Calculer Diamètre"_s, u"diameter_result"_s},
     .initial_result = u"Diamètre recommandé: -"_s},
    {.title = u"Pertes de Charge"_s,
     .domain = kNetwork,
     .group = u"Paramètres de Pertes de Charge"_s,
     .rows = {{u"Diamètre (mm):"_s, u"hl_diameter_input"_s, u"200"_s},
              {u"Longueur (m):"_s, u"hl_length_input"_s, u"100"_s},
              {u"Débit (L/s):"_s, u"hl_flow_input"_s, u"50"_s},
              {u"Rugosité (mm):"_s, u"hl_roughness_input"_s, u"0.0015"_s}},
     .parts = {u"Paramètres de Pertes de Charge"_s, u"Calculer Pertes de Charge"_s, u"hl_result"_s},
     .initial_result = u"Pertes de charge: -"_s},
    {.title = u"Analyse de Vitesses"_s,
     .domain = kNetwork,
     .group = u"Paramètres de Vitesse"_s,
     .rows = {{u"Diamètre (mm):"_s, u"vel_diameter_input"_s, u"200"_s},
              {u"Pente (m/m):"_s, u"vel_slope_input"_s, u"0.005"_s},
              {u"Rugosité (n):"_s, u"vel_roughness_input"_s, u"0.012"_s}},
     .parts = {u"Paramètres de Vitesse"_s, u"Calculer Vitesse"_s, u"vel_result"_s},
     .initial_result = u"Vitesse d'écoulement: -"_s},

    {.title = u"Intensité de Pluie"_s,
     .domain = kStormwater,
     .group = u"Paramètres d'Intensité de Pluie"_s,
     .rows = {{u"Durée (min):"_s, u"duration_input"_s, u"60"_s},
              {u"Période de retour (ans):"_s, u"return_period_input"_s, u"100"_s},
              {u"Méthode:"_s, u"method_combo"_s, u"Méthode Rationnelle"_s, u"Montana"_s}},
     .parts = {u"Paramètres d'Intensité de Pluie"_s, u"Calculer Intensité"_s, u"rainfall_result"_s},
     .initial_result = u"Intensité de pluie: -"_s},
    {.title = u"Bassins de Rétention"_s,
     .domain = kStormwater,
     .group = u"Dimensionnement de Bassins"_s,
     .rows = {{u"Surface du bassin versant (m²):"_s, u"basin_area_input"_s, u"10000"_s},
              {u"Coefficient de ruissellement:"_s, u"runoff_coeff_input"_s, u"0.8"_s},
              {u"Hauteur de pluie (mm):"_s, u"rainfall_depth_input"_s, u"50"_s}},
     .parts = {u"Dimensionnement de Bassins"_s, u"Calculer Volume"_s, u"retention_result"_s},
     .initial_result = u"Volume de rétention: -"_s},
    {.title = u"Débits de Pointe"_s,
     .domain = kStormwater,
     .group = u"Calcul de Débit de Pointe"_s,
     .rows = {{u"Surface imperméable (m²):"_s, u"peak_area_input"_s, u"5000"_s},
              {u"Coefficient de ruissellement:"_s, u"peak_coeff_input"_s, u"0.6"_s},
              {u"Intensité de pluie (mm/h):"_s, u"peak_intensity_input"_s, u"120"_s}},
     .parts = {u"Calcul de Débit de Pointe"_s, u"Calculer Débit de Pointe"_s, u"peak_result"_s},
     .initial_result = u"Débit de pointe: -"_s},
    // The one page that departs from the frame: no form, the chart above its button.
    {.title = u"Courbes IDF"_s,
     .domain = kStormwater,
     .parts = {u"idf_canvas"_s, u"Générer Courbe IDF"_s}},

    {.title = u"Calcul HMT"_s,
     .domain = kPumping,
     .group = u"Paramètres HMT"_s,
     .rows = {{u"Charge statique (m):"_s, u"static_head_input"_s, u"20"_s},
              {u"Pertes de charge (m):"_s, u"friction_loss_input"_s, u"5"_s},
              {u"Charge de vitesse (m):"_s, u"velocity_head_input"_s, u"0.5"_s}},
     .parts = {u"Paramètres HMT"_s, u"Calculer HMT"_s, u"hmt_result"_s},
     .initial_result = u"HMT: -"_s},
    {.title = u"Sélection de Pompes"_s,
     .domain = kPumping,
     .group = u"Sélection de Pompe"_s,
     .rows = {{u"Débit requis (m³/h):"_s, u"required_flow_input"_s, u"100"_s},
              {u"Hauteur requise (m):"_s, u"required_head_input"_s, u"30"_s},
              {u"Type de pompe:"_s, u"pump_type_combo"_s, u"Centrifuge"_s, u"Volute"_s,
               u"Multistage"_s}},
     .parts = {u"Sélection de Pompe"_s, u"Sélectionner Pompe"_s, u"pump_result"_s, u"pump_canvas"_s},
     .initial_result = u"Pompe recommandée: -"_s},
    {.title = u"Dimensionnement Réservoirs"_s,
     .domain = kPumping,
     .group = u"Dimensionnement Réservoir"_s,
     .rows = {{u"Consommation journalière (m³):"_s, u"daily_consumption_input"_s, u"2000"_s},
              {u"Facteur de pointe:"_s, u"peak_factor_input"_s, u"1.5"_s},
              {u"Réserve incendie (m³):"_s, u"fire_reserve_input"_s, u"500"_s}},
     .parts = {u"Dimensionnement Réservoir"_s, u"Calculer Volume Réservoir"_s, u"reservoir_result"_s},
     .initial_result = u"Volume du réservoir: -"_s},
    {.title = u"Calcul de Puissance"_s,
     .domain = kPumping,
     .group = u"Calcul de Puissance"_s,
     .rows = {{u"Débit (m³/h):"_s, u"power_flow_input"_s, u"50"_s},
              {u"Hauteur (m):"_s, u"power_head_input"_s, u"25"_s},
              {u"Rendement:"_s, u"efficiency_input"_s, u"0.75"_s}},
     .parts = {u"Calcul de Puissance"_s, u"Calculer Puissance"_s, u"power_result"_s},
     .initial_result = u"Puissance requise: -"_s},

    {.title = u"Charge Polluante"_s,
     .domain = kEnvironment,
     .group = u"Calcul de Charge Polluante"_s,
     .rows = {{u"Débit (m³/jour):"_s, u"flow_rate_input"_s, u"100"_s},
              {u"DBO (mg/L):"_s, u"bod_input"_s, u"200"_s},
              {u"DCO (mg/L):"_s, u"cod_input"_s, u"400"_s},
              {u"MES (mg/L):"_s, u"tss_input"_s, u"150"_s},
              {u"Azote (mg/L):"_s, u"nitrogen_input"_s, u"30"_s},
              {u"Phosphore (mg/L):"_s, u"phosphorus_input"_s, u"5"_s}},
     .parts = {u"Calcul de Charge Polluante"_s, u"Calculer Charges Polluantes"_s,
               u"pollutant_result"_s}},
    {.title = u"Stations d'Épuration"_s,
     .domain = kEnvironment,
     .group = u"Dimensionnement Station d'Épuration"_s,
     .rows = {{u"Équivalents-habitants:"_s, u"pop_equiv_input"_s, u"10000"_s},
              {u"Charge DBO (g/EH/jour):"_s, u"bod_load_input"_s, u"60"_s},
              {u"Type de traitement:"_s, u"treatment_type_combo"_s, u"Boues activées"_s,
               u"Filtres biologiques"_s, u"Lagoons"_s}},
     .parts = {u"Dimensionnement Station d'Épuration"_s, u"Dimensionner Station"_s,
               u"treatment_result"_s}},
    {.title = u"Bilan Hydrique"_s,
     .domain = kEnvironment,
     .group = u"Bilan Hydrique"_s,
     .rows = {{u"Apports (m³/jour):"_s, u"inflow_input"_s, u"1000"_s},
              {u"Consommation (m³/jour):"_s, u"consumption_input"_s, u"800"_s},
              {u"Evaporation (m³/jour):"_s, u"evaporation_input"_s, u"50"_s},
              {u"Fuites (m³/jour):"_s, u"leakage_input"_s, u"20"_s}},
     .parts = {u"Bilan Hydrique"_s, u"Calculer Bilan"_s, u"balance_result"_s, u"balance_canvas"_s},
     .initial_result = u"Bilan hydrique: -"_s},
};

// A widget of a page's vertical box, named as the table names it.
QString part_name(QWidget* widget)
{
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* push = qobject_cast<QPushButton*>(widget))
        return push->text();
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    // The line that holds a result label (and the remark line under it).
    const auto inner = widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* child : inner) {
        if (child->objectName().endsWith(u"_result"_s))
            return child->objectName();
    }
    return u"<unnamed "_s + QString::fromLatin1(widget->metaObject()->className()) + u'>';
}

// The domain tab of the window that holds `page`, or nullptr.
QWidget* domain_tab_of(Velmora& window, QWidget* page)
{
    for (int d = 0; d < window.tabs->count(); ++d) {
        if (window.tabs->widget(d)->isAncestorOf(page))
            return window.tabs->widget(d);
    }
    return nullptr;
}

// "domain / page" for every page of the window, in the window's order.
QStringList window_pages(Velmora& window)
{
    QStringList pages;
    for (const QString& title : page_titles(window)) {
        QWidget* domain = domain_tab_of(window, page_titled(window, title));
        pages << (domain ? window.tabs->tabText(window.tabs->indexOf(domain)) : u"?"_s) + u" / "_s
                + title;
    }
    return pages;
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { window = std::make_unique<Velmora>(); }
    void cleanupTestCase() { window.reset(); }

    void page_as_declared_data();
    void page_as_declared();
    void pages_in_order();
    void page_as_defined_data();
    void page_as_defined();
    void readme_lists_every_page();

private:
    std::unique_ptr<Velmora> window;
};

void TestPages::page_as_declared_data()
{
    QTest::addColumn<int>("entry"); // in kPages
    for (qsizetype i = 0; i < kPages.size(); ++i)
        QTest::newRow(qPrintable(kPages[i].title)) << int(i);
}

void TestPages::page_as_declared()
{
    QFETCH(int, entry);
    const PageSpec& expected = kPages[entry];
    QWidget* page = page_titled(*window, expected.title);
    QVERIFY2(page, qPrintable(u"no page "_s + expected.title));

    // Its domain tab, under the domain's title, with that title in bold on top.
    QWidget* domain = domain_tab_of(*window, page);
    QVERIFY(domain);
    QCOMPARE(window->tabs->tabText(window->tabs->indexOf(domain)), expected.domain);
    auto* heading = domain->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(heading);
    QCOMPARE(heading->text(), expected.domain);
    QCOMPARE(heading->styleSheet(), u"font-size: 18px; font-weight: bold;"_s);
    // Shown by `sub_tabs` in a frameless scroll area of its own, which scrolls
    // where the window is smaller than the page needs.
    auto* scroll =
        qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
    QVERIFY(scroll);
    QCOMPARE(scroll->widget(), page);
    QCOMPARE(scroll->frameShape(), QFrame::NoFrame);
    QVERIFY(scroll->widgetResizable());
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);
    QVERIFY(scroll->parentWidget() && scroll->parentWidget()->parentWidget());
    QCOMPARE(scroll->parentWidget()->parentWidget()->objectName(), u"sub_tabs"_s);

    // Its widgets, top to bottom; the remark line right under the result
    // (under the button on a page whose result is a chart only) stays hidden
    // until a remark applies, and is not one of them.
    auto* box = qobject_cast<QVBoxLayout*>(page->layout());
    QVERIFY(box);
    QStringList parts;
    for (int i = 0; i < box->count(); ++i) {
        QWidget* widget = box->itemAt(i)->widget();
        if (widget && widget->objectName() == u"remark_line"_s) {
            QVERIFY2(widget->isHidden(), "the remark line shows before any remark");
            const bool chart_only = !expected.parts.join(u' ').contains(u"_result"_s);
            QVERIFY2(!parts.isEmpty()
                         && (chart_only ? parts == expected.parts : parts.constLast().contains(u"result"_s)),
                     qPrintable(u"remark line after "_s + parts.join(u", "_s)));
            continue;
        }
        parts << (widget ? part_name(widget) : u"<not a widget>"_s);
    }
    QCOMPARE(parts, expected.parts);
    QCOMPARE(page->findChildren<QPushButton*>().size(), 1);
    const auto remark_lines = page->findChildren<QLabel*>(u"remark_line"_s);
    QCOMPARE(remark_lines.size(), 1);
    for (const QLabel* line : remark_lines)
        QVERIFY2(line->isHidden(), "the remark line shows before any remark");

    // Its form, row by row.
    auto* group = page->findChild<QGroupBox*>();
    QCOMPARE(group != nullptr, !expected.group.isEmpty());
    if (group) {
        auto* form = qobject_cast<QFormLayout*>(group->layout());
        QVERIFY(form);
        QCOMPARE(form->rowCount(), int(expected.rows.size()));
        for (int row = 0; row < form->rowCount(); ++row) {
            const QStringList& want = expected.rows[row];
            QLayoutItem* label_item = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* field_item = form->itemAt(row, QFormLayout::FieldRole);
            QVERIFY(label_item && field_item);
            auto* label = qobject_cast<QLabel*>(label_item->widget());
            QVERIFY(label);
            QCOMPARE(label->text(), want[0]);
            QWidget* widget = field_item->widget();
            QVERIFY(widget);
            QCOMPARE(widget->objectName(), want[1]);
            if (want[1].endsWith(u"_input")) {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                QVERIFY2(edit, qPrintable(want[1]));
                QCOMPARE(edit->text(), want[2]);
                QVERIFY(!edit->validator());
                QVERIFY(edit->inputMask().isEmpty());
                QVERIFY(edit->placeholderText().isEmpty());
            } else {
                auto* list = qobject_cast<QComboBox*>(widget);
                QVERIFY2(list, qPrintable(want[1]));
                QStringList items;
                for (int i = 0; i < list->count(); ++i)
                    items << list->itemText(i);
                QCOMPARE(items, want.mid(2));
                QCOMPARE(list->currentIndex(), 0);
                QVERIFY(!list->isEditable());
            }
        }
    }

    // Its result, as it stands before any calculation.
    for (const QString& name : expected.parts) {
        if (name.endsWith(u"_canvas")) {
            auto* chart = page->findChild<velmora::gui::ChartPanel*>(name);
            QVERIFY2(chart, qPrintable(name));
            QVERIFY(chart->chart()->series().isEmpty());
        } else if (name.endsWith(u"_result")) {
            auto* result = page->findChild<QWidget*>(name);
            QVERIFY2(result, qPrintable(name));
            if (auto* area = qobject_cast<QTextEdit*>(result)) {
                QVERIFY(expected.initial_result.isEmpty());
                QVERIFY(area->toPlainText().isEmpty());
                QCOMPARE(area->maximumHeight(), 150);
                QVERIFY(!area->isReadOnly());
            } else {
                QCOMPARE(result_text(page, name), expected.initial_result);
            }
        }
    }
}

// The window holds the pages of the table, domain by domain, in order; a
// page added to a domain stands among them without moving them.
void TestPages::pages_in_order()
{
    QStringList expected;
    for (const PageSpec& page : kPages)
        expected << page.domain + u" / "_s + page.title;
    QStringList shown;
    for (const QString& page : window_pages(*window)) {
        if (expected.contains(page))
            shown << page;
    }
    QCOMPARE(shown, expected);
}

void TestPages::page_as_defined_data()
{
    QTest::addColumn<QString>("title");
    for (const QString& title : page_titles(*window))
        QTest::newRow(qPrintable(title)) << title;
}

// Every page of the window, the table's or one added, is built as its
// definition says: its form rows (labels composed from quantity and unit,
// members, initial texts and choices), its button, its result and its chart.
void TestPages::page_as_defined()
{
    QFETCH(QString, title);
    QWidget* page = page_titled(*window, title);
    QVERIFY(page);
    const velmora::gui::PageState* state = velmora::gui::PageState::of(page);
    QVERIFY(state);
    const velmora::calc::PageDefinition& definition = state->definition();
    const auto text = [](std::string_view words) { return QString::fromUtf8(words.data(), qsizetype(words.size())); };
    QCOMPARE(text(definition.title), title);
    auto* group = page->findChild<QGroupBox*>();
    QCOMPARE(group != nullptr, !definition.group.empty());
    if (group) {
        QCOMPARE(group->title(), text(definition.group));
        auto* form = qobject_cast<QFormLayout*>(group->layout());
        QVERIFY(form);
        QCOMPARE(std::size_t(form->rowCount()), definition.rows.size());
        for (int r = 0; r < form->rowCount(); ++r) {
            const velmora::calc::Row& row = definition.rows[std::size_t(r)];
            auto* label = qobject_cast<QLabel*>(form->itemAt(r, QFormLayout::LabelRole)->widget());
            QWidget* widget = form->itemAt(r, QFormLayout::FieldRole)->widget();
            QVERIFY(label && widget);
            QCOMPARE(label->text(), QString::fromStdString(velmora::calc::label_of(row)));
            QCOMPARE(widget->objectName(), text(row.name));
            if (row.items.empty()) {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                QVERIFY(edit);
                QCOMPARE(edit->text(), text(row.initial));
            } else {
                auto* list = qobject_cast<QComboBox*>(widget);
                QVERIFY(list);
                QCOMPARE(std::size_t(list->count()), row.items.size());
                for (int i = 0; i < list->count(); ++i)
                    QCOMPARE(list->itemText(i), text(row.items[std::size_t(i)]));
            }
        }
    }
    const auto buttons = page->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), text(definition.button));
    if (definition.widget != velmora::calc::ResultWidget::None) {
        auto* result = page->findChild<QWidget*>(text(definition.result_name));
        QVERIFY(result);
        QCOMPARE(qobject_cast<QTextEdit*>(result) != nullptr,
                 definition.widget == velmora::calc::ResultWidget::TextArea);
        if (auto* label = qobject_cast<QLabel*>(result))
            QCOMPARE(label->text(), QString::fromStdString(velmora::calc::initial_result_text(definition)));
    }
    auto* chart = page->findChild<velmora::gui::ChartPanel*>();
    QCOMPARE(chart != nullptr, definition.chart.has_value());
    if (chart && definition.chart)
        QCOMPARE(chart->objectName(), text(definition.chart->name));
}

// The README's table of what each page computes names the window's pages, in
// the window's order (tests/page_lists.py holds the other lists to it).
void TestPages::readme_lists_every_page()
{
    QFile readme(QStringLiteral(VELMORA_SOURCE_DIR "/README.md"));
    QVERIFY2(readme.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(readme.fileName()));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(u"| Tab | Page |"_s);
    QVERIFY(start >= 0);
    QStringList listed;
    QString domain;
    const QStringList lines = text.mid(start).split(u'\n');
    for (const QString& line : lines.mid(2)) { // past the header and its rule
        if (!line.startsWith(u'|'))
            break;
        const QStringList cells = line.split(u'|');
        QVERIFY2(cells.size() >= 4, qPrintable(line));
        // "Dimensionnement de Réseaux (pipe network sizing)": the tab, then its English name.
        if (!cells[1].trimmed().isEmpty())
            domain = cells[1].section(u" ("_s, 0, 0).trimmed();
        listed << domain + u" / "_s + cells[2].trimmed();
    }
    QCOMPARE(listed, window_pages(*window));
}

VELMORA_TEST_MAIN(TestPages)
#include "tst_pages.moc"
