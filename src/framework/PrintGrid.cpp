/*
 * TPrintGrid turns the grid's query into a report of only the visible grid columns, in grid order.
 * createRequestWindow wraps one snapshot of that report in a print-request window, shared by its
 * preview, print and export actions. Execute builds that window, shows it modally and deletes it
 * when the modal call returns.
 */
#include "framework/PrintGrid.h"

#include "framework/C_Print_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace framework {

using platform::report::Cell;
using platform::report::CellType;
using platform::report::Report;

TPrintGrid::TPrintGrid(QWidget* owner) : QObject(owner), owner_(owner)
{
    setObjectName(QStringLiteral("PrintGrid"));
}

Report TPrintGrid::report() const
{
    Report out;
    out.title = title;
    // Without a grid, data source, query or an active query, the report has only its title, with
    // no columns or rows.
    if (!grid || !grid->dataSource() || !grid->dataSource()->dataSet()) return out;
    const platform::data::Query& query = *grid->dataSource()->dataSet();
    if (!query.isActive()) return out;
    // The code indexes all.columns and each row of all by the field's index().
    const Report all = reportOfQuery(query, title);
    // The grid's shown columns, in its order, under its captions; widths weigh the page.
    for (const platform::ui::GridColumn& gc : grid->columns()) {
        if (!gc.visible) continue;
        const platform::data::Field* f = query.findField(gc.fieldName);
        // A grid column whose field is not in the query is skipped. The row loop below skips the
        // same columns, so cells stay aligned with out.columns.
        if (!f) continue;
        platform::report::Column column = all.columns[f->index()];
        if (!gc.title.isEmpty()) column.title = gc.title;
        // A width of 0 or less gives a weight of 300.
        column.weight = gc.width > 0 ? gc.width : 300;
        out.columns.append(column);
    }
    for (const QVector<Cell>& source : all.rows) {
        QVector<Cell> cells;
        for (const platform::ui::GridColumn& gc : grid->columns()) {
            if (!gc.visible) continue;
            if (const platform::data::Field* f = query.findField(gc.fieldName)) cells.append(source[f->index()]);
        }
        out.rows.append(cells);
    }
    return out;
}

TF_Print_FormXE* TPrintGrid::createRequestWindow(QWidget* parent)
{
    auto* window = new TF_Print_FormXE(parent);
    window->setWindowTitle(title.isEmpty() ? QStringLiteral("Relatorio") : title);
    window->B_Exportar->show();

    // The report is taken when the window opens: what the grid shows then is what is printed.
    auto report = std::make_shared<Report>(this->report());
    auto* body = new QWidget(window->clientArea());
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 12, 14, 14);
    auto* caption = new QLabel(report->title, body);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    layout->addWidget(new QLabel(QString::fromUtf8("%1 registro(s)").arg(report->rows.size()), body));
    window->clientLayout()->addWidget(body);

    window->ppRelatorio = report.get();
    window->EventoVisualizaFilho = [window, report] { window->Preview(*report); };
    window->EventoImprimeFilho = [window, report] { window->Imprime(*report); };
    connect(window->B_Exportar, &QAbstractButton::clicked, window, [window, report] {
        // Export runs inside runGuarded, the same as the window's other handlers.
        window->runGuarded([window, report] { window->exportar_relatorio(nullptr, report.get(), 0); });
    });
    return window;
}

void TPrintGrid::Execute()
{
    // The unique_ptr deletes the window once the modal call returns.
    const std::unique_ptr<TF_Print_FormXE> window(createRequestWindow(owner_));
    platform::ui::showModal(*window);
}

}  // namespace framework
