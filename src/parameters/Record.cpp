#include "parameters/Record.h"

#include "platform/data/SqlMarkers.h"

#include "parameters/ColumnCatalogue.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <QHash>

#include <initializer_list>

namespace parameters {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::Dialect;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Query;
using platform::data::UpdateFlag;
using platform::data::UpdateFlags;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

using platform::data::kOrderByMarker;
using platform::data::kWhereMarker;

// Warehouse slots ALMOXARIFADO_PRODUTO_1 .. _10, each shown with the database link of
// the company that owns its warehouse.
constexpr int kWarehouseSlots = 10;

// The price-release notification is on when the row names its automatic text.
const char* const kNotificationFlag = "UTILIZA_NOTIFICACAO_LIB_PRECO";
const char* const kNotificationText = "ID_AUTO_TEXTO_LIBERACAO_PRECO";

// Descriptions that show a text instead of null when the reference finds no row.
struct TextWhenNone {
    const char* alias;
    QString (*text)();
};
const TextWhenNone kTextsWhenNone[] = {
    {"EMPRESA_LOCAL", &sameLocalCompanyText},
    {"EMPRESA_LOCAL_RECEBER", &sameLocalCompanyText},
};

// Look-ups with a rule of their own (the catalogue's table names).
const char* const kJobTable = "DBA_JOBS";
const char* const kLedgerTable = "KORVA_FIS.CONTA_CONTABIL";
const char* const kLedgerNumber = "CONTA";

QString sqlText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString sqlLiteral(const QVariant& value)
{
    if (value.isNull()) return QStringLiteral("NULL");
    if (value.metaType().id() == QMetaType::QString) return sqlText(value.toString());
    return value.toString();
}

const Column& requireColumn(const QString& name)
{
    const Column* c = findColumn(name);
    if (!c) throw DatabaseError(QStringLiteral("A coluna %1 não está no catálogo de parâmetros.").arg(name));
    return *c;
}

QString slotColumn(int slot) { return QStringLiteral("ALMOXARIFADO_PRODUTO_%1").arg(slot); }
QString slotLinkAlias(int slot) { return QStringLiteral("DESCRICAO_DBLINK%1").arg(slot, 2, 10, QLatin1Char('0')); }

bool isJobLookup(const Lookup& l) { return l.table.compare(QLatin1String(kJobTable), Qt::CaseInsensitive) == 0; }

bool isLedgerByNumber(const Lookup& l)
{
    return l.table.compare(QLatin1String(kLedgerTable), Qt::CaseInsensitive) == 0
        && l.keyColumn.compare(QLatin1String(kLedgerNumber), Qt::CaseInsensitive) == 0;
}

// NUMERO_JOB_INADIMPLENCIA -> JOB_INADIMPLENCIA: one alias of the job view per job kind.
QString jobAlias(const Column& c)
{
    QString kind = c.name;
    kind.remove(QStringLiteral("NUMERO_"));
    return kind;
}

QString textWhenNone(const QString& alias)
{
    for (const TextWhenNone& t : kTextsWhenNone)
        if (alias == QLatin1String(t.alias)) return t.text();
    return {};
}

}  // namespace

// ---- the record's shape ----

QString noDbLinkText() { return u("DBLink não cadastrado!"); }
QString sameLocalCompanyText() { return u("A Empresa Local será a mesma do título"); }

