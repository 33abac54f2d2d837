/*
 * Gives the "ICMS" tab one look-up description per code column, seven in all. Each names the table
 * and key used to check a typed code, the columns it copies into the row, and, for most of them,
 * the search statement. The two title-species fields share one search. The two cost-object fields
 * have no search here, because IcmsRules.cpp attaches its own.
 */
#include "editor/commercial/icms/IcmsLookups.h"

#include "platform/data/Text.h"

namespace editor {

namespace {

using platform::data::u;

// Both title species search the same list.
const QString kSpeciesSearch = u("select codigo_especie \"Espécie Titulo\", descricao \"Descrição\"\n"
                                 "  from korva_fin.especie_titulo");

}  // namespace

// The supplier, the commitment, the account and the cost objects do more on leaving or
// searching than these instances say: the tab adds it (IcmsRules.cpp).
const QVector<LookupInstance>& icmsLookups()
{
    // A function-local static, built on the first call and returned by reference afterwards.
    // instanceOf in IcmsRules.cpp takes the first entry whose codeColumn matches, so each
    // codeColumn must appear once. The supplier entry adds a SITUACAO condition and an entity
    // check with its own message. The advance cost object's resultField (2) differs from the
    // guide's (1), matching ObjetoCustoAntSearch, which lists the description before the code.
    static const QVector<LookupInstance> instances = {
        {.codeColumn = QStringLiteral("FORNECEDOR_ICMS"),
         .searchSql = u("select F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\"\n"
                        "  from KORVA_mat.fornecedor F\n"
                        "  join korva_ven.v_entidade e on F.id_entidade = e.id_entidade\n"
                        " where F.situacao = 'A'"),
         .resultField = 1,
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA_MAT.FORNECEDOR"),
         .keyColumn = QStringLiteral("CODIGO_FORNECEDOR"),
         .condition = QStringLiteral("SITUACAO = 'A' "),
         .writes = {{QStringLiteral("RAZAO_SOCIAL_FORNECEDOR_ICMS"), QStringLiteral("RAZAO_SOCIAL")}},
         .entityColumn = QStringLiteral("ID_ENTIDADE"),
         .inactiveEntityMessage = u("Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o "
                                    "Cadastro de Entidades! ")},

        {.codeColumn = QStringLiteral("EMPENHO_ICMS"),
         .searchSql = u("select codigo_empenho \"Código\", descricao \"Descrição\"\n"
                        "  from KORVA_ger.empenho\n"
                        " where ativo = 1 and tipo_empenho_financeiro = 1"),
         .resultField = 1,
         .defaultField = 2,
         .defaultOperator = 2,
         .table = QStringLiteral("KORVA_GER.EMPENHO"),
         .keyColumn = QStringLiteral("CODIGO_EMPENHO"),
         .writes = {{QStringLiteral("DESCRICAO_EMPENHO_ICMS"), QStringLiteral("DESCRICAO")}}},

        {.codeColumn = QStringLiteral("OBJETO_CUSTO_ICMS"),
         .resultField = 1,
         .defaultField = 2,
         .defaultOperator = 2,
         .table = QStringLiteral("KORVA_GER.OBJETO_CUSTO"),
         .keyColumn = QStringLiteral("CODIGO_OBJETO_CUSTO"),
         .writes = {{QStringLiteral("DESCRICAO_OBJETO_ICMS"), QStringLiteral("DESCRICAO")}}},

        {.codeColumn = QStringLiteral("CODIGO_ESPECIE"),
         .searchSql = kSpeciesSearch,
         .resultField = 1,
         .defaultField = 1,
         .defaultOperator = 2,
         .table = QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
         .keyColumn = QStringLiteral("CODIGO_ESPECIE"),
         .writes = {{QStringLiteral("DESCRICAO_ESPECIE_ICMS"), QStringLiteral("DESCRICAO")}}},

        {.codeColumn = QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"),
         .resultField = 2,
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA_GER.OBJETO_CUSTO"),
         .keyColumn = QStringLiteral("CODIGO_OBJETO_CUSTO"),
         .writes = {{QStringLiteral("NOME_OBJETO_CST_ANT"), QStringLiteral("DESCRICAO")}}},

        {.codeColumn = QStringLiteral("CODIGO_ESPECIE_ANT"),
         .searchSql = kSpeciesSearch,
         .resultField = 1,
         .defaultField = 1,
         .defaultOperator = 2,
         .table = QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
         .keyColumn = QStringLiteral("CODIGO_ESPECIE"),
         .writes = {{QStringLiteral("DESCRICAO_ESPECIE_ANT"), QStringLiteral("DESCRICAO")}}},

        // A company not found leaves the name empty, without a message.
        {.codeColumn = QStringLiteral("EMPRESA_LOCAL_ICMSST_ANT"),
         .searchSql = u("select codigo_empresa \"Código Empresa\", razao_social \"Razão Social\"\n"
                        "  from korva_fis.empresa\n"
                        " where codigo_empresa in (select x.codigo_empresa from korva.empresas_permitidas x)"),
         .resultField = 1,
         .defaultField = 1,
         .defaultOperator = 2,
         .table = QStringLiteral("Korva_fis.empresa"),
         .keyColumn = QStringLiteral("CODIGO_EMPRESA"),
         .writes = {{QStringLiteral("EMPRESA_ICMS_ANT"), QStringLiteral("RAZAO_SOCIAL")}},
         .clearWhenEmpty = true},
    };
    // Every caller gets the same vector, so lookups() and instanceOf always see the same entries
    // in the same order.
    return instances;
}

}  // namespace editor
