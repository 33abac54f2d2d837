/*
 * Keeps the list of one supplier per state (UF) for the editor row's company. Q_parametros_uf is
 * reopened for that company each time the dialog is shown. Its updates are cached, but each add or
 * delete in the buttons is posted and applied at once, so the database always matches the grid.
 * New rows take their id from a sequence and the row's company. Before a post, a row is refused
 * when its state is already taken for the company or differs from its supplier's state.
 */
#include "editor/commercial/icms/U_ParametrosVendaDetalheFornecedorUF.h"

#include "editor/common/AccountCostObject.h"
#include "editor/shell/TabHost.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// The company as the whole number the statements compare with; null finds nothing.
QVariant companyNumber(const QVariant& company)
{
    // Example: "12" gives 12.0. Text that does not parse, or null, gives a null double, so
    // :CODIGO_EMPRESA then matches no row.
    bool ok = false;
    const double value = company.toDouble(&ok);
    return ok && !company.isNull() ? QVariant(value) : QVariant(QMetaType(QMetaType::Double));
}

}  // namespace

TF_ParametrosVendaDetalheFornecedorUF::TF_ParametrosVendaDetalheFornecedorUF(TabHost& host, QWidget* parent)
    : TF_Print_FormXE(parent, &host.connection()), host_(host)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheFornecedorUF"));
    setWindowTitle(QStringLiteral("Fornecedores por UF"));
    resize(560, 360);

    Q_parametros_uf = new Query(&host.connection(), this);
    Q_parametros_uf->setObjectName(QStringLiteral("Q_parametros_uf"));
    Q_parametros_uf->setSql(QStringLiteral("SELECT P.ID_PARAMETROS_FORNECEDOR_UF,\n"
                                           "       P.CODIGO_EMPRESA,\n"
                                           "       P.UF,\n"
                                           "       P.CODIGO_FORNECEDOR,\n"
                                           "       F.RAZAO_SOCIAL\n"
                                           "  FROM KORVA_VEN.PARAMETROS_FORNECEDOR_UF P\n"
                                           "  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR\n"
                                           " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                           " ORDER BY P.ID_PARAMETROS_FORNECEDOR_UF"));
    // Changes wait in the query until applyUpdates. The handlers below call it right after each
    // post or remove.
    Q_parametros_uf->setCachedUpdates(true);
    Q_parametros_uf->setUpdateTable(QStringLiteral("KORVA_VEN.PARAMETROS_FORNECEDOR_UF"));
    // The id is the only key column used to write rows back to the update table; RAZAO_SOCIAL
    // comes from the joined supplier table.
    Q_parametros_uf->setKeyFields(QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF"));
    Q_parametros_uf->onAfterOpen = [](Query& q) {
        SetFlagField(q, {QStringLiteral("RAZAO_SOCIAL")}, {});
        SetFlagKey(q, {QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")});
    };
    Q_parametros_uf->onNewRecord = [this](Query& q) { Q_parametros_ufNewRecord(q); };
    Q_parametros_uf->onBeforePost = [this](Query& q) { Q_parametros_ufBeforePost(q); };
    DS_parametros_uf = new platform::data::DataSource(Q_parametros_uf, this);
    DS_parametros_uf->setObjectName(QStringLiteral("DS_parametros_uf"));

    auto* body = new QWidget(clientArea());
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(6, 6, 6, 6);
    cxGridFornecedorUF = new platform::ui::DBGrid(body);
    cxGridFornecedorUF->setObjectName(QStringLiteral("cxGridFornecedorUF"));
    cxGridFornecedorUF->setDataSource(DS_parametros_uf);
    cxGridFornecedorUF->setColumns({platform::ui::GridColumn(QStringLiteral("UF"), QStringLiteral("UF"), 50),
                                    platform::ui::GridColumn(QStringLiteral("CODIGO_FORNECEDOR"), u("Código"), 80),
                                    platform::ui::GridColumn(QStringLiteral("RAZAO_SOCIAL"), u("Razão Social"))});
    // Read-only, so rows change only through B_Adiciona and B_Exclui.
    cxGridFornecedorUF->setReadOnly(true);
    cxGridFornecedorUF->setRowSelect(true);
    cxGridFornecedorUF->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(cxGridFornecedorUF, 1);

    auto* buttons = new QVBoxLayout;
    B_Adiciona = new framework::SpeedButton(QStringLiteral("B_Adiciona"), QString(), u("Adiciona Fornecedor de UF ainda não utilizada"),
                                            style()->standardIcon(QStyle::SP_FileDialogNewFolder), body);
    B_Exclui = new framework::SpeedButton(QStringLiteral("B_Exclui"), QString(), QStringLiteral("Exclui Fornecedor"),
                                          framework::glyph(QStringLiteral("btnExclui")), body);
    for (framework::SpeedButton* b : {B_Adiciona, B_Exclui}) {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setMinimumSize(32, 32);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    clientLayout()->addWidget(body, 1);

    connect(B_Adiciona, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { B_AdicionaClick(); }); });
    connect(B_Exclui, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { B_ExcluiClick(); }); });
    // Set on every showing, so reopening the dialog reloads the list for whatever company the row
    // has by then.
    OnShow = [this] { FormShow(); };
}

void TF_ParametrosVendaDetalheFornecedorUF::FormShow()
{
    // The request window's own commands are not this dialog's.
    for (QWidget* w : std::initializer_list<QWidget*>{B_Visualiza, B_Imprime, B_Envia, Template_Separator2}) w->hide();
    // The parameter is set between close and open so that the new company takes effect when the
    // query opens.
    Q_parametros_uf->close();
    Q_parametros_uf->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(companyNumber(host_.company()));
    Q_parametros_uf->open();
}

void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufNewRecord(Query& q)
{
    // A new row takes its id from the sequence and the row's company, both before any user input.
    q.fieldByName(QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF"))
        .setValue(session::ProximaSequencia(QStringLiteral("korva_ven.seq_parametros_fornecedor_uf")));
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(companyNumber(host_.company()));
}

void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufBeforePost(Query& q)
{
    // The count leaves out the row's own id. Example: the company already has state SP with id 10,
    // and a new row with id 11 and state SP counts 1 and is refused.
    const QVariant uf = q.fieldByName(QStringLiteral("UF")).value();
    const QVariant taken = host_.connection().scalar(
        QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_FORNECEDOR_UF\n"
                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                       "   AND UF = :UF\n"
                       "   AND ID_PARAMETROS_FORNECEDOR_UF <> :ID_PARAMETROS_FORNECEDOR_UF"),
        {{QStringLiteral("CODIGO_EMPRESA"), q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
         {QStringLiteral("UF"), uf},
         {QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF"), q.fieldByName(QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")).value()}});
    if (taken.toInt() > 0) {
        platform::ui::showError(u("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!"));
        throw platform::data::Abort();
    }
    // The chosen state must equal the supplier's stored state. An unknown supplier gives an empty
    // state that differs from any state chosen, and the row is refused.
    const QString supplierUf = session::BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("UF"),
                                                   QStringLiteral("CODIGO_FORNECEDOR"),
                                                   q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value())
                                   .toString();
    if (supplierUf != uf.toString()) {
        platform::ui::showError(u("UF escolhida ") + uf.toString() + u(" é diferente da UF ") + supplierUf
                                + u(" do Fornecedor! Por Favor Verifique!"));
        throw platform::data::Abort();
    }
}

