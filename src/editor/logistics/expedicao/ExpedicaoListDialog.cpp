/*
 * Builds the window both shipping list dialogs share: the inherited record-editor frame with its
 * new and save buttons hidden, a read-only row-select grid bound to the company list's source, and
 * a column of add and remove buttons beside it. The derived dialog supplies the list and the grid
 * columns and overrides add, while remove acts on the list's current row.
 */
#include "editor/logistics/expedicao/ExpedicaoListDialog.h"

#include "editor/common/CompanyList.h"
#include "platform/ui/DBGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

ExpedicaoListDialog::ExpedicaoListDialog(QWidget* parent, CompanyList* list, const QVector<platform::ui::GridColumn>& columns)
    : TCF_DetailGridXE(parent), list_(list)
{
    B_Novo->hide();
    B_Grava->hide();
    Template_Separator2->hide();
    resize(560, 360);

    auto* body = new QWidget(clientArea());
    auto* layout = new QHBoxLayout(body);
    cxGrid = new platform::ui::DBGrid(body);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    // The list must already exist here: derived constructors create it in the base initializer and
    // hand it to the dialog only afterwards.
    cxGrid->setDataSource(list_->source());
    cxGrid->setColumns(columns);
    cxGrid->setReadOnly(true);
    cxGrid->setRowSelect(true);
    cxGrid->horizontalHeader()->setStretchLastSection(true);
    // Stretch factor 1 gives the grid all the spare width beside the button column.
    layout->addWidget(cxGrid, 1);

    auto* buttons = new QVBoxLayout;
    btnAdiciona = new QToolButton(body);
    btnAdiciona->setObjectName(QStringLiteral("btnAdiciona"));
    btnAdiciona->setText(QStringLiteral("Ad&iciona"));
    btnExclui = new QToolButton(body);
    btnExclui->setObjectName(QStringLiteral("btnExclui"));
    btnExclui->setText(QStringLiteral("Excl&ui"));
    for (QToolButton* b : {btnAdiciona, btnExclui}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    // The stretch keeps both buttons at the top of the column.
    buttons->addStretch(1);
    layout->addLayout(buttons);
    clientLayout()->addWidget(body, 1);

    connect(btnAdiciona, &QToolButton::clicked, this, [this] { framework::runHandler([this] { add(); }); });
    connect(btnExclui, &QToolButton::clicked, this, [this] { framework::runHandler([this] { remove(); }); });
}

void ExpedicaoListDialog::remove()
{
    list_->removeCurrent();
}

}  // namespace editor
