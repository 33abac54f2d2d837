// Suite tables read or written only by the stock, freight, shipping, receiving,
// credit and collection, certificate, returns and integration areas of the
// sales parameters (the master data they share with the other areas is declared
// with those). Views are declared as tables with the columns we select.

#include "suite/schema/Schema.h"

namespace suite {

namespace {

// KORVA_VEN: sales master data and the per-company lists of the editor.
void declareSales(SchemaBuilder& b)
{
    // Payment conditions (remittance orders).
    b.table("KORVA_VEN.CONDICAO_PAGAMENTO")
        .key({"SEQUENCIAL_CONDICAO_PAGAMENTO"})
        .num("SEQUENCIAL_CONDICAO_PAGAMENTO", 10)
        .text("DESCRICAO", 100);

    // Sales orders (shown with the pallets they were built for).
    b.table("KORVA_VEN.ORDEM_VENDA")
        .key({"ID_ORDEM_VENDA"})
        .num("ID_ORDEM_VENDA", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("DESCRICAO", 100);

    // Products excepted from the weight confirmation of hanging-meat shipping.
    b.table("KORVA_VEN.PARAMETRO_EXPEDICAO_TENDAL")
        .key({"ID_PARAMETRO_EXPEDICAO_TENDAL"})
        .num("ID_PARAMETRO_EXPEDICAO_TENDAL", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("SEQUENCIAL_PRODUTO", 10);
    b.sequence("KORVA_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL");

    // Weighing stations allowed to ship boxes or bone-in meat, one kind per row.
    b.table("KORVA_VEN.PARAMETROS_ESTACAO_EXPEDICAO")
        .key({"ID_PARAMETRO_ESTACAO_EXPEDICAO"})
        .num("ID_PARAMETRO_ESTACAO_EXPEDICAO", 10)
        .num("ID_PARAMETRO_BALANCA", 10)
        .num("CODIGO_EMPRESA", 8)
        .flag("PERMITE_CAIXARIA")
        .flag("PERMITE_CARNE_COM_OSSO");
    b.sequence("KORVA_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO");

    // Users allowed to receive products past a third of their shelf life.
    b.table("KORVA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP")
        .key({"ID_PERMIS_CONTROLE_VIDA_RECEP"})
        .num("ID_PERMIS_CONTROLE_VIDA_RECEP", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30);
    b.sequence("KORVA_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP");

    // Users allowed to delete the collection comments of others.
    b.table("KORVA_VEN.PARAMETROS_USUARIO_COBRANCA")
        .key({"CODIGO_EMPRESA", "USUARIO"})
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30);

    // Observations printed on the sanitary inspection certificate.
    b.table("KORVA_VEN.PARAMETROS_OBS_CERTIFICADO")
        .key({"ID_PARAMETROS_OBS_CERTIFICADO"})
        .num("ID_PARAMETROS_OBS_CERTIFICADO", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("OBSERVACAO_GERAL", 4000)
        .text("OBSERVACAO_CORPO", 4000);
    b.sequence("KORVA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO");

    // Users who may request or approve credit limits.
    b.table("KORVA_VEN.PERMISSAO_ANALISE_CREDITO")
        .key({"ID_PERMISSAO_CREDITO"})
        .num("ID_PERMISSAO_CREDITO", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30)
        .flag("SOLICITAR_CREDITO")
        .flag("APROVAR_CREDITO");
    b.sequence("KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO");

    // Credit approval levels, shared by every company.
    b.table("KORVA_VEN.ALCADA_LIMITE_CREDITO")
        .key({"ID_ALCADA_LIMITE_CREDITO"})
        .num("ID_ALCADA_LIMITE_CREDITO", 10)
        .num("VALOR_INICIAL", 15, 2)
        .num("VALOR_FINAL", 15, 2);
    b.sequence("KORVA_VEN.SQ_ALCADA_LIMITE_CREDITO");

    // Users who approve (A) or endorse (V) within a credit level.
    b.table("KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO")
        .key({"ID_ALCADA_LIMITE_CREDITO_USUAR"})
        .num("ID_ALCADA_LIMITE_CREDITO_USUAR", 10)
        .num("ID_ALCADA_LIMITE_CREDITO", 10)
        .text("USUARIO", 30)
        .text("OPERACAO", 1);
    b.sequence("KORVA_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR");

    // Sales channels.
    b.table("KORVA_VEN.CANAL_VENDAS")
        .key({"ID_CANAL_VENDAS"})
        .num("ID_CANAL_VENDAS", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Types of service of a customer.
    b.table("KORVA_VEN.TIPO_ATENDIMENTO")
        .key({"ID_TIPO_ATENDIMENTO"})
        .num("ID_TIPO_ATENDIMENTO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Default size classes of a type of service (BANDEJADO: 0 no, 1 yes, 2 not applicable).
    b.table("KORVA_VEN.TIPO_ATENDIMENTO_ITEM")
        .key({"ID_TIPO_ATENDIMENTO_ITEM"})
        .num("ID_TIPO_ATENDIMENTO_ITEM", 10)
        .num("ID_TIPO_ATENDIMENTO", 10)
        .num("ID_CLIENTE_METRAGEM", 10)
        .num("ID_CLIENTE_FUNCIONARIOS", 10)
        .num("ID_CLIENTE_NIVEIS", 10)
        .num("BANDEJADO", 1);

    // Sales publics.
    b.table("KORVA_VEN.PUBLICO_VENDAS")
        .key({"ID_PUBLICO_VENDAS"})
        .num("ID_PUBLICO_VENDAS", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");
}

// KORVA_FIN: customers, their titles and the finance master data.
void declareFinance(SchemaBuilder& b)
{
    // Receivable titles of the customers, per company.
    b.table("KORVA_FIN.TITULO_RECEBER")
        .key({"SEQUENCIAL_TITULO_RECEBER"})
        .num("CODIGO_EMPRESA", 8)
        .num("CODIGO_CLIENTE", 10)
        .date("DATA_EMISSAO")
        .date("DATA_VENCIMENTO")
        .date("DATA_PAGAMENTO")
        .num("VALOR_TITULO", 15, 2)
        .num("VALOR_SALDO", 15, 2)
        .num("SEQUENCIAL_TITULO_RECEBER", 10)
        .text("NUMERO_TITULO", 20)
        .num("SEQUENCIAL_ESPECIE_TITULO", 10);

    // Result of the largest accumulation (A) and largest exposure (E) per
    // customer, company and base date.
    b.table("KORVA_FIN.CLIENTE_ACUMULO_DEBITO")
        .key({"CODIGO_CLIENTE", "CODIGO_EMPRESA", "TIPO", "DATA_BASE"})
        .num("CODIGO_CLIENTE", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("TIPO", 1)
        .date("DATA_BASE")
        .num("VALOR", 15, 2)
        .date("DATA_PROCESSAMENTO");

    // Punctuality history of the customers, per company and reference date.
    b.table("KORVA_FIN.HISTORICO_PONTUAL_CLIENTE")
        .key({"CODIGO_CLIENTE", "CODIGO_EMPRESA", "DATA_REFERENCIA"})
        .num("CODIGO_CLIENTE", 10)
        .num("CODIGO_EMPRESA", 8)
        .date("DATA_REFERENCIA")
        .num("QUANTIDADE_TITULOS", 10)
        .num("QUANTIDADE_TITULOS_ATRASO", 10)
        .num("MEDIA_DIAS_ATRASO", 15, 2)
        .num("PERCENTUAL_PONTUALIDADE", 15, 4);

    b.table("KORVA_FIN.REGIAO_REPRESENTANTE")
        .key({"SEQUENCIAL_REGIAO_VENDA", "CODIGO_REPRESENTANTE"})
        .num("SEQUENCIAL_REGIAO_VENDA", 10)
        .num("CODIGO_REPRESENTANTE", 10);
    b.table("KORVA_FIN.REGIAO_USUARIO")
        .key({"SEQUENCIAL_REGIAO_VENDA", "USUARIO"})
        .num("SEQUENCIAL_REGIAO_VENDA", 10)
        .text("USUARIO", 30);

    // Customer types with their own sales channel.
    b.table("KORVA_FIN.TIPO_CLIENTE")
        .key({"SEQUENCIAL_TIPO_CLIENTE"})
        .num("SEQUENCIAL_TIPO_CLIENTE", 10)
        .num("CODIGO_TIPO_CLIENTE", 8)
        .text("DESCRICAO", 100)
        .text("DETALHES", 250)
        .num("ID_CANAL_VENDAS", 10)
        .flag("ATIVO");

    // Sales channel of a customer type for a type of service (empty: any).
    b.table("KORVA_FIN.TIPO_CLIENTE_CANAL")
        .key({"ID_TIPO_CLIENTE_CANAL"})
        .num("ID_TIPO_CLIENTE_CANAL", 10)
        .num("SEQUENCIAL_TIPO_CLIENTE", 10)
        .num("ID_TIPO_ATENDIMENTO", 10)
        .num("ID_CANAL_VENDAS", 10);

    // Size classes of a customer.
    b.table("KORVA_FIN.CLIENTE_TAMANHO")
        .key({"ID_CLIENTE_TAMANHO"})
        .num("ID_CLIENTE_TAMANHO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");
    b.table("KORVA_FIN.CLIENTE_METRAGEM")
        .key({"ID_CLIENTE_METRAGEM"})
        .num("ID_CLIENTE_METRAGEM", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");
    b.table("KORVA_FIN.CLIENTE_FUNCIONARIOS")
        .key({"ID_CLIENTE_FUNCIONARIOS"})
        .num("ID_CLIENTE_FUNCIONARIOS", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");
    b.table("KORVA_FIN.CLIENTE_NIVEIS")
        .key({"ID_CLIENTE_NIVEIS"})
        .num("ID_CLIENTE_NIVEIS", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Occurrences of payable titles.
    b.table("KORVA_FIN.OCORRENCIA_PAGAR")
        .key({"ID_OCORRENCIA_PAGAR"})
        .num("ID_OCORRENCIA_PAGAR", 10)
        .text("DESCRICAO", 100)
        .text("CAMPO_MODIFICACAO", 1);

    // Bank accounts of the companies (ATIVA holds S or N).
    b.table("KORVA_FIN.CONTA_CORRENTE")
        .key({"SEQUENCIAL_CONTA_CORRENTE"})
        .num("SEQUENCIAL_CONTA_CORRENTE", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("NUMERO_CONTA", 20)
        .text("NOME", 100)
        .text("ATIVA", 1);
}

// KORVA_MAT: materials, suppliers, warehouses and outside services.
void declareMaterials(SchemaBuilder& b)
{
    b.table("KORVA_MAT.CATEGORIA_ENTRADA_USUARIO")
        .key({"SEQUENCIAL_CATEGORIA_ENTRADA", "USUARIO"})
        .num("SEQUENCIAL_CATEGORIA_ENTRADA", 10)
        .text("USUARIO", 30);

    // Cold rooms.
    b.table("KORVA_MAT.CAMARA")
        .key({"ID_CAMARA"})
        .num("ID_CAMARA", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");
}

// KORVA_PCP: production floor.
void declareProduction(SchemaBuilder& b)
{
    // Pallets (TIPO_PALLET M mixed, N normal; SITUACAO I incomplete, C complete, E closed).
    b.table("KORVA_PCP.PALLET")
        .key({"ID_PALLET"})
        .num("ID_PALLET", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("TIPO_PALLET", 1)
        .text("SITUACAO", 1)
        .num("ID_ORDEM_VENDA", 10);

    // Boxes received or produced, with the pallet they were put on.
    b.table("KORVA_PCP.LOTE_ENTRADA")
        .key({"ID_LOTE_ENTRADA"})
        .num("ID_LOTE_ENTRADA", 10)
        .num("ID_PALLET", 10)
        .num("SEQUENCIAL_PRODUTO", 10)
        .num("PESO_LIQUIDO", 15, 3);
}

}  // namespace

void declareLogisticsTables(SchemaBuilder& b)
{
    declareSales(b);
    declareFinance(b);
    declareMaterials(b);
    declareProduction(b);
}

}  // namespace suite
