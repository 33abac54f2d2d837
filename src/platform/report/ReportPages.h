#pragma once
// The pages of a report, laid out in points (1/72 inch) on an A4 sheet: the
// title and date on every page, the column titles, as many rows as fit, and
// "Página n de m" at the foot. Every device paints the same pages.

#include "platform/report/Report.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QSizeF>

class QPainter;
class QPagedPaintDevice;

namespace platform::report {

class ReportPages {
public:
    explicit ReportPages(const Report& report, const QDateTime& printedAt = QDateTime::currentDateTime());

    const Report& report() const { return report_; }
    QSizeF pageSize() const { return pageSize_; }  // points
    int pageCount() const { return pageCount_; }
    int rowsPerPage() const { return rowsPerPage_; }

    // Paints page `index` (0-based) with the painter's units in points.
    void paintPage(QPainter& painter, int index) const;
    // The page as a picture, `scale` pixels per point.
    QImage pageImage(int index, double scale) const;
    // Paints pages first..last (1-based, clamped) on a printer or PDF writer, one sheet
    // each. Throws ReportError when the device cannot be written.
    void paintOn(QPagedPaintDevice& device, int first = 1, int last = 0) const;

private:
    double rowHeight() const;

    Report report_;
    QDateTime printedAt_;
    QSizeF pageSize_;
    double margin_ = 28.0;
    QFont titleFont_;
    QFont headFont_;
    QFont bodyFont_;
    double bodyTop_ = 0;
    int rowsPerPage_ = 1;
    int pageCount_ = 1;
};

}  // namespace platform::report
