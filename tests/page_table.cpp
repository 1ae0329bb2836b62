// The window's pages as their definitions describe them, as JSON, for the
// test drivers that are not written in C++ (the AT-SPI check, the
// real-window test): what the window must show is counted from the
// definitions, never written into a script.
//   page_table   (on the offscreen platform)
// prints {"domains": [...], "pages": [{"domain", "title", "fields", "lists",
// "chart", "text_area"}...]}.
#include "calculations/page_definition.h"
#include "gui/frame/page_state.h"
#include "main_window.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QTabWidget>

#include <cstdio>

namespace {

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmora::Velmora window;
    QJsonArray domains;
    QJsonArray pages;
    for (int d = 0; d < window.tabs->count(); ++d) {
        const QString domain = window.tabs->tabText(d);
        domains.append(domain);
        auto* sub_tabs = window.tabs->widget(d)->findChild<QTabWidget*>(QStringLiteral("sub_tabs"));
        for (int p = 0; sub_tabs && p < sub_tabs->count(); ++p) {
            auto* area = qobject_cast<QScrollArea*>(sub_tabs->widget(p));
            const auto* state = velmora::gui::PageState::of(area ? area->widget() : sub_tabs->widget(p));
            if (!state)
                continue;
            const velmora::calc::PageDefinition& page = state->definition();
            int fields = 0;
            int lists = 0;
            for (const velmora::calc::Row& row : page.rows)
                ++(row.items.empty() ? fields : lists);
            pages.append(QJsonObject{{QStringLiteral("domain"), domain},
                                     {QStringLiteral("title"), text_of(page.title)},
                                     {QStringLiteral("fields"), fields},
                                     {QStringLiteral("lists"), lists},
                                     {QStringLiteral("chart"), page.chart.has_value()},
                                     {QStringLiteral("chart_title"), page.chart ? text_of(page.chart->title) : QString()},
                                     {QStringLiteral("text_area"),
                                      page.widget == velmora::calc::ResultWidget::TextArea}});
        }
    }
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("domains"), domains}, {QStringLiteral("pages"), pages}}).toJson();
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}
