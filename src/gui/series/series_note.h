#pragma once

#include "gui/charts/chart_data.h"
#include "gui/note/calculation_note.h"

#include <QString>
#include <QStringList>

namespace velmora::gui {

class SeriesModel;

// What a series was computed on, for its note: the page, the other fields as
// typed (each « Pente (m/m) = 0.01 »), the field varied and how.
struct SeriesConditions {
    QString page_title;
    QString domain_title{};
    QStringList fields{};   // the page's other rows, « quantity (unit) = text »
    QString varied{};       // « Pente (m/m) : de 0.001 à 0.05, 11 valeurs, progression linéaire »
    QStringList formula{};  // the steps in symbols
    qint64 time_ms = 0;
};

// The table alone, as « Copier » puts it on the clipboard: HTML whose number
// cells a spreadsheet reads as numbers, and tab-separated text with "." as
// the decimal mark.
Note series_table(const SeriesModel& model);

// The note of the series: its conditions, the field varied, the formula once
// in symbols, the table, and the curve with its values. The body only (no
// <html> around it), as a journal entry holds it.
Note series_note_body(const SeriesConditions& conditions, const SeriesModel& model, const DrawnChart* chart,
                      qreal pixel_ratio);

// The same as a document of its own.
Note series_note(const SeriesConditions& conditions, const SeriesModel& model, const DrawnChart* chart,
                 qreal pixel_ratio);

} // namespace velmora::gui