const QVector<ColumnValue>& newRowDefaults()
{
    static const QVector<ColumnValue> all = [] {
        QVector<ColumnValue> d;
        auto set = [&d](const QVariant& value, std::initializer_list<const char*> columns) {
            for (const char* c : columns) d.push_back({QString::fromLatin1(c), value});
        };
        // VALIDAR_DUPLICIDADE_PEDIDO starts at 0. The standard settings used to give it 4,
        // but the editor shows it as a check box of 1 and 0, where 4 is neither state; a new
        // row now shows the box cleared, and the duplicate-order alert stays off until the
        // administrator ticks it.
        set(0, {"VALIDAR_DUPLICIDADE_PEDIDO"});
        set(0, {
            "BLOQUEIO_CLIENTE_NOVO", "PROCESSA_BLOQUEIO_AUTOMATICO", "PERCENTUAL_LIMITE_TROCA",
            "PROCESSA_AUTO_DESBLOQUEIO", "VISUALIZAR_TIPO_AGENTE", "DIAS_MAXIMO_ENTREGA", "BLOQUEIO_CLIENTE_ALTERA",
            "PEDIDO_TROCA_ROMANEIO", "VERIFICA_ESTOQUE", "UTILIZA_PESO_MINIMO", "IMPRIME_TIPO_NOTA",
            "IMPORTA_PESOS_PEDIDO", "DESBLOQUEIO_REDE", "BLOQUEIO_REDE", "IMPRIME_IPI_NOTA", "UTILIZA_CUSTO_TABELA",
            "CONSULTA_SINTEGRA", "ALTERA_COMISSAO_ITEM_PEDIDO", "DESCONTO_FRETE_ITEM", "IMPRIME_PESO_BRUTO_ROMANEIO",
            "PERCENTUAL_FRETE_PEDIDO", "ABATIMENTO_TITULO_DEVOLUCAO", "UTILIZA_FRETE_PEDIDO",
            "IMPRESSAO_ETIQUETA_AUTOMATICO", "ATUALIZA_TOTAIS_NOTA_FISCAL", "EXIBE_OBS_DO_CLIENTE_PEDIDO", "FRETE_RPA",
            "CONSULTA_SINTEGRA_MARCHANT", "CONTROLA_NUMERACAO_NOTA", "VALOR_PAUTA_FIS", "TRAVA_DATA_VALIDADE_EXPEDICAO",
            "LIMITE_DIAS_ENTREGA", "HABILITA_CRITERIO_FATURAMENTO", "UTILIZA_PESO_BRUTO", "OBRIGATORIO_ORDEM_COMPRA",
            "OBRIGATORIO_DOCUMENTO", "DESCONTO_ABATIMENTO_BOLETO", "EXPEDE_PRODUTO_TERCEIRO",
            "ATUALIZA_PRECO_MARGEM_COMISSAO", "FECHAMENTO_FRETE_FATURAMENTO", "BLOQUEIO_TABELA_PRECO",
            "UTILIZA_ETIQUETA_RAST", "TRAVAR_FAT_VALOR_DIVERGENTE", "ATUALIZA_CUSTO_PEDIDO_FATURADO",
            "INCLUIR_NOTA_DEV_REG_ENTRADA", "UTILIZA_CONTROLE_CSN", "INFORMAR_NUMERO_SIF", "PESO_BRUTO_NOTA_FRETE",
            "UTILIZA_LIMITE_CREDITO_RPL", "VALIDAR_TIPO_FRETE_ROMANEIO", "CALCULA_FRETE_AUTOMATICO",
            "PALLETIZA_AUTOMATICO_RECEPCAO", "IMP_DT_PROD_VAL_TP_CONSERVACAO", "IMPRIME_ICMS_FRETE_NOTA",
            "VALIDAR_EXISTENCIA_TITULOS_VEN", "IMPRIME_NOTA_AVULSA_PAPEL", "IMPRIME_DACTE_CONFERENCIA", "UTILIZA_CTE",
            "DIAS_ALERTA_PEPS", "DIAS_BLOQUEIO_PEPS", "SERIE_CTE", "GRAVA_PRECO_LIBERADO_TABELA",
            "VALIDAR_SEXO_PRODUTO_EXPEDICAO", "DESAB_ESTABILIZACAO_PESAGEM", "UTILIZA_DATA_ABATE_RECEPCAO",
            "UTILIZA_REMESSA_ARMAZENAGEM", "UTILIZA_PAUTA_TRANSFERENCIA", "GERA_ESTOQUE_IMPORTACAO_NOTA",
            "IMPRIMIR_DATA_ABATE_ETIQUETA", "VALIDA_CANHOTO_FRETE", "VALIDA_CLIENTE_DEV_ROMANEIO",
            "GERAR_TITULO_RECEBER_SEPARADO", "UTILIZA_FATURAMENTO_COTA", "VENCIMENTO_TITULO_DATA_ENTREGA",
            "SOLICITA_DATA_ABATE", "INSERE_PRODUTO_BASE", "EXCLUI_PRODUTO_BASE", "CORTE_AUTOMATICO_PEDIDO",
            "UTILIZA_DATA_VALIDADE_RECEPCAO", "PESO_MINIMO_BALANCAO", "PESO_MAXIMO_BALANCAO", "TARA_MINIMA_BALANCAO",
            "TARA_MAXIMA_BALANCAO", "PESO_MEDIO_GANCHO", "PESO_MEDIO_PALLET", "UTILIZA_NUMERO_LOTE_RECEPCAO",
            "OBRIGA_NUMERO_LOTE_RECEPCAO", "OBRIGA_DATA_VALIDADE_RECEPCAO", "SOLICITA_SIF_COMPRA_PRODUTOS",
            "OBRIGA_SIF_COMPRA_PRODUTOS", "IMP_RASTREAB_COMPROV_ENTREGA", "UTILIZA_LEITURA_ETQ_FORNECEDOR",
            "RELACIONAR_ESTOQUE_TABELA", "FORMA_DEVOLUCAO_PALLET", "MONTAR_PALLET_DEVOLUCAO", "UTILIZA_SELO_FISCAL",
            "UTILIZA_CALCULO_ICMS_FRETE", "OBRIGATORIO_MOTORISTA_CTE", "OBRIGATORIO_VEICULO_CTE",
            "SOLICITA_PECUARISTA_RECEPCAO", "NFE_TARJA_CANCELADA", "CONFIRMAR_PESO_TRANSFERENCIA",
            "CONFIRMA_PESO_EXPEDICAO_TENDAL", "GERAR_RECEBER_FRETE_TERCEIRO", "IMPRIME_CANHOTO_PENDENTE_FAT",
            "CANHOTO_PENDENTE_DIAS", "OBRIG_INF_ADIC_PRE_CADASTRO", "ICMS_PAGO_TOMADOR", "IMPRIME_DOCUMENTO_PDF",
            "INCLUIR_LINHA_DIGITAVEL_DANFE", "OBRIG_INF_TRANSP_RECEPCAO", "UTILIZA_ALMOX_PADRAO_RECEPCAO",
            "VALIDA_DOC_REC_TRANSF_PRODUTO", "UTILIZA_TRANSF_PROD_RASTREADO", "LIBERAR_PRECO_ACORDO_QTDE_NEG",
            "RASTREABILIDADE_REFATURAMENTO", "PERMITE_NFE_NAO_AUTORIZADA_DEV", "EXIBE_PROD_EXPEDICAO", "PERMITE_DESCONTO",
            "VENDA_LIBERADA", "PERMITE_ALTERAR_PRECO_VENDA", "SOBCONSULTA", "FORMA_APURACAO_VOLUME_VENDIDO",
            "OCULTA_VALOR_FATURAMENTO_WEB", "VISUALIZA_POPUP_ITENS", "PERMITE_PESAGEM_MULT_ROMANEIO",
            "BLOQ_ALTERACAO_UND_PEDIDOWEB", "DEDUZIR_PED_CARTEIRA_COTA_DIA", "RETENCAO_ICMS_FRETE",
            "UTILIZA_MONITORAMENTO_VIAGEM", "ATUALIZAR_COORDENADAS_CLIENTE", "NOTIFICAR_TITULO_VENCENDO",
            "INF_NUMERO_LOTE_PRODUTO", "CANCELAR_AUT_PEDIDOS", "DIAS_CANCELAMENTO_PEDIDO",
            "EMITIR_ALERTA_PEDIDO_PENDENTE", "PED_EXIBIR_OBS_CORPO", "EMITIR_ALERT_PEDIDO_DT_FUTURA",
            "VALIDAR_DATA_ENTREGA_PEDIDO", "QTDE_INICIAL_SOB_CONSULTA", "INTEGRA_SAFE_TRACE", "ATRIBUIR_MOD_FRETE",
            "QTDE_FINAL_SOB_CONSULTA", "EXIBE_PROD_PAI_COMPOSICAO", "NAO_ENVIAR_TRANSP_OP_INTERMUN",
            "NAO_IMPRIMIR_INF_COMP_IMPOSTOS", "VALIDA_LINHA_PROD_PEDIDO_WEB", "NAO_UTILIZA_CONTA_ESPECPADRAO",
            "GERA_DESC_TIT_ACORDO_COMERCIAL", "PROCESSA_BLOQUEIO_INATIVIDADE", "ALTERAR_SITUACAO_BLOQUEIO_AUT",
            "ALTERAR_SITUACAO_BLOQUEIO_INA", "ALTERAR_SITUACAO_DESBLOQUEIO", "ATIVAR_CONTROLE_ANALI_CREDITO",
            "BUSCA_ESPECIE_COBRANCA_VENDA", "PROCESSA_MAIOR_ACUMULO", "TAXA_ENTREGA_SETOR",
            "EXPEDIR_COM_UMA_DEV_PENDENTE", "ATUALIZA_STATUS_PEDIDO_JCOM", "UTILIZA_CONTA_CORRENTE_ACORDO",
            "OBRIGA_EMAIL_PRECADASTRO", "COTA_FATURAMENTO_ATE", "UTILIZA_WORKFLOW_TABELA_PRECO",
            "ATIVA_HORARIO_PEDIDOS", "ITEM_PEDIDO_ABAIXO_TABELA",
            "UTILIZA_NOTIFICACAO_LIB_PRECO", "LIMITE_QUEBRA_PESO", "REALIZA_RECEPCAO_AUTO",
            "OBRIGA_INF_HORARIO_RECEBIMENTO", "OBRIGA_DATA_ABATE_RECEPCAO", "OBRIGA_DATA_PRODUCAO_RECEPCAO",
            "OBRIGA_QTDE_PECAS_RECEPCAO", "UTILIZA_QTDE_PECAS_RECEPCAO", "UTILIZA_DATA_PRODUCAO_RECEPCAO",
            "UTILIZA_CONTROLE_VIDA_RECEP", "LIMITA_DATA_ROMANEIO", "ATIVA_CONTROLE_LOG_ETIQUETA",
            "UTILIZA_AREA_SEPARACAO", "DIVIDIR_PROCESSO_SEPARACAO", "UTILIZA_ETIQUETA_VEICULO", "TIPO_TAMANHO_CARRINHO",
            "TIPO_TAMANHO_ETIQUETA_LOTE", "FORMA_CONFERENCIA_EMBARQUE", "PERMITE_REC_PROD_PESO_PADRAO",
            "PERMIT_LIBERAR_OR_SEM_CHAVE_NF", "ATIVAR_CONTROLE_DT_FATURAMENTO", "ALCADA_APROVAR_AVFINANCEIRA",
            "HORA_SAIDA_FATURAMENTO", "APROVAR_DESBLOQ_INADIMPLENTE", "APROVAR_DESBLOQUEIO_INATIVOS",
            "FIFO_DESCONTAR_QTD_RESERVADA", "ATIVA_BLOQUEIO_DEVOLUCAO", "SEPARACAO_PRODUTOS_POR_LOTE",
            "CONTA_CORRENTE_FLEX_UTILIZA", "DIVIDIR_SEPARACAO_POR_GRUPO", "PREENCHER_CEP_AUTOMATICAMENTE",
            "CONSISTE_EXPED_PESO_LIQUIDO", "ATIVAR_INTEGRACAO_MULTI_CTE", "ADD_BO_INFORM_ADICIONAIS_NFE",
            "GERAR_CONTRIBUICAO_FUNDEINFRA", "DESCONSIDERA_FRETE_BASE_IPI", "PROCESSA_MAIOR_EXPOSICAO",
            "UTILIZA_ESTOQUE_RESERVADO", "ROTEIRIZACAO_CROSSDOCKING", "VALIDAR_FRETE_PREV_REALIZADO",
            "APROVAR_FRETE_DIVERGENTE"});
        set(1, {
            "EXIBE_OPCAO_NAO_ACEITA_ENCERRA", "SOLICITA_PLACA_EXPEDICAO", "CREDITA_ICMS_FRETE", "SCANNER_RECEPCAO",
            "SOLICITA_PLACA_RECEPCAO", "VALIDAR_GRUPO_ICMS_PEDIDO", "TABELA_PRECO_DESCENTRALIZADA",
            "VALIDAR_PRODUCAO_EXPEDICAO", "INCLUIR_FRETES", "ARREDONDA_PESO_GANCHEIRA", "UTILIZA_NFE",
            "IDENTIFICACAO_AMBIENTE_NFE", "IMPRIME_DANFE_CONFERENCIA", "TIPO_EMISSOR", "FORMATO_IMPRESSAO_DANFE",
            "CONTROLA_CTRC_EMPRESA", "INCLUIR_DEVOLUCAO_PEPS", "EXIBIR_ICMS_ANTECIPADO_DANFE",
            "INCLUI_ICMS_ANTECIPADO_RECEBER", "PESQUISA_AUTOMATICA_ROMANEIO", "LAYOUT_EXPORTACAO_DADOS",
            "CLIENTES_BLOQUEADOS_PEDIDOWEB", "IMPRIME_RECIBO_PGTO_ENTREGA", "REVALIDAR_VALOR_PEDIDO_MIN_EXP",
            "AGRUPA_PEDIDOS", "BLOQUEIA_FORMA_EXPEDICAO", "PERMITE_CONTIGENCIA_FSDA"});
        set(2, {
            "FILTRO_CATEGORIA_PEDIDO", "IDENTIFICACAO_AMBIENTE_CTE", "CASA_DECIMAL_PESO_NFE"});
        set(0.25, {
            "HORA_NOTIFICACAO_LEMBRETE_TIT", "HR_EXECUCAO_JOB_CANCEL_PEDIDO"});
        set(4, {"CASA_DECIMAL_QUANTIDADE_NFE"});
        set(60, {"PESO_MINIMO_EXPEDICAO"});
        set(40, {"PESO_MAXIMO_EXPEDICAO"});
        set(100, {"PESO_LIMITE_EXPEDICAO"});
        set(u("NF"), {
            "ESPECIE", "ESPECIE_MATERIA_PRIMA", "ESPECIE_DEVOLUCAO_ENTRADA", "ESPECIE_DEVOLUCAO_SAIDA",
            "ESPECIE_DEV_MATERIA_PRIMA", "ESPECIE_NFE_ENT_PRODUTOR_RURAL", "ESPECIE_NFE_SAI_PRODUTOR_RURAL"});
        set(u("1"), {
            "SERIE_MATERIA_PRIMA", "SERIE_DEVOLUCAO_ENTRADA", "SERIE_DEVOLUCAO_SAIDA", "SERIE_DEV_MATERIA_PRIMA", "SERIE",
            "SERIE_NFE_ENT_PRODUTOR_RURAL", "SERIE_NFE_SAI_PRODUTOR_RURAL"});
        set(u("R"), {
            "FILTRO_DIGITACAO_PEDIDO", "COTA_ESTOQUE_SEGMENTAR", "LAYOUT_INTEGRACAO", "TIPO_VALIDACAO_DATA_ENTREGA"});
        set(u("F"), {
            "ROTEIRIZAR_PEDIDOS", "ROTEIRIZAR_PEDIDOS_FILTRO", "DATA_EMISSAO_IMPOSTOS", "TIPO_NOME_CLIENTE"});
        set(u("D"), {
            "DISTRIBUICAO_MARCHANT", "CONDICAO_DESCONTO"});
        set(u("U"), {
            "SERIE_NOTA_FRETE", "TIPO_VALIDACAO_COTA"});
        set(u("C"), {
            "FRETE_PADRAO", "TIPO_DIAS_MAXIMO_ENTREGA"});
        set(u("P"), {"DEVOLUCAO_MERCADORIA"});
        // Each value in the type of its column: the flag takes the number 0; the text code of
        // the customer integration takes the text "0", which is neither "E" nor "P", so the
        // choice stays open until the administrator makes it.
        set(0, {"EXIBIR_PEDIDO_NOTA_AVULSA"});
        set(u("0"), {"INTEGRACAO_CLIENTE_JCOM"});
        set(u("CTRC"), {"ESPECIE_NOTA_FRETE"});
        set(u("T"), {"TIPO_BALANCA_EXPEDICAO"});
        set(u("E"), {"FECHAMENTO_EXPEDICAO"});
        set(u("L"), {"TIPO_EXPEDICAO"});
        set(u("B"), {"TARA_RECEPCAO"});
        set(u("N"), {"IMPRIME_ETQ_CLIENTE_EXPEDICAO"});
        set(u("DRI"), {"TIPO_MONITORAMENTO"});
        set(u("A"), {"RECOLHIMENTO_FUNDEINFRA"});
        set(QVariant(), {
            "RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP"});
        return d;
    }();
    return all;
}

