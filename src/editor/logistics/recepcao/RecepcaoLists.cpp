/*
 * Describes the company-scoped list behind the grid of the "Permissões" page: its query name,
 * table, key column, the sequence for new keys and the select that is run for one company code.
 * The spec is filled once and returned by reference on every call.
 */
#include "editor/logistics/recepcao/RecepcaoLists.h"

namespace editor {

const CompanyListSpec& permissoesControleVidaList()
{
    // The lambda runs only on the first call, so every caller gets the same object and may keep
    // the reference.
    static const CompanyListSpec spec = [] {
        CompanyListSpec s;
        s.queryName = QStringLiteral("Q_PermissoesControleVida");
        s.table = QStringLiteral("KORVA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP");
        s.keyColumn = QStringLiteral("ID_PERMIS_CONTROLE_VIDA_RECEP");
        s.sequence = QStringLiteral("KORVA_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP");
        // The join keeps the list empty until the company's parameter row is stored.
        s.selectSql = QStringLiteral("SELECT T.ID_PERMIS_CONTROLE_VIDA_RECEP, T.CODIGO_EMPRESA, T.USUARIO\n"
                                     "  FROM KORVA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP T\n"
                                     "  JOIN KORVA_VEN.PARAMETROS PP ON PP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
                                     " WHERE PP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                     " ORDER BY T.USUARIO");
        return s;
    }();
    return spec;
}

}  // namespace editor