void TF_ParametrosVendaDetalheFornecedorUF::B_AdicionaClick()
{
    // Suppliers not in the list yet, of states without a supplier in it.
    BoundSql search;
    // Leaves out suppliers already listed and suppliers of states already covered for the company.
    // :CODIGO_EMPRESA appears twice and is bound once by name.
    search.sql = u("SELECT F.CODIGO_FORNECEDOR \"Código\", F.UF, F.RAZAO_SOCIAL \"Razão Social\"\n"
                   "  FROM KORVA_MAT.FORNECEDOR F\n"
                   "  JOIN KORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                   " WHERE F.CODIGO_FORNECEDOR NOT IN (SELECT P.CODIGO_FORNECEDOR FROM KORVA_VEN.PARAMETROS_FORNECEDOR_UF P\n"
                   "                                    WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
                   "   AND F.UF NOT IN (SELECT P.UF FROM KORVA_VEN.PARAMETROS_FORNECEDOR_UF P\n"
                   "                     WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
                   " ORDER BY F.CODIGO_FORNECEDOR");
    search.params.append({QStringLiteral("CODIGO_EMPRESA"), companyNumber(host_.company())});
    const QVariant code = openWordSearch(search, 1, 3, 3);
    // A null result means the search was closed without a choice.
    if (code.isNull()) return;

    const QString supplier = QStringLiteral("KORVA_MAT.FORNECEDOR");
    const QString key = QStringLiteral("CODIGO_FORNECEDOR");
    const QVariant entity = session::BuscaValor(supplier, QStringLiteral("ID_ENTIDADE"), key, code);
    // An inactive entity stops here, before any row is added, so nothing needs to be undone.
    if (session::EntidadeAtiva(entity.toDouble()) == 0) {
        platform::ui::showError(u("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        return;
    }

    Query& q = *Q_parametros_uf;
    // post runs Q_parametros_ufBeforePost, whose Abort lands in the catch below.
    q.append();
    try {
        q.fieldByName(key).setValue(code);
        q.fieldByName(QStringLiteral("UF")).setValue(session::BuscaValor(supplier, QStringLiteral("uf"), key, code));
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(session::BuscaValor(supplier, QStringLiteral("razao_social"), key, code));
        q.post();
        q.applyUpdates();
    } catch (...) {
        // The user cannot correct a row of this read-only list: a refused one is dropped.
        if (q.state() == platform::data::DataSetState::Insert) q.cancel();
        q.cancelUpdates();
        throw;
    }
}

void TF_ParametrosVendaDetalheFornecedorUF::B_ExcluiClick()
{
    Query& q = *Q_parametros_uf;
    // Nothing to delete in a closed or empty list, so no question is asked.
    if (!q.isActive() || q.isEmpty()) return;
    if (platform::ui::askYesNo(QStringLiteral("Deseja Realmente excluir este fornecedor?")) != platform::ui::mrYes) return;
    // The delete is applied at once, like an add.
    q.remove();
    q.applyUpdates();
}

}  // namespace editor