const QVector<ColumnValue>& nullReadDefaults()
{
    static const QVector<ColumnValue> all = [] {
        QVector<ColumnValue> d;
        auto set = [&d](const QVariant& value, std::initializer_list<const char*> columns) {
            for (const char* c : columns) d.push_back({QString::fromLatin1(c), value});
        };
        set(u("R"), {"TIPO_VALIDACAO_DATA_ENTREGA"});
        set(u("C"), {"TIPO_DIAS_MAXIMO_ENTREGA"});
        set(0, {"UTILIZA_CONTROLE_CSN", "EXIBE_PROD_PAI_COMPOSICAO", "REVALIDAR_VALOR_PEDIDO_MIN_EXP", "COTA_FATURAMENTO_ATE",
                "OBRIGA_INF_HORARIO_RECEBIMENTO", "EXPEDICAO_MANUAL_SIMPLIFICADA", "ALCADA_APROVAR_AVFINANCEIRA",
                "HORA_SAIDA_FATURAMENTO", "APROVAR_DESBLOQ_INADIMPLENTE", "APROVAR_DESBLOQUEIO_INATIVOS",
                "FIFO_DESCONTAR_QTD_RESERVADA", "ATIVA_BLOQUEIO_DEVOLUCAO", "SEPARACAO_PRODUTOS_POR_LOTE",
                "PREENCHER_CEP_AUTOMATICAMENTE", "PED_EXIBIR_OBS_CORPO", "DESCONSIDERA_FRETE_BASE_IPI",
                "PED_EXIBIR_OBS_FATURAMENTO", "ROTEIRIZACAO_CROSSDOCKING", "CASA_DECIMAL_QUANTIDADE_NFE",
                "VALIDAR_FRETE_PREV_REALIZADO", "APROVAR_FRETE_DIVERGENTE"});
        return d;
    }();
    return all;
}

