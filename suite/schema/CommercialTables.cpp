// Suite tables read or written by the general, order, billing and ICMS areas
// of the sales parameters: the look-up tables behind their code fields, the
// per-company lists that their tabs maintain, and the master data that the
// save rules consult, with the columns every other area and stored routine uses.

#include "suite/schema/Schema.h"

namespace suite {

namespace {

// A job hour or a cut-off time held as a fraction of a day.
constexpr SqlType kDayFraction = SqlType::number(0);

void declareGeneral(SchemaBuilder& b)
{
    // Texts of e-mails and SMS sent by the notification processes.
    b.table("KORVA.AUTO_TEXTO")
        .key({"ID_AUTO_TEXTO"})
        .num("ID_AUTO_TEXTO", 10)
        .text("NOME", 100)
        .text("ASSUNTO", 250)
        .memo("MENSAGEM")
        .num("ID_PROCESSO_NOTIFICACAO", 10)
        .flag("ATIVO");

    // Notification processes (5 logistics, 7 commercial, ...).
    b.table("KORVA.PROCESSO_NOTIFICACAO")
        .key({"ID_PROCESSO_NOTIFICACAO"})
        .num("ID_PROCESSO_NOTIFICACAO", 8)
        .text("DESCRICAO", 100);

    // Document models printed by the suite (the load list's commitment term among them).
    b.table("KORVA.MODELO_DOCUMENTO")
        .key({"ID_MODELO_DOCUMENTO"})
        .num("ID_MODELO_DOCUMENTO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Parameters a document model expects (e.g. SEQUENCIAL_ROMANEIO).
    b.table("KORVA.MODELO_DOCUMENTO_PARAMETRO")
        .key({"ID_MODELO_DOCUMENTO", "NOME"})
        .num("ID_MODELO_DOCUMENTO", 10)
        .text("NOME", 30);

    // Employees; USERNAME is the database user of those who log in.
    b.table("KORVA_RH.FUNCIONARIO")
        .key({"CODIGO_FUNCIONARIO"})
        .num("CODIGO_FUNCIONARIO", 10)
        .text("NOME", 100)
        .text("USERNAME", 30)
        .num("CODIGO_EMPRESA", 8)
        .flag("ATIVO")
        .flag("VISUALIZAR_REGIOES");
}

void declareSales(SchemaBuilder& b)
{
    // Registered entities (customers, suppliers, carriers, agents share one register).
    b.table("KORVA_VEN.ENTIDADE")
        .key({"ID_ENTIDADE"})
        .num("ID_ENTIDADE", 10)
        .num("CODIGO_ENTIDADE", 10)
        .text("NOME", 100)
        .text("TIPO_ENTIDADE", 1)
        .text("CPF_CNPJ", 18)
        .flag("ATIVA")
        .text("FANTASIA", 100);

    // Entities as the screens list them, with the formatted taxpayer number.
    b.table("KORVA_VEN.V_ENTIDADE")
        .key({"ID_ENTIDADE"})
        .num("ID_ENTIDADE", 10)
        .num("CODIGO_ENTIDADE", 10)
        .text("NOME", 100)
        .text("TIPO_ENTIDADE", 1)
        .text("CPF_CNPJ", 20)
        .flag("ATIVA")
        .text("FANTASIA", 100);

    // Carriers.
    b.table("KORVA_VEN.TRANSPORTADORA")
        .key({"SEQUENCIAL_TRANSPORTADORA"})
        .num("SEQUENCIAL_TRANSPORTADORA", 10)
        .text("RAZAO_SOCIAL", 100)
        .num("ID_ENTIDADE", 10)
        .flag("GERAR_CONHECIMENTO_TRANSPORTE")
        .flag("ATIVA");

    // Order categories; OPERACAO 'R' marks the transfer categories.
    b.table("KORVA_VEN.CATEGORIA_PEDIDO")
        .key({"SEQUENCIAL_CATEGORIA_PEDIDO"})
        .num("SEQUENCIAL_CATEGORIA_PEDIDO", 10)
        .text("DESCRICAO", 100)
        .text("OPERACAO", 1)
        .flag("ATIVA")
        .flag("UTILIZA_COTA_ESTOQUE");

    // Price tables; NUMERO_TABELA is the number users know them by.
    b.table("KORVA_VEN.TABELA_PRECO")
        .key({"SEQUENCIAL_TABELA_PRECO"})
        .num("SEQUENCIAL_TABELA_PRECO", 10)
        .num("NUMERO_TABELA", 10)
        .text("DESCRICAO", 100)
        .num("CODIGO_EMPRESA", 8)
        .flag("ATIVA")
        // Every save looks for tables sharing their number (in the company, when filtered by it).
        .index("IX_TABELA_PRECO_NUMERO", {"NUMERO_TABELA", "CODIGO_EMPRESA"})
        .index("IX_TABELA_PRECO_EMPRESA", {"CODIGO_EMPRESA", "NUMERO_TABELA"});

    // Discounts by payment condition, per company and customer.
    b.table("KORVA_VEN.CONDICAO_DESCONTO")
        .key({"ID_CONDICAO_DESCONTO"})
        .num("ID_CONDICAO_DESCONTO", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("CODIGO_CLIENTE", 10)
        .num("PERCENTUAL_DESCONTO", 15, 4)
        // A save by customer looks for customers listed twice in the company.
        .index("IX_CONDICAO_DESCONTO_EMPRESA", {"CODIGO_EMPRESA", "CODIGO_CLIENTE"});

    // Product lines.
    b.table("KORVA_VEN.LINHA")
        .key({"SEQUENCIAL_LINHA"})
        .num("SEQUENCIAL_LINHA", 10)
        .num("CODIGO_LINHA", 8)
        .text("DESCRICAO", 100)
        .flag("ATIVA");

    // Products; ASSUME_VOLUME_NOTA makes the quantity the invoice's volume count.
    b.table("KORVA_VEN.PRODUTO")
        .key({"SEQUENCIAL_PRODUTO"})
        .num("SEQUENCIAL_PRODUTO", 10)
        .text("CODIGO_PRODUTO", 20)
        .text("DESCRICAO", 100)
        .flag("ASSUME_VOLUME_NOTA")
        .text("ATIVO", 1)
        .text("TIPO_CLASSIFICACAO", 3);

    // Products as the sales screens list them (ATIVO 'D' for those on sale).
    b.table("KORVA_VEN.V_PRODUTO")
        .key({"SEQUENCIAL_PRODUTO"})
        .num("SEQUENCIAL_PRODUTO", 10)
        .num("CODIGO_PRODUTO", 10)
        .text("DESCRICAO", 100)
        .text("ATIVO", 1);

    // Destinations of goods received back into stock.
    b.table("KORVA_VEN.DESTINO_RECEPCAO_PRODUTO")
        .key({"ID_DESTINO_RECEPCAO_PRODUTO"})
        .num("ID_DESTINO_RECEPCAO_PRODUTO", 10)
        .num("CODIGO_DESTINO", 8)
        .text("DESCRICAO", 100)
        .num("ID_CAMARA", 10)
        .flag("ATIVO");

    // Reception destinations with their cold room, as the materials module sees them.
    b.table("KORVA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT")
        .key({"ID_DESTINO_RECEPCAO_PRODUTO"})
        .num("ID_DESTINO_RECEPCAO_PRODUTO", 10)
        .num("CODIGO_DESTINO", 8)
        .text("DESCRICAO", 100)
        .num("ID_CAMARA", 10)
        .flag("ATIVO");

    // Label layouts of shipping and receiving.
    b.table("KORVA_VEN.LAYOUT_EXP")
        .key({"ID_LAYOUT_EXP"})
        .num("ID_LAYOUT_EXP", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO")
        .flag("NOVO_LAYOUT");

    // Users who may remove orders from a load list, per company.
    b.table("KORVA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM")
        .key({"ID_PERMISSAO_REMOV_PEDIDO_ROM"})
        .num("ID_PERMISSAO_REMOV_PEDIDO_ROM", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30);
    b.sequence("KORVA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM");

    // Users who may cancel a load list, per company.
    b.table("KORVA_VEN.PERMISSAO_CANCELAR_ROMANEIO")
        .key({"ID_PERMISSAO_CANCELAR_ROMANEIO"})
        .num("ID_PERMISSAO_CANCELAR_ROMANEIO", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30);
    b.sequence("KORVA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO");

    // Agent types each user may see, per company (ID_PARAMETRO is the company).
    b.table("KORVA_VEN.PERMISSAO_TIPO_AGENTE")
        .key({"ID_PERMISSAO_TIPO_AGENTE"})
        .num("ID_PERMISSAO_TIPO_AGENTE", 10)
        .num("ID_PARAMETRO", 8)
        .text("USUARIO", 30)
        .flag("GERENTE")
        .flag("SUPERVISOR")
        .flag("VENDEDOR")
        .flag("REPRESENTANTE")
        .flag("REVENDA")
        .flag("SUPLENTE")
        .flag("PROMOTOR")
        .flag("DEMONSTRADOR")
        // Every save asks whether the company has any.
        .index("IX_PERMISSAO_TIPO_AGENTE_PARAM", {"ID_PARAMETRO"});
    b.sequence("KORVA_VEN.SQ_PERMISSAO_TIPO_AGENTE");

    // Days before automatic order cancellation, per company and sales agent.
    b.table("KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN")
        .key({"ID_PARAMETROS_EXCECAO_AGT_CAN"})
        .num("ID_PARAMETROS_EXCECAO_AGT_CAN", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("CODIGO_REPRESENTANTE", 10)
        .num("DIAS_CANCELAMENTO", 5);
    b.sequence("KORVA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN");

    // Delivery-date schedule: per company, weekday and (for exceptions) sales region
    // or product line; times are fractions of a day.
    b.table("KORVA_VEN.PARAMETROS_DT_ENTREGA_PED")
        .key({"ID_PARAMETROS_DT_ENTREGA_PED"})
        .num("ID_PARAMETROS_DT_ENTREGA_PED", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("DIA_SEMANA", 1)
        .col("ATE_HORARIO", kDayFraction)
        .num("ATE_NUMERO_DIAS", 5)
        .col("APOS_HORARIO", kDayFraction)
        .num("APOS_NUMERO_DIAS", 5)
        .num("SEQUENCIAL_REGIAO_VENDA", 10)
        .num("SEQUENCIAL_LINHA", 10);
    b.sequence("KORVA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED");

    // Users exempt from the delivery-date validation, per company.
    b.table("KORVA_VEN.USUARIO_EXCECAO_DT_ENTREGA")
        .key({"ID_USUARIO_EXCECAO_DT_ENTREGA"})
        .num("ID_USUARIO_EXCECAO_DT_ENTREGA", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30);
    b.sequence("KORVA_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA");

    // Users with their own order-entry hours, per company.
    b.table("KORVA_VEN.USUARIO_EXCECAO_HORARIO")
        .key({"ID_USUARIO_EXCECAO_HORARIO"})
        .num("ID_USUARIO_EXCECAO_HORARIO", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30)
        .date("HORARIO_INICIAL")
        .date("HORARIO_FINAL");
    b.sequence("KORVA_VEN.SQ_USUARIO_EXCECAO_HORARIO");

    // Users who may change an order's dispatch form, per company.
    b.table("KORVA_VEN.USUARIO_FORMA_EXPEDICAO")
        .key({"ID_USUARIO_FORMA_EXPEDICAO"})
        .num("ID_USUARIO_FORMA_EXPEDICAO", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30);
    b.sequence("KORVA_VEN.SQ_USUARIO_FORMA_EXPEDICAO");

    // Contingency authorisations of electronic invoices, per company.
    b.table("KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA")
        .key({"ID_PARAM_NFE_CONTINGENCIA"})
        .num("ID_PARAM_NFE_CONTINGENCIA", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("NUMERO_AUTORIZACAO", 50)
        .date("DATA_INICIO")
        .num("NUMERO_INICIAL", 10)
        .num("NUMERO_FINAL", 10)
        .num("QUANTIDADE", 10)
        .flag("VENCIDO");
    b.sequence("KORVA_VEN.SQ_PARAM_NFE_CONTINGENCIA");

    // Entities authorised to download the invoices' XML, per company.
    b.table("KORVA_VEN.PARAMETROS_AUTORIZA_XML")
        .key({"ID_PARAMETROS_AUTORIZA_XML"})
        .num("ID_PARAMETROS_AUTORIZA_XML", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("ID_ENTIDADE", 10);
    b.sequence("KORVA_VEN.SQ_PARAMETROS_AUTORIZA_XML");

    // Supplier of the ICMS guide per state, per company.
    b.table("KORVA_VEN.PARAMETROS_FORNECEDOR_UF")
        .key({"ID_PARAMETROS_FORNECEDOR_UF"})
        .num("ID_PARAMETROS_FORNECEDOR_UF", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("UF", 2)
        .num("CODIGO_FORNECEDOR", 10);
    b.sequence("KORVA_VEN.SEQ_PARAMETROS_FORNECEDOR_UF");
}

void declareFinance(SchemaBuilder& b)
{
    // Collection species (bank slip, deposit, ...).
    b.table("KORVA_FIN.ESPECIE_COBRANCA")
        .key({"ID_ESPECIE_COBRANCA"})
        .num("ID_ESPECIE_COBRANCA", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Title species; CODIGO_ESPECIE is the code users type.
    b.table("KORVA_FIN.ESPECIE_TITULO")
        .key({"SEQUENCIAL_ESPECIE_TITULO"})
        .num("SEQUENCIAL_ESPECIE_TITULO", 10)
        .text("CODIGO_ESPECIE", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Species of the agents' commission current account.
    b.table("KORVA_FIN.ESPECIE_COMISSAO")
        .key({"SEQUENCIAL_ESPECIE_COMISSAO"})
        .num("SEQUENCIAL_ESPECIE_COMISSAO", 10)
        .text("CODIGO_ESPECIE", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO")
        .text("NOME", 100)
        .text("OPERACAO", 1);

    // Financial indexes (cost of money of the product cost).
    b.table("KORVA_FIN.INDICE")
        .key({"CODIGO_INDICE"})
        .num("CODIGO_INDICE", 8)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Kinds of title settlement; TIPO 'N' for the normal ones.
    b.table("KORVA_FIN.TIPO_BAIXA")
        .key({"CODIGO_TIPO_BAIXA"})
        .num("CODIGO_TIPO_BAIXA", 8)
        .text("DESCRICAO", 100)
        .text("TIPO", 2)
        .flag("RECEBER")
        .flag("PAGAR");

    // Collection instructions sent to the banks.
    b.table("KORVA_FIN.INSTRUCAO_COBRANCA")
        .key({"CODIGO_INSTRUCAO_COBRANCA"})
        .num("CODIGO_INSTRUCAO_COBRANCA", 8)
        .text("DESCRICAO", 100)
        .flag("GERA_REMESSA")
        .text("TIPO_COMPLEMENTO", 1)
        .text("CAMPO_MODIFICACAO", 1)
        .text("TIPO_MODIFICACAO", 1)
        .flag("ATUALIZA_TITULO")
        .flag("GERA_ESTORNO_COMISSAO");

    // Customer situations (active, blocked, inactive, pre-registered, ...).
    b.table("KORVA_FIN.SITUACAO_CLIENTE")
        .key({"SEQUENCIAL_SITUACAO_CLIENTE"})
        .num("SEQUENCIAL_SITUACAO_CLIENTE", 10)
        .text("CODIGO_SITUACAO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO")
        .flag("BLOQUEIA_CLIENTE");

    // Sales agents (representatives).
    b.table("KORVA_FIN.REPRESENTANTE")
        .key({"CODIGO_REPRESENTANTE"})
        .num("CODIGO_REPRESENTANTE", 10)
        .text("RAZAO_SOCIAL", 100)
        .text("NOME_FANTASIA", 100)
        .num("ID_ENTIDADE", 10)
        .flag("ATIVO")
        .text("CGC_CPF", 18);

    // Sales regions, per company.
    b.table("KORVA_FIN.REGIAO_VENDA")
        .key({"SEQUENCIAL_REGIAO_VENDA"})
        .num("SEQUENCIAL_REGIAO_VENDA", 10)
        .text("NOME", 100)
        .num("CODIGO_EMPRESA", 8)
        .flag("ATIVA")
        .flag("ATIVO");

    // Customers. The blocking, punctuality and accumulation routines read and change
    // the situation and blocking columns; ATIVO_SAFE_TRACE marks the customers sent to
    // the traceability service.
    b.table("KORVA_FIN.CLIENTE")
        .key({"CODIGO_CLIENTE"})
        .num("CODIGO_CLIENTE", 10)
        .num("CODIGO_CLIENTE_REDE", 10)
        .num("SEQUENCIAL_SITUACAO_CLIENTE", 10)
        .flag("BLOQUEADO")
        .date("DATA_BLOQUEIO")
        .num("MOTIVO_BLOQUEIO", 8)
        .date("DATA_DESBLOQUEIO")
        .date("DATA_ULTIMA_COMPRA")
        .date("DATA_CADASTRO")
        .text("RAZAO_SOCIAL", 100)
        .text("CGC", 18)
        .flag("ATIVO_SAFE_TRACE")
        .num("ID_ENTIDADE", 10)
        .text("NOME_FANTAZIA", 100)
        .text("EMAIL", 250)
        .num("MOTIVO_DESBLOQUEIO", 8)
        // A save of a row leaving Safe Trace asks whether any customer still takes part.
        .index("IX_CLIENTE_ATIVO_SAFE_TRACE", {"ATIVO_SAFE_TRACE"});

    // Registration types of customers.
    b.table("KORVA_FIN.TIPO_CADASTRO")
        .key({"ID_TIPO_CADASTRO"})
        .num("ID_TIPO_CADASTRO", 10)
        .text("CODIGO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Users allowed to assign each registration type.
    b.table("KORVA_FIN.TIPO_CADASTRO_USUARIO")
        .key({"ID_TIPO_CADASTRO", "USUARIO"})
        .num("ID_TIPO_CADASTRO", 10)
        .text("USUARIO", 30);
}

void declareFiscal(SchemaBuilder& b)
{
    // Chart of accounts; CONTA is the number users type, CONTA_CONTABIL_PAI (or
    // CODIGO_CONTA_CONTABIL_PAI, both in use) the synthetic account above: an account
    // that no account names as its parent is analytical, and only those take postings.
    b.table("KORVA_FIS.CONTA_CONTABIL")
        .key({"CODIGO_CONTA_CONTABIL"})
        .num("CODIGO_CONTA_CONTABIL", 10)
        .num("CONTA_CONTABIL_PAI", 10)
        .num("CODIGO_CONTA_CONTABIL_PAI", 10)
        .num("CONTA", 15)
        .text("DESCRICAO", 100)
        .num("CODIGO_EMPRESA", 8)
        .flag("ATIVA")
        .flag("VISIVEL_FINANCEIRO")
        .flag("POSSUI_CENTRO_CUSTO")
        // A save looks its accounts up by number, and asks of each whether it has children.
        .index("IX_CONTA_CONTABIL_CONTA", {"CONTA", "CODIGO_EMPRESA"})
        .index("IX_CONTA_CONTABIL_PAI", {"CONTA_CONTABIL_PAI"})
        .index("IX_CONTA_CONTABIL_CODIGO_PAI", {"CODIGO_CONTA_CONTABIL_PAI"});

    // Cost objects allowed for each ledger account.
    b.table("KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO")
        .key({"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"})
        .num("CODIGO_CONTA_CONTABIL", 10)
        .num("CODIGO_OBJETO_CUSTO", 10);

    // Tax types.
    b.table("KORVA_FIS.TIPO_IMPOSTO")
        .key({"CODIGO_TIPO_IMPOSTO"})
        .num("CODIGO_TIPO_IMPOSTO", 8)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Freight modalities of the electronic invoice (0, 1, 2, 3, 4, 9); TIPO_TRANSPORTE
    // 'P' own, 'T' third party, 'X' none.
    b.table("KORVA_FIS.MODALIDADE_FRETE_NFE")
        .key({"CODIGO_MODALIDADE_FRETE"})
        .text("CODIGO_MODALIDADE_FRETE", 1)
        .text("DESCRICAO", 100)
        .text("TIPO_TRANSPORTE", 1);

    // Load types of the electronic transport documents.
    b.table("KORVA_FIS.V_TIPO_CARGA")
        .key({"CODIGO"})
        .num("CODIGO", 8)
        .text("DESCRICAO", 100);
}

void declareMaterials(SchemaBuilder& b)
{
    // Warehouses, each owned by a company.
    b.table("KORVA_MAT.ALMOXARIFADO")
        .key({"CODIGO_ALMOXARIFADO"})
        .num("CODIGO_ALMOXARIFADO", 8)
        .text("NOME", 100)
        .num("CODIGO_EMPRESA", 8)
        .flag("ATIVO");

    // Active warehouses with their company.
    b.table("KORVA_MAT.V_ALMOXARIFADO")
        .key({"CODIGO_ALMOXARIFADO"})
        .num("CODIGO_ALMOXARIFADO", 8)
        .text("NOME", 100)
        .num("CODIGO_EMPRESA", 8);

    // Categories of entry notes.
    b.table("KORVA_MAT.CATEGORIA_NOTA_ENTRADA")
        .key({"SEQUENCIAL_CATEGORIA_ENTRADA"})
        .num("SEQUENCIAL_CATEGORIA_ENTRADA", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVA")
        .flag("UTILIZA_PERMISSAO_USUARIO");

    // Stock movement types; OPERACAO 'E' entry, 'S' exit.
    b.table("KORVA_MAT.TIPO_MOVIMENTACAO")
        .key({"CODIGO_TIPO_MOVIMENTACAO"})
        .num("CODIGO_TIPO_MOVIMENTACAO", 8)
        .text("DESCRICAO", 100)
        .text("OPERACAO", 1)
        .num("CODIGO_ESPECIE", 8)
        .flag("ATIVO");

    // Species of stock movements and how they affect the average cost.
    b.table("KORVA_MAT.ESPECIE")
        .key({"CODIGO_ESPECIE"})
        .num("CODIGO_ESPECIE", 8)
        .text("DESCRICAO", 100)
        .flag("INCIDE_VALOR_CUSTO")
        .flag("SOBREPOR_VALOR_CUSTO");

    // Suppliers; SITUACAO 'A' for the active ones.
    b.table("KORVA_MAT.FORNECEDOR")
        .key({"CODIGO_FORNECEDOR"})
        .num("CODIGO_FORNECEDOR", 10)
        .text("RAZAO_SOCIAL", 100)
        .num("ID_ENTIDADE", 10)
        .text("SITUACAO", 1)
        .text("UF", 2);

    // Outside services called through an API (SMS, link shortener, CT-e, ...).
    b.table("KORVA_MAT.INTEGRACAO_API")
        .key({"ID_INTEGRACAO_API"})
        .num("ID_INTEGRACAO_API", 10)
        .text("NOME", 100)
        .flag("ATIVO")
        .text("URL", 250);

    // Natures of operation (CFOP); OPERACAO 'E' entry, 'S' exit.
    b.table("KORVA_MAT.NATUREZA_OPERACAO")
        .key({"CODIGO_NATUREZA_OPERACAO"})
        .num("CODIGO_NATUREZA_OPERACAO", 8)
        .text("NOME", 100)
        .text("OPERACAO", 1)
        .text("TIPO_NATUREZA", 2);

    // Product families, each with its warehouse.
    b.table("KORVA_MAT.FAMILIA")
        .key({"CODIGO_FAMILIA"})
        .num("CODIGO_FAMILIA", 8)
        .text("NOME", 100)
        .num("CODIGO_ALMOXARIFADO", 8);

    // Product groups within a family; BAIXA_ESTOQUE_IMPORTACAO_NOTA takes imported
    // outgoing notes out of stock.
    b.table("KORVA_MAT.GRUPO")
        .key({"CODIGO_FAMILIA", "CODIGO_GRUPO"})
        .num("CODIGO_FAMILIA", 8)
        .num("CODIGO_GRUPO", 8)
        .text("NOME", 100)
        .flag("BAIXA_ESTOQUE_IMPORTACAO_NOTA");
}

void declareOthers(SchemaBuilder& b)
{
    // Financial commitments; with the unified chart each one points to a ledger account.
    b.table("KORVA_GER.EMPENHO")
        .key({"CODIGO_EMPENHO"})
        .num("CODIGO_EMPENHO", 10)
        .text("DESCRICAO", 100)
        .num("ID_CONTA_CONTABIL", 10)
        .flag("TIPO_EMPENHO_FINANCEIRO")
        .flag("ATIVO");

    // Cost objects.
    b.table("KORVA_GER.OBJETO_CUSTO")
        .key({"CODIGO_OBJETO_CUSTO"})
        .num("CODIGO_OBJETO_CUSTO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Fleet expense types; TIPO_DESPESA 'C' credit, 'D' debit.
    b.table("KORVA_FRO.TIPO_DESPESA")
        .key({"SEQUENCIAL_TIPO_DESPESA"})
        .num("SEQUENCIAL_TIPO_DESPESA", 10)
        .num("CODIGO_DESPESA", 8)
        .text("DESCRICAO", 100)
        .text("TIPO_DESPESA", 1)
        .flag("ATIVO");

    // Travel categories of the fleet.
    b.table("KORVA_FRO.CATEGORIA_VIAGEM")
        .key({"ID_CATEGORIA_VIAGEM"})
        .num("ID_CATEGORIA_VIAGEM", 10)
        .text("CODIGO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Industry sectors.
    b.table("KORVA_PCP.SETOR_INDUSTRIA")
        .key({"ID_SETOR_INDUSTRIA"})
        .num("ID_SETOR_INDUSTRIA", 10)
        .text("CODIGO_SETOR", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Reasons for blocking labels; TIPO 'B' for blocking.
    b.table("KORVA_PCP.MOTIVO_BLOQUEIO")
        .key({"ID_MOTIVO_BLOQUEIO"})
        .num("ID_MOTIVO_BLOQUEIO", 10)
        .text("CODIGO_MOTIVO_BLOQUEIO", 10)
        .text("DESCRICAO", 100)
        .text("TIPO", 1)
        .flag("ATIVO");

    // Weighing workstations of each company.
    b.table("KORVA_PCP.PARAMETRO_BALANCA")
        .key({"ID_PARAMETRO_BALANCA"})
        .num("ID_PARAMETRO_BALANCA", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("ESTACAO", 100)
        .text("NOME_ALIAS", 100)
        .flag("PERMITE_ENDERECAR_CAMARA");
}

}  // namespace

void declareCommercialTables(SchemaBuilder& b)
{
    declareGeneral(b);
    declareSales(b);
    declareFinance(b);
    declareFiscal(b);
    declareMaterials(b);
    declareOthers(b);
}

}  // namespace suite
