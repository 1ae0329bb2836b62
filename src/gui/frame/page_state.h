#pragma once

#include "gui/charts/chart_panel.h"
#include "gui/frame/computation.h"
#include "gui/note/journal.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace velmora::gui {

// What a calculation page knows of itself beyond its widgets: its
// definition, its form rows (in the definition's order), its result, remark
// line and chart, its explanation and titles, and its last computation.
// Made by the page builder as a child of the page.
class PageState : public QObject {
    Q_OBJECT
public:
    PageState(QWidget* page, const calc::PageDefinition& definition);

    // The state of the page that holds `widget` (the page itself included), or nullptr.
    static PageState* of(const QWidget* widget);

    const calc::PageDefinition& definition() const { return *definition_; }
    QWidget* page() const;
    // The widget of each row of the definition, in order.
    void add_row(QWidget* widget) { rows_.append(widget); }
    const QList<QWidget*>& rows() const { return rows_; }
    void set_result(QWidget* result) { result_ = result; }
    QWidget* result() const { return result_; }
    void set_remark_line(QLabel* line) { remark_line_ = line; }
    QLabel* remark_line() const { return remark_line_; }
    void set_chart(ChartPanel* chart) { chart_ = chart; }
    ChartPanel* chart() const { return chart_; }
    const std::shared_ptr<const PageExplanation>& explanation() const { return explanation_; }
    void set_domain_title(const QString& domain_title) { domain_title_ = domain_title; }
    QString domain_title() const { return domain_title_; }
    QString title() const { return page_title_; }

    // The session's journal, which the window keeps; none for a page built
    // outside a window. journal_grew() tells its new size.
    void set_journal(Journal* journal);
    Journal* journal() const { return journal_; }

    // One computation of the page (handler_frame.h runs it): begin() makes a
    // new record with the form as it stands; end() keeps it as the page's
    // last, with what its chart drew, and puts it in the session's journal.
    Computation& begin();
    void end() noexcept;

    // The record of the computation running now, if any.
    Computation* current() const { return current_.get(); }
    // The last computation of the page, or nullptr before the first.
    std::shared_ptr<const Computation> last() const { return last_; }

signals:
    void computed();
    void journal_grew(qsizetype size);

private:
    const calc::PageDefinition* definition_;
    QList<QWidget*> rows_;
    QPointer<QWidget> result_;
    QPointer<QLabel> remark_line_;
    QPointer<ChartPanel> chart_;
    std::shared_ptr<const PageExplanation> explanation_;
    QString page_title_;
    QString domain_title_;
    QPointer<Journal> journal_;
    std::shared_ptr<Computation> current_;
    std::shared_ptr<const Computation> last_;
    int chart_draws_ = 0; // the chart's draws when the computation began
};

} // namespace velmora::gui
