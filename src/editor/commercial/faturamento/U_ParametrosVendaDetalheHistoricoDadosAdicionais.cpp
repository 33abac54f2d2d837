/*
 * A window that lists the earlier versions of the DANFE additional-data text of one company,
 * newest first, read from the parameter log. reopen binds the company and reads the list; F2,
 * Alt+Down or the context menu opens a read-only popup with the whole selected version under its
 * cell. The save button or a double click hands the selected full text to onReturn and accepts the
 * window. The base grid window's New button is hidden and Save loses its own connections, so this
 * window never stores anything.
 */
#include "editor/commercial/faturamento/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include "framework/Controls.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

using platform::data::u;

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::TF_ParametrosVendaDetalheHistoricoDadosAdicionais(QWidget* parent,
                                                                                                     platform::data::Connection* connection)
    : TCF_DetailGridXE(parent, connection)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheHistoricoDadosAdicionais"));
    setWindowTitle(u("Detalhe Vendas  Histórico Dados Adicionais"));
    Q_historico = new platform::data::Query(connection, this);
    Q_historico->setObjectName(QStringLiteral("Q_historico"));
    // VERSAO carries the whole logged text for showVersion and onReturn, while VALOR_ANTERIOR cuts
    // it to its first 255 characters for the grid; rows with the same date come newest log id
    // first.
    Q_historico->setSql(QStringLiteral("SELECT USUARIO, DATA_ALTERACAO, VALOR_ATUAL VERSAO, SUBSTR(VALOR_ATUAL, 1, 255) VALOR_ANTERIOR\n"
                                       "  FROM KORVA.PARAMETRO_LOG\n"
                                       " WHERE NOME_TABELA = 'KORVA_VEN.PARAMETROS'\n"
                                       "   AND NOME_CAMPO = 'DADOS_ADICIONAIS_DANFE'\n"
                                       "   AND CHAVE_TABELA = 'CODIGO_EMPRESA: ' || :EMPRESA\n"
                                       " ORDER BY DATA_ALTERACAO DESC, ID_PARAMETRO_LOG DESC"));
    DS_historico = new platform::data::DataSource(Q_historico, this);

    B_Novo->hide();
    B_Grava->setText(u("&Retornar Observação para o Valor Selecionado"));
    B_Grava->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The save button only returns the version chosen: nothing of this window is saved.
    disconnect(B_Grava, nullptr, nullptr, nullptr);
    connect(B_Grava, &QToolButton::clicked, this, [this] { framework::runHandler([this] { B_GravaClick(); }); });

    cxGridHistorico = new platform::ui::DBGrid(clientArea());
    cxGridHistorico->setObjectName(QStringLiteral("cxGridHistorico"));
    cxGridHistorico->setDataSource(DS_historico);
    cxGridHistorico->setColumns({platform::ui::GridColumn(QStringLiteral("USUARIO"), u("Usuário"), 120),
                                 platform::ui::GridColumn(QStringLiteral("DATA_ALTERACAO"), u("Data Alteração"), 140),
                                 platform::ui::GridColumn(QStringLiteral("VALOR_ANTERIOR"), u("Versão Anterior"), 420)});
    cxGridHistorico->setReadOnly(true);
    cxGridHistorico->setRowSelect(true);
    cxGridHistorico->horizontalHeader()->setStretchLastSection(true);
    // A double click on a record does the same as the save button.
    connect(cxGridHistorico, &platform::ui::DBGrid::recordDoubleClicked, this, [this] { framework::runHandler([this] { B_GravaClick(); }); });
    clientLayout()->addWidget(cxGridHistorico, 1);

    auto* versionAction = new QAction(u("&Ver Versão Anterior"), cxGridHistorico);
    versionAction->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::ALT | Qt::Key_Down)});
    // The keys act only while the grid has focus.
    versionAction->setShortcutContext(Qt::WidgetShortcut);
    connect(versionAction, &QAction::triggered, this, [this] { showVersion(); });
    cxGridHistorico->addAction(versionAction);
    cxGridHistorico->setContextMenuPolicy(Qt::ActionsContextMenu);

    // A Qt::Popup window closes when the user clicks outside it; Escape also hides it.
    pnlVersaoAnterior = new QFrame(this, Qt::Popup);
    pnlVersaoAnterior->setObjectName(QStringLiteral("pnlVersaoAnterior"));
    pnlVersaoAnterior->setFrameShape(QFrame::Box);
    auto* popupLayout = new QVBoxLayout(pnlVersaoAnterior);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    mmVersaoAnterior = new QPlainTextEdit(pnlVersaoAnterior);
    mmVersaoAnterior->setObjectName(QStringLiteral("mmVersaoAnterior"));
    mmVersaoAnterior->setReadOnly(true);
    popupLayout->addWidget(mmVersaoAnterior);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), pnlVersaoAnterior);
    connect(close, &QShortcut::activated, pnlVersaoAnterior, &QWidget::hide);
    resize(760, 380);
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::showVersion()
{
    // With the list closed or empty there is nothing to show.
    if (!Q_historico->isActive() || Q_historico->isEmpty()) return;
    mmVersaoAnterior->setPlainText(Q_historico->fieldByName(QStringLiteral("VERSAO")).asString());
    // Under the current row's version cell, as wide as the column.
    const QModelIndex current = cxGridHistorico->currentIndex();
    // With no current index the popup goes under the first row.
    const int row = current.isValid() ? current.row() : 0;
    // Column 2 is VALOR_ANTERIOR, the third grid column.
    const QRect cell = cxGridHistorico->visualRect(cxGridHistorico->model()->index(row, 2));
    const QPoint below = cxGridHistorico->viewport()->mapToGlobal(cell.bottomLeft());
    // At least 360 wide: a column 420 wide gives 420, one narrowed to 200 gives 360; the height is
    // always 180.
    pnlVersaoAnterior->setGeometry(below.x(), below.y(), std::max(cell.width(), 360), 180);
    pnlVersaoAnterior->show();
    mmVersaoAnterior->setFocus();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::reopen(const QVariant& company)
{
    Q_historico->close();
    // The company goes through an integer into text, so a QVariant of 12 gives the key
    // 'CODIGO_EMPRESA: 12', and a variant that is not a number gives "0".
    Q_historico->paramByName(QStringLiteral("EMPRESA")).setAsString(QString::number(company.toLongLong()));
    Q_historico->open();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::B_GravaClick()
{
    // An empty or closed list leaves the window open and calls nothing.
    if (!Q_historico->isActive() || Q_historico->isEmpty()) return;
    // Without an onReturn callback the window still accepts and nothing is returned.
    if (onReturn) onReturn(Q_historico->fieldByName(QStringLiteral("VERSAO")).asString());
    accept();
}

}  // namespace editor
