/*
 * Declares the lookup definitions of the general tab's six code fields as one static table. Each
 * entry names the row's code column and the SQL its search button shows. It also gives the table
 * and key column used to check a typed code, and the writes that copy columns of the found row
 * into description columns of the edited row. A {EMPRESA} mark in a search stands for the company
 * code. Entries with an entityColumn also carry the message for an inactive entity.
 */
#include "editor/commercial/geral/GeralLookups.h"

namespace editor {

namespace {

// Both carrier fields search the same list.
const QString kCarrierSearch = QStringLiteral(
    "select t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"\n"
    "  from korva_ven.Transportadora t\n"
    "  join korva_ven.v_entidade e on t.id_entidade = e.id_entidade\n"
    " order by razao_social");

}  // namespace

// The entries cover both carrier fields, the warehouse, the stock price table, and the transfer
// page's two categories. The designated initializers must name their fields in the struct's
// declaration order. Fields left out keep their defaults, so only the warehouse has a not-found
// message. Only the two carrier entries check an entity.
const QVector<LookupInstance>& geralLookups()
{
    // The transfer category search shows only categories with operacao 'R' and ativa = 1. Its
    // check condition tests only ativa = 1, so a typed active code of another operation passes the
    // check.
    static const QVector<LookupInstance> instances = {
        {.codeColumn = QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
         .searchSql = kCarrierSearch,
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA_VEN.transportadora"),
         .keyColumn = QStringLiteral("Sequencial_Transportadora"),
         .writes = {{QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), QStringLiteral("Razao_social")}},
         .clearWhenEmpty = true,
         .entityColumn = QStringLiteral("id_entidade"),
         .inactiveEntityMessage = QStringLiteral("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se "
                                                 "inativada no Sistema. Verificar o Cadastro de Entidades! ")},

        {.codeColumn = QStringLiteral("ALMOXARIFADO_PADRAO"),
         .searchSql = QStringLiteral("select codigo_almoxarifado \"Código\", nome \"Descrição\"\n"
                                     "  from korva_mat.v_almoxarifado\n"
                                     " where codigo_empresa = {EMPRESA}"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("korva_mat.v_almoxarifado"),
         .keyColumn = QStringLiteral("Codigo_Almoxarifado"),
         .writes = {{QStringLiteral("DESCRICAO_ALMOXARIFADO"), QStringLiteral("Nome")}},
         .clearWhenEmpty = true,
         .notFoundMessage = QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")},

        // The user types the table's number; the row keeps the table's own key.
        {.codeColumn = QStringLiteral("NUMERO_TABELA"),
         .searchSql = QStringLiteral("select numero_tabela \"Tabela\", descricao \"Nome\"\n"
                                     "  from korva_ven.tabela_preco\n"
                                     " where codigo_empresa = {EMPRESA}"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA_VEN.tabela_preco"),
         .keyColumn = QStringLiteral("numero_tabela"),
         .writes = {{QStringLiteral("DESC_TABELA_PRECO"), QStringLiteral("descricao")},
                    {QStringLiteral("TABELA_PRECO_ESTOQUE"), QStringLiteral("SEQUENCIAL_TABELA_PRECO")}}},

        {.codeColumn = QStringLiteral("CATEGORIA_TRANSFERENCIA"),
         .searchSql = QStringLiteral("select c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\"\n"
                                     "  from korva_ven.categoria_pedido c\n"
                                     " where c.operacao = 'R'\n"
                                     "   and c.ativa = 1"),
         .defaultField = 2,
         .defaultOperator = 2,
         .table = QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"),
         .keyColumn = QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
         .condition = QStringLiteral("ativa = 1"),
         .writes = {{QStringLiteral("DESC_CATEGORIA_TRANSF"), QStringLiteral("DESCRICAO")}}},

        // An empty code finds nothing, which leaves the description empty.
        {.codeColumn = QStringLiteral("CATEGORIA_ENTRADA"),
         .searchSql = QStringLiteral("select Sequencial_Categoria_Entrada \"Código\", Descricao \"Descrição\"\n"
                                     "  from korva_mat.Categoria_Nota_Entrada\n"
                                     " where ativa = 1\n"
                                     " order by Descricao"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA_MAT.categoria_nota_entrada"),
         .keyColumn = QStringLiteral("Sequencial_Categoria_Entrada"),
         .writes = {{QStringLiteral("DESCRICAO_CATEGORIA_ENTRADA"), QStringLiteral("Descricao")}},
         .clearWhenEmpty = true},

        {.codeColumn = QStringLiteral("TRANSPORTADORA_TRANSFERENCIA"),
         .searchSql = kCarrierSearch,
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA_VEN.transportadora"),
         .keyColumn = QStringLiteral("Sequencial_Transportadora"),
         .writes = {{QStringLiteral("DESC_TRANSPORTADORA_TRANSF"), QStringLiteral("Razao_social")}},
         .clearWhenEmpty = true,
         .entityColumn = QStringLiteral("id_entidade"),
         .inactiveEntityMessage = QStringLiteral("Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) "
                                                 "encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")},
    };
    // Built once on first call; every caller gets a reference to the same vector.
    return instances;
}

}  // namespace editor
