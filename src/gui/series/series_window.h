#pragma once

#include "calculations/series.h"
#include "gui/series/series_note.h"

#include <QPointer>
#include <QWidget>

#include <cstddef>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace velmora::gui {

class ChartPanel;
class PageState;
class SeriesModel;

// « Faire varier ce paramètre… »: a page's results over a range or a list of
// values of one of its fields, the others as typed on the page when asked, in
// a table and a curve. A window of its own beside the main window, one per
// page, not modal. Each row is the page's formula on a worksheet of its own
// (series.h): the page's fields, result and journal are never touched, and
// the page does not go stale. The series is computed again at each edit of
// its values. Copying the table or the note puts the series in the session's
// journal, once for each series copied.
class SeriesWindow : public QWidget {
    Q_OBJECT
public:
    // The window of `page` (made on first use), brought to the front with
    // `field` varied (a numeric row of the page) and the other fields as the
    // page holds them now.
    static SeriesWindow* open(PageState& page, QWidget* field);

    SeriesModel* model() const { return model_; }
    ChartPanel* chart() const { return chart_; }
    const SeriesConditions& conditions() const { return conditions_; }

    // The table, and the note, on the clipboard.
    void copy_table();
    void copy_note();

    // The values of the series are read again and every row computed.
    void recompute();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SeriesWindow(PageState& page, QWidget* parent);
    void vary(QWidget* field);
    void redraw_curve();
    void add_to_journal();
    std::optional<std::vector<double>> values(QString& problem) const;

    QPointer<PageState> page_;
    std::size_t row_ = 0;    // in the page's rows
    std::size_t field_ = 0;  // among its numeric rows
    calc::SeriesBase base_;
    QString base_problem_;   // a field of the page that could not be read
    SeriesConditions conditions_;
    QPointer<QWidget> field_widget_;
    bool journaled_ = false; // this series is in the journal already

    QLabel* conditions_label_;
    QComboBox* kind_;
    QStackedWidget* kinds_;
    QLineEdit* from_;
    QLineEdit* to_;
    QSpinBox* count_;
    QComboBox* spacing_;
    QPlainTextEdit* list_;
    QLabel* problem_;
    QTableView* table_;
    SeriesModel* model_;
    QComboBox* curve_;
    ChartPanel* chart_;
    QPushButton* copy_;
    QPushButton* copy_note_;
};

} // namespace velmora::gui
