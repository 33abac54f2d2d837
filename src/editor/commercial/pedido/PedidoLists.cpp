/*
 * Describes, as CompanyListSpec values, the per-company lists edited on the "Pedido" tab, and
 * builds search texts that offer only entries not yet in those lists. Each describing function
 * builds its spec once, on first call, as a function-local static and returns the same reference
 * afterwards. The list helper fills the five fields every spec shares; callers then set shownOnly,
 * removeQuestion or removeQuestionKind where a list needs them. Each list query takes
 * CODIGO_EMPRESA as a parameter, while the search texts carry an {EMPRESA} mark passed with the
 * company to withCompany.
 */
#include "editor/commercial/pedido/PedidoLists.h"

#include "editor/common/LookupInstance.h"
#include "platform/data/Text.h"

namespace editor {

namespace {

using platform::data::u;

// Copies the Latin-1 names into a fresh spec; fields it does not set keep CompanyListSpec's
// defaults.
CompanyListSpec list(const char* queryName, const char* table, const char* key, const char* sequence, const QString& sql)
{
    CompanyListSpec spec;
    spec.queryName = QString::fromLatin1(queryName);
    spec.table = QString::fromLatin1(table);
    spec.keyColumn = QString::fromLatin1(key);
    spec.sequence = QString::fromLatin1(sequence);
    spec.selectSql = sql;
    return spec;
}

}  // namespace

const CompanyListSpec& agentCancellationList()
{
    // The lambda runs on the first call, and C++ runs that initialization only once even with
    // concurrent callers.
    static const CompanyListSpec spec = [] {
        CompanyListSpec s = list("Q_ExcecaoPorAgenteVendas", "KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN", "ID_PARAMETROS_EXCECAO_AGT_CAN",
                                 "KORVA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN",
                                 QStringLiteral("SELECT P.ID_PARAMETROS_EXCECAO_AGT_CAN, P.CODIGO_EMPRESA, P.CODIGO_REPRESENTANTE,\n"
                                                "       P.DIAS_CANCELAMENTO, R.NOME_FANTASIA\n"
                                                "  FROM KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN P\n"
                                                "  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                                                " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                " ORDER BY P.CODIGO_REPRESENTANTE"));
        // Only NOME_FANTASIA, the column brought in by the join with REPRESENTANTE, goes in
        // shownOnly. The agent list sets a question kind but no question text of its own.
        s.shownOnly = {QStringLiteral("NOME_FANTASIA")};
        s.removeQuestionKind = platform::ui::MessageKind::Confirmation;
        return s;
    }();
    return spec;
}

const CompanyListSpec& deliveryExemptUserList()
{
    static const CompanyListSpec spec = [] {
        CompanyListSpec s = list("Q_ExcecoesUsuarioDataEntrega", "KORVA_VEN.USUARIO_EXCECAO_DT_ENTREGA", "ID_USUARIO_EXCECAO_DT_ENTREGA",
                                 "KORVA_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA",
                                 QStringLiteral("SELECT U.ID_USUARIO_EXCECAO_DT_ENTREGA, U.CODIGO_EMPRESA, U.USUARIO\n"
                                                "  FROM KORVA_VEN.USUARIO_EXCECAO_DT_ENTREGA U\n"
                                                " WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                " ORDER BY U.USUARIO"));
        // Unlike the agent list, this one sets its own removal question along with the
        // confirmation kind.
        s.removeQuestion = u("Deseja excluir o registro?");
        s.removeQuestionKind = platform::ui::MessageKind::Confirmation;
        return s;
    }();
    return spec;
}

// This spec needs no changes after the list helper, so it is built straight from it; its removal
// question and kind stay at the defaults.
const CompanyListSpec& orderHourExceptionList()
{
    // The hours are shown as hours and minutes by the grid (their date part does not count).
    static const CompanyListSpec spec = list("Q_ExcecoesUsuarioPedidos", "KORVA_VEN.USUARIO_EXCECAO_HORARIO", "ID_USUARIO_EXCECAO_HORARIO",
                                             "KORVA_VEN.SQ_USUARIO_EXCECAO_HORARIO",
                                             QStringLiteral("SELECT U.ID_USUARIO_EXCECAO_HORARIO, U.CODIGO_EMPRESA, U.USUARIO,\n"
                                                            "       U.HORARIO_INICIAL, U.HORARIO_FINAL\n"
                                                            "  FROM KORVA_VEN.USUARIO_EXCECAO_HORARIO U\n"
                                                            " WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                            " ORDER BY U.USUARIO"));
    return spec;
}

const CompanyListSpec& dispatchFormUserList()
{
    // Built like the delivery-exempt list, with the same removal question and kind; it differs in
    // table, sequence and its join.
    static const CompanyListSpec spec = [] {
        // The join keeps the list empty until the company's parameter row is stored.
        CompanyListSpec s = list("Q_UsuarioFormaExpedicao", "KORVA_VEN.USUARIO_FORMA_EXPEDICAO", "ID_USUARIO_FORMA_EXPEDICAO",
                                 "KORVA_VEN.SQ_USUARIO_FORMA_EXPEDICAO",
                                 QStringLiteral("SELECT U.ID_USUARIO_FORMA_EXPEDICAO, U.CODIGO_EMPRESA, U.USUARIO\n"
                                                "  FROM KORVA_VEN.USUARIO_FORMA_EXPEDICAO U\n"
                                                "  JOIN KORVA_VEN.PARAMETROS PP ON PP.CODIGO_EMPRESA = U.CODIGO_EMPRESA\n"
                                                " WHERE PP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                " ORDER BY U.USUARIO"));
        s.removeQuestion = u("Deseja excluir o registro?");
        s.removeQuestionKind = platform::ui::MessageKind::Confirmation;
        return s;
    }();
    return spec;
}

// Representatives are offered only when they have a matching V_ENTIDADE row and the company has no
// exception for them yet.
QString agentSearchSql(const QVariant& company)
{
    return withCompany(u("SELECT R.CODIGO_REPRESENTANTE \"Código\", R.NOME_FANTASIA \"Nome\"\n"
                         "  FROM KORVA_FIN.REPRESENTANTE R\n"
                         "  JOIN KORVA_VEN.V_ENTIDADE E ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                         " WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN P\n"
                         "                    WHERE P.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                         "                      AND P.CODIGO_EMPRESA = {EMPRESA})\n"
                         " ORDER BY R.CODIGO_REPRESENTANTE"),
                       company);
}

// Users already on the company's dispatch-form list are left out. Unlike the hour search,
// employees of any company are offered.
QString dispatchFormUserSearchSql(const QVariant& company)
{
    // A blank name is no user: on some engines it is empty text, on others null.
    return withCompany(u("SELECT F.USERNAME \"Usuário\"\n"
                         "  FROM KORVA_RH.FUNCIONARIO F\n"
                         " WHERE COALESCE(TRIM(F.USERNAME), '') <> ''\n"
                         "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.USUARIO_FORMA_EXPEDICAO U\n"
                         "                    WHERE U.USUARIO = F.USERNAME\n"
                         "                      AND U.CODIGO_EMPRESA = {EMPRESA})\n"
                         " ORDER BY F.USERNAME"),
                       company);
}

// Only employees of the given company with a non-null USERNAME are offered, leaving out users
// already in USUARIO_EXCECAO_HORARIO.
QString hourExceptionUserSearchSql(const QVariant& company)
{
    return withCompany(u("SELECT F.USERNAME \"Usuário\"\n"
                         "  FROM KORVA_RH.FUNCIONARIO F\n"
                         " WHERE F.USERNAME IS NOT NULL\n"
                         "   AND F.CODIGO_EMPRESA = {EMPRESA}\n"
                         "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.USUARIO_EXCECAO_HORARIO U\n"
                         "                    WHERE U.USUARIO = F.USERNAME)\n"
                         " ORDER BY F.USERNAME"),
                       company);
}

}  // namespace editor
