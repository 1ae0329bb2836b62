// Cost of a series of 10 000 values on every page with a form: the rows
// computed (each on a worksheet of its own, with its remarks), the table
// filled and its columns sized, the curve drawn and painted once, as one edit
// of the series window's values costs; then the core's rows alone (spread
// over the cores as the window computes them, and on one core), and the
// table copied. Figures are medians per series, in ms.
#include "calculations/series.h"
#include "gui/charts/chart_panel.h"
#include "gui/frame/page_state.h"
#include "gui/series/series_model.h"
#include "gui/series/series_note.h"
#include "gui/series/series_window.h"
#include "gui_test_support.h"
#include "main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

template <class Work>
double median_ms(int samples, Work work)
{
    std::vector<qint64> times;
    for (int s = 0; s < samples; ++s) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + samples / 2, times.end());
    return double(times[std::size_t(samples / 2)]) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;
    velmora::Velmora window;
    window.show();
    QTextStream out(stdout);
    out << "page\tfield\twindow edit (ms)\trows (ms)\trows on one core (ms)\tcopy (ms)\n";
    for (const QString& title : velmora::test::page_titles(window)) {
        QWidget* page = velmora::test::page_titled(window, title);
        velmora::gui::PageState* state = velmora::gui::PageState::of(page);
        QLineEdit* field = nullptr;
        for (QWidget* row : state->rows()) {
            if ((field = qobject_cast<QLineEdit*>(row)))
                break;
        }
        if (!field)
            continue;
        auto* series = velmora::gui::SeriesWindow::open(*state, field);
        series->findChild<QSpinBox*>(u"series_count_input"_s)->setValue(10000);
        auto* to = series->findChild<QLineEdit*>(u"series_to_input"_s);
        const QString end = to->text();
        bool flip = false;
        // One edit of the range: every row again, the table, the curve painted.
        const double edit = median_ms(samples, [&] {
            flip = !flip;
            to->setText(flip ? end + u'1' : end);
            series->recompute();
            series->chart()->viewport()->repaint();
        });
        const velmora::calc::PageDefinition& definition = state->definition();
        const auto values = velmora::calc::spaced_values(1, 100, 10000, velmora::calc::Spacing::Linear);
        velmora::calc::SeriesBase base;
        for (QWidget* row : state->rows()) {
            if (auto* line = qobject_cast<QLineEdit*>(row))
                base.fields.push_back(line->text().toDouble());
            else if (auto* choice = qobject_cast<QComboBox*>(row))
                base.choices.push_back(choice->currentText().toStdString());
        }
        const double rows = median_ms(samples, [&] { (void)velmora::calc::series_rows(definition, base, 0, *values); });
        const double one_core = median_ms(samples, [&] {
            std::vector<velmora::calc::SeriesRow> computed;
            computed.reserve(values->size());
            for (double v : *values)
                computed.push_back(velmora::calc::series_row(definition, base, 0, v));
        });
        const double copy = median_ms(samples, [&] { (void)velmora::gui::series_table(*series->model()); });
        out << title << '\t' << field->objectName() << '\t' << QString::number(edit, 'f', 1) << '\t'
            << QString::number(rows, 'f', 1) << '\t' << QString::number(one_core, 'f', 1) << '\t'
            << QString::number(copy, 'f', 1) << '\n';
        out.flush();
        series->close();
    }
    return 0;
}
