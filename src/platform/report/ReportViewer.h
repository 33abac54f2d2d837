#pragma once
// Shows a report's pages one at a time on a grey surround, at a zoom that fits
// the page width, the whole page or a percentage. The page number is always one
// of the report's pages, whatever is asked.

#include "platform/report/ReportPages.h"

#include <QScrollArea>

#include <memory>

class QLabel;

namespace platform::report {

enum class ZoomMode { PageWidth, WholePage, Percent };

class ReportViewer : public QScrollArea {
    Q_OBJECT

public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The pages to show; the viewer starts on the first.
    void setReport(const Report& report);
    const ReportPages* pages() const { return pages_.get(); }
    int pageCount() const;
    int currentPage() const { return page_; }  // 1-based; 0 with no report

    void setZoom(ZoomMode mode, int percent = 100);
    ZoomMode zoomMode() const { return mode_; }
    // Pixels per point at the zoom in use.
    double scale() const;

    // Goes to page `page`, held within the first and last page.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void lastPage() { gotoPage(pageCount()); }
    void nextPage() { gotoPage(page_ + 1); }
    void previousPage() { gotoPage(page_ - 1); }

    // Scrolling inside the page, in steps of the scroll bar's single step.
    void scrollSteps(int steps);
    bool atTop() const;
    bool atBottom() const;
    void scrollToTop();
    void scrollToBottom();

    // Dead space around the page, in pixels.
    static constexpr int deadSpace = 30;

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();

    std::unique_ptr<ReportPages> pages_;
    QLabel* canvas_;
    ZoomMode mode_ = ZoomMode::PageWidth;
    int percent_ = 100;
    int page_ = 0;
};

}  // namespace platform::report
