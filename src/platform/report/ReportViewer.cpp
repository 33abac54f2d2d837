/*
 * Shows one page of a report at a time as a picture in a label inside the scroll area. setReport
 * builds the pages and starts on the first one. gotoPage, setZoom and resizes all lead to render,
 * which paints the current page at scale() and sizes the label to the picture plus the dead space
 * on each side.
 */
#include "platform/report/ReportViewer.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>

namespace platform::report {

ReportViewer::ReportViewer(QWidget* parent) : QScrollArea(parent), canvas_(new QLabel)
{
    setBackgroundRole(QPalette::Dark);
    QPalette p = palette();
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    setPalette(p);
    canvas_->setAlignment(Qt::AlignCenter);
    canvas_->setContentsMargins(deadSpace, deadSpace, deadSpace, deadSpace);
    canvas_->setBackgroundRole(QPalette::Dark);
    setWidget(canvas_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReport(const Report& report)
{
    // page_ is reset to 0 so that going to page 1 counts as a change and emits pageChanged, even
    // when the previous report was on page 1.
    pages_ = std::make_unique<ReportPages>(report);
    page_ = 0;
    gotoPage(1);
}

int ReportViewer::pageCount() const
{
    return pages_ ? pages_->pageCount() : 0;
}

double ReportViewer::scale() const
{
    if (!pages_) return 1.0;
    const QSizeF page = pages_->pageSize();
    // Never below 50 pixels, so a tiny viewport still gives a positive scale.
    const double room = std::max(50, viewport()->width() - 2 * deadSpace);
    const double height = std::max(50, viewport()->height() - 2 * deadSpace);
    switch (mode_) {
    // A viewport 655 pixels wide leaves 595, so a portrait page is drawn at 1 pixel per point.
    case ZoomMode::PageWidth: return room / page.width();
    case ZoomMode::WholePage: return std::min(room / page.width(), height / page.height());
    case ZoomMode::Percent: break;
    }
    // A percentage is relative to the screen's resolution: at 96 dpi, 100 % gives 96 / 72 ≈ 1.33
    // pixels per point.
    return logicalDpiX() / 72.0 * percent_ / 100.0;
}

void ReportViewer::setZoom(ZoomMode mode, int percent)
{
    mode_ = mode;
    percent_ = std::max(1, percent);
    render();
}

void ReportViewer::gotoPage(int page)
{
    if (!pages_) return;
    const int bounded = std::clamp(page, 1, pages_->pageCount());
    const bool changed = bounded != page_;
    page_ = bounded;
    render();
    if (changed) emit pageChanged(page_);
    // The status is sent on every call, even when the page stayed the same.
    emit statusChanged(QString::fromUtf8("Página %1 de %2").arg(page_).arg(pages_->pageCount()));
}

void ReportViewer::render()
{
    if (!pages_ || page_ < 1) {
        canvas_->clear();
        return;
    }
    const QImage image = pages_->pageImage(page_ - 1, scale());
    canvas_->setPixmap(QPixmap::fromImage(image));
    canvas_->resize(image.size() + QSize(2 * deadSpace, 2 * deadSpace));
}

void ReportViewer::scrollSteps(int steps)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

bool ReportViewer::atTop() const
{
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool ReportViewer::atBottom() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void ReportViewer::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportViewer::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ReportViewer::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    // Fitted zooms depend on the viewport, so they are redrawn; a percentage does not change with
    // the size.
    if (mode_ != ZoomMode::Percent) render();
}

}  // namespace platform::report
