/*
 * Lays out a report once, in points on an A4 sheet, and paints its pages on any painter. The
 * constructor fixes the page size, the fonts and the height of the bands above the rows, and from
 * these the rows per page and the page count. paintPage then draws one page by walking down the
 * same bands, so the two must change together. pageImage rasterises a page for a viewer, and
 * paintOn drives a printer or PDF writer; each only scales the painter so that one point becomes
 * its own units.
 */
#include "platform/report/ReportPages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::report {

namespace {

QFont pointFont(double size, bool bold)
{
    // Pixel sizes in the painter's units (points): the same metrics on every device.
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels: a size of 14 gives 14 painter units.
    f.setPixelSize(int(std::lround(size)));
    f.setBold(bold);
    return f;
}

}  // namespace

ReportPages::ReportPages(const Report& report, const QDateTime& printedAt)
    : report_(report), printedAt_(printedAt), titleFont_(pointFont(14, true)), headFont_(pointFont(8, true)),
      bodyFont_(pointFont(8, false))
{
    // A4 in points; landscape swaps the sides.
    pageSize_ = report_.landscape ? QSizeF(842, 595) : QSizeF(595, 842);
    const QFontMetricsF title(titleFont_);
    const QFontMetricsF body(bodyFont_);
    // Title, the header line, a gap, the column titles and their rule.
    bodyTop_ = margin_ + title.height() + body.height() * 1.2 + 6 + rowHeight() + 4;
    // Room for the footer text and the rule drawn four points above it.
    const double footer = body.height() * 2;
    const double bodyHeight = pageSize_.height() - margin_ - footer - bodyTop_;
    // At least one row per page even when nothing fits, so the division below never divides by
    // zero.
    rowsPerPage_ = std::max(1, int(std::floor(bodyHeight / rowHeight())));
    // Ceiling division: 100 rows at 40 per page give (100 + 39) / 40 = 3 pages; an empty report
    // still gets one page with its titles.
    pageCount_ = std::max(1, int((report_.rows.size() + rowsPerPage_ - 1) / rowsPerPage_));
}

double ReportPages::rowHeight() const
{
    return QFontMetricsF(bodyFont_).height() * 1.35;
}

void ReportPages::paintPage(QPainter& painter, int index) const
{
    // Saved and restored around the page so the fonts and pen set here do not carry over to the
    // caller.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), pageSize_), Qt::white);
    painter.setPen(Qt::black);

    const double left = margin_;
    const double width = pageSize_.width() - 2 * margin_;
    const QFontMetricsF titleMetrics(titleFont_);
    const QFontMetricsF bodyMetrics(bodyFont_);

    double y = margin_;
    painter.setFont(titleFont_);
    // The title and the print time share one line, on the left and on the right.
    painter.drawText(QRectF(left, y, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, report_.title);
    painter.setFont(bodyFont_);
    painter.drawText(QRectF(left, y, width, titleMetrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                     printedAt_.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    y += titleMetrics.height();
    painter.drawText(QRectF(left, y, width, bodyMetrics.height() * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                     report_.headerLeft);
    y += bodyMetrics.height() * 1.2 + 6;

    // Column edges from the weights.
    double total = 0;
    // A weight that is not positive counts as 1. Weights 2, 1 and 1 over 539 points starting at 28
    // give edges 28, 297.5, 432.25 and 567.
    for (const Column& c : report_.columns) total += c.weight > 0 ? c.weight : 1.0;
    QVector<double> edges{left};
    for (const Column& c : report_.columns) edges.append(edges.last() + width * (c.weight > 0 ? c.weight : 1.0) / total);

    const double row = rowHeight();
    const double pad = 3;
    auto drawRow = [&](double top, int count, const std::function<QString(int)>& text, bool head) {
        // Cells beyond the column count are not drawn, and a short row leaves its last columns
        // blank; text that is too wide is cut with an ellipsis.
        for (int i = 0; i < count && i < report_.columns.size(); ++i) {
            const QRectF cell(edges[i] + pad, top, edges[i + 1] - edges[i] - 2 * pad, row);
            const QFontMetricsF m(head ? headFont_ : bodyFont_);
            const Qt::Alignment a = report_.columns[i].alignment;
            painter.drawText(cell, a | Qt::AlignVCenter, m.elidedText(text(i), Qt::ElideRight, cell.width()));
        }
    };

    painter.setFont(headFont_);
    painter.fillRect(QRectF(left, y, width, row), QColor(0xE8, 0xE8, 0xE8));
    drawRow(y, int(report_.columns.size()), [&](int i) { return report_.columns[i].title; }, true);
    y += row;
    painter.drawLine(QPointF(left, y), QPointF(left + width, y));
    y += 4;

    painter.setFont(bodyFont_);
    // Page index 2 at 40 rows per page shows rows 80 to 119, or fewer on the last page.
    const int first = index * rowsPerPage_;
    const int last = std::min(int(report_.rows.size()), first + rowsPerPage_);
    for (int r = first; r < last; ++r) {
        const QVector<Cell>& cells = report_.rows[r];
        // Shading counts from the page's first row, so every page starts with an unshaded row.
        if ((r - first) % 2 == 1) painter.fillRect(QRectF(left, y, width, row), QColor(0xF4, 0xF4, 0xF4));
        drawRow(y, int(cells.size()), [&](int i) { return cells[i].text; }, false);
        y += row;
    }

    const double footerTop = pageSize_.height() - margin_ - bodyMetrics.height();
    painter.drawLine(QPointF(left, footerTop - 4), QPointF(left + width, footerTop - 4));
    painter.drawText(QRectF(left, footerTop, width, bodyMetrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromUtf8("Página %1 de %2").arg(index + 1).arg(pageCount_));
    painter.restore();
}

QImage ReportPages::pageImage(int index, double scale) const
{
    QImage image(QSize(int(std::ceil(pageSize_.width() * scale)), int(std::ceil(pageSize_.height() * scale))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintPage(painter, index);
    return image;
}

void ReportPages::paintOn(QPagedPaintDevice& device, int first, int last) const
{
    // Out-of-range pages are held in: with 5 pages, a first of 0 becomes 1, a last of 0 or 9
    // becomes 5, and a last below first becomes first.
    first = std::clamp(first, 1, pageCount_);
    last = last <= 0 ? pageCount_ : std::clamp(last, first, pageCount_);
    // Zero margins put the origin at the sheet's corner, where paintPage measures its own margin
    // from.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     report_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QString::fromUtf8("O dispositivo de impressão não pôde ser aberto."));
    // The device's resolution turns points into its units.
    const double scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    for (int page = first; page <= last; ++page) {
        // The device starts on its first sheet, so a new page is requested only between pages.
        if (page > first) device.newPage();
        paintPage(painter, page - 1);
    }
    if (!painter.end()) throw ReportError(QString::fromUtf8("O dispositivo de impressão não concluiu a impressão."));
}

}  // namespace platform::report
