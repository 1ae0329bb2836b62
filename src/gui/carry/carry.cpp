#include "gui/carry/carry.h"

#include "calculations/carry.h"
#include "calculations/page_text.h"
#include "gui/accessibility/announcer.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/carried_from.h"
#include "gui/frame/page_marks.h"
#include "gui/frame/page_state.h"
#include "gui/help/explanation.h"
#include "numbers/number_format.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString six_digits(double value)
{
    return QString::fromStdString(calc::Worksheet::number_text(value));
}

// A field of another page that takes a value.
struct Target {
    PageState* page;
    std::size_t row;
};

// One value of a page and the fields it can go to.
struct Offer {
    calc::Carriable value;
    std::vector<Target> targets;
};

// Where a page stands among the tabs that hold it: the index of its tab in
// each tab widget around it, the outermost first.
QList<int> tab_place(const PageState* page)
{
    QList<int> place;
    for (QWidget* w = page->page(); w; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
            place.prepend(tabs->indexOf(w));
    }
    return place;
}

// The pages of the window that holds `page`, in the order of its tabs (the
// order of the window's children changes as pages are shown).
QList<PageState*> window_pages(const PageState& page)
{
    QList<PageState*> pages = page.page()->window()->findChildren<PageState*>();
    QList<std::pair<QList<int>, PageState*>> placed;
    placed.reserve(pages.size());
    for (PageState* other : std::as_const(pages))
        placed.append({tab_place(other), other});
    std::ranges::stable_sort(placed, {}, &std::pair<QList<int>, PageState*>::first);
    pages.clear();
    for (const auto& [place, other] : std::as_const(placed))
        pages.append(other);
    return pages;
}

// The values of `page` that a field of another page of its window takes,
// each with those fields in the window's order.
std::vector<Offer> offers_of(const PageState& page)
{
    const QList<PageState*> pages = window_pages(page);
    std::vector<Offer> offers;
    for (const calc::Carriable& value : calc::carriable_values(page.definition())) {
        Offer offer{.value = value, .targets = {}};
        for (PageState* other : pages) {
            const std::vector<const calc::PageDefinition*> one{&other->definition()};
            for (const calc::CarryTarget& target : calc::carry_targets(one, &page.definition(), value.value->quantity))
                offer.targets.push_back({.page = other, .row = target.row});
        }
        if (!offer.targets.empty())
            offers.push_back(std::move(offer));
    }
    return offers;
}

// The value to carry, from the page's last computation, or why there is none.
struct Picked {
    std::optional<double> value;
    QString why;
};

Picked pick(const PageState& page, const calc::Carriable& carriable)
{
    const auto last = page.last();
    if (!last)
        return {.value = std::nullopt, .why = u"aucun calcul sur cette page"_s};
    if (last->failed)
        return {.value = std::nullopt, .why = u"le calcul a échoué"_s};
    // The result shown no longer belongs to the form: carried on, it would
    // pass for the result of values the page does not hold.
    if (is_stale(page))
        return {.value = std::nullopt, .why = u"résultat à recalculer"_s};
    double value = 0;
    if (carriable.stated) {
        const std::optional<double> stated =
            carriable.index < last->stated.size() ? last->stated[carriable.index] : std::nullopt;
        if (!stated)
            return {.value = std::nullopt, .why = u"non donné par ce calcul"_s};
        value = *stated;
    } else {
        if (carriable.index >= last->values.size())
            return {.value = std::nullopt, .why = u"aucune valeur calculée"_s};
        value = last->values[carriable.index];
    }
    if (std::isnan(value))
        return {.value = std::nullopt, .why = u"résultat non numérique (nan)"_s};
    if (std::isinf(value))
        return {.value = std::nullopt, .why = u"résultat infini"_s};
    return {.value = value, .why = {}};
}

// What one entry carries.
struct Carry {
    QPointer<PageState> target;
    std::size_t row;
    double value; // in the field's unit
    CarriedFrom from;
};

