#include "gui/note/note_print.h"

#include "gui/frame/page_state.h"
#include "gui/note/calculation_note.h"
#include "gui/note/copy_notice.h"
#include "gui/note/journal.h"
#include "gui/note/journal_chooser.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The document is laid out in CSS pixels, 96 to the inch, as the note's
// picture sizes are written; the painter scales them to the printer's.
constexpr qreal kLayoutDpi = 96;

// Sizes in pixels of that layout, so that a screen of another density
// prints the same page.
QFont print_font(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont body_font()
{
    return print_font(13);
}

QFont small_font()
{
    return print_font(11);
}

// The page of the layout at vertical position `y`.
int page_at(qreal y, qreal page_height)
{
    return int(std::floor(y / page_height));
}

// Where the lines of `block` stand in the document: from its first line's
// top to its last line's bottom (its margins left out). The block's
// bounding rectangle is in the document's coordinates, a table cell's too.
std::pair<qreal, qreal> lines_of(QAbstractTextDocumentLayout* layout, const QTextBlock& block)
{
    const QTextLayout* lines = block.layout();
    const qreal at = layout->blockBoundingRect(block).top();
    if (!lines || lines->lineCount() == 0)
        return {at, at};
    const QTextLine last = lines->lineAt(lines->lineCount() - 1);
    return {at + lines->lineAt(0).y(), at + last.y() + last.height()};
}

void break_before(QTextDocument& document, const QTextBlock& block)
{
    QTextCursor cursor(block);
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.mergeBlockFormat(format);
    // Qt lays out again only from the block changed: the blocks after it
    // kept their places, while the tables moved.
    document.markContentsDirty(0, document.characterCount());
}

// Pages as a report sets them: a heading is never left alone at a page's
// bottom, and a paragraph or a list item (shorter than half a page) is not
// split over two pages. (The layout keeps a table's header row with its
// first row itself.) A split paragraph would also leave the line above
// each page's top in the PDF, clipped out of sight: Qt draws the last line
// above the area it is asked to draw, and a PDF keeps text that a clip
// hides. Each move can push later blocks on, so the walk goes on from the
// block moved until nothing moves.
void paginate(QTextDocument& document)
{
    const qreal height = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    int from = 0;
    for (int moves = 0; moves < 500; ++moves) {
        QTextBlock moved;
        for (QTextBlock block = document.findBlockByNumber(from); block.isValid(); block = block.next()) {
            if (block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto
                || QTextCursor(block).currentTable())
                continue;
            const auto [top, bottom] = lines_of(layout, block);
            const bool split = page_at(top, height) != page_at(bottom - 0.5, height) && bottom - top < height / 2;
            bool alone = false;
            if (block.blockFormat().headingLevel() > 0 && block.next().isValid())
                alone = page_at(top, height) != page_at(lines_of(layout, block.next()).first, height);
            if (split || alone) {
                moved = block;
                break;
            }
        }
        if (!moved.isValid())
            return;
        break_before(document, moved);
        from = moved.blockNumber();
    }
}

// The header: the title in bold, the title block under it, a rule.
qreal paint_header(QPainter& painter, const PrintedDocument& document, qreal width, bool paint)
{
    const QFont bold = print_font(13, true);
    const QFont small = small_font();
    const QFontMetricsF bold_metrics(bold);
    const QFontMetricsF small_metrics(small);
    const QRectF title = bold_metrics.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, document.title);
    qreal y = title.height();
    if (paint) {
        painter.setFont(bold);
        painter.drawText(QRectF(0, 0, width, title.height()), Qt::TextWordWrap, document.title);
    }
    if (!document.title_block.empty()) {
        const QString line = document.title_block.one_line();
        const QRectF block = small_metrics.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, line);
        if (paint) {
            painter.setFont(small);
            painter.drawText(QRectF(0, y, width, block.height()), Qt::TextWordWrap, line);
        }
        y += block.height();
    }
    y += 4;
    if (paint)
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    return y + 10;
}