const QVector<ColumnValue>& displayFormats()
{
    static const QVector<ColumnValue> all = [] {
        QVector<ColumnValue> d;
        auto set = [&d](const char* format, std::initializer_list<const char*> columns) {
            for (const char* c : columns) d.push_back({QString::fromLatin1(c), u(format)});
        };
        set("##0.00", {"PERCENTUAL_LIMITE_TROCA", "RETENCAO_ICMS_FRETE_ALIQUOTA", "TEMPERATURA_MINIMA", "TEMPERATURA_MAXIMA"});
        set("R$###,###,##0.00", {"VALOR_MINIMO_BOLETO", "TAXA_ADICIONAL"});
        set(",0.00", {"VALOR_PAUTA_FIS"});
        set("###,###,##0", {"PESO_MINIMO_BALANCAO", "PESO_MAXIMO_BALANCAO", "TARA_MINIMA_BALANCAO", "TARA_MAXIMA_BALANCAO"});
        set("###,###,##0.000", {"PESO_MEDIO_GANCHO", "PESO_MEDIO_PALLET", "LIMITE_QUEBRA_PESO"});
        return d;
    }();
    return all;
}

QStringList descriptionFields()
{
    QStringList names;
    for (const Column& c : columns())
        if (c.lookup)
            for (const Description& d : c.lookup->descriptions) names << d.alias;
    return names;
}

