#pragma once
// The grid printer of a list window: the rows of its grid, in the grid's
// columns and captions, as a report that the user previews, prints or exports
// from a report-request window.

#include "platform/report/Report.h"

#include <QObject>
#include <QPointer>

namespace platform::ui {
class DBGrid;
}

namespace framework {

class TF_Print_FormXE;

class TPrintGrid : public QObject {
    Q_OBJECT

public:
    explicit TPrintGrid(QWidget* owner);

    QPointer<platform::ui::DBGrid> grid;
    QString title;

    // The grid as it stands: its shown columns and every row of its query.
    platform::report::Report report() const;

    // The request window: "&Visualiza" opens the preview, "&Imprime" prints after the print
    // set-up, "E&xportar" opens the export window. Shown modally.
    void Execute();

    // Builds the request window without showing it (for the caller that shows it).
    TF_Print_FormXE* createRequestWindow(QWidget* parent);

private:
    QWidget* owner_;
};

}  // namespace framework
