// Suite tables read or written by the stock, freight, shipping, receiving,
// credit and collection, certificate, returns and integration areas of the
// sales parameters. Views are declared as tables with the columns we select.

#include "suite/schema/Schema.h"

namespace suite {

namespace {

// KORVA: notification texts and the shared configuration.
void declareKorva(SchemaBuilder& b)
{
    // E-mail templates of the notification processes (1 due titles, 5 logistics, 7 traceability).
    b.table("KORVA.AUTO_TEXTO")
        .key({"ID_AUTO_TEXTO"})
        .num("ID_AUTO_TEXTO", 10)
        .text("NOME", 100)
        .text("ASSUNTO", 250)
        .memo("MENSAGEM")
        .num("ID_PROCESSO_NOTIFICACAO", 10)
        .flag("ATIVO");

    // Configuration row of the suite (its key belongs to the core declaration):
    // the unified chart of accounts changes the freight and Multi CT-e look-ups.
    b.table("KORVA.CONFIG_KORVA").flag("PLANO_CONTAS_UNIFICADO");

    // Change log of parameter columns (key owned by the core declaration); the
    // history of the DANFE additional data reads it.
    b.table("KORVA.PARAMETRO_LOG")
        .text("NOME_TABELA", 100)
        .text("NOME_CAMPO", 100)
        .text("CHAVE_TABELA", 250)
        .text("USUARIO", 30)
        .date("DATA_ALTERACAO")
        .memo("VALOR_ATUAL");
}

// KORVA_VEN: sales master data and the per-company lists of the editor.
void declareSales(SchemaBuilder& b)
{
    // Entities (customers, suppliers, carriers, agents share one register).
    b.table("KORVA_VEN.ENTIDADE")
        .key({"ID_ENTIDADE"})
        .num("ID_ENTIDADE", 10)
        .num("CODIGO_ENTIDADE", 10)
        .text("NOME", 100)
        .text("FANTASIA", 100)
        .text("CPF_CNPJ", 18)
        .flag("ATIVA");

    // View over the entities used by the supplier, agent and emitter searches.
    b.table("KORVA_VEN.V_ENTIDADE")
        .key({"ID_ENTIDADE"})
        .num("ID_ENTIDADE", 10)
        .num("CODIGO_ENTIDADE", 10)
        .text("NOME", 100)
        .text("FANTASIA", 100)
        .text("CPF_CNPJ", 18)
        .flag("ATIVA");

    // Carriers; those that issue freight bills may be the CT-e emitter.
    b.table("KORVA_VEN.TRANSPORTADORA")
        .key({"SEQUENCIAL_TRANSPORTADORA"})
        .num("SEQUENCIAL_TRANSPORTADORA", 10)
        .num("ID_ENTIDADE", 10)
        .text("RAZAO_SOCIAL", 100)
        .flag("GERAR_CONHECIMENTO_TRANSPORTE")
        .flag("ATIVA");

    // Order categories; the stock quota flag belongs to the category.
    b.table("KORVA_VEN.CATEGORIA_PEDIDO")
        .key({"SEQUENCIAL_CATEGORIA_PEDIDO"})
        .num("SEQUENCIAL_CATEGORIA_PEDIDO", 10)
        .text("DESCRICAO", 100)
        .text("OPERACAO", 1)
        .flag("UTILIZA_COTA_ESTOQUE")
        .flag("ATIVA");

    // Price tables (remittance orders).
    b.table("KORVA_VEN.TABELA_PRECO")
        .key({"SEQUENCIAL_TABELA_PRECO"})
        .num("SEQUENCIAL_TABELA_PRECO", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("NUMERO_TABELA", 10)
        .text("DESCRICAO", 100);

    // Payment conditions (remittance orders).
    b.table("KORVA_VEN.CONDICAO_PAGAMENTO")
        .key({"SEQUENCIAL_CONDICAO_PAGAMENTO"})
        .num("SEQUENCIAL_CONDICAO_PAGAMENTO", 10)
        .text("DESCRICAO", 100);

    // Products.
    b.table("KORVA_VEN.PRODUTO")
        .key({"SEQUENCIAL_PRODUTO"})
        .num("SEQUENCIAL_PRODUTO", 10)
        .text("CODIGO_PRODUTO", 20)
        .text("DESCRICAO", 100)
        .text("TIPO_CLASSIFICACAO", 3)
        .text("ATIVO", 1);

    // Sales orders (shown with the pallets they were built for).
    b.table("KORVA_VEN.ORDEM_VENDA")
        .key({"ID_ORDEM_VENDA"})
        .num("ID_ORDEM_VENDA", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("DESCRICAO", 100);

    // Label layouts of shipping and receiving.
    b.table("KORVA_VEN.LAYOUT_EXP")
        .key({"ID_LAYOUT_EXP"})
        .num("ID_LAYOUT_EXP", 10)
        .text("DESCRICAO", 100)
        .flag("NOVO_LAYOUT")
        .flag("ATIVO");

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

    // ICMS supplier per state, at most one per state and company.
    b.table("KORVA_VEN.PARAMETROS_FORNECEDOR_UF")
        .key({"ID_PARAMETROS_FORNECEDOR_UF"})
        .num("ID_PARAMETROS_FORNECEDOR_UF", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("UF", 2)
        .num("CODIGO_FORNECEDOR", 10);
    b.sequence("KORVA_VEN.SEQ_PARAMETROS_FORNECEDOR_UF");

    // Users with their own order-entry hours.
    b.table("KORVA_VEN.USUARIO_EXCECAO_HORARIO")
        .key({"ID_USUARIO_EXCECAO_HORARIO"})
        .num("ID_USUARIO_EXCECAO_HORARIO", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30)
        .date("HORARIO_INICIAL")
        .date("HORARIO_FINAL");
    b.sequence("KORVA_VEN.SQ_USUARIO_EXCECAO_HORARIO");

    // Agent types a user may see; ID_PARAMETRO is the company of the parameter row.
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
        .flag("DEMONSTRADOR");
    b.sequence("KORVA_VEN.SQ_PERMISSAO_TIPO_AGENTE");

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
    // Customers. The blocking, punctuality and accumulation routines read and
    // change the situation and blocking columns; ATIVO_SAFE_TRACE marks the
    // customers sent to the traceability service.
    b.table("KORVA_FIN.CLIENTE")
        .key({"CODIGO_CLIENTE"})
        .num("CODIGO_CLIENTE", 10)
        .num("ID_ENTIDADE", 10)
        .text("RAZAO_SOCIAL", 100)
        .text("NOME_FANTAZIA", 100)
        .text("CGC", 18)
        .text("EMAIL", 250)
        .num("CODIGO_CLIENTE_REDE", 10)
        .num("SEQUENCIAL_SITUACAO_CLIENTE", 10)
        .flag("BLOQUEADO")
        .date("DATA_BLOQUEIO")
        .num("MOTIVO_BLOQUEIO", 8)
        .date("DATA_DESBLOQUEIO")
        .num("MOTIVO_DESBLOQUEIO", 8)
        .date("DATA_ULTIMA_COMPRA")
        .date("DATA_CADASTRO")
        .flag("ATIVO_SAFE_TRACE");

    // Receivable titles of the customers, per company.
    b.table("KORVA_FIN.TITULO_RECEBER")
        .key({"SEQUENCIAL_TITULO_RECEBER"})
        .num("SEQUENCIAL_TITULO_RECEBER", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("CODIGO_CLIENTE", 10)
        .text("NUMERO_TITULO", 20)
        .num("SEQUENCIAL_ESPECIE_TITULO", 10)
        .date("DATA_EMISSAO")
        .date("DATA_VENCIMENTO")
        .date("DATA_PAGAMENTO")
        .num("VALOR_TITULO", 15, 2)
        .num("VALOR_SALDO", 15, 2);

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

    // Customer situations (active, blocked, inactive, pre-registered...).
    b.table("KORVA_FIN.SITUACAO_CLIENTE")
        .key({"SEQUENCIAL_SITUACAO_CLIENTE"})
        .num("SEQUENCIAL_SITUACAO_CLIENTE", 10)
        .text("CODIGO_SITUACAO", 10)
        .text("DESCRICAO", 100)
        .flag("BLOQUEIA_CLIENTE")
        .flag("ATIVO");

    // Sales agents.
    b.table("KORVA_FIN.REPRESENTANTE")
        .key({"CODIGO_REPRESENTANTE"})
        .num("CODIGO_REPRESENTANTE", 10)
        .num("ID_ENTIDADE", 10)
        .text("RAZAO_SOCIAL", 100)
        .text("NOME_FANTASIA", 100)
        .text("CGC_CPF", 18)
        .flag("ATIVO");

    // Sales regions, the agents that serve them and the users who see them.
    b.table("KORVA_FIN.REGIAO_VENDA")
        .key({"SEQUENCIAL_REGIAO_VENDA"})
        .num("SEQUENCIAL_REGIAO_VENDA", 10)
        .text("NOME", 100)
        .flag("ATIVO");
    b.table("KORVA_FIN.REGIAO_REPRESENTANTE")
        .key({"SEQUENCIAL_REGIAO_VENDA", "CODIGO_REPRESENTANTE"})
        .num("SEQUENCIAL_REGIAO_VENDA", 10)
        .num("CODIGO_REPRESENTANTE", 10);
    b.table("KORVA_FIN.REGIAO_USUARIO")
        .key({"SEQUENCIAL_REGIAO_VENDA", "USUARIO"})
        .num("SEQUENCIAL_REGIAO_VENDA", 10)
        .text("USUARIO", 30);

    // Registration types and the users allowed to use each.
    b.table("KORVA_FIN.TIPO_CADASTRO")
        .key({"ID_TIPO_CADASTRO"})
        .num("ID_TIPO_CADASTRO", 10)
        .text("CODIGO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");
    b.table("KORVA_FIN.TIPO_CADASTRO_USUARIO")
        .key({"ID_TIPO_CADASTRO", "USUARIO"})
        .num("ID_TIPO_CADASTRO", 10)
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

    // Currencies and indices of the titles.
    b.table("KORVA_FIN.INDICE")
        .key({"CODIGO_INDICE"})
        .num("CODIGO_INDICE", 8)
        .text("DESCRICAO", 100);

    // Collection species.
    b.table("KORVA_FIN.ESPECIE_COBRANCA")
        .key({"ID_ESPECIE_COBRANCA"})
        .num("ID_ESPECIE_COBRANCA", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Title species.
    b.table("KORVA_FIN.ESPECIE_TITULO")
        .key({"SEQUENCIAL_ESPECIE_TITULO"})
        .num("SEQUENCIAL_ESPECIE_TITULO", 10)
        .text("CODIGO_ESPECIE", 10)
        .text("DESCRICAO", 100);

    // Collection instructions and what they change on the title.
    b.table("KORVA_FIN.INSTRUCAO_COBRANCA")
        .key({"CODIGO_INSTRUCAO_COBRANCA"})
        .num("CODIGO_INSTRUCAO_COBRANCA", 8)
        .text("DESCRICAO", 100)
        .text("CAMPO_MODIFICACAO", 1)
        .text("TIPO_MODIFICACAO", 1)
        .text("TIPO_COMPLEMENTO", 1)
        .flag("ATUALIZA_TITULO")
        .flag("GERA_ESTORNO_COMISSAO");

    // Occurrences of payable titles.
    b.table("KORVA_FIN.OCORRENCIA_PAGAR")
        .key({"ID_OCORRENCIA_PAGAR"})
        .num("ID_OCORRENCIA_PAGAR", 10)
        .text("DESCRICAO", 100)
        .text("CAMPO_MODIFICACAO", 1);

    // Commission species of the agents' current account (operation C credit, D debit).
    b.table("KORVA_FIN.ESPECIE_COMISSAO")
        .key({"SEQUENCIAL_ESPECIE_COMISSAO"})
        .num("SEQUENCIAL_ESPECIE_COMISSAO", 10)
        .text("CODIGO_ESPECIE", 10)
        .text("NOME", 100)
        .text("OPERACAO", 1);

    // Bank accounts of the companies (ATIVA holds S or N).
    b.table("KORVA_FIN.CONTA_CORRENTE")
        .key({"SEQUENCIAL_CONTA_CORRENTE"})
        .num("SEQUENCIAL_CONTA_CORRENTE", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("NUMERO_CONTA", 20)
        .text("NOME", 100)
        .text("ATIVA", 1);

    // Settlement types of titles.
    b.table("KORVA_FIN.TIPO_BAIXA")
        .key({"CODIGO_TIPO_BAIXA"})
        .num("CODIGO_TIPO_BAIXA", 8)
        .text("DESCRICAO", 100)
        .text("TIPO", 2)
        .flag("RECEBER")
        .flag("PAGAR");
}

// KORVA_FIS: companies and the chart of accounts.
void declareFiscal(SchemaBuilder& b)
{
    // Companies; PARTICIPA_CREDITO_COBRANCA is shared by the whole suite.
    b.table("KORVA_FIS.EMPRESA")
        .key({"CODIGO_EMPRESA"})
        .num("CODIGO_EMPRESA", 8)
        .text("RAZAO_SOCIAL", 100)
        .text("CGC", 18)
        .flag("PARTICIPA_CREDITO_COBRANCA");

    // Branches of a head company (key owned by the core declaration).
    b.table("KORVA_FIS.FILIAL").num("CODIGO_EMPRESA", 8).num("CODIGO_EMPRESA_FILIAL", 8);

    // Ledger accounts; an account without children is a posting account.
    b.table("KORVA_FIS.CONTA_CONTABIL")
        .key({"CODIGO_CONTA_CONTABIL"})
        .num("CODIGO_CONTA_CONTABIL", 10)
        .num("CODIGO_CONTA_CONTABIL_PAI", 10)
        .num("CODIGO_EMPRESA", 8)
        .num("CONTA", 15)
        .text("DESCRICAO", 100)
        .flag("ATIVA")
        .flag("VISIVEL_FINANCEIRO")
        .flag("POSSUI_CENTRO_CUSTO");

    // Cost objects allowed for a ledger account.
    b.table("KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO")
        .key({"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"})
        .num("CODIGO_CONTA_CONTABIL", 10)
        .num("CODIGO_OBJETO_CUSTO", 10);

    // Freight modalities of the electronic invoice (0, 1, 2, 3, 4, 9).
    b.table("KORVA_FIS.MODALIDADE_FRETE_NFE")
        .key({"CODIGO_MODALIDADE_FRETE"})
        .text("CODIGO_MODALIDADE_FRETE", 1)
        .text("DESCRICAO", 100)
        .text("TIPO_TRANSPORTE", 1);
}

// KORVA_MAT: materials, suppliers, warehouses and outside services.
void declareMaterials(SchemaBuilder& b)
{
    // Suppliers.
    b.table("KORVA_MAT.FORNECEDOR")
        .key({"CODIGO_FORNECEDOR"})
        .num("CODIGO_FORNECEDOR", 10)
        .num("ID_ENTIDADE", 10)
        .text("RAZAO_SOCIAL", 100)
        .text("UF", 2);

    // Categories of entry notes and the users allowed to use restricted ones.
    b.table("KORVA_MAT.CATEGORIA_NOTA_ENTRADA")
        .key({"SEQUENCIAL_CATEGORIA_ENTRADA"})
        .num("SEQUENCIAL_CATEGORIA_ENTRADA", 10)
        .text("DESCRICAO", 100)
        .flag("UTILIZA_PERMISSAO_USUARIO")
        .flag("ATIVA");
    b.table("KORVA_MAT.CATEGORIA_ENTRADA_USUARIO")
        .key({"SEQUENCIAL_CATEGORIA_ENTRADA", "USUARIO"})
        .num("SEQUENCIAL_CATEGORIA_ENTRADA", 10)
        .text("USUARIO", 30);

    // Natures of operation (OPERACAO E entry, S exit).
    b.table("KORVA_MAT.NATUREZA_OPERACAO")
        .key({"CODIGO_NATUREZA_OPERACAO"})
        .num("CODIGO_NATUREZA_OPERACAO", 8)
        .text("NOME", 100)
        .text("OPERACAO", 1);

    // Stock movement types (OPERACAO E entry, S exit).
    b.table("KORVA_MAT.TIPO_MOVIMENTACAO")
        .key({"CODIGO_TIPO_MOVIMENTACAO"})
        .num("CODIGO_TIPO_MOVIMENTACAO", 8)
        .text("DESCRICAO", 100)
        .text("OPERACAO", 1)
        .num("CODIGO_ESPECIE", 8)
        .flag("ATIVO");

    // Cold rooms.
    b.table("KORVA_MAT.CAMARA")
        .key({"ID_CAMARA"})
        .num("ID_CAMARA", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Warehouses, and the view of the active ones with their company.
    b.table("KORVA_MAT.ALMOXARIFADO")
        .key({"CODIGO_ALMOXARIFADO"})
        .num("CODIGO_ALMOXARIFADO", 8)
        .num("CODIGO_EMPRESA", 8)
        .text("NOME", 100)
        .flag("ATIVO");
    b.table("KORVA_MAT.V_ALMOXARIFADO")
        .key({"CODIGO_ALMOXARIFADO"})
        .num("CODIGO_ALMOXARIFADO", 8)
        .num("CODIGO_EMPRESA", 8)
        .text("NOME", 100);

    // Outside services the integrations talk to.
    b.table("KORVA_MAT.INTEGRACAO_API")
        .key({"ID_INTEGRACAO_API"})
        .num("ID_INTEGRACAO_API", 10)
        .text("NOME", 100)
        .text("URL", 250)
        .flag("ATIVO");
}

// KORVA_GER: commitments and cost objects.
void declareGeneral(SchemaBuilder& b)
{
    // Financial commitments (ledger accounts under the unified chart).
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
}

// KORVA_FRO: fleet.
void declareFleet(SchemaBuilder& b)
{
    // Trip categories.
    b.table("KORVA_FRO.CATEGORIA_VIAGEM")
        .key({"ID_CATEGORIA_VIAGEM"})
        .num("ID_CATEGORIA_VIAGEM", 10)
        .text("CODIGO", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Trip expense types (TIPO_DESPESA C credit, D debit).
    b.table("KORVA_FRO.TIPO_DESPESA")
        .key({"SEQUENCIAL_TIPO_DESPESA"})
        .num("SEQUENCIAL_TIPO_DESPESA", 10)
        .num("CODIGO_DESPESA", 8)
        .text("DESCRICAO", 100)
        .text("TIPO_DESPESA", 1)
        .flag("ATIVO");
}

// KORVA_PCP: production floor.
void declareProduction(SchemaBuilder& b)
{
    // Industry sectors responsible for blocked labels.
    b.table("KORVA_PCP.SETOR_INDUSTRIA")
        .key({"ID_SETOR_INDUSTRIA"})
        .num("ID_SETOR_INDUSTRIA", 10)
        .text("CODIGO_SETOR", 10)
        .text("DESCRICAO", 100)
        .flag("ATIVO");

    // Reasons for blocking or releasing labels (TIPO B block).
    b.table("KORVA_PCP.MOTIVO_BLOQUEIO")
        .key({"ID_MOTIVO_BLOQUEIO"})
        .num("ID_MOTIVO_BLOQUEIO", 10)
        .text("CODIGO_MOTIVO_BLOQUEIO", 10)
        .text("DESCRICAO", 100)
        .text("TIPO", 1)
        .flag("ATIVO");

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

    // Weighing stations: the computer name and the alias shown to the users.
    b.table("KORVA_PCP.PARAMETRO_BALANCA")
        .key({"ID_PARAMETRO_BALANCA"})
        .num("ID_PARAMETRO_BALANCA", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("ESTACAO", 100)
        .text("NOME_ALIAS", 100);
}

// KORVA_RH: employees and their database user names.
void declarePersonnel(SchemaBuilder& b)
{
    b.table("KORVA_RH.FUNCIONARIO")
        .key({"CODIGO_FUNCIONARIO"})
        .num("CODIGO_FUNCIONARIO", 10)
        .num("CODIGO_EMPRESA", 8)
        .text("NOME", 100)
        .text("USERNAME", 30)
        .flag("VISUALIZAR_REGIOES")
        .flag("ATIVO");
}

}  // namespace

void declareLogisticsTables(SchemaBuilder& b)
{
    declareKorva(b);
    declareSales(b);
    declareFinance(b);
    declareFiscal(b);
    declareMaterials(b);
    declareGeneral(b);
    declareFleet(b);
    declareProduction(b);
    declarePersonnel(b);
}

}  // namespace suite