QStringList computedFields()
{
    QStringList names{QStringLiteral("RAZAO_SOCIAL")};
    for (int slot = 1; slot <= kWarehouseSlots; ++slot) names << slotLinkAlias(slot);
    for (const Column& c : columns())
        if (!c.hourText.isEmpty()) names << c.hourText;
    names << QString::fromLatin1(kNotificationFlag);
    return names;
}

// ---- MainTable ----

namespace {

QVariant nullReadDefault(const QString& column)
{
    static const QHash<QString, QVariant> byName = [] {
        QHash<QString, QVariant> h;
        for (const ColumnValue& d : nullReadDefaults()) h.insert(d.column, d.value);
        return h;
    }();
    return byName.value(column);
}

// The description column of a reference, as a scalar subquery: a null or dangling
// reference gives null and never hides the row.
QString lookupDescription(const Column& c, const Description& d)
{
    return QStringLiteral("(SELECT L.%1 FROM %2 L WHERE L.%3 = P.%4)").arg(d.sourceColumn, c.lookup->table, c.lookup->keyColumn, c.name);
}

// A ledger account given by its number (CONTA), which repeats across companies: it is
// looked up among the accounts of the row's company and, when that company has none,
// of the companies it is a branch of (KORVA_FIS.FILIAL). Among several accounts of the
// same number the lowest CODIGO_CONTA_CONTABIL gives the description. Null or 0 is no account.
QString ledgerDescription(const Column& c, const Description& d)
{
    const QString& table = c.lookup->table;
    auto account = [&](const QString& companies) {
        return QStringLiteral("(SELECT A.%1 FROM %2 A WHERE A.CODIGO_CONTA_CONTABIL = "
                              "(SELECT MIN(B.CODIGO_CONTA_CONTABIL) FROM %2 B WHERE B.%3 = P.%4 AND B.CODIGO_EMPRESA %5))")
            .arg(d.sourceColumn, table, c.lookup->keyColumn, c.name, companies);
    };
    return QStringLiteral("CASE WHEN COALESCE(P.%1, 0) = 0 THEN NULL ELSE COALESCE(%2, %3) END")
        .arg(c.name, account(QStringLiteral("= P.CODIGO_EMPRESA")),
             account(QStringLiteral("IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F "
                                    "WHERE F.CODIGO_EMPRESA_FILIAL = P.CODIGO_EMPRESA)")));
}

// The database link of each warehouse: that of the company owning it (the lowest
// link name when the company has several units). Read once per statement and joined
// to every warehouse slot, so that no slot scans the units row by row.
const char* const kWarehouseLinks = "DBLINK_ALMOXARIFADO";

QString warehouseLinksTable(const Column& slot)
{
    return QStringLiteral("WITH %1 AS (SELECT W.%3, MIN(U.DBLINK) AS DBLINK FROM %2 W "
                          "INNER JOIN KORVA.UNIDADE U ON U.CODIGO_EMPRESA = W.CODIGO_EMPRESA GROUP BY W.%3)")
        .arg(QString::fromLatin1(kWarehouseLinks), slot.lookup->table, slot.lookup->keyColumn);
}

// A slot holding a warehouse without a link says so; an empty slot shows nothing.
QString warehouseLink(const Column& slot, const QString& alias)
{
    return QStringLiteral("CASE WHEN P.%1 IS NULL THEN NULL ELSE COALESCE(%2.DBLINK, %3) END").arg(slot.name, alias, sqlText(noDbLinkText()));
}

}  // namespace

