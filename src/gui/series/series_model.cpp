#include "gui/series/series_model.h"

#include "calculations/page_text.h"
#include "gui/help/explanation.h"
#include "numbers/number_format.h"

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString with_unit(std::string_view name, const calc::Unit& unit)
{
    return unit.symbol.empty() ? text_of(name) : text_of(name) + u" ("_s + text_of(unit.symbol) + u')';
}

} // namespace

QString varied_text(double value)
{
    const QString exact = format_shortest(value);
    const QString rounded = format_significant(value, 6);
    return rounded.size() < exact.size() ? rounded : exact;
}

QString pieces_text(const calc::PageDefinition& page, const std::vector<calc::TextPiece>& pieces,
                    const std::vector<double>& values)
{
    QString text;
    for (const calc::TextPiece& piece : pieces) {
        if (piece.value < 0)
            text += QString::fromStdString(piece.text);
        else if (std::size_t(piece.value) < values.size() && std::size_t(piece.value) < page.results.size())
            text += format_fixed(values[std::size_t(piece.value)], page.results[std::size_t(piece.value)].decimals);
    }
    return text;
}

SeriesModel::SeriesModel(QObject* parent) : QAbstractTableModel(parent) {}

void SeriesModel::set_page(const calc::PageDefinition& page, std::size_t row)
{
    beginResetModel();
    page_ = &page;
    row_ = row;
    rows_.clear();
    endResetModel();
}

void SeriesModel::set_rows(std::vector<calc::SeriesRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int SeriesModel::result_of_column(int column) const
{
    if (!page_ || column < 1 || column > int(page_->results.size()))
        return -1;
    return column - 1;
}

int SeriesModel::column_of_result(int result) const
{
    return page_ && result >= 0 && result < int(page_->results.size()) ? result + 1 : -1;
}

QString SeriesModel::header_text(int column) const
{
    if (!page_)
        return {};
    if (column == 0)
        return QString::fromStdString(calc::quantity_of(varied_row()));
    if (const int result = result_of_column(column); result >= 0)
        return with_unit(page_->results[std::size_t(result)].name, page_->results[std::size_t(result)].unit);
    if (column == text_column())
        return u"Résultat"_s;
    return u"Remarques"_s;
}

std::optional<double> SeriesModel::cell_value(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const calc::SeriesRow& r = rows_[std::size_t(row)];
    if (column == 0)
        return r.typed.empty() ? std::optional(r.varied) : std::nullopt;
    const int result = result_of_column(column);
    if (result < 0 || std::size_t(result) >= r.values.size())
        return std::nullopt;
    return r.values[std::size_t(result)];
}

QString SeriesModel::cell_text(int row, int column) const
{
    if (!page_ || row < 0 || row >= rowCount())
        return {};
    const calc::SeriesRow& r = rows_[std::size_t(row)];
    if (column == 0)
        return r.typed.empty() ? varied_text(r.varied) : QString::fromStdString(r.typed);
    if (const int result = result_of_column(column); result >= 0) {
        const auto value = cell_value(row, column);
        return value ? format_fixed(*value, page_->results[std::size_t(result)].decimals) : QString();
    }
    if (column == text_column())
        return r.values.empty() ? QString() : pieces_text(*page_, r.text, r.values);
    // Why there is no result, or what the page shows in its place, then the remarks.
    QStringList parts;
    if (!r.failure.empty())
        parts << QString::fromStdString(r.failure);
    if (!r.message.empty())
        parts << QString::fromStdString(r.message);
    for (const std::string& remark : r.remarks)
        parts << QString::fromStdString(remark);
    return french_typography(parts.join(u" • "_s));
}

int SeriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int SeriesModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !page_)
        return 0;
    return 1 + int(page_->results.size()) + (has_text() ? 1 : 0) + 1;
}

QVariant SeriesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() == remarks_column()))
        return cell_text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() != remarks_column() && index.column() != text_column())
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant SeriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return header_text(section);
    return section + 1;
}

} // namespace velmora::gui