// The footer: a rule, the program on the left, « page x / y » on the right.
void paint_footer(QPainter& painter, qreal top, qreal width, int page, int pages)
{
    painter.setFont(small_font());
    const QFontMetricsF metrics(small_font());
    painter.drawLine(QPointF(0, top + 4), QPointF(width, top + 4));
    const QRectF line(0, top + 8, width, metrics.height());
    painter.drawText(line, Qt::AlignLeft, u"Velmora "_s + QStringLiteral(VELMORA_VERSION));
    painter.drawText(line, Qt::AlignRight, u"page "_s + QString::number(page) + u" / "_s + QString::number(pages));
}

void preview(const PrintedDocument& document, QWidget* source)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    prepare_printer(*printer);
    printer->setDocName(document.title);
    auto* dialog = new QPrintPreviewDialog(printer.get(), source ? source->window() : nullptr);
    dialog->setObjectName(u"print_preview"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(u"Aperçu avant impression — "_s + document.title);
    // The printer lives as long as the dialog that prints on it.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [printer, document](QPrinter* target) { print_document(*target, document); });
    dialog->open();
}

} // namespace

void prepare_printer(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 15),
                                      QPageLayout::Millimeter));
}

int print_document(QPrinter& printer, const PrintedDocument& document)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    // A chart's picture as drawn, not recompressed as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const qreal scale = printer.resolution() / kLayoutDpi;
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution()).toRectF();
    const qreal width = paper.width() / scale;
    const qreal height = paper.height() / scale;
    painter.scale(scale, scale);

    const qreal header = paint_header(painter, document, width, false);
    const qreal footer = QFontMetricsF(small_font()).height() + 12;
    QTextDocument body;
    body.setDefaultFont(body_font());
    body.setDocumentMargin(0);
    body.setHtml(document.html);
    body.setPageSize(QSizeF(width, height - header - footer));
    paginate(body);
    const int pages = body.pageCount();
    const qreal body_height = body.pageSize().height();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        paint_header(painter, document, width, true);
        painter.save();
        painter.translate(0, header - page * body_height);
        const QRectF shown(0, page * body_height, width, body_height);
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        // Lines that only touch the page's edges belong to the pages beside
        // it: drawn here, clipped out of sight, they stayed in the PDF's text.
        context.clip = shown.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        body.documentLayout()->draw(&painter, context);
        painter.restore();
        paint_footer(painter, height - footer, width, page + 1, pages);
    }
    painter.end();
    return pages;
}

void print_note(const PageState& page, QWidget* source)
{
    const auto last = page.last();
    if (!last) {
        tell_beside_result(source, u"Aucun calcul sur cette page"_s);
        return;
    }
    const TitleBlock block = title_block_of(page.journal());
    const Note note = calculation_note(*last, screen_pixel_ratio(source), {.title_block = block, .printed = true});
    preview({.title = note_title(*last), .title_block = block, .html = note.html}, source);
}

void print_journal(const Journal* journal, QWidget* source)
{
    if (!journal || journal->entries().isEmpty()) {
        tell_beside_result(source, u"Aucun calcul dans cette session"_s);
        return;
    }
    QPointer<const Journal> kept(journal);
    QPointer<QWidget> from(source);
    choose_journal_entries(*journal, source, u"Imprimer…"_s, [kept, from](const JournalEntries& chosen) {
        if (!kept || !from || chosen.isEmpty())
            return;
        const TitleBlock block = kept->title_block();
        const Note note = journal_note(chosen, screen_pixel_ratio(from), {.title_block = block, .printed = true});
        preview({.title = journal_title(), .title_block = block, .html = note.html}, from);
    });
}

QString print_note_action_text()
{
    return u"Imprimer la note…"_s;
}

QString print_journal_action_text()
{
    return u"Imprimer le journal…"_s;
}

} // namespace velmora::gui