QString mainTableSql(const Dialect& dialect)
{
    QStringList select;
    QStringList joins;

    // The table's columns under their own names, a few reading a default for null. Every
    // item is named with AS: a sort by a name that the joined tables share then means the
    // record's column.
    for (const Column& c : columns()) {
        const QVariant def = nullReadDefault(c.name);
        if (def.isValid())
            select << QStringLiteral("COALESCE(P.%1, %2) AS %1").arg(c.name, sqlLiteral(def));
        else
            select << QStringLiteral("P.%1 AS %1").arg(c.name);
    }

    // The company's name, then the descriptions of the references.
    select << QStringLiteral("E.RAZAO_SOCIAL AS RAZAO_SOCIAL");
    for (const Column& c : columns()) {
        if (!c.lookup) continue;
        if (isJobLookup(*c.lookup)) {
            // Last and next run of the row's job of this kind.
            const QString alias = jobAlias(c);
            joins << QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = P.%4").arg(dialect.jobView(), alias, c.lookup->keyColumn, c.name);
            for (const Description& d : c.lookup->descriptions)
                select << QStringLiteral("%1.%2 AS %3").arg(alias, d.sourceColumn, d.alias);
            continue;
        }
        for (const Description& d : c.lookup->descriptions) {
            QString expr = isLedgerByNumber(*c.lookup) ? ledgerDescription(c, d) : lookupDescription(c, d);
            const QString none = textWhenNone(d.alias);
            if (!none.isEmpty()) expr = QStringLiteral("COALESCE(%1, %2)").arg(expr, sqlText(none));
            select << expr + QStringLiteral(" AS ") + d.alias;
        }
    }

    // Computed columns.
    for (int slot = 1; slot <= kWarehouseSlots; ++slot) {
        const Column& column = requireColumn(slotColumn(slot));
        const QString alias = QStringLiteral("LINK%1").arg(slot, 2, 10, QLatin1Char('0'));
        joins << QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = P.%4")
                     .arg(QString::fromLatin1(kWarehouseLinks), alias, column.lookup->keyColumn, column.name);
        select << warehouseLink(column, alias) + QStringLiteral(" AS ") + slotLinkAlias(slot);
    }
    // Job hours are shown as the text of KORVA.CONVERTE_NUMERO_EM_HORAS, cut to 10 characters.
    for (const Column& c : columns()) {
        if (c.hourText.isEmpty()) continue;
        const QString hours = dialect.functionCall(QStringLiteral("KORVA.CONVERTE_NUMERO_EM_HORAS"), {QStringLiteral("P.") + c.name});
        select << QStringLiteral("SUBSTR(%1, 1, 10) AS %2").arg(hours, c.hourText);
    }
    select << QStringLiteral("CASE WHEN P.%1 IS NULL THEN 0 ELSE 1 END AS %2")
                  .arg(requireColumn(QString::fromLatin1(kNotificationText)).name, QString::fromLatin1(kNotificationFlag));

    QStringList lines;
    lines << warehouseLinksTable(requireColumn(slotColumn(1)));
    lines << QStringLiteral("SELECT ") + select.join(QStringLiteral(",\n       "));
    lines << QStringLiteral("FROM ") + tableName() + QStringLiteral(" P");
    lines << QStringLiteral("INNER JOIN KORVA_FIS.EMPRESA E ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA");
    lines << joins;
    lines << QStringLiteral("WHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)");
    lines << kWhereMarker;
    lines << kOrderByMarker;
    lines << QStringLiteral(" ORDER BY P.CODIGO_EMPRESA");
    return lines.join(QLatin1Char('\n'));
}