// The field shown: focused first, then its page and domain made current,
// so that the focus does not pass through a tab bar on the way (a screen
// reader said it); its text selected once the focus has come, so that typing
// replaces it, as after Tab (field_focus.h).
void show_field(QLineEdit* field)
{
    field->setFocus(Qt::ShortcutFocusReason);
    QList<std::pair<QTabWidget*, QWidget*>> steps;
    for (QWidget* w = field; w; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
            steps.prepend({tabs, w});
    }
    for (const auto& [tabs, tab] : std::as_const(steps))
        tabs->setCurrentWidget(tab);
    QMetaObject::invokeMethod(
        field, [field = QPointer<QLineEdit>(field)] {
            if (field && field->hasFocus() && field->selectedText() != field->text())
                field->selectAll();
        },
        Qt::QueuedConnection);
}

void carry_now(const Carry& carry)
{
    QLineEdit* field = carry.target ? qobject_cast<QLineEdit*>(carry.target->rows().value(qsizetype(carry.row)))
                                    : nullptr;
    if (!field)
        return;
    const calc::Row& row = carry.target->definition().rows.at(carry.row);
    // Said first: the stale result the new text makes is said after it.
    announce(field, french_typography(u"Reporté : "_s + QString::fromStdString(calc::quantity_of(row)) + u' '
                                      + of_page(carry.target->title()) + u" = "_s + six_digits(carry.value)));
    // As a paste: the field's undo brings its previous value back.
    field->selectAll();
    field->insert(carry.from.text);
    mark_carried(field, carry.from);
    show_field(field);
}

// The entries of `offer` in `menu`: one per field, the fields of a page
// together (a separator between pages where one page has several).
void add_targets(QMenu* menu, const PageState& page, const Offer& offer, const Picked& picked)
{
    const calc::Result& value = *offer.value.value;
    bool grouped = false;
    for (std::size_t i = 1; i < offer.targets.size(); ++i)
        grouped = grouped || offer.targets[i].page == offer.targets[i - 1].page;
    const PageState* previous = nullptr;
    for (const Target& target : offer.targets) {
        if (grouped && previous && previous != target.page)
            menu->addSeparator();
        previous = target.page;
        const calc::Row& row = target.page->definition().rows.at(target.row);
        QString text = target.page->title() + u" › "_s + QString::fromStdString(calc::quantity_of(row));
        const std::optional<double> computed = picked.value;
        QString why = picked.why;
        double converted = 0;
        if (computed) {
            converted = calc::converted_value(*computed, value.unit, row.unit);
            if (!std::isfinite(converted))
                why = u"hors d'échelle en "_s + text_of(row.unit.symbol);
        }
        if (!why.isEmpty())
            text += u" — "_s + why;
        QAction* entry = menu->addAction(text);
        entry->setEnabled(why.isEmpty());
        if (!computed || !why.isEmpty())
            continue;
        const Carry carry{.target = target.page,
                          .row = target.row,
                          .value = converted,
                          .from = {.page = page.title(),
                                   .symbol = text_of(value.symbol),
                                   .value = *computed,
                                   .unit = text_of(value.unit.symbol),
                                   .text = format_shortest(converted)}};
        QObject::connect(entry, &QAction::triggered, entry, [carry] { carry_now(carry); });
    }
}

// A menu « Reporter dans », named so for a screen reader too (Qt names a
// popup menu with its window title, not its title).
QMenu* new_carry_menu(QWidget* parent)
{
    auto* menu = new QMenu(carry_title(), parent);
    menu->setAccessibleName(carry_title());
    return menu;
}

// Fills `menu` anew; false, leaving it empty, where there is nothing to carry.
bool fill(QMenu* menu, const PageState& page)
{
    // Submenus of an earlier fill are the menu's children: clear() leaves them.
    const auto old = menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(old);
    menu->clear();
    const std::vector<Offer> offers = offers_of(page);
    if (offers.empty())
        return false;
    if (offers.size() == 1) {
        add_targets(menu, page, offers.front(), pick(page, offers.front().value));
        return true;
    }
    // One submenu per value: « Diamètre recommandé (294.8 mm) », « DN retenu (300 mm) ».
    for (const Offer& offer : offers) {
        const calc::Result& value = *offer.value.value;
        const Picked picked = pick(page, offer.value);
        QString title = text_of(value.name);
        if (picked.value)
            title += u" ("_s + format_fixed(*picked.value, value.decimals) + u' ' + text_of(value.unit.symbol) + u')';
        else
            title += u" — "_s + picked.why;
        QMenu* values = menu->addMenu(french_typography(title));
        values->setAccessibleName(values->title());
        values->menuAction()->setEnabled(picked.value.has_value());
        add_targets(values, page, offer, picked);
    }
    return true;
}

