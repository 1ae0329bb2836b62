#pragma once

#include <QChar>
#include <QString>

// HTML tables that office suites read with their numbers kept as numbers.
// A French spreadsheet reads « 0.01 » pasted as text, not as a number (the
// decimal mark of its locale is the comma); a cell that carries its value in
// LibreOffice's own attributes (sdval, and sdnum's number format) is read as
// that number whatever the locale, and shown with the decimals of its text,
// in the reader's decimal mark.
namespace velmora::gui {

// <td> holding `shown` (written with the point), with `value` as its number
// where it is finite, in a number format with as many decimals as `shown`;
// a non-finite value gives a text cell. The cell's text takes `mark` for its
// decimal mark, as the reader's word processor shows the number, or is
// `display` where one is given (a power of ten as « 5,6·10⁻¹⁷ »).
QString number_cell(double value, const QString& shown, QChar mark = u'.', const QString& display = {});
// <td> holding plain text, escaped.
QString text_cell(const QString& text);
// <th> holding plain text, escaped.
QString header_cell(const QString& text);

// The opening of a table as the program writes them (borders, no spacing).
QString table_start();

} // namespace velmora::gui