void configureMainTable(Query& mainTable)
{
    mainTable.setObjectName(QStringLiteral("MainTable"));
    mainTable.setCachedUpdates(true);
    mainTable.setUpdateTable(tableName().toLower());
    mainTable.setKeyFields(keyColumnName());
    mainTable.setCheckRequired(false);
}

void mainTableAfterOpen(Query& mainTable)
{
    // Only the table's own columns are written, only the key finds the row, and the
    // writer's numbered parameters learn from the field which values the log must mask.
    for (Field* f : mainTable.fields()) {
        const Column* c = findColumn(f->name());
        if (!c) {
            f->setUpdateFlags({});
            f->setRequired(false);
        } else if (c->kind == ColumnKind::Key) {
            f->setUpdateFlags(UpdateFlags(UpdateFlag::Update) | UpdateFlag::Where | UpdateFlag::Key);
        } else {
            f->setUpdateFlags(UpdateFlag::Update);
        }
        f->setSecret(c && c->secret);
    }
    for (const ColumnValue& d : displayFormats()) mainTable.fieldByName(d.column).setDisplayFormat(d.value.toString());
}

void writeDanfeText(Query& mainTable, const QString& danfeText)
{
    Connection* connection = mainTable.connection();
    if (!connection) throw DatabaseError(QStringLiteral("MainTable: nenhuma conexão foi atribuída."));
    // Written in the save's transaction, with the row: a text committed on its own would
    // stay when the row's own update then fails.
    Query q(connection);
    q.setSql(QStringList{QStringLiteral("UPDATE ") + tableName(), QStringLiteral("SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE"),
                         QStringLiteral("WHERE  CODIGO_EMPRESA = :CODIGO_EMPRESA")}
                 .join(QLatin1Char('\n')));
    // An empty memo is a null column, as the field holds it.
    q.paramByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setValue(danfeText.isEmpty() ? QVariant() : QVariant(danfeText));
    q.paramByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setDataType(FieldType::Memo);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(mainTable.fieldByName(keyColumnName()).asFloat());
    q.execSql();
}

