/*
 * Holds what a page knows of itself and turns each run of it into a record. begin() opens the
 * record in current_ with the form as it stands, and end() moves it to last_, hands it to the
 * journal and emits computed(), so listeners find the new record in last().
 */
#include "gui/frame/page_state.h"

#include "calculations/page_text.h"
#include "gui/frame/carried_from.h"
#include "gui/charts/chart_panel.h"
#include "gui/note/journal.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

namespace velmora::gui {

namespace {

// What a form row holds: a field's text, a list's choice.
QString row_text(const QWidget* widget)
{
    if (const auto* choice = qobject_cast<const QComboBox*>(widget))
        return choice->currentText();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    return {};
}

} // namespace

// The definition is kept by address, not copied, so it must outlive this object and the records
// that point to it.
PageState::PageState(QWidget* page, const calc::PageDefinition& definition)
    : QObject(page),
      definition_(&definition),
      explanation_(std::make_shared<const PageExplanation>(definition)),
      page_title_(QString::fromUtf8(definition.title.data(), qsizetype(definition.title.size())))
{
}

PageState* PageState::of(const QWidget* widget)
{
    // Starts at the widget itself and looks only at direct children on each level, so the nearest
    // enclosing page wins.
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

void PageState::set_journal(Journal* journal)
{
    // Without this, a replaced journal would go on reporting its size through journal_grew().
    if (journal_)
        disconnect(journal_, nullptr, this, nullptr);
    journal_ = journal;
    if (journal_)
        connect(journal_, &Journal::changed, this, &PageState::journal_grew);
    emit journal_grew(journal_ ? journal_->size() : 0);
}

Computation& PageState::begin()
{
    current_ = std::make_shared<Computation>();
    Computation& c = *current_;
    c.definition = definition_;
    c.page_title = page_title_;
    c.domain_title = domain_title_;
    c.explanation = explanation_;
    c.time_ms = QDateTime::currentMSecsSinceEpoch();
    c.form.reserve(rows_.size());
    for (qsizetype i = 0; i < rows_.size() && std::size_t(i) < definition_->rows.size(); ++i) {
        const QWidget* widget = rows_.at(i);
        const calc::Row& row = definition_->rows[std::size_t(i)];
        c.form.append({.widget = widget,
                       .row = &row,
                       .label = QString::fromStdString(calc::label_of(row)),
                       .name = widget->objectName(),
                       .text = row_text(widget),
                       .choice = !row.items.empty(),
                       .carried = carried_from(widget)});
    }
    // end() compares against this count to tell whether this run drew the chart; if not, the
    // record gets no drawing.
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
        // Comes after the last changes to the record, since last_ points to it as const; a failure
        // before this line leaves the previous record in place.
        last_ = std::move(current_);
        current_.reset();
        if (journal_)
            journal_->add(last_);
        emit computed();
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // Memory ran out while keeping the record: the page shows its result
        // all the same, and the journal goes without this one.
        current_.reset();
    }
}

} // namespace velmora::gui
