// The sales-parameter rows of the demo companies, built from the column
// catalogue: flags on or off, codes from their lists, references to rows
// that exist and suit the column (an entry movement type where the editor
// offers entry types, a warehouse of the row's own company, ...), numbers and
// texts a real company would hold. The values also agree with one another,
// so that saving a demo row unchanged passes the editor's rules. The
// passwords of outside services are left empty.

#include "suite/demo/DemoInternal.h"

#include "parameters/ColumnCatalogue.h"
#include "platform/data/Dialect.h"
#include "suite/schema/Schema.h"

#include <QSqlQuery>

#include <algorithm>

namespace suite::demo {

namespace {

using parameters::Column;
using parameters::ColumnKind;

// Decides where pick() draws from: Any uses the whole pool, while Company first tries the rows
// whose CODIGO_EMPRESA equals the parameter row's company, then the head office's rows, and uses
// the whole pool only when neither has a row.
enum class Scope {
    Any,      // any row of the look-up table
    Company,  // a row of the parameter row's company (the head office's when it has none)
};

// What a reference column may point to: the look-up table's rows that meet a condition.
struct Choice {
    // Schema-qualified table name, used both to find the TableDef through findTable and in the
    // FROM clause, so it must be spelled as the schema definitions spell it.
    QString table;
    // Column whose values are returned; it is the first column of the SELECT and the one ORDER BY
    // 1 sorts on.
    QString key;
    // The text is spliced as written into the WHERE clause and into the pool cache id, so columns
    // with equal table, key and condition share one query and one pool.
    QString condition;  // fixed SQL over the look-up table; empty for every row
    // Any unless the entry says otherwise; entries in specialChoices pass Company explicitly.
    Scope scope = Scope::Any;
};

// Reference columns whose editor look-up offers only some rows, and number
// columns that hold the key of another table without being declared a reference.
const QHash<QString, Choice>& specialChoices()
{
    // Built once on first call as a function-local static, then returned by reference; the lambda
    // fills a local hash that becomes the static.
    static const QHash<QString, Choice> m = [] {
        QHash<QString, Choice> h;
        // A later add for the same column replaces the earlier entry, because QHash::insert
        // overwrites an existing key.
        auto add = [&h](const char* column, const char* table, const char* key, const char* condition, Scope scope = Scope::Any) {
            h.insert(QString::fromLatin1(column), {QString::fromLatin1(table), QString::fromLatin1(key), QString::fromUtf8(condition), scope});
        };
        // Active carriers whose entity is also active; both carrier columns below pass this exact
        // text, so they share one cached pool.
        const char* activeCarrier = "ATIVA = 1 AND ID_ENTIDADE IN (SELECT ID_ENTIDADE FROM KORVA_VEN.ENTIDADE WHERE ATIVA = 1)";
        add("SEQUENCIAL_TRANSPORTADORA", "KORVA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA", activeCarrier);
        add("TRANSPORTADORA_TRANSFERENCIA", "KORVA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA", activeCarrier);
        // Only active entities that are also carriers with GERAR_CONHECIMENTO_TRANSPORTE = 1 can
        // be the issuer.
        add("EMITENTE_ID_ENTIDADE", "KORVA_VEN.ENTIDADE", "ID_ENTIDADE",
            "ATIVA = 1 AND ID_ENTIDADE IN (SELECT ID_ENTIDADE FROM KORVA_VEN.TRANSPORTADORA WHERE GERAR_CONHECIMENTO_TRANSPORTE = 1)");
        add("CATEGORIA_TRANSFERENCIA", "KORVA_VEN.CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO", "OPERACAO = 'R' AND ATIVA = 1");
        // Conditions on a single key give a pool of at most one row; when that row does not exist
        // the pool is empty and pick() leaves the column null.
        add("CATEGORIA_FRETE_SAIDA", "KORVA_VEN.CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO = 9");
        add("SEQUENCIAL_CATEGORIA_PEDIDO_RE", "KORVA_VEN.CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO = 8");
        add("CATEGORIA_ENTRADA", "KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA = 7");
        add("CATEGORIA_FRETE_VENDA", "KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA = 4");
        add("CATEGORIA_FRETE_TRANSFERENCIA", "KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA = 5");
        add("CATEGORIA_ENTRADA_FRETE", "KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA = 4");
        add("MULTICTE_CATEGORIA", "KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA = 8");
        add("MULTICTE_COMP_CATEGORIA", "KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA = 3");
        // The cancellation movement must be an active entry type whose species neither bears on
        // nor overrides the cost value.
        add("TIPO_MOV_ESTOQUE_CANCELAMENTO", "KORVA_MAT.TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO",
            "OPERACAO = 'E' AND ATIVO = 1 AND CODIGO_ESPECIE IN (SELECT CODIGO_ESPECIE FROM KORVA_MAT.ESPECIE "
            "WHERE INCIDE_VALOR_CUSTO = 0 AND SOBREPOR_VALOR_CUSTO = 0)");
        add("TIPO_MOV_ARMAZENAGEM", "KORVA_MAT.TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO = 14");
        add("TIPO_MOV_DEV_ARMAZEM", "KORVA_MAT.TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO = 15");
        add("TIPO_MOVIMENTACAO_IMPORTACAO", "KORVA_MAT.TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO = 23");
        add("CODIGO_BAIXA_CANCELAMENTO_NOTA", "KORVA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", "CODIGO_TIPO_BAIXA = 2");
        add("CODIGO_BAIXA_DEVOLUCAO", "KORVA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", "CODIGO_TIPO_BAIXA = 3");
        add("TIPO_BAIXA_COMPEN_DEV_RECEBER", "KORVA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", "TIPO = 'CD' AND RECEBER = 1");
        add("TIPO_BAIXA_COMPEN_DEV_PAGAR", "KORVA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", "TIPO = 'CD' AND PAGAR = 1");
        add("CODIGO_INSTRUCAO_CANCELAMENTO", "KORVA_FIN.INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO_COBRANCA", "GERA_REMESSA = 1 AND TIPO_COMPLEMENTO = 'C'");
        add("INSTRUCAO_COB_CANCELAMENTO", "KORVA_FIN.INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO_COBRANCA",
            "CAMPO_MODIFICACAO = 'A' AND TIPO_MODIFICACAO = 'S' AND GERA_ESTORNO_COMISSAO = 0");
        add("CODIGO_INSTRUCAO_COBRANCA", "KORVA_FIN.INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO_COBRANCA",
            "TIPO_COMPLEMENTO = 'D' AND CAMPO_MODIFICACAO = 'D' AND ATUALIZA_TITULO = 1");
        add("OCORRENCIA_PAGAR_CANCELAMENTO", "KORVA_FIN.OCORRENCIA_PAGAR", "ID_OCORRENCIA_PAGAR", "ID_OCORRENCIA_PAGAR = 1");
        add("ESPECIE_COMISSAO_CANCELAMENTO", "KORVA_FIN.ESPECIE_COMISSAO", "SEQUENCIAL_ESPECIE_COMISSAO", "SEQUENCIAL_ESPECIE_COMISSAO = 3");
        add("ESPECIE_TITULO_ICMS", "KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE = 'ICMS'");
        add("ESPECIE_TITULO_ICMSST_ANT", "KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE = 'ST'");
        add("ESPECIE_TITULO_MEIA_NOTA", "KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE = 'NF'");
        add("SEQUENCIAL_ESPECIE_TIT_FRETE", "KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE = 'FR'");
        add("ESPECIE_FUNDEINFRA", "KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE = 'FDI'");
        add("SITUACAO_CLIENTE_AUTO_BLOQUEIO", "KORVA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO = '2'");
        add("SITUACAO_CLIENTE_INATIVO", "KORVA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO = '3'");
        add("SITUACAO_CLIENTE_PRECADASTRADO", "KORVA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO = '4'");
        add("SITUACAO_CLIENTE_DESBLOQUEADO", "KORVA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO = '5'");
        add("EMPENHO_ICMS", "KORVA_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_EMPENHO = 1");
        add("EMPENHO_FRETE", "KORVA_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_EMPENHO = 2");
        add("EMPENHO_RECEBER_DE_FRETE", "KORVA_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_EMPENHO = 3");
        add("EMPENHO_RECEBER_FE_FRETE", "KORVA_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_EMPENHO = 3");
        add("CONTA_CONTABIL_ICMSST_ANT", "KORVA_FIS.CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL", "CONTA = 210302");
        add("CONTA_CONTABIL_FUNDEINFRA", "KORVA_FIS.CONTA_CONTABIL", "CONTA", "CONTA = 210303");
        add("MULTICTE_CONTA_CONTABIL", "KORVA_FIS.CONTA_CONTABIL", "CONTA", "CONTA = 310101");
        add("OBJETO_CUSTO_FUNDEINFRA", "KORVA_GER.OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO = 5");
        add("TIPO_IMPOSTO_FUNDEINFRA", "KORVA_FIS.TIPO_IMPOSTO", "CODIGO_TIPO_IMPOSTO", "CODIGO_TIPO_IMPOSTO = 6");
        // LIKE matches on the supplier name's prefix; when several suppliers match, pick() chooses
        // one of them at random.
        add("FORNECEDOR_FUNDEINFRA", "KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL LIKE 'Fundo Estadual%'");
        add("FORNECEDOR_ICMS", "KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL LIKE 'Secretaria da Fazenda%'");
        add("CODIGO_FORNECEDOR_ICMSST_ANT", "KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL LIKE 'Secretaria da Fazenda%'");
        add("RETENCAO_ICMS_FRETE_CFOP", "KORVA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO = 5352");
        add("CFOP_FRETE_DE", "KORVA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO = 1353");
        add("CFOP_FRETE_FE", "KORVA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO = 2353");
        add("CFOP_NOTA_FRETE_DE", "KORVA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO = 5352");
        add("CFOP_NOTA_FRETE_FE", "KORVA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO = 6352");
        add("LAYOUT_ETQ_CLIENTE_EXPEDICAO", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 2");
        add("ID_LAYOUT_ETQ_CLIENTE", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 2");
        add("LAYOUT_CLIENTE_CARNE_OSSO", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 9");
        add("ID_LAYOUT_ETQ_CARRINHO", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 6");
        add("ID_LAYOUT_ETQ_CAMINHAO", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 7");
        add("ID_LAYOUT_TESTEIRA_RECEPCAO", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 3");
        add("ID_LAYOUT_TENDAL_RECEPCAO", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 4");
        add("ID_LAYOUT_ETIQUETA_LOTE_RECEP", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 8");
        add("ID_ETIQUETA_PESAGEM_PALLET", "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "ID_LAYOUT_EXP = 5");
        add("ID_API_INTEGRACAO_SMS", "KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "ID_INTEGRACAO_API = 1");
        add("ID_API_INTEGRACAO_LINK_CURTO", "KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "ID_INTEGRACAO_API = 2");
        add("ID_API_RAVEX", "KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "ID_INTEGRACAO_API = 3");
        add("ID_API_CARGA_PATHFIND", "KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "ID_INTEGRACAO_API = 3");
        add("ID_API_CARGA_TRAFEGUS", "KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "ID_INTEGRACAO_API = 4");
        add("ID_API_APISUL", "KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "ID_INTEGRACAO_API = 5");
        add("ID_INTEGRACAO_API_MULTI_CTE", "KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "ID_INTEGRACAO_API = 6");
        add("ID_AUTO_TEXTO", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 1 AND ATIVO = 1");
        add("ID_AUTO_TEXTO_SMS", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 7");
        add("ID_AUTO_TEXTO_EMAIL_CAMPANHA", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 8");
        add("ID_AUTO_TEXTO_LIBERACAO_PRECO", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 6");
        add("ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 9");
        add("ID_AUTO_TEXTO_LOGISTICA", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 3");
        add("ID_AUTO_TEXTO_TARA_LOGISTICA", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 4");
        add("ID_AUTO_TEXTO_EXPED_LOGISTICA", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 5");
        add("ID_AUTO_TEXTO_SAFE_TRACE", "KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_AUTO_TEXTO = 10");
        add("SEQUENCIAL_TIPO_DESPESA_DESCAR", "KORVA_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA = 101");
        add("DESPESA_TAXA_ENTREGA", "KORVA_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA = 102");
        add("ID_TIPO_DESPESA_PEDAGIO", "KORVA_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA = 103");
        add("TIPO_DESPESA_COMPLEMENTO", "KORVA_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA = 104");
        add("ID_MOTIVO_BLOQUEIO", "KORVA_PCP.MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO", "TIPO = 'B' AND ATIVO = 1");
        // An empty condition means every row of the view is eligible.
        add("TIPO_CARGA", "KORVA_FIS.V_TIPO_CARGA", "CODIGO", "");
        add("SEQ_PRODUTO_PREDOMINANTE", "KORVA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO <= 6");
        // Company scope: the pallet is drawn among the row's company's pallets first, then the
        // head office's.
        add("ID_PALLET_RECEPCAO_PRODUTO", "KORVA_PCP.PALLET", "ID_PALLET", "SITUACAO = 'I'", Scope::Company);
        add("TABELA_PRECO_ESTOQUE", "KORVA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "DESCRICAO LIKE 'Tabela Estoque%'", Scope::Company);
        add("SEQUENCIAL_TABELA_PRECO_RE", "KORVA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "DESCRICAO LIKE 'Tabela Atacado%'", Scope::Company);
        // This table's active flag is the text 'S', unlike the numeric 1 used by other tables, so
        // the condition is written here instead of being derived in defaultChoice.
        add("CONTA_COMPENSACAO_DEV", "KORVA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "ATIVA = 'S'", Scope::Company);
        add("SEQUENCIAL_CONDICAO_PAGTO_RE", "KORVA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO = 7");
        return h;
    }();
    return m;
}

// Values of number and text columns that are not references.
QVariant fixedValue(const QString& name, const Company& co)
{
    // Names whose value is the same for every company; numbers keep the QVariant type of their
    // literal, so 2.5 is stored as a double and 3 as an int.
    static const QHash<QString, QVariant> values = {
        {QStringLiteral("PERCENTUAL_LIMITE_TROCA"), 2.5},       {QStringLiteral("DIAS_DATA_ROMANEIO"), 3},
        {QStringLiteral("QTDE_INICIAL_SOB_CONSULTA"), 500},     {QStringLiteral("QTDE_FINAL_SOB_CONSULTA"), 2000},
        {QStringLiteral("DIAS_CANCELAMENTO_PEDIDO"), 7},        {QStringLiteral("DIAS_MAXIMO_ENTREGA"), 15},
        {QStringLiteral("CANHOTO_PENDENTE_DIAS"), 10},          {QStringLiteral("COTA_QUANTIDADE_DIAS"), 3},
        {QStringLiteral("VALOR_PAUTA_FIS"), 19.9},              {QStringLiteral("PORTA_NFE"), 443},
        {QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA"), 10},     {QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA"), 12.0},
        {QStringLiteral("DIA_VENCIMENTO_TITULO"), 10},          {QStringLiteral("SERIE_CTE"), 1},
        {QStringLiteral("LIMITE_DIAS_ENTREGA"), 5},             {QStringLiteral("PESO_MINIMO_EXPEDICAO"), 60},
        {QStringLiteral("PESO_MAXIMO_EXPEDICAO"), 40},          {QStringLiteral("PESO_LIMITE_EXPEDICAO"), 100},
        {QStringLiteral("DIAS_ALERTA_PEPS"), 30},               {QStringLiteral("DIAS_BLOQUEIO_PEPS"), 60},
        {QStringLiteral("PESO_MINIMO_BALANCAO"), 1000},         {QStringLiteral("PESO_MAXIMO_BALANCAO"), 45000},
        {QStringLiteral("TARA_MAXIMA_BALANCAO"), 18000},        {QStringLiteral("TARA_MINIMA_BALANCAO"), 4000},
        {QStringLiteral("PESO_MEDIO_PALLET"), 850.5},           {QStringLiteral("PESO_MEDIO_GANCHO"), 1.25},
        {QStringLiteral("PERCENTUAL_TOLERANCIA_TARA"), 2.0},    {QStringLiteral("PERCENTUAL_TOLERANCIA_CARGA"), 5.0},
        {QStringLiteral("QUANTIDADE_ITENS_ETQ_LOTE"), 20},      {QStringLiteral("QUANTIDADE_ITENS_CARRINHO"), 40},
        {QStringLiteral("MOTIVO_AUTO_BLOQUEIO"), 2},            {QStringLiteral("LIMITE_ATRASO_BLOQUEIO"), 5},
        {QStringLiteral("ULTIMA_COMPRA_REALIZADA"), 90},        {QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO"), 30},
        {QStringLiteral("MOTIVO_AUTO_DESBLOQUEIO"), 5},         {QStringLiteral("VIAS_CERTIFICADO"), 2},
        {QStringLiteral("LIMITE_QUEBRA_PESO"), 0.5},            {QStringLiteral("TEMPERATURA_MINIMA"), 0.0},
        {QStringLiteral("TEMPERATURA_MAXIMA"), 7.0},            {QStringLiteral("VALOR_MINIMO_BOLETO"), 50.0},
        {QStringLiteral("TAXA_ADICIONAL"), 3.5},                {QStringLiteral("HORA_INICIO_FATURAMENTO"), 0.25},
        {QStringLiteral("ESPECIE_NFSE"), QStringLiteral("NFS")}, {QStringLiteral("SERIE_NFSE"), QStringLiteral("1")},
        {QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL"), QStringLiteral("920")},
        {QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL"), QStringLiteral("921")},
        {QStringLiteral("ESPECIE_NOTA_FRETE"), QStringLiteral("CTRC")}, {QStringLiteral("SERIE_NOTA_FRETE"), QStringLiteral("U")},
        {QStringLiteral("VERSAO_XML_NFE"), QStringLiteral("4.00")}, {QStringLiteral("VERSAO_PROCESSO_EMISSAO_NFE"), QStringLiteral("4.01")},
        {QStringLiteral("VERSAO_PROCESSO_CTE"), QStringLiteral("4.00")}, {QStringLiteral("VERSAO_LAYOUT_CTE"), QStringLiteral("4.00")},
        {QStringLiteral("MODELO_CTE"), QStringLiteral("57")},   {QStringLiteral("PREFIXO_DOCUMENTO_FUNDEINFRA"), QStringLiteral("FDI")},
        {QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"), QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA")},
        {QStringLiteral("SERIE_CERTIFICADO"), QStringLiteral("A")}, {QStringLiteral("GRAUS_CERTIFICADO"), QString::fromUtf8("0 °C a 7 °C")},
        {QStringLiteral("CODIGO_CANCELAMENTO"), QStringLiteral("99")}, {QStringLiteral("CODIGO_PGR_PADRAO"), QStringLiteral("PGR-001")},
        {QStringLiteral("LINK_BASE_CAMPANHA_VENDA"), QStringLiteral("https://campanhas.bortolanza.example/c/")},
        {QStringLiteral("WEB_SERVICE_HOST"), QStringLiteral("rotas.integracoes.example")},
        {QStringLiteral("WEB_SERVICE_URL"), QStringLiteral("https://rotas.integracoes.example/ws/pedidos")},
        {QStringLiteral("EMAIL_DEST_TARA_LOGISTICA"), QStringLiteral("logistica@bortolanza.example")},
        {QStringLiteral("EMAIL_DEST_EXPED_LOGISTICA"), QStringLiteral("expedicao@bortolanza.example;logistica@bortolanza.example")},
        {QStringLiteral("OBSERVACAO_NOTA_PAUTA"), QString::fromUtf8("ICMS calculado sobre o valor da pauta fiscal.")},
        {QStringLiteral("OBSERVACAO_LOCAL_ENTREGA"), QString::fromUtf8("Entrega no horário de recebimento do cliente.")},
        {QStringLiteral("OBSERVACAO_NOTA_FRETE"), QString::fromUtf8("Frete referente às notas fiscais relacionadas.")},
        {QStringLiteral("OBSERVACAO_CTRC"), QString::fromUtf8("Carga refrigerada: manter entre 0 °C e 7 °C.")},
        {QStringLiteral("OBSERVACAO_CORPO_NOTA"), QString::fromUtf8("Produto de origem animal inspecionado. Conservar refrigerado.")},
        {QStringLiteral("DADOS_ADICIONAIS_DANFE"),
         QString::fromUtf8("Pedido: <numero_pedido> - Romaneio: <numero_romaneio> - Vendedor: <nome_representante>\n"
                           "<inicio_trecho_consumidor_final>Valor aproximado dos tributos: <valor_total_tributos>"
                           "<final_trecho_consumidor_final>")},
    };
    // A listed name returns at once, so the table wins over the company-derived cases below.
    const auto it = values.constFind(name);
    if (it != values.constEnd()) return *it;
    // Company code zero-padded to at least three digits: code 7 gives "007", code 12 gives "012";
    // a four-digit code is kept whole.
    const QString code2 = QStringLiteral("%1").arg(co.code, 3, 10, QLatin1Char('0'));
    // For code 7 this yields C:\KorvaSuite\NFe\Empresa007; the other folder columns below follow
    // the same pattern.
    if (name == QLatin1String("PASTA_DESTINO_NFE")) return QStringLiteral("C:\\KorvaSuite\\NFe\\Empresa%1").arg(code2);
    if (name == QLatin1String("IP_NFE")) return QStringLiteral("10.%1.%2.20").arg(co.code / 250).arg(co.code % 250);
    if (name == QLatin1String("DIRETORIO_ARQUIVO_ARMAZENAGEM")) return QStringLiteral("C:\\KorvaSuite\\Armazenagem\\Empresa%1").arg(code2);
    if (name == QLatin1String("CAMINHO_GRAVACAO_ARQUIVO_EXP")) return QStringLiteral("C:\\KorvaSuite\\Roteirizador\\Saida\\Empresa%1").arg(code2);
    if (name == QLatin1String("CAMINHO_IMP_PED_ROTEIRIZADOR")) return QStringLiteral("C:\\KorvaSuite\\Roteirizador\\Entrada\\Empresa%1").arg(code2);
    if (name == QLatin1String("CAMINHO_EXPORTACAO_XML")) return QStringLiteral("C:\\KorvaSuite\\XML\\Empresa%1").arg(code2);
    // Offsets the company code into its own range: code 7 gives 1007 here and 5007 on the next
    // line.
    if (name == QLatin1String("ID_EMPRESA_RAVEX")) return 1000 + co.code;
    if (name == QLatin1String("ID_EMBARCADOR_RAVEX")) return 5000 + co.code;
    if (name == QLatin1String("CODIGO_FILIAL_INTEG_MULTI_CTE")) return co.code;
    if (name == QLatin1String("EMPRESA_LOCAL_FUNDEINFRA")) return co.code;
    // A null QVariant means "no fixed value", which value() tests to decide whether to fall back.
    return {};
}

// Credentials of outside services are never part of the demo.
bool isSecret(const QString& name)
{
    // Matches by name alone: any column containing SENHA or PASSWORD, any starting with USUARIO_,
    // and exactly WEB_SERVICE_USUARIO; value() checks this only for number and text kinds.
    return name.contains(QLatin1String("SENHA")) || name.contains(QLatin1String("PASSWORD")) || name.startsWith(QLatin1String("USUARIO_"))
        || name == QLatin1String("WEB_SERVICE_USUARIO");
}

// Flags that stay off: they need what the demo does not hold (the passwords of an
// outside service, the block observation kept outside the catalogue) or are the
// job switches, which follow the job plan.
bool flagForcedOff(const QString& name)
{
    // Matched by exact name; value() returns uncheckedValue for these before any random draw
    // happens.
    static const QStringList off = {QStringLiteral("INTEGRA_SAFE_TRACE"), QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO")};
    return off.contains(name);
}

// Builds the parameter row of one company at a time while keeping look-up pools and default
// choices across rows, so each look-up query runs once per builder however many companies there
// are.
class ParameterBuilder {
public:
    // Holds a reference to the Group, which must outlive the builder; the connection, random
    // source, companies, warehouses and job ids all come from it.
    explicit ParameterBuilder(Group& g) : g_(g) {}

    // The order is required: value() fills every catalogue column, jobs() and warehouseSlots()
    // then overwrite their columns, and agree() runs last so its rules see the final values and
    // are not undone by a later random draw.
    QHash<QString, QVariant> row(const Company& co)
    {
        QHash<QString, QVariant> r;
        // Each catalogue column gets an entry, even when its value is null; a name repeated in the
        // catalogue keeps the later value.
        for (const Column& col : parameters::columns()) r.insert(col.name, value(col, co));
        jobs(r, co);
        warehouseSlots(r, co);
        agree(r, co);
        return r;
    }

private:
    // Keys are stored in query order; byCompany indexes into keys instead of copying values, so
    // one key list serves both scopes.
    struct Pool {
        QVector<QVariant> keys;
        QHash<int, QVector<int>> byCompany;  // company -> positions in keys (tables with companies)
    };

    // Returns the cached pool for a choice, querying the database only the first time a given
    // table, key and condition is seen.
    const Pool& pool(const Choice& c)
    {
        // The cache id joins the three parts with '|'; for example both carrier columns produce
        // the same id and therefore reuse one pool.
        const QString id = c.table + QLatin1Char('|') + c.key + QLatin1Char('|') + c.condition;
        auto it = pools_.find(id);
        if (it != pools_.end()) return *it;
        Pool p;
        const TableDef* def = findTable(c.table);
        bool hasCompany = false;
        // The table counts as having companies only when its definition lists a CODIGO_EMPRESA
        // column.
        if (def)
            for (const platform::data::ColumnDef& cd : def->columns) hasCompany = hasCompany || cd.name == QLatin1String("CODIGO_EMPRESA");
        // When the table has no definition or does not exist in the database, the pool stays empty
        // but is still cached, so the check is not repeated and pick() returns null.
        if (def && g_.catalog.exists(c.table)) {
            // The second column is CODIGO_EMPRESA or the literal 0, so value(1).toInt() reads the
            // same way for both; tables without companies put every row under 0.
            QString sql = QStringLiteral("SELECT %1, %2 FROM %3").arg(c.key, hasCompany ? QStringLiteral("CODIGO_EMPRESA") : QStringLiteral("0"), c.table);
            if (!c.condition.isEmpty()) sql += QStringLiteral(" WHERE ") + c.condition;
            // ORDER BY 1 gives a stable key order, so the same random sequence picks the same keys
            // on every load.
            sql += QStringLiteral(" ORDER BY 1");
            QSqlQuery q = g_.c.exec(sql);
            while (q.next()) {
                // The position is recorded before the key is appended, so keys.size() is the new
                // key's index: rows (10,1), (11,2), (12,1) give keys [10,11,12] and byCompany
                // {1:[0,2], 2:[1]}.
                p.byCompany[q.value(1).toInt()] << int(p.keys.size());
                p.keys << q.value(0);
            }
        }
        return *pools_.insert(id, p);
    }

    // Returns null for an empty pool; otherwise draws uniformly among the chosen rows through
    // g_.random.below.
    QVariant pick(const Choice& c, const Company& co)
    {
        const Pool& p = pool(c);
        if (p.keys.isEmpty()) return {};
        if (c.scope == Scope::Company) {
            // For company 3 with head office 1 and byCompany {1:[0,2]}, company 3 has no rows, so
            // keys[0] or keys[2] is returned; when the row is the head office, the same code is
            // simply tried twice.
            for (int owner : {co.code, g_.head().code}) {
                const auto mine = p.byCompany.constFind(owner);
                if (mine != p.byCompany.constEnd() && !mine->isEmpty()) return p.keys[mine->at(g_.random.below(int(mine->size())))];
            }
        }
        // Any scope, or no row for either owner: any key of the pool.
        return p.keys[g_.random.below(int(p.keys.size()))];
    }

    // The default choice for a reference: active rows, of the row's company when the table has companies.
    const Choice& defaultChoice(const Column& col)
    {
        const auto known = defaults_.constFind(col.name);
        if (known != defaults_.constEnd()) return *known;
        // Reference columns are expected to carry a lookup; its table and key are upper-cased to
        // match the names of the schema definitions.
        Choice c{col.lookup->table.toUpper(), col.lookup->keyColumn.toUpper(), QString(), Scope::Any};
        if (const TableDef* def = findTable(c.table)) {
            for (const platform::data::ColumnDef& cd : def->columns) {
                // Only a numeric ATIVO or ATIVA column yields "= 1", and only when no condition is
                // set yet, so the first such column found wins.
                const bool flag = cd.type.base == platform::data::SqlType::Base::Number;
                if ((cd.name == QLatin1String("ATIVO") || cd.name == QLatin1String("ATIVA")) && flag && c.condition.isEmpty())
                    c.condition = cd.name + QStringLiteral(" = 1");
                // For the supplier table SITUACAO = 'A' overwrites an active-flag condition set
                // earlier, and one set later is skipped because the condition is no longer empty.
                if (cd.name == QLatin1String("SITUACAO") && c.table == QLatin1String("KORVA_MAT.FORNECEDOR"))
                    c.condition = QStringLiteral("SITUACAO = 'A'");
                // Any table with a CODIGO_EMPRESA column is drawn with company scope.
                if (cd.name == QLatin1String("CODIGO_EMPRESA")) c.scope = Scope::Company;
            }
        }
        // QHash::insert returns an iterator to the stored entry, which is returned by reference.
        return *defaults_.insert(col.name, c);
    }

    // Produces one column's value from its kind; jobs(), warehouseSlots() and agree() may replace
    // it afterwards.
    QVariant value(const Column& col, const Company& co)
    {
        // Looked up once; a special entry takes precedence over the default choice for references
        // and over fixed values for numbers and texts.
        const auto special = specialChoices().constFind(col.name);
        switch (col.kind) {
        // The key column holds the company's own code.
        case ColumnKind::Key: return co.code;
        case ColumnKind::Flag: {
            if (flagForcedOff(col.name)) return col.uncheckedValue;
            const bool on = g_.random.chance(35);
            return on ? col.checkedValue : col.uncheckedValue;
        }
        case ColumnKind::Code: {
            // One of the column's listed codes; for a numeric column it is converted with toInt,
            // which yields 0 for a code that is not a number.
            const QString v = g_.random.pick(col.codes).value;
            if (col.type.base == platform::data::SqlType::Base::Number) return v.toInt();
            return v;
        }
        case ColumnKind::Reference: {
            // References to the company table always point to the head office.
            if (col.lookup->table.compare(QLatin1String("KORVA_FIS.EMPRESA"), Qt::CaseInsensitive) == 0) return g_.head().code;
            if (col.lookup->table.compare(g_.c.dialect().jobView(), Qt::CaseInsensitive) == 0) return {};  // set by the job plan
            // A column listed in specialChoices uses its entry; any other reference uses the
            // derived default.
            return pick(special != specialChoices().constEnd() ? *special : defaultChoice(col), co);
        }
        case ColumnKind::Number:
        case ColumnKind::Text:
        case ColumnKind::LongText: {
            // Checked before special choices and fixed values, so a credential column stays null
            // even if a table below lists it.
            if (isSecret(col.name)) return {};
            if (special != specialChoices().constEnd()) return pick(*special, co);
            const QVariant v = fixedValue(col.name, co);
            // Fixed values are never null, so a null result only means the name is not listed.
            if (!v.isNull()) return v;
            return fallback(col);
        }
        case ColumnKind::Date:
            // A date 30 to 120 days before g_.today, drawn with g_.random.between.
            return g_.today.addDays(-g_.random.between(30, 120));
        case ColumnKind::Time:
            // Names containing FINAL get 18:30; every other time column gets 07:00.
            return col.name.contains(QLatin1String("FINAL")) ? QTime(18, 30) : QTime(7, 0);
        case ColumnKind::DayFraction:
            // The listed fraction when there is one (HORA_INICIO_FATURAMENTO is 0.25), otherwise
            // 0.25 of a day, which is 06:00.
            return fixedValue(col.name, co).isNull() ? QVariant(0.25) : fixedValue(col.name, co);
        }
        return {};
    }

    // Generic values by name and type for columns with no special choice or fixed value; the first
    // rule that matches decides.
    QVariant fallback(const Column& col)
    {
        const QString& n = col.name;
        if (col.kind == ColumnKind::Number) {
            // Job numbers stay null here; jobs() sets them from the job plan.
            if (n.startsWith(QLatin1String("NUMERO_JOB"))) return {};
            // Any name containing DIAS gets 1 to 30 days.
            if (n.contains(QLatin1String("DIAS"))) return g_.random.between(1, 30);
            // Steps of 0.01 from 0 to 10: a draw of 437 gives 4.37.
            if (n.contains(QLatin1String("PERCENTUAL"))) return g_.random.between(0, 1000) / 100.0;
            // Columns with decimal places get 1.00 to 999.99 in steps of 0.01.
            if (col.type.scale > 0) return g_.random.between(100, 99999) / 100.0;
            // A precision of 1 or 2 gets a single digit, which fits either width.
            if (col.type.precision > 0 && col.type.precision <= 2) return g_.random.between(1, 9);
            return g_.random.between(1, 99);
        }
        // Texts beginning with ESPECIE or SERIE get a short code instead of a caption.
        if (n.startsWith(QLatin1String("ESPECIE"))) return QStringLiteral("NF");
        if (n.startsWith(QLatin1String("SERIE"))) return QStringLiteral("1");
        // The column's precision serves as its text width, with 250 when no precision is given.
        const int width = col.type.precision > 0 ? col.type.precision : 250;
        // Columns three characters wide or less get "1".
        if (width <= 3) return QStringLiteral("1");
        // The caption, or the name when there is none, cut to the width: a width of 10 and the
        // caption "Observação geral" give "Observação".
        return (col.caption.isEmpty() ? n : col.caption).left(width);
    }

    // Overwrites each job's switch, hour and job number from jobPlan(co), replacing whatever
    // value() drew for them.
    void jobs(QHash<QString, QVariant>& r, const Company& co)
    {
        const JobPlan p = jobPlan(co);
        // The flag becomes 1 or 0 and the hour is written even when the job is off; the number is
        // set only for a job that is on and has an id above 0, else null; a nullptr number name
        // writes no number column.
        auto set = [&r](const char* flag, bool on, const char* hour, double h, const char* number, qint64 job) {
            r[QString::fromLatin1(flag)] = on ? 1 : 0;
            r[QString::fromLatin1(hour)] = h;
            if (number) r[QString::fromLatin1(number)] = on && job > 0 ? QVariant(job) : QVariant();
        };
        set("NOTIFICAR_TITULO_VENCENDO", p.reminder, "HORA_NOTIFICACAO_LEMBRETE_TIT", JobHours::reminder, nullptr, 0);
        set("CANCELAR_AUT_PEDIDOS", p.cancel, "HR_EXECUCAO_JOB_CANCEL_PEDIDO", JobHours::cancel, "NUMERO_JOB_CANCEL_PEDIDO", g_.jobs.cancel);
        set("ATIVA_POLITICA_PONTUALIDADE", p.punctuality, "HR_EXECUCAO_JOB_PONTUALIDADE", JobHours::punctuality, "NUMERO_JOB_PONTUALIDADE",
            g_.jobs.punctuality);
        set("PROCESSA_BLOQUEIO_INATIVIDADE", p.inactivity, "HORA_BLOQUEIO_INATIVIDADE", JobHours::inactivity, "NUMERO_JOB_INATIVIDADE",
            g_.jobs.inactivity);
        set("PROCESSA_BLOQUEIO_AUTOMATICO", p.delinquency, "HORA_BLOQUEIO_INADIMPLENCIA", JobHours::delinquency, "NUMERO_JOB_INADIMPLENCIA",
            g_.jobs.delinquency.value(co.code));
        set("PROCESSA_MAIOR_ACUMULO", p.accumulation, "HR_EXECUCAO_MAIOR_ACUMULO", JobHours::accumulation, "NUMERO_JOB_MAIOR_ACUMULO",
            g_.jobs.accumulation);
        set("PROCESSA_MAIOR_EXPOSICAO", p.exposure, "HR_EXECUCAO_MAIOR_EXPOSICAO", JobHours::exposure, "NUMERO_JOB_MAIOR_EXPOSICAO",
            g_.jobs.exposure.value(co.code));
    }

    // The first slots hold the company's own warehouses and, in the last filled slot,
    // a warehouse of another company (for one row, the company without a database link).
    void warehouseSlots(QHash<QString, QVariant>& r, const Company& co)
    {
        // All ten slots are cleared first, so slots beyond the filled ones never keep values drawn
        // by value().
        for (int i = 1; i <= 10; ++i) {
            r[QStringLiteral("ALMOXARIFADO_PRODUTO_%1").arg(i)] = QVariant();
            r[QStringLiteral("ALMOXARIFADO_LABEL_%1").arg(i)] = QVariant();
        }
        QVector<QPair<int, QString>> filled;
        // Up to the first two of the company's warehouses, each labelled with the company's city.
        for (int w : g_.warehouses.value(co.code).mid(0, 2)) filled.push_back({w, QStringLiteral("Estoque %1").arg(co.place.city)});
        const Company* other = nullptr;
        // Keeps the last company, in g_.companies order, that has no unit and is not this one.
        for (const Company& c : g_.companies)
            if (!c.hasUnit && c.code != co.code) other = &c;
        // Even codes, or rows where no such company exists, use the head office instead.
        if (!other || co.code % 2 == 0) other = &g_.head();
        // Adds the other company's first warehouse only when it is a different company with
        // warehouses; the head office's own row with an even code gets no foreign slot.
        if (other->code != co.code && !g_.warehouses.value(other->code).isEmpty())
            filled.push_back({g_.warehouses.value(other->code).first(), QStringLiteral("Estoque %1").arg(other->place.city)});
        for (int i = 0; i < filled.size(); ++i) {
            r[QStringLiteral("ALMOXARIFADO_PRODUTO_%1").arg(i + 1)] = filled[i].first;
            // Labels are cut to 50 characters.
            r[QStringLiteral("ALMOXARIFADO_LABEL_%1").arg(i + 1)] = filled[i].second.left(50);
        }
        const QVector<int> own = g_.warehouses.value(co.code);
        if (!own.isEmpty()) {
            // own.value(i, own.first()) falls back to the first warehouse when the list is short:
            // [20] puts 20 in all four columns, while [20,21,22] gives 21, 20, 21 and 22.
            r[QStringLiteral("ALMOXARIFADO_PADRAO")] = own.value(1, own.first());
            r[QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")] = own.first();
            r[QStringLiteral("ALMOXARIFADO_ESTOQUE_NOTA")] = own.value(1, own.first());
            r[QStringLiteral("ALMOXARIFADO_DEVOLUCAO")] = own.value(2, own.first());
        }
    }

    // Values that depend on one another, as the save rules derive or demand them.
    void agree(QHash<QString, QVariant>& r, const Company& co)
    {
        // A flag counts as on only when its value prints as "1", which holds both for the int 1
        // and for the string "1".
        auto on = [&r](const char* flag) { return r.value(QString::fromLatin1(flag)).toString() == QLatin1String("1"); };
        // Sets each listed column to null.
        auto clear = [&r](std::initializer_list<const char*> columns) {
            for (const char* c : columns) r[QString::fromLatin1(c)] = QVariant();
        };
        // The Safe Trace integration is off: its settings stay empty.
        clear({"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE", "ID_AUTO_TEXTO_SAFE_TRACE"});
        // The settings below are cleared, or their dependent flag forced to 0, whenever the switch
        // they depend on is not on.
        if (!on("ATIVAR_INTEGRACAO_MULTI_CTE")) clear({"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE"});
        if (!on("BUSCA_ESPECIE_COBRANCA_VENDA")) clear({"ID_ESPECIE_COBRANCA_PADRAO"});
        // The toll expense type is kept only when LAYOUT_EXPORTACAO_DADOS is 3.
        if (r.value(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).toInt() != 3) clear({"ID_TIPO_DESPESA_PEDAGIO"});
        if (!on("TAXA_ENTREGA_SETOR")) clear({"DESPESA_TAXA_ENTREGA"});
        if (!on("CONTA_CORRENTE_FLEX_UTILIZA")) clear({"CONTA_CORRENTE_FLEX_INICIO"});
        // Requiring a reception lot number is forced off unless lot numbers are used at reception;
        // the next line applies the same rule to expiry dates.
        if (!on("UTILIZA_NUMERO_LOTE_RECEPCAO")) r[QStringLiteral("OBRIGA_NUMERO_LOTE_RECEPCAO")] = 0;
        if (!on("UTILIZA_DATA_VALIDADE_RECEPCAO")) r[QStringLiteral("OBRIGA_DATA_VALIDADE_RECEPCAO")] = 0;
        // A price-release notice is kept by about half of the companies.
        if (co.code % 2 == 0) clear({"ID_AUTO_TEXTO_LIBERACAO_PRECO"});
        // The local company of the titles is the title's own for the odd branches.
        if (!co.head && co.code % 2 == 1) clear({"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL_RECEBER"});
        // Delivery-date validation: the head office keeps a region exception schedule.
        if (co.head) {
            // These two values override whatever value() drew for the head office.
            r[QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO")] = 1;
            r[QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA")] = QStringLiteral("R");
        }
        // Agent-type permissions exist for every company with a parameter row.
        r[QStringLiteral("VISUALIZAR_TIPO_AGENTE")] = 1;
        // A new-looking billing environment: the head office issues in production, the others in test.
        r[QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")] = co.head ? 1 : 2;
        // Service notes print on paper only from electronic invoices in production.
        if (!on("UTILIZA_NFE") || !co.head) r[QStringLiteral("IMPRIME_NOTA_AVULSA_PAPEL")] = 0;
        // A cancelled invoice's goods come back either by a physical reception or automatically.
        if (on("EXIGE_RECEPCAO_CANCELAMENTO")) r[QStringLiteral("REALIZA_RECEPCAO_AUTO")] = 0;
        // The even branches hold the freight bills of their sales against the planned freight.
        if (!co.head && co.code % 2 == 0) r[QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO")] = 1;
    }

    // Shared load state, read for the connection, schema catalog, random source, today's date,
    // companies, warehouses and job ids.
    Group& g_;
    // Pools keyed by table, key and condition, kept for the builder's whole life.
    QHash<QString, Pool> pools_;
    // Default choices keyed by column name.
    QHash<QString, Choice> defaults_;
};

}  // namespace

// Writes one parameter row for each company marked hasParameters, in g.companies order, with one
// column per catalogue entry.
void loadParameters(Group& g)
{
    QStringList names;
    for (const Column& col : parameters::columns()) names << col.name;
    // The writer's column list is the catalogue order, so each row's values must follow that same
    // order.
    TableWriter w(g.c, parameters::tableName(), names);
    // One builder serves every company, so its pools are shared and the random stream continues
    // from row to row.
    ParameterBuilder b(g);
    for (const Company& co : g.companies) {
        // Companies without a parameter row are skipped here, though warehouseSlots may still use
        // them as the other company.
        if (!co.hasParameters) continue;
        const QHash<QString, QVariant> r = b.row(co);
        QVariantList values;
        values.reserve(names.size());
        // A column missing from the row becomes a null value through r.value.
        for (const QString& n : names) values << r.value(n);
        w.row(values);
    }
}

}  // namespace suite::demo