void applyMainTable(Query& mainTable)
{
    mainTable.applyUpdates();
}

void mainTableAfterPost(Query& mainTable, const QString& danfeText)
{
    writeDanfeText(mainTable, danfeText);
    applyMainTable(mainTable);
}

void mainTableAfterInsert(Query& mainTable)
{
    for (const ColumnValue& d : newRowDefaults()) mainTable.fieldByName(d.column).setValue(d.value);
}

// ---- Q_ObservacaoBloqueioDevolucao ----

void configureObservacaoBloqueioDevolucao(Query& query, const Query& mainTable)
{
    query.setObjectName(QStringLiteral("Q_ObservacaoBloqueioDevolucao"));
    query.setSql(QStringLiteral("SELECT CODIGO_EMPRESA, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO, OBSERVACAO\n"
                                "FROM %1\n"
                                "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")
                     .arg(tableName()));
    query.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(FieldType::Float);
    query.setCachedUpdates(true);
    query.setUpdateTable(tableName());
    query.setKeyFields(keyColumnName());
    query.onBeforeOpen = [&mainTable](Query& q) {
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(mainTable.fieldByName(keyColumnName()).asFloat());
    };
    // MainTable writes the same row first: only the key may find it.
    query.onAfterOpen = [](Query& q) {
        for (Field* f : q.fields()) f->setFlag(UpdateFlag::Where, f->hasFlag(UpdateFlag::Key));
    };
}

}  // namespace parameters
