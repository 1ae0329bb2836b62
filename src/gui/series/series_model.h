#pragma once

#include "calculations/page_definition.h"
#include "calculations/series.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <vector>

namespace velmora::gui {

// The rows of a series as a table: the value varied, then each result the
// page shows, with its quantity and unit as the column's header and the
// page's decimals (a page whose result has a layout of its own, « Sélection
// de Pompes », adds its whole text), then the remarks that apply to the row,
// or why it has no result.
class SeriesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SeriesModel(QObject* parent = nullptr);

    // The page and the numeric row varied (an index into the page's rows).
    void set_page(const calc::PageDefinition& page, std::size_t row);
    void set_rows(std::vector<calc::SeriesRow> rows);

    const std::vector<calc::SeriesRow>& rows() const { return rows_; }
    const calc::PageDefinition* page() const { return page_; }
    const calc::Row& varied_row() const { return page_->rows.at(row_); }

    // The columns that hold a result's number: that result's index in the page.
    int result_of_column(int column) const;
    int column_of_result(int result) const;
    int remarks_column() const { return columnCount() - 1; }
    int text_column() const { return has_text() ? 1 + int(page_->results.size()) : -1; }

    // A cell as it is shown, and the number it holds (a varied value or a
    // result's), if any.
    QString cell_text(int row, int column) const;
    std::optional<double> cell_value(int row, int column) const;
    QString header_text(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool has_text() const { return page_ && page_->text != nullptr; }

    const calc::PageDefinition* page_ = nullptr;
    std::size_t row_ = 0;
    std::vector<calc::SeriesRow> rows_;
};

// A value of the series as the table shows it: its shortest text, or six
// significant digits where that is shorter (a logarithmic step's
// 0.0014787576366283137 shows 0.00147876; the cell's number stays exact).
QString varied_text(double value);

// The text of a result for a page whose layout is its own: its pieces, each
// value with its result's decimals.
QString pieces_text(const calc::PageDefinition& page, const std::vector<calc::TextPiece>& pieces,
                    const std::vector<double>& values);

} // namespace velmora::gui
