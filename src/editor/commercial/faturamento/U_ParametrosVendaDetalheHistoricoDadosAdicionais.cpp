#include "editor/commercial/faturamento/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include "framework/Controls.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"

#include <QHeaderView>
#include <QVBoxLayout>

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
    connect(cxGridHistorico, &platform::ui::DBGrid::recordDoubleClicked, this, [this] { framework::runHandler([this] { B_GravaClick(); }); });
    clientLayout()->addWidget(cxGridHistorico, 1);
    resize(760, 380);
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::reopen(const QVariant& company)
{
    Q_historico->close();
    Q_historico->paramByName(QStringLiteral("EMPRESA")).setAsString(QString::number(company.toLongLong()));
    Q_historico->open();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::B_GravaClick()
{
    if (!Q_historico->isActive() || Q_historico->isEmpty()) return;
    if (onReturn) onReturn(Q_historico->fieldByName(QStringLiteral("VERSAO")).asString());
    accept();
}

}  // namespace editor
