/*
 * Declares, in the editor's order, the row's key and then the columns of the general, stock and
 * order tabs. Before each block it resets the tab and the group, because the builder carries both
 * into every later declaration. The builder method chosen for a column gives its type: flags are
 * number(1), codes are sized from their values, and references take their look-up table's key
 * type. Each notCopied() call marks the column declared just before it. That column is left out
 * when a row is copied between companies.
 */
#include "parameters/ColumnCatalogueBuilder.h"

// Columns of the row's key and of the general, stock and order tabs.

namespace parameters::catalogue {

void declareGeneralColumns(Builder& b)
{

    // The company the row belongs to.
    b.tab("");
    // The empty tab and group keep the key outside every tab and panel.
    b.group({});
    b.key("CODIGO_EMPRESA", "Empresa", "chosen in the company combo above the editor's tabs");

    b.tab("Parâmetros Gerais");
    b.group({});
    // A code list rather than a flag, although its values are "1" and "0". As digits only, they
    // give the column number(2).
    b.code("ALTERA_COMISSAO_ITEM_PEDIDO", "Alteração da comissão no item do Pedido", {{"1", "Sim"}, {"0", "Não"}});
    // number(15, 2): up to 15 digits, 2 of them after the decimal point.
    b.number("PERCENTUAL_LIMITE_TROCA", "Limite Troca", SqlType::number(15, 2));
    // Typed number(10) by kTransportadora. The record shows the carrier's RAZAO_SOCIAL under the
    // alias RAZAO_SOCIAL_TRANSPORTADORA.
    b.reference("SEQUENCIAL_TRANSPORTADORA", "Transportadora", kTransportadora, {{"RAZAO_SOCIAL_TRANSPORTADORA", "RAZAO_SOCIAL"}});
    b.reference("ALMOXARIFADO_PADRAO", "Almoxarifado Padrão Venda", kAlmoxarifado, {{"DESCRICAO_ALMOXARIFADO", "NOME"}});
    // Marks ALMOXARIFADO_PADRAO, the column declared just before, as the company's own record.
    b.notCopied(CopyRule::OwnRecord);
    b.flag("PEDIDO_TROCA_ROMANEIO", "Disponibilizar Pedidos de Troca no Romaneio");
    b.flag("UTILIZA_PESO_MINIMO", "Verifica Peso Mínimo na Expedição");
    // Two descriptions; a code typed into the editor goes into NUMERO_TABELA, the alias passed as
    // codeEntry.
    b.reference("TABELA_PRECO_ESTOQUE", "Tabela de Preço do Estoque", kTabelaPreco, {{"DESC_TABELA_PRECO", "DESCRICAO"}, {"NUMERO_TABELA", "NUMERO_TABELA"}}, "NUMERO_TABELA");
    b.notCopied(CopyRule::OwnRecord);
    b.flag("UTILIZA_CUSTO_TABELA", "Utiliza Custo da Tabela de Preço");
    b.flag("EXIBE_OBS_DO_CLIENTE_PEDIDO", "Exibir Observações do Cliente na Digitação do Pedido");
    b.flag("DESCONTO_ABATIMENTO_BOLETO", "Imprime Desconto/Abatimento nos Boletos Bancários");
    b.flag("ATUALIZA_PRECO_MARGEM_COMISSAO", "Atualizar Preço da Tabela");
    b.flag("BLOQUEIO_TABELA_PRECO", "Bloqueia Tabela de Preço na Alteração");
    // "D" and "C" are letters, so the column is varchar(1).
    b.code("CONDICAO_DESCONTO", "Condição Desconto", {{"D", "Detalhado"}, {"C", "Por Cliente"}});
    b.flag("UTILIZA_CONTA_CORRENTE_ACORDO", "Utiliza Conta Corrente de Acordo Comercial");
    b.flag("OBRIGA_INF_HORARIO_RECEBIMENTO", "Obrigatório informar Horário Recebimento nas Preferências do Cliente");
    b.flag("LIMITA_DATA_ROMANEIO", "Limitar Data do Romaneio até");
    // Shares its caption with the flag above. It holds the number of days, as number(4).
    b.number("DIAS_DATA_ROMANEIO", "Limitar Data do Romaneio até", SqlType::number(4));
    b.flag("ATIVA_CONTROLE_LOG_ETIQUETA", "Ativar Controle de Log de Leitura de Etiquetas");
    // The next three columns go into the "Transferência" panel, replacing the empty path.
    b.group({"Transferência"});
    b.reference("CATEGORIA_TRANSFERENCIA", "Categoria Saída", kCategoriaPedido, {{"DESC_CATEGORIA_TRANSF", "DESCRICAO"}});
    b.reference("CATEGORIA_ENTRADA", "Categoria Entrada", kCategoriaNotaEntrada, {{"DESCRICAO_CATEGORIA_ENTRADA", "DESCRICAO"}});
    b.reference("TRANSPORTADORA_TRANSFERENCIA", "Transportadora", kTransportadora, {{"DESC_TRANSPORTADORA_TRANSF", "RAZAO_SOCIAL"}});
    // Replaces "Transferência"; it does not nest inside it.
    b.group({"Pré-Cadastro de Cliente"});
    b.flag("OBRIG_INF_ADIC_PRE_CADASTRO", "Informações Comerciais Obrigatórias no Pré Cadastro de Cliente");
    b.flag("OBRIGA_EMAIL_PRECADASTRO", "Cadastro do e-mail de Faturamento Obrigatório");

    b.tab("Estoque");
    // An outer panel and an inner page. The captions are stored exactly as written, including the
    // spaces around the first one.
    b.group({" Cota de Estoque Comercial ", "Geral"});
    // "P", "S" and "R" give varchar(1).
    b.code("COTA_ESTOQUE_SEGMENTAR", "Segmentar Cota", {{"P", "Produto"}, {"S", "Setor Venda"}, {"R", "Região de Venda"}});
    b.code("TIPO_VALIDACAO_COTA", "Validar Cota", {{"U", "Última Cota Informada"}, {"D", "Cota do Dia"}});
    b.flag("DEDUZIR_PED_CARTEIRA_COTA_DIA", "Deduzir Pedidos em Carteia da cota do Dia");
    b.number("QTDE_INICIAL_SOB_CONSULTA", "Quantidade Sob Consulta", SqlType::number(8));
    // The caption "a" belongs to the upper bound of the quantity range started by
    // QTDE_INICIAL_SOB_CONSULTA.
    b.number("QTDE_FINAL_SOB_CONSULTA", "a", SqlType::number(8));
    b.flag("FIFO_DESCONTAR_QTD_RESERVADA", "Descontar da Cota quantidades reservadas em Campanhas");
    // Back to the tab's top level for the columns below.
    b.group({});
    b.flag("UTILIZA_ESTOQUE_RESERVADO", "Utiliza Estoque Reservado");
    b.flag("SALDO_ESTOQUE_PEDIDO", "Não permitir incluir itens de pedido com saldo de estoque negativo");
    // "0" to "3" are all digits, so the column is number(2).
    b.code("MODO_ESTOQUE_COMERCIAL", "Validação Estoque Comercial", {{"0", "Desativado"}, {"1", "Travar no Pedido"}, {"2", "Submeter Aprovação"}, {"3", "Utilizar Liberação"}});
    // The empty braces give no codeEntry, so only the note follows. Each of the ten warehouse
    // columns records a code and a name under its own numbered aliases.
    b.reference("ALMOXARIFADO_PRODUTO_1", "Coluna 1", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_01", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_01", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK01, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_2", "Coluna 2", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_02", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_02", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK02, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_3", "Coluna 3", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_03", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_03", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK03, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_4", "Coluna 4", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_04", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_04", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK04, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_5", "Coluna 5", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_05", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_05", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK05, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_6", "Coluna 6", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_06", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_06", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK06, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_7", "Coluna 7", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_07", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_07", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK07, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_8", "Coluna 8", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_08", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_08", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK08, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_9", "Coluna 9", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_09", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_09", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK09, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");
    b.reference("ALMOXARIFADO_PRODUTO_10", "Coluna 10", kAlmoxarifado, {{"CODIGO_ALMOX_PRODUTO_10", "CODIGO_ALMOXARIFADO"}, {"DESCRICAO_ALMOX_PRODUTO_10", "NOME"}}, {}, "no control of the editor shows or changes it; the record also shows DESCRICAO_DBLINK10, the DBLINK of KORVA.UNIDADE for the company that owns the warehouse");

    // Every column from here to the end of the area belongs to the "Pedido" tab.
    b.tab("Pedido");
    b.group({});
    b.flag("PERCENTUAL_FRETE_PEDIDO", "Informar Percentual Frete no Pedido");
    b.flag("HABILITA_CRITERIO_FATURAMENTO", "Habilitar Critérios de Faturamento na Digitação do Pedido");
    b.flag("VALIDAR_GRUPO_ICMS_PEDIDO", "Validar Grupo de ICMS no pedido");
    b.code("FILTRO_DIGITACAO_PEDIDO", "Filtrar Digitação de Pedidos por", {{"R", "Região de Venda"}, {"E", "Equipe de Venda"}});
    // Digits only, so number(2), like MODO_ESTOQUE_COMERCIAL.
    b.code("FILTRO_CATEGORIA_PEDIDO", "Filtrar Categoria de Venda por", {{"0", "Agente"}, {"1", "Cliente"}, {"2", "Ambas"}, {"3", "Prevalece a do Cliente"}});
    b.flag("UTILIZA_LIMITE_CREDITO_RPL", "Utilizar Limite de Crédito do Cliente Centralizado na Matriz (Utiliza Replicação de Dados)");
    b.flag("VALIDAR_TIPO_FRETE_ROMANEIO", "Validar Tipo Frete ao Gerar Romaneio");
    b.flag("VALIDA_CLIENTE_DEV_ROMANEIO", "Validar Cliente Inadimplente na Montagem de Romaneio");
    b.flag("CORTE_AUTOMATICO_PEDIDO", "Utiliza Corte Automático de Pedidos");
    b.flag("EMITIR_ALERTA_PEDIDO_PENDENTE", "Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores");
    b.flag("EMITIR_ALERT_PEDIDO_DT_FUTURA", "Emitir Alerta de Pedidos Digitados com Data de Entrega Futura");
    b.flag("BUSCA_ESPECIE_COBRANCA_VENDA", "Buscar Espécie de Cobrança da Última Venda Faturada");
    b.reference("ID_ESPECIE_COBRANCA_PADRAO", "Espécie Cobrança Padrão", kEspecieCobranca, {{"DESC_ESPECIE_COBRANCA_PADRAO", "DESCRICAO"}});
    b.code("TIPO_NOME_CLIENTE", "Nome do cliente por", {{"R", "Razão Social"}, {"F", "Nome Fantasia"}});
    b.flag("PED_EXIBIR_OBS_CORPO", "Exibir o Campo \"Observação do Corpo da Nota\"");
    // "A" and "B" give varchar(1). Only the captions carry the quotation marks.
    b.code("MODELO_IMPRESSAO_PEDIDO", "Modelo Impressão (Desktop)", {{"A", "Modelo \"A\""}, {"B", "Modelo \" B \""}});
    b.flag("PED_EXIBIR_OBS_FATURAMENTO", "Exibir o Campo \"Observação Faturamento\"");
    b.flag("VALIDAR_DUPLICIDADE_PEDIDO", "Pedido Desktop - Alertar duplicidade de pedido por Cliente e Data de Entrega");
    b.group({"Pedido WEB"});
    b.flag("CLIENTES_BLOQUEADOS_PEDIDOWEB", "Exibir Clientes Bloqueados no Pedido Web");
    b.flag("OCULTA_VALOR_FATURAMENTO_WEB", "Ocultar Valor de Faturamento nos Relatórios");
    b.flag("VISUALIZA_POPUP_ITENS", "Visualizar tela popup na inclusão dos itens");
    b.flag("BLOQ_ALTERACAO_UND_PEDIDOWEB", "Bloquear Alteração do Tipo de Unidade");
    b.flag("VALIDA_LINHA_PROD_PEDIDO_WEB", "Validar Linha de Produto das preferências do Agente");
    // Two levels: the "Tabela de Preço" panel, then its "Geral" page.
    b.group({"Tabela de Preço", "Geral"});
    b.flag("TABELA_PRECO_DESCENTRALIZADA", "Filtrar Tabelas de Preço por Empresa");
    b.flag("GRAVA_PRECO_LIBERADO_TABELA", "Considerar Preço Liberado como Valor de Tabela");
    b.flag("RELACIONAR_ESTOQUE_TABELA", "Relacionar Coluna Estoque Comercial");
    b.flag("LIBERAR_PRECO_ACORDO_QTDE_NEG", "Liberar Preço de Acordo com a Quantidade Negociada (Não se Aplica a Redes)");
    b.flag("UTILIZA_WORKFLOW_TABELA_PRECO", "Utiliza Workflow para Aprovação de Tabela de Preços");
    b.flag("ITEM_PEDIDO_ABAIXO_TABELA", "Permite incluir Item de Pedido com Preço menor que o Valor Mínimo (Para posterior Aprovação)");
    // Three levels; the third is the caption of the panel holding the five flags to propagate.
    b.group({"Tabela de Preço", "Atualização Tabela Filha", "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:"});
    b.flag("PERMITE_DESCONTO", "Permite Desconto");
    b.flag("VENDA_LIBERADA", "Venda Liberada");
    b.flag("PERMITE_ALTERAR_PRECO_VENDA", "Permite Alterar Preço na Venda");
    b.flag("SOBCONSULTA", "Sob Consulta");
    b.flag("FORMA_APURACAO_VOLUME_VENDIDO", "Forma Apuração Volume Vendido");
    // Back to two levels for the last two flags of the page.
    b.group({"Tabela de Preço", "Atualização Tabela Filha"});
    b.flag("INSERE_PRODUTO_BASE", "Inserir produtos que existem na tabela Base e que não existem nas tabelas atualizadas");
    b.flag("EXCLUI_PRODUTO_BASE", "Excluir produtos nas tabelas atualizadas que não existem na tabela Base");
    b.group({"Custo Produto"});
    b.reference("CODIGO_INDICE_TAXA_CUSTO", "Índice Taxa Financeira", kIndice, {{"DESCRICAO_INDICE_TAXA_CUSTO", "DESCRICAO"}});
    b.group({"Sintegra"});
    b.flag("CONSULTA_SINTEGRA", "Realiza Consulta de Clientes Normais");
    b.flag("CONSULTA_SINTEGRA_MARCHANT", "Realiza Consulta de Clientes Marchant");
    b.group({"Cancelamento Pedido"});
    b.flag("CANCELAR_AUT_PEDIDOS", "Cancelar Automaticamente Pedidos não Adicionados em Romaneio");
    // Stored as a day fraction in number(20, 10). The DESC_HR_EXECUCAO_CANCEL_PED text column
    // carries the HH:MM value and is named in the note.
    b.dayFraction("HR_EXECUCAO_JOB_CANCEL_PEDIDO", "Horário da Execução", "DESC_HR_EXECUCAO_CANCEL_PED");
    b.number("DIAS_CANCELAMENTO_PEDIDO", "Após", SqlType::number(4));
    // The group path's second level is the panel that holds the validation's exception kind and
    // its switch.
    b.group({"Data Entrega", "Validar Data Entrega no Pedido"});
    b.code("TIPO_VALIDACAO_DATA_ENTREGA", "Forma de Exceção", {{"R", "Região de Venda"}, {"L", "Linha de Produto"}});
    b.flag("VALIDAR_DATA_ENTREGA_PEDIDO", "Ativar");
    b.group({"Data Entrega"});
    b.number("DIAS_MAXIMO_ENTREGA", "Dias Máximo Entrega", SqlType::number(4));
    // Shares its caption with DIAS_MAXIMO_ENTREGA. "C" and "U" give varchar(1).
    b.code("TIPO_DIAS_MAXIMO_ENTREGA", "Dias Máximo Entrega", {{"C", "Dias Corridos"}, {"U", "Dias Úteis"}});
    b.group({"Campanha Venda"});
    b.reference("ID_API_INTEGRACAO_SMS", "API SMS", kIntegracaoApi, {{"NOME_API_INTEGRACAO_SMS", "NOME"}});
    b.reference("ID_AUTO_TEXTO_SMS", "Auto Texto SMS", kAutoTexto, {{"NOME_AUTO_TEXTO_SMS", "NOME"}});
    // Same look-up table as ID_API_INTEGRACAO_SMS; the distinct alias
    // NOME_API_INTEGRACAO_LINK_CURTO keeps the two names apart in the record.
    b.reference("ID_API_INTEGRACAO_LINK_CURTO", "API Encurtador de Link", kIntegracaoApi, {{"NOME_API_INTEGRACAO_LINK_CURTO", "NOME"}});
    b.text("LINK_BASE_CAMPANHA_VENDA", "Link Base Campanha Venda", 250);
    b.reference("ID_AUTO_TEXTO_EMAIL_CAMPANHA", "Auto Texto E-mail", kAutoTexto, {{"NOME_AUTO_TEXTO_EMAIL_CAMPANHA", "NOME"}});
    b.group({"Horário Digitação"});
    // Typed with the date type, like every Time column.
    b.time("HORA_INICIAL", "Hora Inicial");
    b.time("HORA_FINAL", "Hora Final");
    b.flag("ATIVA_HORARIO_PEDIDOS", "Ativar regra de horário para Digitação de Pedidos");
    b.group({"Fechamento Pedido"});
    // Same caption and table as ID_AUTO_TEXTO_EMAIL_CAMPANHA; only the group and alias differ.
    b.reference("ID_AUTO_TEXTO_LIBERACAO_PRECO", "Auto Texto E-mail", kAutoTexto, {{"DESC_AUTO_TEXTO_LIB_PRECO", "NOME"}});
    b.flag("CONTA_CORRENTE_FLEX_UTILIZA", "Utiliza Conta Corrente Flex");
    b.date("CONTA_CORRENTE_FLEX_INICIO", "Data Início");
    b.group({"Forma Expedição"});
    b.flag("BLOQUEIA_FORMA_EXPEDICAO", "Bloqueia alteração da Forma Expedição");
    // The job number sits in the "Pedido" tab with no panel. Its empty caption marks it as a
    // column no screen edits.
    b.group({});
    b.number("NUMERO_JOB_CANCEL_PEDIDO", "", SqlType::number(10), "number of the shared database job that cancels pending orders; set only by the maintenance of the scheduled jobs on save");
    // Marks NUMERO_JOB_CANCEL_PEDIDO with the JobNumber rule, so copies between companies leave
    // the job number out.
    b.notCopied(CopyRule::JobNumber);
}

}  // namespace parameters::catalogue
