/*
 * Builds the order tab's data objects and reacts to the steps the host passes in. The constructor
 * creates four company lists on the host's connection and hooks their queries. It then sets up the
 * delivery-date schedule query, a union of general, region and line rows saved through cached
 * updates keyed on their id, and the query that names the schedule tabs. Nothing is opened here.
 * showStep and saveStep act on single step numbers, and most list work waits for isBuilt() because
 * the page's widgets stay null until the page is built.
 */
#include "editor/commercial/pedido/TabPedido.h"

#include "editor/commercial/pedido/PedidoLists.h"
#include "editor/commercial/pedido/PedidoLookups.h"
#include "editor/common/CompanyList.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"

#include <QTabWidget>

namespace editor {

using platform::data::DataSetState;
using platform::data::DataSource;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Query;
using platform::data::u;

namespace {

// True only for a non-null query in Edit or Insert state; a null or browsing query counts as not
// editing, so saveStep then posts nothing.
bool editing(const Query* q)
{
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

// Shows a list's columns as the screen does, whenever the list is read again.
void showAs(Query* q, QVector<QPair<QString, QString>> formats)
{
    // The earlier handler is captured and run first, so formats chain onto whatever onAfterOpen
    // was already set, and two showAs calls on one query both run in order.
    const Query::Handler previous = q->onAfterOpen;
    q->onAfterOpen = [previous, formats](Query& opened) {
        if (previous) previous(opened);
        // A column the opened statement lacks is skipped silently rather than failing.
        for (const auto& [column, format] : formats)
            if (Field* f = opened.findField(column)) f->setDisplayFormat(format);
    };
}

// The schedule's times as "HH:MM" and its weekday's name, for one kind of schedule.
QString scheduleSelect(const platform::data::Dialect& dialect, const QString& join, const QString& where)
{
    // Each time column goes through the dialect's form of the function call, and SUBSTR then keeps
    // the first five characters of the converted text.
    const auto hours = [&](const char* column) {
        return QStringLiteral("SUBSTR(%1, 1, 5)").arg(dialect.functionCall(QStringLiteral("KORVA.CONVERTE_NUMERO_EM_HORAS"),
                                                                              {QStringLiteral("P.") + QString::fromLatin1(column)}));
    };
    // %3 is the join placed right after the alias P (empty for the general rows) and %4 the
    // branch's own condition; the branches differ only in these. DIA_SEMANA 1 maps to Sunday
    // through 7 to Saturday, and any other value leaves DESCRICAO_SEMANA null.
    return u("SELECT P.ID_PARAMETROS_DT_ENTREGA_PED, P.CODIGO_EMPRESA, P.DIA_SEMANA, P.ATE_HORARIO, P.ATE_NUMERO_DIAS,\n"
             "       P.APOS_HORARIO, P.APOS_NUMERO_DIAS, P.SEQUENCIAL_REGIAO_VENDA, P.SEQUENCIAL_LINHA,\n"
             "       %1 DESC_ATE_HORARIO, %2 DESC_APOS_HORARIO,\n"
             "       CASE P.DIA_SEMANA WHEN 1 THEN 'Domingo' WHEN 2 THEN 'Segunda-Feira' WHEN 3 THEN 'Terça-Feira'\n"
             "                         WHEN 4 THEN 'Quarta-Feira' WHEN 5 THEN 'Quinta-Feira' WHEN 6 THEN 'Sexta-Feira'\n"
             "                         WHEN 7 THEN 'Sábado' END DESCRICAO_SEMANA\n"
             "  FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED P%3\n"
             " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
             "   AND %4")
        .arg(hours("ATE_HORARIO"), hours("APOS_HORARIO"), join, where);
}

}  // namespace

// Every list and query is parented to the tab, so each lives as long as the tab does.
TabPedido::TabPedido(TabHost& host, QWidget* parent) : EditorTab(QStringLiteral("TabSheetPedido"), QStringLiteral("Pedido"), host, parent)
{
    platform::data::Connection* c = &host.connection();

    excecaoPorAgenteVendas = new CompanyList(agentCancellationList(), c, this);
    // Its days are typed in the grid; every post is stored at once.
    excecaoPorAgenteVendas->source()->setAutoEdit(true);
    // Each post is applied at once, so a typed days value is stored without waiting for the
    // editor's own save.
    excecaoPorAgenteVendas->query()->onAfterPost = [this](Query&) { excecaoPorAgenteVendas->applyNow(); };
    showAs(excecaoPorAgenteVendas->query(), {{QStringLiteral("DIAS_CANCELAMENTO"), QStringLiteral("0")}});

    excecoesUsuarioDataEntrega = new CompanyList(deliveryExemptUserList(), c, this);

    excecoesUsuarioPedidos = new CompanyList(orderHourExceptionList(), c, this);
    // Every post of an hour exception runs checkHourException first, so the dialog's row passes
    // that check before it is stored.
    excecoesUsuarioPedidos->query()->onBeforePost = [this](Query& q) { checkHourException(q); };
    showAs(excecoesUsuarioPedidos->query(),
           {{QStringLiteral("HORARIO_INICIAL"), QStringLiteral("hh:nn")}, {QStringLiteral("HORARIO_FINAL"), QStringLiteral("hh:nn")}});

    usuarioFormaExpedicao = new CompanyList(dispatchFormUserList(), c, this);

    Q_TabelaHorariosDataEntrega = new Query(c, this);
    Q_TabelaHorariosDataEntrega->setObjectName(QStringLiteral("Q_TabelaHorariosDataEntrega"));
    // One dialect serves all three branches, so each renders the time function the same way.
    const platform::data::Dialect& dialect = c->dialect();
    // General rows (both parameters 0), a region's rows or a line's rows.
    Q_TabelaHorariosDataEntrega->setSql(
        scheduleSelect(dialect, {},
                       QStringLiteral("P.SEQUENCIAL_REGIAO_VENDA IS NULL AND P.SEQUENCIAL_LINHA IS NULL\n"
                                      "   AND :SEQUENCIAL_REGIAO_VENDA = 0 AND :SEQUENCIAL_LINHA = 0"))
        + QStringLiteral("\nUNION\n")
        + scheduleSelect(dialect, QStringLiteral("\n  JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA"),
                         QStringLiteral("P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA AND P.SEQUENCIAL_LINHA IS NULL"))
        + QStringLiteral("\nUNION\n")
        + scheduleSelect(dialect, QStringLiteral("\n  JOIN KORVA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA"),
                         QStringLiteral("P.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA AND P.SEQUENCIAL_REGIAO_VENDA IS NULL"))
        + QStringLiteral("\nORDER BY 3"));
    // The three parameters are typed Float before any value is bound; CODIGO_EMPRESA appears in
    // every branch under that one name and takes a single value.
    for (const char* p : {"CODIGO_EMPRESA", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_LINHA"})
        Q_TabelaHorariosDataEntrega->paramByName(QString::fromLatin1(p)).setDataType(FieldType::Float);
    // Edits stay cached until applyUpdates, which writes them to the update table, finding each
    // row by the key field.
    Q_TabelaHorariosDataEntrega->setCachedUpdates(true);
    Q_TabelaHorariosDataEntrega->setUpdateTable(QStringLiteral("KORVA_VEN.PARAMETROS_DT_ENTREGA_PED"));
    Q_TabelaHorariosDataEntrega->setKeyFields(QStringLiteral("ID_PARAMETROS_DT_ENTREGA_PED"));
    // After each open only the id carries the Where flag, so an update finds its row by key alone.
    // The three computed description columns then go to SetFlagField with an empty second list.
    Q_TabelaHorariosDataEntrega->onAfterOpen = [](Query& q) {
        for (Field* f : q.fields()) f->setFlag(platform::data::UpdateFlag::Where, f->name() == QLatin1String("ID_PARAMETROS_DT_ENTREGA_PED"));
        framework::TCF_Global_FormXE::SetFlagField(q, {QStringLiteral("DESC_ATE_HORARIO"), QStringLiteral("DESC_APOS_HORARIO"),
                                                       QStringLiteral("DESCRICAO_SEMANA")},
                                                   {});
    };
    Q_TabelaHorariosDataEntrega->onFieldChange = [](Field& f) { checkScheduleHour(f); };
    Q_TabelaHorariosDataEntrega->onBeforePost = [this](Query& q) { scheduleBeforePost(q); };
    // Every post is applied at once, so a row typed in the grid is written as soon as it is
    // posted.
    Q_TabelaHorariosDataEntrega->onAfterPost = [](Query& q) { q.applyUpdates(); };
    DS_TabelaHorariosDataEntrega = new DataSource(Q_TabelaHorariosDataEntrega, this);
    DS_TabelaHorariosDataEntrega->setObjectName(QStringLiteral("DS_TabelaHorariosDataEntrega"));

    Q_DescricaoAbaDataEntrega = new Query(c, this);
    // The 'Geral' row always sorts first (type 0, index 0); a region or line appears only when the
    // company has schedule rows for it.
    Q_DescricaoAbaDataEntrega->setObjectName(QStringLiteral("Q_DescricaoAbaDataEntrega"));
    // Regions first, then lines, each numbered from 1 by name.
    Q_DescricaoAbaDataEntrega->setSql(
        QStringLiteral("SELECT 0 TIPO, 0 INDICE, 0 SEQUENCIAL, 'Geral' DESCRICAO FROM DUAL\n"
                       "UNION ALL\n"
                       "SELECT 1 TIPO, ROW_NUMBER() OVER (ORDER BY RV.NOME) INDICE, RV.SEQUENCIAL_REGIAO_VENDA SEQUENCIAL, RV.NOME DESCRICAO\n"
                       "  FROM KORVA_FIN.REGIAO_VENDA RV\n"
                       " WHERE EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
                       "                WHERE P.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
                       "                  AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
                       "UNION ALL\n"
                       "SELECT 2 TIPO, ROW_NUMBER() OVER (ORDER BY L.DESCRICAO) INDICE, L.SEQUENCIAL_LINHA SEQUENCIAL, L.DESCRICAO DESCRICAO\n"
                       "  FROM KORVA_VEN.LINHA L\n"
                       " WHERE EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
                       "                WHERE P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA\n"
                       "                  AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
                       "ORDER BY 1, 2"));
    // Only CODIGO_EMPRESA is typed; the same parameter feeds both EXISTS subqueries.
    Q_DescricaoAbaDataEntrega->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(FieldType::Float);
}

TabPedido::~TabPedido()
{
    // The lists go after the rules: their last change must not reach the rules any more.
    disconnect(usuarioFormaExpedicao->source(), nullptr, this, nullptr);
}

const QVector<LookupInstance>& TabPedido::lookups() const
{
    // All tabs of this kind share the one lookup list that pedidoLookups returns.
    return pedidoLookups();
}

void TabPedido::showStep(int step)
{
    // Any step number not listed does nothing.
    switch (step) {
    case 8:
        // A new row filters its price tables by company, without the check of a click.
        if (host_.isInsert()) host_.row().fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).setValue(1);
        break;
    case 14:
        // Until the page exists the list is not read; reopenLists reads it once the page is built.
        if (isBuilt()) excecaoPorAgenteVendas->reopen(host_.company());
        break;
    case 36:
        // The rule is applied even before the page exists; only the validation and the switch to
        // the web-order sheet need the built widgets.
        rules().apply(QStringLiteral("CANCELAR_AUT_PEDIDOS"));
        if (!isBuilt()) break;
        ValidarDataEntrega();
        pgPedidos->setCurrentWidget(TabSheetPedidoWeb);
        break;
    case 39:
        // Both rules are applied whether or not the page is built; only the two lists wait for it.
        rules().apply(QStringLiteral("ATIVA_HORARIO_PEDIDOS"));
        if (isBuilt()) {
            excecoesUsuarioPedidos->reopen(host_.company());
            excecoesUsuarioDataEntrega->reopen(host_.company());
        }
        rules().apply(QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO"));
        break;
    case 43:
        if (isBuilt()) FormaExcecaoRule();
        break;
    case 44:
        if (isBuilt()) usuarioFormaExpedicao->reopen(host_.company());
        rules().apply(QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO"));
        break;
    default: break;
    }
}

// Always returns true, so this tab never stops a save.
bool TabPedido::saveStep(int step)
{
    // A days value being typed for an agent is stored before the row.
    if (step == 7 && editing(excecaoPorAgenteVendas->query())) excecaoPorAgenteVendas->query()->post();
    return true;
}

void TabPedido::reopenLists()
{
    // The lists are shown only on this tab: they are read when its page is first built,
    // and again at every showing of the editor after that.
    const QVariant company = host_.company();
    // The company is read once before the loop, so all four lists are reopened with the same
    // value.
    for (CompanyList* list : {excecaoPorAgenteVendas, excecoesUsuarioPedidos, excecoesUsuarioDataEntrega, usuarioFormaExpedicao})
        list->reopen(company);
}

}  // namespace editor