// Whether an entry of `menu` carries something.
bool any_enabled(const QMenu* menu)
{
    const auto actions = menu->actions();
    return std::ranges::any_of(actions, [](const QAction* action) {
        return !action->isSeparator() && action->isEnabled();
    });
}

// The key: the menu where the page's result stands, its first entry active,
// so that a keyboard reaches it at once; where nothing can be carried, why.
void open_from_key(PageState& page)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* said_from = focus ? focus : page.page();
    QMenu* menu = new_carry_menu(page.page());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!fill(menu, page)) {
        delete menu;
        announce(said_from, french_typography(u"Rien à reporter : aucun champ d'une autre page ne prend le résultat "
                                              u"de cette page"_s));
        return;
    }
    if (!any_enabled(menu)) {
        const std::vector<Offer> offers = offers_of(page);
        const QString why = offers.empty() ? QString() : pick(page, offers.front().value).why;
        delete menu;
        announce(said_from, french_typography(u"Rien à reporter : "_s + why));
        return;
    }
    QWidget* at = page.result() && page.result()->isVisible() ? page.result() : said_from;
    menu->popup(at->mapToGlobal(QPoint(0, at->height())));
    // Its first entry made active by Down, as a user's key does: an entry
    // made active otherwise (setActiveAction) leaves the menu out of its
    // keyboard mode, and on Qt 6.8 a submenu it then opens with Return gets
    // no key, which go on moving in this one.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
}

// The chart's entry, shown once the chart is: by then the window holds its
// pages, and whether one of them takes the page's values is known.
class ChartEntry : public QObject {
public:
    ChartEntry(ChartPanel* chart, QAction* action, PageState* page)
        : QObject(action), action_(action), page_(page)
    {
        action->setVisible(false);
        chart->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && page_)
            action_->setVisible(!offers_of(*page_).empty());
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* action_;
    QPointer<PageState> page_;
};

// « Reporter dans », its key written after a tab as Qt's own menus write
// theirs: a shortcut of the entry's own would clash with the page's.
QString entry_text()
{
    return carry_title() + u'\t' + carry_key().toString(QKeySequence::NativeText);
}

} // namespace

QString carry_title()
{
    return u"Reporter dans"_s;
}

QKeySequence carry_key()
{
    return {Qt::CTRL | Qt::SHIFT | Qt::Key_R};
}

QMenu* carry_menu(PageState& page, QWidget* parent)
{
    QMenu* menu = new_carry_menu(parent);
    if (fill(menu, page))
        return menu;
    delete menu;
    return nullptr;
}

void add_carry_menu(QMenu* menu, PageState& page)
{
    QMenu* carry = carry_menu(page, menu);
    if (!carry)
        return;
    menu->addSeparator();
    QAction* entry = menu->addAction(entry_text());
    entry->setMenu(carry);
}

void add_carrying(PageState& page)
{
    // Anywhere in the page (field, list, button, result, chart).
    auto* key = new QShortcut(carry_key(), page.page());
    key->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, &page, [state = QPointer<PageState>(&page)] {
        if (state)
            open_from_key(*state);
    });
    ChartPanel* chart = page.chart();
    if (!chart)
        return;
    QMenu* carry = new_carry_menu(chart);
    auto* entry = new QAction(entry_text(), chart);
    entry->setMenu(carry);
    new ChartEntry(chart, entry, &page);
    QObject::connect(carry, &QMenu::aboutToShow, carry, [carry, state = QPointer<PageState>(&page)] {
        if (state)
            fill(carry, *state);
    });
    chart->addAction(entry);
}

} // namespace velmora::gui
