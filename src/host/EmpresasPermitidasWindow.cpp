/*
 * Shows a read-only grid of the companies in the allowed list, each with its legal name and
 * ordered by code. The grid is filled once in the constructor from a join of the allowed list with
 * the company table. Nothing refreshes it later.
 */
#include "host/EmpresasPermitidasWindow.h"

#include "platform/data/Query.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace host {

EmpresasPermitidasWindow::EmpresasPermitidasWindow(platform::data::Connection& connection, QWidget* parent)
    : QWidget(parent), grid_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("F_ParametrosVenda"));
    setWindowTitle(QStringLiteral("Parâmetros de Venda"));
    grid_->setObjectName(QStringLiteral("grdEmpresas"));
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Razão Social")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);

    platform::data::Query q(&connection);
    q.setSql(QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL\n"
                            "FROM KORVA.EMPRESAS_PERMITIDAS P\n"
                            "JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                            "ORDER BY E.CODIGO_EMPRESA"));
    q.open();
    // The row count comes from recordCount before the loop, so the loop fills exactly that many
    // rows.
    grid_->setRowCount(q.recordCount());
    for (int row = 0; !q.eof(); q.next(), ++row) {
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem(q.field(col)->asString());
            // Company codes are right-aligned, as numbers are.
            if (col == 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(row, col, item);
        }
    }
    // Fits the code column to its values; the name column stretches over the rest.
    grid_->resizeColumnToContents(0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    resize(640, 420);
}

}  // namespace host
