#include "gui/frame/page_state.h"

#include "gui/charts/chart_panel.h"
#include "gui/note/journal.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

namespace velmora::gui {

namespace {

// What a form row holds: the choice shown in a list, the text of a field.
QString row_text(const QWidget* widget)
{
    if (const auto* choice = qobject_cast<const QComboBox*>(widget))
        return choice->currentText();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    return {};
}

} // namespace

PageState::PageState(QWidget* page) : QObject(page) {}

PageState* PageState::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* state = w->findChild<PageState*>(QString(), Qt::FindDirectChildrenOnly))
            return state;
    }
    return nullptr;
}

QWidget* PageState::page() const
{
    return static_cast<QWidget*>(parent());
}

void PageState::add_row(QWidget* field, const QString& label)
{
    rows_.append({field, label});
}

void PageState::set_explanation(std::shared_ptr<const Explanation> explanation)
{
    explanation_ = std::move(explanation);
}

void PageState::set_titles(const QString& page_title, const QString& domain_title)
{
    page_title_ = page_title;
    domain_title_ = domain_title;
}

Computation& PageState::begin()
{
    current_ = std::make_shared<Computation>();
    Computation& c = *current_;
    c.page_title = page_title_;
    c.domain_title = domain_title_;
    c.explanation = explanation_;
    c.time_ms = QDateTime::currentMSecsSinceEpoch();
    c.form.reserve(rows_.size());
    for (const auto& [widget, label] : std::as_const(rows_)) {
        c.form.append({.widget = widget,
                       .label = label,
                       .name = widget->objectName(),
                       .text = row_text(widget),
                       .choice = qobject_cast<const QComboBox*>(widget) != nullptr});
    }
    chart_draws_ = chart_ ? chart_->draws() : 0;
    return c;
}

void PageState::end() noexcept
{
    if (!current_)
        return;
    try {
        if (chart_ && chart_->draws() != chart_draws_)
            current_->chart = chart_->drawn();
        for (FormEntry& entry : current_->form)
            entry.widget = nullptr; // the record outlives the computation
        current_->sheet.compact();
        last_ = std::move(current_);
        current_.reset();
        Journal::session().add(last_);
        emit computed();
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // Memory ran out while keeping the record: the page shows its result
        // all the same, and the journal goes without this one.
        current_.reset();
    }
}

} // namespace velmora::gui
