#include "parameters/ColumnCatalogue.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <optional>

// The column data lives here, in the order of the editor's tabs; the helpers
// below derive the flag values, the code types and the look-up key types so
// that each line only states what is particular to its column.

namespace parameters {

namespace {

using platform::data::SqlType;

// A look-up table of the suite and the type of its key, which is also the
// type of every parameter column that references it.
struct LookupTable {
    const char* table;
    const char* keyColumn;
    SqlType keyType;
};

struct DescriptionItem {
    const char* alias;
    const char* sourceColumn;
};

struct CodeItem {
    const char* value;
    const char* caption;
};

QString qstr(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// Digits only: a small number; otherwise a text as wide as the longest value.
SqlType codeType(const QVector<CodeValue>& codes)
{
    bool digits = true;
    qsizetype width = 1;
    for (const CodeValue& c : codes) {
        width = std::max(width, c.value.size());
        for (QChar ch : c.value) digits = digits && ch.isDigit();
    }
    return digits ? SqlType::number(2) : SqlType::varchar(int(width));
}

// Look-up tables referenced by the parameter row.
const LookupTable kAlmoxarifado{"KORVA_MAT.ALMOXARIFADO", "CODIGO_ALMOXARIFADO", SqlType::number(8)};
const LookupTable kAutoTexto{"KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", SqlType::number(10)};
const LookupTable kCamara{"KORVA_MAT.CAMARA", "ID_CAMARA", SqlType::number(10)};
const LookupTable kCanalVendas{"KORVA_VEN.CANAL_VENDAS", "ID_CANAL_VENDAS", SqlType::number(10)};
const LookupTable kCategoriaNotaEntrada{"KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", SqlType::number(10)};
const LookupTable kCategoriaPedido{"KORVA_VEN.CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO", SqlType::number(10)};
const LookupTable kCategoriaViagem{"KORVA_FRO.CATEGORIA_VIAGEM", "ID_CATEGORIA_VIAGEM", SqlType::number(10)};
const LookupTable kClienteFuncionarios{"KORVA_FIN.CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS", SqlType::number(10)};
const LookupTable kClienteMetragem{"KORVA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM", SqlType::number(10)};
const LookupTable kClienteNiveis{"KORVA_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", SqlType::number(10)};
const LookupTable kClienteTamanho{"KORVA_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO", SqlType::number(10)};
const LookupTable kCondicaoPagamento{"KORVA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", SqlType::number(10)};
const LookupTable kContaContabil{"KORVA_FIS.CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL", SqlType::number(10)};
const LookupTable kContaContabilPorConta{"KORVA_FIS.CONTA_CONTABIL", "CONTA", SqlType::number(15)};
const LookupTable kContaCorrente{"KORVA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", SqlType::number(10)};
const LookupTable kDestinoRecepcao{"KORVA_VEN.DESTINO_RECEPCAO_PRODUTO", "ID_DESTINO_RECEPCAO_PRODUTO", SqlType::number(10)};
const LookupTable kEmpenho{"KORVA_GER.EMPENHO", "CODIGO_EMPENHO", SqlType::number(8)};
const LookupTable kEmpresa{"KORVA_FIS.EMPRESA", "CODIGO_EMPRESA", SqlType::number(8)};
const LookupTable kEntidade{"KORVA_VEN.ENTIDADE", "ID_ENTIDADE", SqlType::number(10)};
const LookupTable kEspecieCobranca{"KORVA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", SqlType::number(10)};
const LookupTable kEspecieComissao{"KORVA_FIN.ESPECIE_COMISSAO", "SEQUENCIAL_ESPECIE_COMISSAO", SqlType::number(10)};
const LookupTable kEspecieTitulo{"KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", SqlType::number(10)};
const LookupTable kFornecedor{"KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", SqlType::number(8)};
const LookupTable kIndice{"KORVA_FIN.INDICE", "CODIGO_INDICE", SqlType::number(8)};
const LookupTable kInstrucaoCobranca{"KORVA_FIN.INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO_COBRANCA", SqlType::number(8)};
const LookupTable kIntegracaoApi{"KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", SqlType::number(10)};
const LookupTable kJobs{"DBA_JOBS", "JOB", SqlType::number(10)};
const LookupTable kLayoutExp{"KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", SqlType::number(10)};
const LookupTable kModeloDocumento{"KORVA.MODELO_DOCUMENTO", "ID_MODELO_DOCUMENTO", SqlType::number(10)};
const LookupTable kMotivoBloqueio{"KORVA_PCP.MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO", SqlType::number(10)};
const LookupTable kNaturezaOperacao{"KORVA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", SqlType::number(8)};
const LookupTable kObjetoCusto{"KORVA_GER.OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", SqlType::number(8)};
const LookupTable kOcorrenciaPagar{"KORVA_FIN.OCORRENCIA_PAGAR", "ID_OCORRENCIA_PAGAR", SqlType::number(10)};
const LookupTable kPublicoVendas{"KORVA_VEN.PUBLICO_VENDAS", "ID_PUBLICO_VENDAS", SqlType::number(10)};
const LookupTable kRegiaoVenda{"KORVA_FIN.REGIAO_VENDA", "SEQUENCIAL_REGIAO_VENDA", SqlType::number(10)};
const LookupTable kRepresentante{"KORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", SqlType::number(8)};
const LookupTable kSetorIndustria{"KORVA_PCP.SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA", SqlType::number(10)};
const LookupTable kSituacaoCliente{"KORVA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", SqlType::number(10)};
const LookupTable kTabelaPreco{"KORVA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", SqlType::number(10)};
const LookupTable kTipoAtendimento{"KORVA_VEN.TIPO_ATENDIMENTO", "ID_TIPO_ATENDIMENTO", SqlType::number(10)};
const LookupTable kTipoBaixa{"KORVA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", SqlType::number(8)};
const LookupTable kTipoCadastro{"KORVA_FIN.TIPO_CADASTRO", "ID_TIPO_CADASTRO", SqlType::number(10)};
const LookupTable kTipoCliente{"KORVA_FIN.TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", SqlType::number(10)};
const LookupTable kTipoDespesa{"KORVA_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", SqlType::number(10)};
const LookupTable kTipoImposto{"KORVA_FIS.TIPO_IMPOSTO", "CODIGO_TIPO_IMPOSTO", SqlType::number(8)};
const LookupTable kTipoMovimentacao{"KORVA_MAT.TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO", SqlType::number(8)};
const LookupTable kTransportadora{"KORVA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA", SqlType::number(10)};

class Builder {
public:
    void tab(const char* caption) { tab_ = qstr(caption); }

    void group(std::initializer_list<const char*> names)
    {
        group_.clear();
        for (const char* n : names) group_ << qstr(n);
    }

    void key(const char* name, const char* caption, const char* note)
    {
        add(name, ColumnKind::Key, caption, SqlType::number(8), note);
    }

    void flag(const char* name, const char* caption, const char* note = nullptr)
    {
        Column& c = add(name, ColumnKind::Flag, caption, SqlType::number(1), note);
        c.checkedValue = QStringLiteral("1");
        c.uncheckedValue = QStringLiteral("0");
    }

    // A check box that stores letters instead of 1 and 0.
    void textFlag(const char* name, const char* caption, const char* on, const char* off)
    {
        Column& c = add(name, ColumnKind::Flag, caption, SqlType::varchar(1), nullptr);
        c.checkedValue = qstr(on);
        c.uncheckedValue = qstr(off);
    }

    void code(const char* name, const char* caption, std::initializer_list<CodeItem> codes,
              std::optional<SqlType> type = std::nullopt, const char* note = nullptr)
    {
        QVector<CodeValue> values;
        for (const CodeItem& cs : codes) values.push_back({qstr(cs.value), qstr(cs.caption)});
        Column& c = add(name, ColumnKind::Code, caption, type ? *type : codeType(values), note);
        c.codes = values;
    }

    void reference(const char* name, const char* caption, const LookupTable& table,
                   std::initializer_list<DescriptionItem> descriptions, const char* codeEntry = nullptr,
                   const char* note = nullptr)
    {
        Lookup l;
        l.table = qstr(table.table);
        l.keyColumn = qstr(table.keyColumn);
        for (const DescriptionItem& d : descriptions) l.descriptions.push_back({qstr(d.alias), qstr(d.sourceColumn)});
        l.codeEntry = qstr(codeEntry);
        Column& c = add(name, ColumnKind::Reference, caption, table.keyType, note);
        c.lookup = l;
    }

    void number(const char* name, const char* caption, SqlType type, const char* note = nullptr)
    {
        add(name, ColumnKind::Number, caption, type, note);
    }

    void text(const char* name, const char* caption, int width, const char* note = nullptr)
    {
        add(name, ColumnKind::Text, caption, SqlType::varchar(width), note);
    }

    // A password or token of an outside service, stored as typed.
    void secretText(const char* name, const char* caption, int width)
    {
        add(name, ColumnKind::Text, caption, SqlType::varchar(width), nullptr).secret = true;
    }

    void longText(const char* name, const char* caption) { add(name, ColumnKind::LongText, caption, SqlType::longText(), nullptr); }
    void date(const char* name, const char* caption) { add(name, ColumnKind::Date, caption, SqlType::date(), nullptr); }
    void time(const char* name, const char* caption) { add(name, ColumnKind::Time, caption, SqlType::date(), nullptr); }

    // An hour held as a fraction of a day. A job's hour is edited as HH:MM through its
    // text column; any other is edited as a time.
    void dayFraction(const char* name, const char* caption, const char* hourText = nullptr)
    {
        Column& c = add(name, ColumnKind::DayFraction, caption, SqlType::number(20, 10), nullptr);
        if (!hourText) return;
        c.hourText = qstr(hourText);
        c.note = QStringLiteral("edited as HH:MM in ") + c.hourText;
    }

    QVector<Column> take() { return std::move(columns_); }

private:
    Column& add(const char* name, ColumnKind kind, const char* caption, SqlType type, const char* note)
    {
        Column c;
        c.name = qstr(name);
        c.kind = kind;
        c.caption = qstr(caption);
        c.type = type;
        c.tab = tab_;
        c.group = group_;
        c.note = qstr(note);
        columns_.push_back(std::move(c));
        return columns_.last();
    }

    QString tab_;
    QStringList group_;
    QVector<Column> columns_;
};

QVector<Column> buildColumns()
{
    Builder b;

    // The company the row belongs to.
    b.tab("");
    b.group({});
    b.key("CODIGO_EMPRESA", "Empresa", "chosen in the company combo above the editor's tabs");

    b.tab("Parâmetros Gerais");
    b.group({});
    b.code("ALTERA_COMISSAO_ITEM_PEDIDO", "Alteração da comissão no item do Pedido", {{"1", "Sim"}, {"0", "Não"}});
    b.number("PERCENTUAL_LIMITE_TROCA", "Limite Troca", SqlType::number(15, 2));
    b.reference("SEQUENCIAL_TRANSPORTADORA", "Transportadora", kTransportadora, {{"RAZAO_SOCIAL_TRANSPORTADORA", "RAZAO_SOCIAL"}});
    b.reference("ALMOXARIFADO_PADRAO", "Almoxarifado Padrão Venda", kAlmoxarifado, {{"DESCRICAO_ALMOXARIFADO", "NOME"}});
    b.flag("PEDIDO_TROCA_ROMANEIO", "Disponibilizar Pedidos de Troca no Romaneio");
    b.flag("UTILIZA_PESO_MINIMO", "Verifica Peso Mínimo na Expedição");
    b.reference("TABELA_PRECO_ESTOQUE", "Tabela de Preço do Estoque", kTabelaPreco, {{"DESC_TABELA_PRECO", "DESCRICAO"}, {"NUMERO_TABELA", "NUMERO_TABELA"}}, "NUMERO_TABELA");
    b.flag("UTILIZA_CUSTO_TABELA", "Utiliza Custo da Tabela de Preço");
    b.flag("EXIBE_OBS_DO_CLIENTE_PEDIDO", "Exibir Observações do Cliente na Digitação do Pedido");
    b.flag("DESCONTO_ABATIMENTO_BOLETO", "Imprime Desconto/Abatimento nos Boletos Bancários");
    b.flag("ATUALIZA_PRECO_MARGEM_COMISSAO", "Atualizar Preço da Tabela");
    b.flag("BLOQUEIO_TABELA_PRECO", "Bloqueia Tabela de Preço na Alteração");
    b.code("CONDICAO_DESCONTO", "Condição Desconto", {{"D", "Detalhado"}, {"C", "Por Cliente"}});
    b.flag("UTILIZA_CONTA_CORRENTE_ACORDO", "Utiliza Conta Corrente de Acordo Comercial");
    b.flag("OBRIGA_INF_HORARIO_RECEBIMENTO", "Obrigatório informar Horário Recebimento nas Preferências do Cliente");
    b.flag("LIMITA_DATA_ROMANEIO", "Limitar Data do Romaneio até");
    b.number("DIAS_DATA_ROMANEIO", "Limitar Data do Romaneio até", SqlType::number(4));
    b.flag("ATIVA_CONTROLE_LOG_ETIQUETA", "Ativar Controle de Log de Leitura de Etiquetas");
    b.group({"Transferência"});
    b.reference("CATEGORIA_TRANSFERENCIA", "Categoria Saída", kCategoriaPedido, {{"DESC_CATEGORIA_TRANSF", "DESCRICAO"}});
    b.reference("CATEGORIA_ENTRADA", "Categoria Entrada", kCategoriaNotaEntrada, {{"DESCRICAO_CATEGORIA_ENTRADA", "DESCRICAO"}});
    b.reference("TRANSPORTADORA_TRANSFERENCIA", "Transportadora", kTransportadora, {{"DESC_TRANSPORTADORA_TRANSF", "RAZAO_SOCIAL"}});
    b.group({"Pré-Cadastro de Cliente"});
    b.flag("OBRIG_INF_ADIC_PRE_CADASTRO", "Informações Comerciais Obrigatórias no Pré Cadastro de Cliente");
    b.flag("OBRIGA_EMAIL_PRECADASTRO", "Cadastro do e-mail de Faturamento Obrigatório");

    b.tab("Estoque");
    b.group({" Cota de Estoque Comercial ", "Geral"});
    b.code("COTA_ESTOQUE_SEGMENTAR", "Segmentar Cota", {{"P", "Produto"}, {"S", "Setor Venda"}, {"R", "Região de Venda"}});
    b.code("TIPO_VALIDACAO_COTA", "Validar Cota", {{"U", "Última Cota Informada"}, {"D", "Cota do Dia"}});
    b.flag("DEDUZIR_PED_CARTEIRA_COTA_DIA", "Deduzir Pedidos em Carteia da cota do Dia");
    b.number("QTDE_INICIAL_SOB_CONSULTA", "Quantidade Sob Consulta", SqlType::number(8));
    b.number("QTDE_FINAL_SOB_CONSULTA", "a", SqlType::number(8));
    b.flag("FIFO_DESCONTAR_QTD_RESERVADA", "Descontar da Cota quantidades reservadas em Campanhas");
    b.group({});
    b.flag("UTILIZA_ESTOQUE_RESERVADO", "Utiliza Estoque Reservado");
    b.flag("SALDO_ESTOQUE_PEDIDO", "Não permitir incluir itens de pedido com saldo de estoque negativo");
    b.code("MODO_ESTOQUE_COMERCIAL", "Validação Estoque Comercial", {{"0", "Desativado"}, {"1", "Travar no Pedido"}, {"2", "Submeter Aprovação"}, {"3", "Utilizar Liberação"}});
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

    b.tab("Pedido");
    b.group({});
    b.flag("PERCENTUAL_FRETE_PEDIDO", "Informar Percentual Frete no Pedido");
    b.flag("HABILITA_CRITERIO_FATURAMENTO", "Habilitar Critérios de Faturamento na Digitação do Pedido");
    b.flag("VALIDAR_GRUPO_ICMS_PEDIDO", "Validar Grupo de ICMS no pedido");
    b.code("FILTRO_DIGITACAO_PEDIDO", "Filtrar Digitação de Pedidos por", {{"R", "Região de Venda"}, {"E", "Equipe de Venda"}});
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
    b.code("MODELO_IMPRESSAO_PEDIDO", "Modelo Impressão (Desktop)", {{"A", "Modelo \"A\""}, {"B", "Modelo \" B \""}});
    b.flag("PED_EXIBIR_OBS_FATURAMENTO", "Exibir o Campo \"Observação Faturamento\"");
    b.flag("VALIDAR_DUPLICIDADE_PEDIDO", "Pedido Desktop - Alertar duplicidade de pedido por Cliente e Data de Entrega");
    b.group({"Pedido WEB"});
    b.flag("CLIENTES_BLOQUEADOS_PEDIDOWEB", "Exibir Clientes Bloqueados no Pedido Web");
    b.flag("OCULTA_VALOR_FATURAMENTO_WEB", "Ocultar Valor de Faturamento nos Relatórios");
    b.flag("VISUALIZA_POPUP_ITENS", "Visualizar tela popup na inclusão dos itens");
    b.flag("BLOQ_ALTERACAO_UND_PEDIDOWEB", "Bloquear Alteração do Tipo de Unidade");
    b.flag("VALIDA_LINHA_PROD_PEDIDO_WEB", "Validar Linha de Produto das preferências do Agente");
    b.group({"Tabela de Preço", "Geral"});
    b.flag("TABELA_PRECO_DESCENTRALIZADA", "Filtrar Tabelas de Preço por Empresa");
    b.flag("GRAVA_PRECO_LIBERADO_TABELA", "Considerar Preço Liberado como Valor de Tabela");
    b.flag("RELACIONAR_ESTOQUE_TABELA", "Relacionar Coluna Estoque Comercial");
    b.flag("LIBERAR_PRECO_ACORDO_QTDE_NEG", "Liberar Preço de Acordo com a Quantidade Negociada (Não se Aplica a Redes)");
    b.flag("UTILIZA_WORKFLOW_TABELA_PRECO", "Utiliza Workflow para Aprovação de Tabela de Preços");
    b.flag("ITEM_PEDIDO_ABAIXO_TABELA", "Permite incluir Item de Pedido com Preço menor que o Valor Mínimo (Para posterior Aprovação)");
    b.group({"Tabela de Preço", "Atualização Tabela Filha", "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:"});
    b.flag("PERMITE_DESCONTO", "Permite Desconto");
    b.flag("VENDA_LIBERADA", "Venda Liberada");
    b.flag("PERMITE_ALTERAR_PRECO_VENDA", "Permite Alterar Preço na Venda");
    b.flag("SOBCONSULTA", "Sob Consulta");
    b.flag("FORMA_APURACAO_VOLUME_VENDIDO", "Forma Apuração Volume Vendido");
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
    b.dayFraction("HR_EXECUCAO_JOB_CANCEL_PEDIDO", "Horário da Execução", "DESC_HR_EXECUCAO_CANCEL_PED");
    b.number("DIAS_CANCELAMENTO_PEDIDO", "Após", SqlType::number(4));
    b.group({"Data Entrega", "Validar Data Entrega no Pedido"});
    b.code("TIPO_VALIDACAO_DATA_ENTREGA", "Forma de Exceção", {{"R", "Região de Venda"}, {"L", "Linha de Produto"}});
    b.flag("VALIDAR_DATA_ENTREGA_PEDIDO", "Ativar");
    b.group({"Data Entrega"});
    b.number("DIAS_MAXIMO_ENTREGA", "Dias Máximo Entrega", SqlType::number(4));
    b.code("TIPO_DIAS_MAXIMO_ENTREGA", "Dias Máximo Entrega", {{"C", "Dias Corridos"}, {"U", "Dias Úteis"}});
    b.group({"Campanha Venda"});
    b.reference("ID_API_INTEGRACAO_SMS", "API SMS", kIntegracaoApi, {{"NOME_API_INTEGRACAO_SMS", "NOME"}});
    b.reference("ID_AUTO_TEXTO_SMS", "Auto Texto SMS", kAutoTexto, {{"NOME_AUTO_TEXTO_SMS", "NOME"}});
    b.reference("ID_API_INTEGRACAO_LINK_CURTO", "API Encurtador de Link", kIntegracaoApi, {{"NOME_API_INTEGRACAO_LINK_CURTO", "NOME"}});
    b.text("LINK_BASE_CAMPANHA_VENDA", "Link Base Campanha Venda", 250);
    b.reference("ID_AUTO_TEXTO_EMAIL_CAMPANHA", "Auto Texto E-mail", kAutoTexto, {{"NOME_AUTO_TEXTO_EMAIL_CAMPANHA", "NOME"}});
    b.group({"Horário Digitação"});
    b.time("HORA_INICIAL", "Hora Inicial");
    b.time("HORA_FINAL", "Hora Final");
    b.flag("ATIVA_HORARIO_PEDIDOS", "Ativar regra de horário para Digitação de Pedidos");
    b.group({"Fechamento Pedido"});
    b.reference("ID_AUTO_TEXTO_LIBERACAO_PRECO", "Auto Texto E-mail", kAutoTexto, {{"DESC_AUTO_TEXTO_LIB_PRECO", "NOME"}});
    b.flag("CONTA_CORRENTE_FLEX_UTILIZA", "Utiliza Conta Corrente Flex");
    b.date("CONTA_CORRENTE_FLEX_INICIO", "Data Início");
    b.group({"Forma Expedição"});
    b.flag("BLOQUEIA_FORMA_EXPEDICAO", "Bloqueia alteração da Forma Expedição");
    b.group({});
    b.number("NUMERO_JOB_CANCEL_PEDIDO", "", SqlType::number(10), "number of the shared database job that cancels pending orders; set only by the maintenance of the scheduled jobs on save");

    b.tab("Faturamento");
    b.group({});
    b.code("DISTRIBUICAO_MARCHANT", "Distribuição de Marchant", {{"A", "Antes da Expedição"}, {"D", "Depois da Expedição"}, {"M", "Manual"}});
    b.code("DEVOLUCAO_MERCADORIA", "Devolução Mercadoria", {{"P", "Pedido"}, {"N", "Nota Saída"}});
    b.code("IMPRIME_TIPO_NOTA", "ImprimeTipo Nota", {{"0", "Branco"}, {"1", "Saída"}, {"2", "Entrada"}, {"3", "Ambas"}}, {}, "\"Entrada\" is stored as 2 so that it differs from \"Ambas\"; 3 keeps \"Ambas\" for rows already stored");
    b.flag("VENCIMENTO_TITULO_DATA_ENTREGA", "Calcular Vencimento Titulo pela Data Entrega do Pedido Venda");
    b.flag("IMPORTA_PESOS_PEDIDO", "Importa Pesos do Pedido no Fechamento de Romaneios sem Leitor");
    b.flag("UTILIZA_PAUTA_TRANSFERENCIA", "Faturar Pedido de Categ.  dos Tipos Transf. e  Outras Operações pela Pauta Fiscal");
    b.flag("ATUALIZA_CUSTO_PEDIDO_FATURADO", "Atualizar Custo do Pedido à partir do Custo Médio");
    b.flag("ATUALIZA_TOTAIS_NOTA_FISCAL", "Atualiza os Totais na Nota Fiscal de Saída");
    b.flag("TRAVAR_FAT_VALOR_DIVERGENTE", "Travar Faturamento com Valores Divergentes");
    b.flag("IMP_RASTREAB_COMPROV_ENTREGA", "Imprimir Inf. Rastreabilidade no Comprovante de Entrega");
    b.flag("IMPRIME_CANHOTO_PENDENTE_FAT", "Imprimir Relação de Canhotos Pendentes por Cliente");
    b.number("CANHOTO_PENDENTE_DIAS", "Com quantos dias", SqlType::number(4));
    b.flag("ATIVAR_CONTROLE_DT_FATURAMENTO", "Ativar Controle Data Faturamento e validar Notas");
    b.date("DATA_INICIO_CONTROLE_FAT", "A partir da data");
    b.flag("EXIBIR_PEDIDO_NOTA_AVULSA", "Informar Pedido na Nota Avulsa");
    b.flag("IMPRIME_IPI_NOTA", "Imprime IPI Nota");
    b.flag("UTILIZA_FATURAMENTO_COTA", "Utiliza Faturamento por Cota");
    b.flag("NAO_UTILIZA_CONTA_ESPECPADRAO", "NÃO utilizar cota para Espécie Cobrança preferencial do cliente");
    b.flag("COTA_FATURAMENTO_ATE", "Limitar Cota de Faturamento até");
    b.number("COTA_QUANTIDADE_DIAS", "A partir de quantos dias:", SqlType::number(4));
    b.flag("UTILIZA_PESO_BRUTO", "Imprime Peso Bruto");
    b.flag("INF_NUMERO_LOTE_PRODUTO", "Informar Número do Lote de Produto");
    b.flag("IMPRIME_RECIBO_PGTO_ENTREGA", "Imprime Recibo de Pgto no Comprovante de Entrega");
    b.flag("UTILIZA_SELO_FISCAL", "Utiliza Selo Fiscal");
    b.flag("PESQUISA_AUTOMATICA_ROMANEIO", "Pesquisa automática de Romaneio no Faturamento");
    b.reference("ID_DOCUMENTO_TERMO_COMPROMISSO", "Termo Compromisso", kModeloDocumento, {{"DESCRICAO_TERMO_COMPROMISSO", "DESCRICAO"}}, "DESCRICAO_TERMO_COMPROMISSO");
    b.reference("ESPECIE_TITULO_MEIA_NOTA", "Espécie Titulo", kEspecieTitulo, {{"DESCRICAO_ESPECIE_MEIA_NOTA", "DESCRICAO"}, {"CODIGO_ESPECIE_MEIA_NOTA", "CODIGO_ESPECIE"}}, "CODIGO_ESPECIE_MEIA_NOTA");
    b.reference("ESPECIE_COBRANCA_MEIA_NOTA", "Espécie Cobrança", kEspecieCobranca, {{"DESCRICAO_ESPECIE_COBRANCA", "DESCRICAO"}}, "DESCRICAO_ESPECIE_COBRANCA");
    b.number("VALOR_PAUTA_FIS", "Valor Pauta FIS", SqlType::number(15, 2));
    b.code("DATA_EMISSAO_IMPOSTOS", "Data Emissão dos Títulos a Pagar de Impostos por data de", {{"F", "Faturamento do Romaneio"}, {"N", "Emissão da Nota"}});
    b.dayFraction("HORA_INICIO_FATURAMENTO", "Hora Início Faturamento");
    b.code("CASA_DECIMAL_PESO_NFE", "Casas Decimais Peso na Nota", {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}});
    b.code("CASA_DECIMAL_QUANTIDADE_NFE", "Casas Decimais Quantidade da Nota", {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}});
    b.code("HORA_SAIDA_FATURAMENTO", "Hora de Saída Romaneio", {{"0", "Gerar automaticamente"}, {"1", "SEMPRE Informar manualmente"}});
    b.number("TIPO_CARGA", "Tipo da Carga", SqlType::number(8), "chosen from the editor's list Qr_TipoCarga");
    b.number("SEQ_PRODUTO_PREDOMINANTE", "Produto Predominante", SqlType::number(10), "chosen from the editor's list Qr_ProdutoPredominante");
    b.flag("PREENCHER_CEP_AUTOMATICAMENTE", "Preencher CEP Inicial e Final automaticamente");
    b.flag("CONSISTE_EXPED_PESO_LIQUIDO", "Ativar Consistência Peso Líquido x Quantidade e Peso Expedido");
    b.group({"Espécie / Série Notas Fiscais"});
    b.text("ESPECIE", "Nota Saída", 5);
    b.text("ESPECIE_MATERIA_PRIMA", "Nota Entrada / Matéria-Prima", 5);
    b.text("ESPECIE_DEVOLUCAO_ENTRADA", "Devolução  Entrada Suprimentos", 5);
    b.text("ESPECIE_DEVOLUCAO_SAIDA", "Devolução Saída", 5);
    b.text("SERIE", "Nota Saída", 3);
    b.flag("CONTROLA_NUMERACAO_NOTA", "Ativa controle de numeração de notas por espécie e série");
    b.text("SERIE_MATERIA_PRIMA", "Nota Entrada / Matéria-Prima", 3);
    b.text("SERIE_DEVOLUCAO_ENTRADA", "Devolução  Entrada Suprimentos", 3);
    b.text("SERIE_DEVOLUCAO_SAIDA", "Devolução Saída", 3);
    b.text("ESPECIE_DEV_MATERIA_PRIMA", "Devolução Entrada  Matéria-Prima", 5);
    b.text("SERIE_DEV_MATERIA_PRIMA", "Devolução Entrada  Matéria-Prima", 3);
    b.text("ESPECIE_NFSE", "Nota  Serviço", 5);
    b.text("SERIE_NFSE", "Nota  Serviço", 3);
    b.text("ESPECIE_NFE_ENT_PRODUTOR_RURAL", "NF-e Entrada Produtor Rural", 5);
    b.text("SERIE_NFE_ENT_PRODUTOR_RURAL", "NF-e Entrada Produtor Rural", 3);
    b.text("SERIE_NFE_SAI_PRODUTOR_RURAL", "NF-e Saída Produtor Rural", 3);
    b.text("ESPECIE_NFE_SAI_PRODUTOR_RURAL", "NF-e Saída Produtor Rural", 5);
    b.group({"Cancelamento Nota"});
    b.reference("ID_DESTINO_RECEPCAO", "Destino Recepção", kDestinoRecepcao, {{"CODIGO_DESTINO", "CODIGO_DESTINO"}, {"DESC_DESTINO_RECEP", "DESCRICAO"}}, "CODIGO_DESTINO");
    b.reference("CODIGO_BAIXA_CANCELAMENTO_NOTA", "Tipo Baixa", kTipoBaixa, {{"DESC_BAIXA_CANCELAMENTO_NOTA", "DESCRICAO"}});
    b.reference("CODIGO_INSTRUCAO_CANCELAMENTO", "Instrução", kInstrucaoCobranca, {{"DESC_INSTRUCAO_CANCELAMENTO", "DESCRICAO"}});
    b.reference("TIPO_MOV_ESTOQUE_CANCELAMENTO", "Tipo Mov. Estoque Estorno", kTipoMovimentacao, {{"DESC_MOV_CANCELAMENTO_ESTORNO", "DESCRICAO"}});
    b.flag("EXIGE_RECEPCAO_CANCELAMENTO", "Exige Recepção Física de Retorno do Estoque no Cancelamento");
    b.flag("REALIZA_RECEPCAO_AUTO", "Realiza retorno automático do Estoque");
    b.group({"Arquivo Expedição", "Envia Arquivo da Expedição por E-mail no Faturamento"});
    b.reference("ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "Auto Texto", kAutoTexto, {{"DESC_AUTO_TXT_EXPED_FAT_EMAIL", "NOME"}});
    b.group({"Nota Fiscal Eletrônica", "Geral"});
    b.text("PASTA_DESTINO_NFE", "Destino", 250);
    b.text("VERSAO_XML_NFE", "Versão XML", 10);
    b.code("IDENTIFICACAO_AMBIENTE_NFE", "Identificação Ambiente", {{"1", "1 - Produção"}, {"2", "2 - Homologação"}});
    b.code("FORMATO_IMPRESSAO_DANFE", "Formato DANFE", {{"1", "1 - Retrato"}, {"2", "2 - Paisagem"}});
    b.text("VERSAO_PROCESSO_EMISSAO_NFE", "Versão proc.", 20);
    b.text("IP_NFE", "IP", 50);
    b.number("PORTA_NFE", "Porta", SqlType::number(6));
    b.code("TIPO_EMISSOR", "Emissor", {{"1", "1 - Korva"}, {"2", "2 - Sefaz"}});
    b.flag("IMPRIME_DANFE_CONFERENCIA", "Imprime DANFE Conferência");
    b.flag("IMPRIME_NOTA_AVULSA_PAPEL", "Imprimir Nota Saída Serviço em Formulário");
    b.flag("NFE_TARJA_CANCELADA", "Imprimir Tarja de NFe Cancelada");
    b.flag("IMPRIME_DOCUMENTO_PDF", "Imprimir NFe - Formato PDF");
    b.flag("NAO_ENVIAR_TRANSP_OP_INTERMUN", "Não enviar grupo Transporte nas operações Intermunicipais");
    b.flag("PERMITE_CONTIGENCIA_FSDA", "Permite utilizar contingência FSDA");
    b.flag("UTILIZA_NFE", "Nota Fiscal Eletrônica");
    b.group({" Fundeinfra "});
    b.flag("GERAR_CONTRIBUICAO_FUNDEINFRA", "Gerar Título Pagar Recolhimento Fundeinfra");
    b.reference("TIPO_IMPOSTO_FUNDEINFRA", "Tipo Imposto", kTipoImposto, {{"DESCRICAO_IMPOSTO", "DESCRICAO"}});
    b.number("CONTA_CONTABIL_FUNDEINFRA", "Conta Contábil", SqlType::number(15));
    b.number("FORNECEDOR_FUNDEINFRA", "Fornecedor", SqlType::number(8));
    b.text("ESPECIE_FUNDEINFRA", "Espécie", 10);
    b.number("EMPRESA_LOCAL_FUNDEINFRA", "Empresa Local", SqlType::number(8));
    b.number("OBJETO_CUSTO_FUNDEINFRA", "Objeto Custo", SqlType::number(8));
    b.text("PREFIXO_DOCUMENTO_FUNDEINFRA", "Prefixo Documento", 30);
    b.number("DIAS_VENCIMENTO_FUNDEINFRA", "Dia Vencimento", SqlType::number(4));
    b.flag("VENCIMENTO_PROX_MES_FUNDEINFRA", "Vencimento no Próximo Mês");
    b.code("RECOLHIMENTO_FUNDEINFRA", "Recolhimento", {{"E", "Na emissão da Nota"}, {"A", "Periodicamente na Apuração"}});
    b.group({"Importação Nota Saída (Genérica)"});
    b.flag("GERA_ESTOQUE_IMPORTACAO_NOTA", "Gerar Saída do Estoque");
    b.reference("ALMOXARIFADO_ESTOQUE_NOTA", "Almoxarifado", kAlmoxarifado, {{"NOME_ALMOXARIFADO_ESTOQUE_NOTA", "NOME"}});
    b.reference("TIPO_MOVIMENTACAO_IMPORTACAO", "Tipo Movimentação", kTipoMovimentacao, {{"DESCRICAO_TIPO_MOV_IMPORTACAO", "DESCRICAO"}});
    b.group({"Dados Adicionais Danfe", "Dados Adicionais Danfe"});
    b.longText("DADOS_ADICIONAIS_DANFE", "Dados Adicionais Danfe");
    b.group({"Dados Adicionais Danfe"});
    b.flag("INCLUIR_LINHA_DIGITAVEL_DANFE", "Incluir Linha Digitável do Boleto (Disponível para Boletos Velora)");
    b.flag("NAO_IMPRIMIR_INF_COMP_IMPOSTOS", "Não incluir resumo de impostos nas informações complementares (ICMS,PIS/COFINS)");
    b.group({"Observações Nota"});
    b.text("OBSERVACAO_NOTA_PAUTA", "Observação para Notas na Pauta", 250);
    b.longText("OBSERVACAO_CORPO_NOTA", "Observação Corpo Nota");
    b.text("OBSERVACAO_LOCAL_ENTREGA", "Observação Local de Entrega", 250);
    b.group({"Frete", "Geral"});
    b.code("ATRIBUIR_MOD_FRETE", "Atribuir Modalidade Frete", {{"0", "Romaneio"}, {"1", "Pedido"}});
    b.flag("RETENCAO_ICMS_FRETE", "Gerar Retenção ICMS Frete sobre operações Interestaduais");
    b.number("RETENCAO_ICMS_FRETE_ALIQUOTA", "Aliquota", SqlType::number(15, 2));
    b.reference("RETENCAO_ICMS_FRETE_CFOP", "CFOP", kNaturezaOperacao, {{"RETENCAO_ICMS_FRETE_CFOP_DESC", "NOME"}});
    b.flag("IMPRIME_ICMS_FRETE_NOTA", "Imprime ICMS Frete nas Observações da Nota");
    b.flag("CALCULA_FRETE_AUTOMATICO", "Calcular valor Frete Automáticamente conforme Tabela de Preço Frete");
    b.flag("FECHAMENTO_FRETE_FATURAMENTO", "Realizar Fechamento de Frete no Faturamento");
    b.code("FRETE_PADRAO", "Modalidade de Frete Padrão", {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"9", "9"}}, SqlType::varchar(1), "a freight-modality code of KORVA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE 0, 1, 2, 3, 4 or 9), held as text; the editor lists each code with the table's description");
    b.flag("UTILIZA_FRETE_PEDIDO", "Informar valor Frete no Pedido (Aplicável somente para Modalidade igual 0 e 3)");
    b.flag("EXIBE_VALOR_FRETE_NFE", "Imprimir Valor Frete nas Observações Adicionais da NFe");
    b.flag("DESCONSIDERA_FRETE_BASE_IPI", "Desconsiderar o Valor do Frete na Base de Cálculo do IPI");

    b.tab("ICMS");
    b.group({"Parâmetros para Pagamento da Guia de ICMS"});
    b.reference("FORNECEDOR_ICMS", "Fornecedor", kFornecedor, {{"RAZAO_SOCIAL_FORNECEDOR_ICMS", "RAZAO_SOCIAL"}});
    b.reference("EMPENHO_ICMS", "Empenho", kEmpenho, {{"DESCRICAO_EMPENHO_ICMS", "DESCRICAO"}});
    b.reference("OBJETO_CUSTO_ICMS", "Objeto de Custo", kObjetoCusto, {{"DESCRICAO_OBJETO_ICMS", "DESCRICAO"}});
    b.reference("ESPECIE_TITULO_ICMS", "Espécie Titulo", kEspecieTitulo, {{"DESCRICAO_ESPECIE_ICMS", "DESCRICAO"}, {"CODIGO_ESPECIE", "CODIGO_ESPECIE"}}, "CODIGO_ESPECIE");
    b.group({"Parâmetros para ICMS-ST Antecipado", "Dados do Título a Pagar"});
    b.reference("CONTA_CONTABIL_ICMSST_ANT", "Conta Contábil", kContaContabil, {{"NOME_CONTA_ICMS_ANT", "DESCRICAO"}, {"CONTA", "CONTA"}}, "CONTA");
    b.reference("ESPECIE_TITULO_ICMSST_ANT", "Espécie Título", kEspecieTitulo, {{"DESCRICAO_ESPECIE_ANT", "DESCRICAO"}, {"CODIGO_ESPECIE_ANT", "CODIGO_ESPECIE"}}, "CODIGO_ESPECIE_ANT");
    b.reference("OBJETO_CUSTO_ICMSST_ANT", "Objeto de Custo", kObjetoCusto, {{"NOME_OBJETO_CST_ANT", "DESCRICAO"}});
    b.reference("EMPRESA_LOCAL_ICMSST_ANT", "Empresa Local", kEmpresa, {{"EMPRESA_ICMS_ANT", "RAZAO_SOCIAL"}});
    b.group({"Parâmetros para ICMS-ST Antecipado"});
    b.flag("EXIBIR_ICMS_ANTECIPADO_DANFE", "Exibir Base Cálculo e Valor ICMS Antecipado nos Dados Adicionais do Danfe");
    b.group({"Parâmetros para ICMS-ST Antecipado", "Dados do Título a Receber"});
    b.number("DIA_VENCIMENTO_TITULO", "Dias para o Vencimento", SqlType::number(4));
    b.flag("GERAR_TITULO_RECEBER_SEPARADO", "Gerar TÍtulo Receber Separado (Não Vinculado à Primeira Parcela)");
    b.flag("INCLUI_ICMS_ANTECIPADO_RECEBER", "Incluir Valor ICMS Antecipado para Título a Receber");

    b.tab("Frete");
    b.group({"Frete CTRC", "Entradas - CTRC", "Títulos a Pagar"});
    b.reference("EMPENHO_FRETE", "Empenho/ Conta Contábil", kEmpenho, {{"DESC_EMPENHO_FRETE", "DESCRICAO"}});
    b.reference("CODIGO_EMPRESA_LOCAL", "Código Empresa Local", kEmpresa, {{"EMPRESA_LOCAL", "RAZAO_SOCIAL"}});
    b.group({"Frete CTRC", "Entradas - CTRC", "Notas de Entrada"});
    b.text("ESPECIE_NOTA_FRETE", "Espécie", 5);
    b.text("SERIE_NOTA_FRETE", "Série", 3);
    b.reference("CATEGORIA_FRETE_VENDA", "Categoria Venda", kCategoriaNotaEntrada, {{"DESC_CATEGORIA_FRETE_VENDA", "DESCRICAO"}});
    b.reference("CATEGORIA_FRETE_TRANSFERENCIA", "Categoria Transferência", kCategoriaNotaEntrada, {{"DESC_CATEGORIA_FRETE_TRANSF", "DESCRICAO"}});
    b.text("OBSERVACAO_NOTA_FRETE", "Observação", 250);
    b.reference("FORNECEDOR_FRETE", "Fornecedor do Frete", kFornecedor, {{"DESC_FORNECEDOR_FRETE", "RAZAO_SOCIAL"}});
    b.reference("FORNECEDOR_TITULO_FRETE", "Fornecedor Nota/Titulo", kFornecedor, {{"DESC_FORNECEDOR_TITULO_FRETE", "RAZAO_SOCIAL"}});
    b.reference("FORNECEDOR_IMPORT_FRETE", "Fornecedor para Importação", kFornecedor, {{"DESC_FORNECEDOR_IMPORT_FRETE", "RAZAO_SOCIAL"}});
    b.group({"Frete CTRC", "Saídas - CTRC", "Título a Receber"});
    b.flag("GERAR_RECEBER_FRETE_TERCEIRO", "Gerar Título Receber de Terceiros");
    b.reference("CODIGO_EMPRESA_LOCAL_RECEBER", "Código Empresa Local", kEmpresa, {{"EMPRESA_LOCAL_RECEBER", "RAZAO_SOCIAL"}});
    b.reference("CODIGO_INDICE_TITULO_FRETE", "Moeda", kIndice, {{"DESC_INDICE_TITULO_FRETE", "DESCRICAO"}});
    b.reference("EMPENHO_RECEBER_DE_FRETE", "Empenho Dentro do Estado", kEmpenho, {{"DESC_EMPENHO_REC_DE_FRETE", "DESCRICAO"}});
    b.reference("EMPENHO_RECEBER_FE_FRETE", "Empenho Fora do Estado", kEmpenho, {{"DESC_EMPENHO_REC_FE_FRETE", "DESCRICAO"}});
    b.reference("OBJETO_CUSTO_RECEBER_FRETE", "Objeto de Custo", kObjetoCusto, {{"DESC_OBJETO_CUSTO_REC_FRETE", "DESCRICAO"}});
    b.reference("ESPECIE_COBRANCA_FRETE", "Espécie Cobrança", kEspecieCobranca, {{"DESC_ESPECIE_COBRANCA_FRETE", "DESCRICAO"}});
    b.reference("CODIGO_AGENTE_RECEBER_FRETE", "Agente", kRepresentante, {{"NOME_AGENTE_RECEBER_FRETE", "RAZAO_SOCIAL"}});
    b.reference("SEQUENCIAL_ESPECIE_TIT_FRETE", "Espécie Título", kEspecieTitulo, {{"DESC_ESPECIE_COB_TIT_FRETE", "DESCRICAO"}});
    b.group({"Frete CTRC", "Saídas - CTRC", "Notas de Saída"});
    b.flag("ICMS_PAGO_TOMADOR", "ICMS pago pelo tomador do serviço");
    b.flag("CREDITA_ICMS_FRETE", "Credita ICMS");
    b.reference("CATEGORIA_FRETE_SAIDA", "Categoria Saída", kCategoriaPedido, {{"DESC_CATEGORIA_FRETE_SAIDA", "DESCRICAO"}});
    b.group({"Frete CTRC", "Observação"});
    b.text("OBSERVACAO_CTRC", "Observação", 250);
    b.group({"Frete CTRC", "CT-e"});
    b.text("VERSAO_PROCESSO_CTE", "Versão Processo", 20);
    b.text("VERSAO_LAYOUT_CTE", "Versão XML", 10);
    b.code("IDENTIFICACAO_AMBIENTE_CTE", "Identificação Ambiente", {{"1", "1 - Produção"}, {"2", "2 - Homologação"}});
    b.flag("IMPRIME_DACTE_CONFERENCIA", "Imprime DACTE de Conferência");
    b.text("MODELO_CTE", "Modelo", 5);
    b.group({"Frete CTRC", "CT-e", "Série Frete CT-e"});
    b.number("SERIE_CTE", "Série", SqlType::number(4));
    b.group({"Frete CTRC", "CT-e"});
    b.flag("UTILIZA_CTE", "Conhecimento de Transporte Eletrônico");
    b.flag("OBRIGATORIO_MOTORISTA_CTE", "Valida Campos Obrigatórios do Motorista");
    b.reference("EMITENTE_ID_ENTIDADE", "Emitente", kEntidade, {{"CODIGO_EMITENTE", "CODIGO_ENTIDADE"}, {"RAZAO_EMITENTE", "NOME"}}, "CODIGO_EMITENTE");
    b.flag("OBRIGATORIO_VEICULO_CTE", "Valida Campos Obrigatórios do Veículo");
    b.reference("CODIGO_INSTRUCAO_COBRANCA", "Inst. de Cobrança", kInstrucaoCobranca, {{"DESC_INSTRUCAO_COBRANCA", "DESCRICAO"}});
    b.group({"Frete CTRC"});
    b.flag("CONTROLA_CTRC_EMPRESA", "Controle de CTRC por Empresa");
    b.group({"Natureza Operação - CTRC"});
    b.reference("CFOP_FRETE_DE", "Dentro do Estado", kNaturezaOperacao, {{"DESC_NATUREZA_DE", "NOME"}});
    b.reference("CFOP_FRETE_FE", "Fora do Estado", kNaturezaOperacao, {{"DESC_NATUREZA_FE", "NOME"}});
    b.group({"Natureza Operação - Nota de Entrada"});
    b.reference("CFOP_NOTA_FRETE_DE", "Dentro do Estado", kNaturezaOperacao, {{"DESC_NATUREZA_DE_N", "NOME"}});
    b.reference("CFOP_NOTA_FRETE_FE", "Fora do Estado", kNaturezaOperacao, {{"DESC_NATUREZA_FE_N", "NOME"}});
    b.group({"Fechamento Frete de Venda"});
    b.reference("ID_CATEGORIA_VIAGEM", "Categoria Viagem", kCategoriaViagem, {{"CODIGO_CATEGORIA_VIAGEM", "CODIGO"}, {"DESC_CATEGORIA_VIAGEM", "DESCRICAO"}}, "CODIGO_CATEGORIA_VIAGEM");
    b.flag("FRETE_RPA", "Fechamento com RPA");
    b.flag("PESO_BRUTO_NOTA_FRETE", "Utiliza peso bruto da nota no cálculo do frete");
    b.reference("SEQUENCIAL_TIPO_DESPESA", "Despesa  Monitoramento", kTipoDespesa, {{"CODIGO_DESPESA", "CODIGO_DESPESA"}, {"DESCRICAO_DESPESA", "DESCRICAO"}}, "CODIGO_DESPESA");
    b.flag("VALIDA_CANHOTO_FRETE", "Validar Recebimento de Canhoto no Fechamento do Frete");
    b.reference("SEQUENCIAL_TIPO_DESPESA_DESCAR", "Despesa Descarga", kTipoDespesa, {{"CODIGO_DESPESA_DESCARGA", "CODIGO_DESPESA"}, {"DESCRICAO_DESPESA_DESCARGA", "DESCRICAO"}}, "CODIGO_DESPESA_DESCARGA");
    b.flag("TAXA_ENTREGA_SETOR", "Calcular Taxa Entrega por Setor");
    b.reference("DESPESA_TAXA_ENTREGA", "Despesa Taxa Entrega", kTipoDespesa, {{"CODIGO_DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA"}, {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESCRICAO"}}, "CODIGO_DESPESA_TAXA_ENTREGA");
    b.reference("ID_AUTO_TEXTO_LOGISTICA", "Auto Texto E-mail", kAutoTexto, {{"DESC_AUTO_TEXTO_EMAIL", "NOME"}});
    b.reference("CATEGORIA_ENTRADA_FRETE", "Categoria de Entrada", kCategoriaNotaEntrada, {{"DESCRICAO_CATEGORIA_FRETE", "DESCRICAO"}});
    b.reference("TIPO_DESPESA_COMPLEMENTO", "Tipo Despesa Complemento", kTipoDespesa, {{"CODIGO_DESPESA_FRETE", "CODIGO_DESPESA"}, {"DESCRICAO_DESPESA_FRETE", "DESCRICAO"}}, "CODIGO_DESPESA_FRETE");
    b.flag("APROVAR_FRETE_DIVERGENTE", "Enviar para aprovação caso relizado seja maior que o previsto");
    b.flag("VALIDAR_FRETE_PREV_REALIZADO", "Validar Valor Frete Previsto x Frete Realizado (CT-e´s)");

    b.tab("Expedição");
    b.group({});
    b.code("TIPO_EXPEDICAO", "Tipo Expedição", {{"L", "Leitor"}, {"B", "Balança"}});
    b.flag("UTILIZA_ETIQUETA_RAST", "Utiliza Etiqueta Rastreabilidade");
    b.code("TIPO_BALANCA_EXPEDICAO", "Tipo Balança", {{"L", "Líder"}, {"T", "Toledo"}});
    b.code("FECHAMENTO_EXPEDICAO", "Execução Fechamento", {{"E", "Expedição"}, {"F", "Faturamento"}});
    b.flag("UTILIZA_CONTROLE_CSN", "Utiliza Controle de Certificado");
    b.flag("IMPRESSAO_ETIQUETA_AUTOMATICO", "Imprime Etiqueta Automático");
    b.flag("EXIBE_OPCAO_NAO_ACEITA_ENCERRA", "Exibe Opção \"Não Aceita o Produto e Encerra\", nas Mensagens de Peso fora do limite");
    b.flag("IMPRIME_PESO_BRUTO_ROMANEIO", "Imprime o Peso Bruto no Romaneio de Expedição");
    b.flag("SOLICITA_PLACA_EXPEDICAO", "Solicita Placa do Caminhão na Expedição");
    b.flag("TRAVA_DATA_VALIDADE_EXPEDICAO", "Bloqueia Expedição de Produtos com Data Validade inferior ao prazo de entrega");
    b.number("LIMITE_DIAS_ENTREGA", "A partir de quantos dias:", SqlType::number(4));
    b.flag("EXPEDE_PRODUTO_TERCEIRO", "Expede Produto de Terceiro");
    b.flag("UTILIZA_DATA_PRODUCAO_RECEPCAO", "Validar Data Produção");
    b.flag("DESAB_ESTABILIZACAO_PESAGEM", "Desabilitar Estabilização Balança na Pesagem  Manual");
    b.flag("IMPRIMIR_DATA_ABATE_ETIQUETA", "Imprimir Data de Abate na Expedição");
    b.flag("VALIDAR_SEXO_PRODUTO_EXPEDICAO", "Validar Sexo do Produto com Etiqueta da Rastreabilidade");
    b.flag("SOLICITA_DATA_ABATE", "Informar Data Abate na Expedição por Balança");
    b.flag("MANTER_MARCADO_F4_EXPEDICAO", "Manter Marcado \"F4 - Leitura Etiqueta\" na Expedição após cada Pesagem");
    b.flag("EXIBE_PROD_EXPEDICAO", "Imprimir os Itens da Composição no Relatório de Conferência Expedição");
    b.flag("EXIBE_PROD_PAI_COMPOSICAO", "Imprimir itens \"Pai\" da composição no Mapa Entrega/Comprovante Entrega");
    b.flag("REVALIDAR_VALOR_PEDIDO_MIN_EXP", "Revalidar Valor Pedido Mínimo no Encerramento da Expedição");
    b.flag("EXPEDICAO_MANUAL_SIMPLIFICADA", "Ativar o processo simplificado de expedição manual no faturamento");
    b.number("PESO_MINIMO_EXPEDICAO", "Mínimo (%)", SqlType::number(15, 2));
    b.number("PESO_MAXIMO_EXPEDICAO", "Máximo (%)", SqlType::number(15, 2));
    b.number("PESO_LIMITE_EXPEDICAO", "Limite (%)", SqlType::number(15, 2));
    b.code("IMPRIME_ETQ_CLIENTE_EXPEDICAO", "Forma de Impressão", {{"N", "Não Imprime"}, {"P", "Conforme Cadastro do Produto"}, {"U", "Conforme Opção do Usuário (Manual)"}});
    b.reference("LAYOUT_ETQ_CLIENTE_EXPEDICAO", "Layout Etiqueta", kLayoutExp, {{"DESCRICAO_LAYOUT_CLI_EXPEDICAO", "DESCRICAO"}});
    b.flag("UTILIZA_LAYOUT_CARNE_OSSO_EXP", "Utiliza Layout Específico para Carne com Osso");
    b.reference("LAYOUT_CLIENTE_CARNE_OSSO", "Layout Etiqueta", kLayoutExp, {{"DESCRICAO_LAYOUT_CLIENTE_OSSO", "DESCRICAO"}});
    b.reference("ID_AUTO_TEXTO_TARA_LOGISTICA", "Auto Texto", kAutoTexto, {{"DESC_AUTO_TEXTO_TARA_LOG", "NOME"}});
    b.text("EMAIL_DEST_TARA_LOGISTICA", "Destinatário", 500);
    b.reference("ID_AUTO_TEXTO_EXPED_LOGISTICA", "Auto Texto", kAutoTexto, {{"DESC_AUTO_TEXTO_EXPED_LOG", "NOME"}});
    b.text("EMAIL_DEST_EXPED_LOGISTICA", "Destinatário", 500);
    b.number("DIAS_ALERTA_PEPS", "Quantidade dias Alerta", SqlType::number(4));
    b.number("DIAS_BLOQUEIO_PEPS", "Quantidade dias Bloqueio", SqlType::number(4));
    b.flag("INCLUIR_DEVOLUCAO_PEPS", "Considerar caixas de devoluções no controle");
    b.reference("TIPO_MOV_ARMAZENAGEM", "Mov. Entrada Estoque Armazem", kTipoMovimentacao, {{"DESCRICAO_TIPO_MOVIMENTO", "DESCRICAO"}});
    b.flag("UTILIZA_REMESSA_ARMAZENAGEM", "Remessa Armazenagem Central Logística");
    b.text("DIRETORIO_ARQUIVO_ARMAZENAGEM", "Diretório Padrão Troca Arquivos", 250);
    b.reference("TIPO_MOV_DEV_ARMAZEM", "Mov. Devolução Estoque Armazenagem", kTipoMovimentacao, {{"DESCRICAO_TIPO_MOVIMENTO_DEV", "DESCRICAO"}});
    b.number("PESO_MINIMO_BALANCAO", "Limite Peso Menor (Kg)", SqlType::number(15, 3));
    b.number("PESO_MAXIMO_BALANCAO", "Limite Peso Maior (Kg)", SqlType::number(15, 3));
    b.number("TARA_MAXIMA_BALANCAO", "Limite Tara Maior (Kg)", SqlType::number(15, 3));
    b.number("TARA_MINIMA_BALANCAO", "Limite Tara Menor (Kg)", SqlType::number(15, 3));
    b.number("PESO_MEDIO_PALLET", "Peso Médio Pallet (Kg)", SqlType::number(15, 3));
    b.number("PESO_MEDIO_GANCHO", "Peso Médio Gancho (Kg)", SqlType::number(15, 3));
    b.number("PERCENTUAL_TOLERANCIA_TARA", "Tolerância Tara (%)", SqlType::number(15, 2));
    b.number("PERCENTUAL_TOLERANCIA_CARGA", "Tolerância Carga sobre Capacidade (%)", SqlType::number(15, 2));
    b.flag("PERMITE_PESAGEM_MULT_ROMANEIO", "Permite Selecionar a Pesagem em mais de um Romaneio");
    b.flag("ATIVAR_PESO_PALLET_EXPEDICAO", "Ativar pesagem de Pallet's antes da Expedição");
    b.number("ID_ETIQUETA_PESAGEM_PALLET", "Layout Etiqueta Pesagem Pallet", SqlType::number(10), "chosen from the editor's list Q_LayoutEtiquetaPesagemPallet");
    b.flag("CONFIRMA_PESO_EXPEDICAO_TENDAL", "Utilizar Confirmação de Peso na Expedição de Tendal");
    b.flag("UTILIZA_AREA_SEPARACAO", "Utiliza Área de Separação");
    b.reference("ID_CAMARA_SEPARACAO", "Câmara", kCamara, {{"DESCRICAO_CAMARA", "DESCRICAO"}});
    b.flag("DIVIDIR_PROCESSO_SEPARACAO", "Dividir Processo de Separação (Peso Fixo e Variável)");
    b.flag("DIVIDIR_SEPARACAO_POR_GRUPO", "Dividir processo por Grupo de Separação");
    b.reference("ID_LAYOUT_ETQ_CARRINHO", "Layout Etiqueta Carrinho", kLayoutExp, {{"DESCRICAO_LAYOUT_ETQ_CARRINHO", "DESCRICAO"}});
    b.number("ID_LAYOUT_ETQ_CLIENTE", "Layout Etiqueta Cliente", SqlType::number(10), "chosen from the editor's list Q_Layout");
    b.code("TIPO_TAMANHO_ETIQUETA_LOTE", "Tamanho Carrinho (Peso Fixo)", {{"0", "Único"}, {"1", "A Cada"}});
    b.number("QUANTIDADE_ITENS_ETQ_LOTE", "Quantidade (Ítens)", SqlType::number(8));
    b.code("SEPARACAO_PRODUTOS_POR_LOTE", "Separação de Produtos por Lote", {{"0", "Somente codbar EAN"}, {"1", "Codbar EAN ou Manual"}, {"2", "Somente Manual"}});
    b.code("TIPO_TAMANHO_CARRINHO", "Tamanho Carrinho (Peso Variável)", {{"0", "Único"}, {"1", "A Cada"}});
    b.number("QUANTIDADE_ITENS_CARRINHO", "Quantidade (Ítens)", SqlType::number(8));
    b.flag("UTILIZA_ETIQUETA_VEICULO", "Utiliza etiqueta de Identificação do Veículo");
    b.reference("ID_LAYOUT_ETQ_CAMINHAO", "Layout Etiqueta", kLayoutExp, {{"DESCRICAO_LAYOUT_ETQ_CAMINHAO", "DESCRICAO"}});
    b.code("FORMA_CONFERENCIA_EMBARQUE", "Forma Conferência", {{"0", "Contagem"}, {"1", "Leitura de Etiquetas"}});
    b.flag("PERMISSAO_ESTACAO_EXPEDICAO", "Utiliza Permissão por Estação de Trabalho");

    b.tab("Recepção de Produtos");
    b.group({"Geral", "gbPalletizaAutomatico"});
    b.number("ID_PALLET_RECEPCAO_PRODUTO", "Pallet", SqlType::number(10));
    b.group({"Geral"});
    b.textFlag("TARA_RECEPCAO", "Utiliza Tara na Recepção", "P", "B");
    b.flag("OBRIGATORIO_ORDEM_COMPRA", "Obrigatório informar Ordem de Compra nas Entradas");
    b.flag("OBRIGATORIO_DOCUMENTO", "Obrigatório existir Documento Fiscal Cadastrado");
    b.flag("SCANNER_RECEPCAO", "Utiliza Scanner Serial");
    b.flag("SOLICITA_PLACA_RECEPCAO", "Solicita Placa do Caminhão");
    b.flag("ARREDONDA_PESO_GANCHEIRA", "Arredonda Peso das Gancheiras");
    b.flag("PALLETIZA_AUTOMATICO_RECEPCAO", "Palletizar automaticamente produtos de Linhas que obrigam Palletização");
    b.reference("ID_LAYOUT_TESTEIRA_RECEPCAO", "Layout Testeira", kLayoutExp, {{"DESCRICAO_LAYOUT_TST_RECEPCAO", "DESCRICAO"}});
    b.reference("ID_LAYOUT_TENDAL_RECEPCAO", "Layout Tendal", kLayoutExp, {{"DESCRICAO_LAYOUT_TND_RECEPCAO", "DESCRICAO"}});
    b.flag("UTILIZA_LEITURA_ETQ_FORNECEDOR", "Utiliza Leitura de Etiqueta de Fornecedor");
    b.flag("CONFIRMAR_PESO_TRANSFERENCIA", "Utilizar Confirmação de Peso na Transferência de Produtos Tendal");
    b.flag("SOLICITA_PECUARISTA_RECEPCAO", "Solicita Pecuarista na Recepção de Compra de Produtos");
    b.flag("OBRIG_INF_TRANSP_RECEPCAO", "Obrigatório Informar Transportadora");
    b.flag("VALIDA_DOC_REC_TRANSF_PRODUTO", "Validar Documento de acordo com a Consistência Entrada Produto");
    b.group({"Geral", "gbPalletizaAutomatico"});
    b.reference("ALMOXARIFADO_PADRAO_RECEPCAO", "Almoxarifado", kAlmoxarifado, {{"DESCRICAO_ALMOX_DEFAULT", "NOME"}});
    b.group({"Geral"});
    b.flag("UTILIZA_ALMOX_PADRAO_RECEPCAO", "Utiliza Almoxarifado Padrão");
    b.flag("UTILIZA_TRANSF_PROD_RASTREADO", "Utiliza Transferência de Produtos Rastreados");
    b.group({"Geral", "Campos Solicitados"});
    b.code("OBRIGA_QTDE_PECAS_RECEPCAO", "Obrigatório", {{"1", "Sim"}, {"0", "Não"}});
    b.flag("UTILIZA_DATA_ABATE_RECEPCAO", "Data Abate");
    b.flag("UTILIZA_DATA_VALIDADE_RECEPCAO", "Data Validade");
    b.flag("UTILIZA_NUMERO_LOTE_RECEPCAO", "Número Lote");
    b.flag("SOLICITA_SIF_COMPRA_PRODUTOS", "SIF");
    b.flag("UTILIZA_QTDE_PECAS_RECEPCAO", "Qtde Peças");
    b.code("OBRIGA_SIF_COMPRA_PRODUTOS", "Obrigatório", {{"1", "Sim"}, {"0", "Não"}});
    b.code("OBRIGA_NUMERO_LOTE_RECEPCAO", "Obrigatório", {{"1", "Sim"}, {"0", "Não"}});
    b.code("OBRIGA_DATA_VALIDADE_RECEPCAO", "Obrigatório", {{"1", "Sim"}, {"0", "Não"}});
    b.code("OBRIGA_DATA_PRODUCAO_RECEPCAO", "Obrigatório", {{"1", "Sim"}, {"0", "Não"}});
    b.code("OBRIGA_DATA_ABATE_RECEPCAO", "Obrigatório", {{"1", "Sim"}, {"0", "Não"}});
    b.group({"Geral"});
    b.reference("ID_LAYOUT_ETIQUETA_LOTE_RECEP", "Layout Etiqueta Lote", kLayoutExp, {{"DESC_LAYOUT_ETQ_LOTE_RECEP", "DESCRICAO"}});
    b.flag("DATA_BOLETIM_OCORRENCIA_ATUAL", "Utlilizar Data Atual no Boletim Ocorrência e não Permiitr Alterar");
    b.flag("PERMIT_LIBERAR_OR_SEM_CHAVE_NF", "Permitir criar e liberar Ordem de Recebimento sem chave de acesso informada");
    b.flag("PERMITE_REC_PROD_PESO_PADRAO", "Permitir receber produto com \"Peso Padrão\" por peso livre");
    b.group({"Devolução Entrada Física"});
    b.reference("ALMOXARIFADO_DEVOLUCAO", "Almoxarifado", kAlmoxarifado, {{"NOME_ALMOXARIFADO_DEVOLUCAO", "NOME"}});
    b.code("MONTAR_PALLET_DEVOLUCAO", "", {{"0", "Reutiliza Pallet Expedido"}, {"1", "Montar Novo Pallet"}});
    b.flag("FORMA_DEVOLUCAO_PALLET", "Utiliza Forma Devolução Pallet");
    b.reference("ID_SETOR_INDUSTRIA", "Setor Responsável", kSetorIndustria, {{"CODIGO_SETOR", "CODIGO_SETOR"}, {"DESCRICAO_SETOR", "DESCRICAO"}}, "CODIGO_SETOR");
    b.reference("ID_MOTIVO_BLOQUEIO", "Motivo Bloqueio", kMotivoBloqueio, {{"CODIGO_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO"}, {"DESCRICAO_MOTIVO", "DESCRICAO"}}, "CODIGO_MOTIVO_BLOQUEIO");
    b.flag("ATIVA_BLOQUEIO_DEVOLUCAO", "Ativa Bloqueio Automático de Etiquetas Recepcionadas por Devolução");
    b.group({"Permissões"});
    b.flag("UTILIZA_CONTROLE_VIDA_RECEP", "Utiliza Controle de Vida do Produto");

    b.tab("Crédito e Cobrança");
    b.group({"Bloqueio / Desbloqueio Cliente"});
    b.flag("ATIVA_POLITICA_PONTUALIDADE", "Ativar Controle de Política Pontualidade");
    b.group({"Bloqueio / Desbloqueio Cliente", " Serviço "});
    b.reference("NUMERO_JOB_PONTUALIDADE", "ID Job", kJobs, {{"DESC_ULTIMA_EXEC_PONTUALIDADE", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_PONTUALIDADE", "NEXT_DATE"}}, {}, "the DBA_JOBS row whose JOB is this number; set only by the maintenance of the scheduled jobs on save");
    b.dayFraction("HR_EXECUCAO_JOB_PONTUALIDADE", "Horário Execução", "DESC_HR_EXECUCAO_PONTUALIDADE");
    b.reference("NUMERO_JOB_INADIMPLENCIA", "ID Job", kJobs, {{"DESC_ULTIMA_EXEC_INADIMPLE", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_INADIMPLE", "NEXT_DATE"}}, {}, "the DBA_JOBS row whose JOB is this number; set only by the maintenance of the scheduled jobs on save");
    b.dayFraction("HORA_BLOQUEIO_INADIMPLENCIA", "Horário Execução", "DESC_HR_EXECUCAO_INADIMPLE");
    b.group({"Bloqueio / Desbloqueio Cliente"});
    b.flag("BLOQUEIO_REDE", "Bloqueio em Rede de Lojas");
    b.number("MOTIVO_AUTO_BLOQUEIO", "Motivo Bloqueio", SqlType::number(8));
    b.number("LIMITE_ATRASO_BLOQUEIO", "Dias Atraso", SqlType::number(4));
    b.reference("SITUACAO_CLIENTE_AUTO_BLOQUEIO", "Situação do Cliente", kSituacaoCliente, {{"CODIGO_SITUACAO", "CODIGO_SITUACAO"}, {"DESCRICAO_SITUACAO", "DESCRICAO"}}, "CODIGO_SITUACAO");
    b.flag("PROCESSA_BLOQUEIO_AUTOMATICO", "Ativar Bloqueio por Inadimplência");
    b.flag("ALTERAR_SITUACAO_BLOQUEIO_AUT", "Alterar para");
    b.flag("EXECUTA_BLOQUEIO_DIAS_UTEIS", "Executa Bloqueio Somente em Dias Úteis");
    b.text("ROTINA_BLOQUEIO_INADIMPLENCIA", "Rotina", 100);
    b.group({"Bloqueio / Desbloqueio Cliente", " Serviço "});
    b.reference("NUMERO_JOB_INATIVIDADE", "ID Job", kJobs, {{"DESC_ULTIMA_EXEC_INATIVIDADE", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_INATIVIDADE", "NEXT_DATE"}}, {}, "the DBA_JOBS row whose JOB is this number; set only by the maintenance of the scheduled jobs on save");
    b.dayFraction("HORA_BLOQUEIO_INATIVIDADE", "Horário Execução", "DESC_HR_EXECUCAO_INATIVIDADE");
    b.group({"Bloqueio / Desbloqueio Cliente"});
    b.reference("SITUACAO_CLIENTE_INATIVO", "Situação do Cliente", kSituacaoCliente, {{"CODIGO_SITUACAO_INATIVO", "CODIGO_SITUACAO"}, {"DESCRICAO_SITUACAO_INATIVO", "DESCRICAO"}}, "CODIGO_SITUACAO_INATIVO");
    b.flag("ALTERAR_SITUACAO_BLOQUEIO_INA", "Alterar para");
    b.flag("PROCESSA_BLOQUEIO_INATIVIDADE", "Ativar Bloqueio por Inatividade");
    b.number("ULTIMA_COMPRA_REALIZADA", "Ultima Compra realizada a mais de", SqlType::number(4));
    b.number("QUANTIDADE_DIAS_DESBLOQUEADO", "Desbloqueado a mais de", SqlType::number(4));
    b.flag("DESBLOQUEIO_REDE", "Desbloqueio em Rede de Lojas");
    b.reference("SITUACAO_CLIENTE_DESBLOQUEADO", "Situação Cliente", kSituacaoCliente, {{"CODIGO_SITUACAO_DESBLOQUEIO", "CODIGO_SITUACAO"}, {"DESCRICAO_SITUACAO_DESBLOQUEIO", "DESCRICAO"}}, "CODIGO_SITUACAO_DESBLOQUEIO");
    b.number("MOTIVO_AUTO_DESBLOQUEIO", "Motivo Desbloqueio", SqlType::number(8));
    b.flag("PROCESSA_AUTO_DESBLOQUEIO", "Ativar Desbloqueio por Inadimplência");
    b.flag("VALIDAR_EXISTENCIA_TITULOS_VEN", "Validar Existência Títulos Vencidos");
    b.flag("ALTERAR_SITUACAO_DESBLOQUEIO", "Alterar para");
    b.group({"Bloqueio / Desbloqueio Cliente", " Outros Controles "});
    b.reference("SITUACAO_CLIENTE_PRECADASTRADO", "Situação Cliente Pré Cadastrado", kSituacaoCliente, {{"COD_SIT_CLI_PRECAD", "CODIGO_SITUACAO"}, {"DESC_SIT_CLI_PRECAD", "DESCRICAO"}}, "COD_SIT_CLI_PRECAD");
    b.flag("BLOQUEIO_CLIENTE_ALTERA", "Bloquear Cliente na Alteração");
    b.group({"Maior Acúmulo (CISP) / Maior Exposição Cliente"});
    b.flag("PROCESSA_MAIOR_ACUMULO", "Ativar Processamento do Maior Acúmulo (CISP)");
    b.group({"Maior Acúmulo (CISP) / Maior Exposição Cliente", " Serviço "});
    b.reference("NUMERO_JOB_MAIOR_ACUMULO", "ID Job", kJobs, {{"DESC_ULTIMA_EXEC_MAC", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_MAC", "NEXT_DATE"}}, {}, "the DBA_JOBS row whose JOB is this number; set only by the maintenance of the scheduled jobs on save");
    b.dayFraction("HR_EXECUCAO_MAIOR_ACUMULO", "Horário Execução", "DESC_HR_EXECUCAO_MAC");
    b.group({"Maior Acúmulo (CISP) / Maior Exposição Cliente"});
    b.flag("PROCESSA_MAIOR_EXPOSICAO", "Ativar Processamento do Maior Exposição Cliente");
    b.group({"Maior Acúmulo (CISP) / Maior Exposição Cliente", " Serviço "});
    b.reference("NUMERO_JOB_MAIOR_EXPOSICAO", "ID Job", kJobs, {{"DESC_ULTIMA_EXEC_MEC", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_MEC", "NEXT_DATE"}}, {}, "the DBA_JOBS row whose JOB is this number; set only by the maintenance of the scheduled jobs on save");
    b.dayFraction("HR_EXECUCAO_MAIOR_EXPOSICAO", "Horário Execução", "DESC_HR_EXECUCAO_MEC");
    b.group({"Análise Crédito"});
    b.flag("ATIVAR_CONTROLE_ANALI_CREDITO", "Ativar Controle de Análise de Crédito");
    b.code("ALCADA_APROVAR_AVFINANCEIRA", "Alçadas para Aprovação", {{"1", "Utiliza"}, {"0", "Não Utiliza"}});
    b.code("APROVAR_DESBLOQUEIO_INATIVOS", "Desbloqueio Manual Inativos", {{"0", "Não Aprovar"}, {"1", "Somente Vistar"}, {"2", "Necessita Aprovação"}});
    b.code("APROVAR_DESBLOQ_INADIMPLENTE", "Desbloqueio Manual Inadimplentes", {{"0", "Não Aprovar"}, {"1", "Somente Vistar"}, {"2", "Necessita Aprovação"}});
    b.group({"Acompanhamento de Cobrança"});
    b.flag("BO_PERMITE_USUARIO_EXCLUIR", "Permitir exclusão pelo usuário que criou");
    b.flag("BO_PERMITE_OUTROS_EXCLUIR", "Permitir que outros usuários excluam comentários");
    b.group({"Lembrete Vencimento"});
    b.dayFraction("HORA_NOTIFICACAO_LEMBRETE_TIT", "Horário Notificaçao", "DESC_HORA_NOTIF_LEMBRETE_TIT");
    b.reference("ID_AUTO_TEXTO", "Auto Texto", kAutoTexto, {{"DESC_AUTO_TEXTO_TITULO", "NOME"}});
    b.flag("NOTIFICAR_TITULO_VENCENDO", "Notificar Automaticamente Clientes com Títulos Vencendo no Dia");

    b.tab("Certificado Inspeção Sanitária");
    b.group({"Parâmetros de Impressão"});
    b.text("SERIE_CERTIFICADO", "Série Certificado", 10);
    b.text("GRAUS_CERTIFICADO", "Graus", 20);
    b.number("VIAS_CERTIFICADO", "Nº de Vias", SqlType::number(2));
    b.flag("INFORMAR_NUMERO_SIF", "Informar número SIF");
    b.flag("IMP_DT_PROD_VAL_TP_CONSERVACAO", "Imprimir Data Produção / Validade Separada por Tipo de Conservação");

    b.tab("Devolução Nota de Saída");
    b.group({});
    b.flag("ABATIMENTO_TITULO_DEVOLUCAO", "Utiliza Abatimento de Título");
    b.reference("CODIGO_BAIXA_DEVOLUCAO", "Tipo Baixa", kTipoBaixa, {{"DESCRICAO_BAIXA_DEVOLUCAO", "DESCRICAO"}});
    b.flag("INCLUIR_NOTA_DEV_REG_ENTRADA", "Incluir Número Nota Venda Na Observação do Registro de Entrada");
    b.flag("INCLUIR_FRETES", "Incluir Fretes");
    b.group({"Cancelamento Abatimento Concedido (Titulo Receber)"});
    b.reference("INSTRUCAO_COB_CANCELAMENTO", "Instrução Cancelamento", kInstrucaoCobranca, {{"DESC_CANC_COBRANCA_TITULO", "DESCRICAO"}, {"GERA_ESTORNO_COMISSAO", "GERA_ESTORNO_COMISSAO"}});
    b.group({"Cancelamento Abatimento Concedido (Titulo Pagar)"});
    b.reference("OCORRENCIA_PAGAR_CANCELAMENTO", "Ocorrência Titulo Pagar", kOcorrenciaPagar, {{"DESC_OCORRENCIA_CANCELAMENTO", "DESCRICAO"}});
    b.reference("ESPECIE_COMISSAO_CANCELAMENTO", "Espécie Crédito Comissão", kEspecieComissao, {{"DESC_ESPECIE_CANCEL", "NOME"}, {"CODIGO_ESPECIE_CREDITO", "CODIGO_ESPECIE"}}, "CODIGO_ESPECIE_CREDITO");
    b.group({});
    b.flag("RASTREABILIDADE_REFATURAMENTO", "Manter a Rastreabilidade das Caixas Expedidas ao Refaturar");
    b.flag("PERMITE_NFE_NAO_AUTORIZADA_DEV", "Permitir NFe's não autorizadas");
    b.flag("GERA_DESC_TIT_ACORDO_COMERCIAL", "Realizar Automaticamente a Devolução de Desconto do Acordo Comercial (Nota de Entrada)");
    b.flag("EXPEDIR_COM_UMA_DEV_PENDENTE", "Permite Expedir Etiquetas com um processo de Dovolução em Aberto");
    b.group({"Compensação Financeira (Encontro de Contas)"});
    b.reference("CONTA_COMPENSACAO_DEV", "Conta Bancária", kContaCorrente, {{"CONTA_BANCARIA", "NUMERO_CONTA"}, {"DESCRICAO_CONTA", "NOME"}}, "CONTA_BANCARIA");
    b.reference("TIPO_BAIXA_COMPEN_DEV_RECEBER", "Tipo Baixa Receber", kTipoBaixa, {{"DESCRICAO_RECEBER", "DESCRICAO"}});
    b.reference("TIPO_BAIXA_COMPEN_DEV_PAGAR", "Tipo Baixa Pagar", kTipoBaixa, {{"DESCRICAO_PAGAR", "DESCRICAO"}});
    b.group({"Quebra Peso"});
    b.number("LIMITE_QUEBRA_PESO", "Peso limite para Ajuste Estoque Automático", SqlType::number(15, 3));
    b.group({});
    b.flag("ADD_BO_INFORM_ADICIONAIS_NFE", "Incluir Número do Boletim de Ocorrência nos Dados Adicionais do DANFE");

    b.tab("Integração");
    b.group({"Sistema de Roteirização"});
    b.text("USUARIO_WS_VISILOG", "Usuário WebService", 100);
    b.secretText("SENHA_WS_VISILOG", "Senha WebService", 100);
    b.reference("ID_TIPO_DESPESA_PEDAGIO", "Despesa Pedágio", kTipoDespesa, {{"CODIGO_DESPESA_PEDAGIO", "CODIGO_DESPESA"}, {"DESCRICAO_DESPESA_PEDAGIO", "DESCRICAO"}}, "CODIGO_DESPESA_PEDAGIO");
    b.number("ID_API_RAVEX", "ID API", SqlType::number(10));
    b.number("ID_EMPRESA_RAVEX", "ID Empresa Ravex", SqlType::number(10));
    b.number("ID_EMBARCADOR_RAVEX", "ID Embarcador Ravex", SqlType::number(10));
    b.code("ROTEIRIZAR_PEDIDOS", "Roteirizar Pedidos", {{"F", "Faturados"}, {"A", "Aprovados"}});
    b.code("ROTEIRIZAR_PEDIDOS_FILTRO", "Filtro Pedido", {{"F", "Data de Faturamento"}, {"E", "Data de Emissão"}, {"T", "Data de Entrega"}});
    b.code("LAYOUT_EXPORTACAO_DADOS", "Layout Integração", {{"1", "Roteirizador"}, {"2", "Roteirizador Visilog"}, {"3", "Pathfind"}, {"4", "Ravex 2.0"}, {"5", "Roadnet"}});
    b.text("CAMINHO_GRAVACAO_ARQUIVO_EXP", "Caminho Arquivo Exportação", 250);
    b.text("CAMINHO_IMP_PED_ROTEIRIZADOR", "Caminho Arquivo Importação", 250);
    b.flag("ATUALIZAR_COORDENADAS_CLIENTE", "Atualizar Latitude e Longitude no cadastro de Clientes ao Importar Rotas");
    b.flag("ROTEIRIZACAO_CROSSDOCKING", "Utiliza Cross Docking");
    b.group({"Sistema Monitoramento"});
    b.flag("UTILIZA_MONITORAMENTO_VIAGEM", "Utiliza Sistema de Monitoramento de Viagens");
    b.code("LAYOUT_INTEGRACAO", "Layout Integração", {{"R", "RAVEX 1.0"}, {"P", "PATHFIND"}, {"T", "TRAFEGUS"}, {"X", "Ravex 2.0"}, {"A", "Apisul"}});
    b.group({"Sistema Monitoramento", "Ravex 1.0", "Web Service"});
    b.text("WEB_SERVICE_USUARIO", "Usuário", 100);
    b.secretText("WEB_SERVICE_SENHA", "Senha", 100);
    b.text("WEB_SERVICE_HOST", "Host", 250);
    b.text("WEB_SERVICE_URL", "URL", 500);
    b.group({"Sistema Monitoramento", "Ravex 1.0"});
    b.text("CAMINHO_EXPORTACAO_XML", "Caminho Arquivo Exportação", 250);
    b.number("TEMPERATURA_MINIMA", "Temperatura Mínima", SqlType::number(15, 2));
    b.number("TEMPERATURA_MAXIMA", "Temperatura Máxima", SqlType::number(15, 2));
    b.text("CODIGO_CANCELAMENTO", "Código Cancelamento", 20);
    b.code("TIPO_MONITORAMENTO", "Tipo Monitoramento", {{"DIS", "Distribuição"}, {"DRI", "Distribuição com gerenciamento de risco"}, {"TRF", "Transfência"}, {"TRI", "Transferência com gerenciamento de risco"}, {"GRI", "Apenas gerenciamento de risco"}});
    b.group({"Sistema Monitoramento", "PathFind"});
    b.reference("ID_API_CARGA_PATHFIND", "API Integração", kIntegracaoApi, {{"DSC_API_CARGA_PATHFIND", "NOME"}});
    b.group({"Sistema Monitoramento", "Trafegus"});
    b.reference("ID_API_CARGA_TRAFEGUS", "API Integração", kIntegracaoApi, {{"DSC_API_CARGA_TRAFEGUS", "NOME"}});
    b.text("CODIGO_PGR_PADRAO", "Código PGR Padrão", 20);
    b.group({"Sistema Monitoramento", "Apisul"});
    b.reference("ID_API_APISUL", "API Integração", kIntegracaoApi, {{"DSC_API_APISUL", "NOME"}});
    b.group({"Safe Trace - Garantia Procedência"});
    b.flag("INTEGRA_SAFE_TRACE", "Realiza Integração Safe Trace");
    b.group({"Safe Trace - Garantia Procedência", "Web Service"});
    b.text("USUARIO_SAFE_TRACE", "Usuário", 100);
    b.secretText("SENHA_SAFE_TRACE", "Senha", 100);
    b.text("HOST_SAFE_TRACE", "Host", 250);
    b.text("URL_SAFE_TRACE", "URL", 500);
    b.group({"Safe Trace - Garantia Procedência", "Notificação em caso de falha de envio/estrutura"});
    b.text("DESTINATARIO_SAFE_TRACE", "Destinatário", 500);
    b.reference("ID_AUTO_TEXTO_SAFE_TRACE", "Auto Texto", kAutoTexto, {{"DESC_AUTO_TEXTO_SAFE_TRACE", "NOME"}});
    b.group({"JCOM"});
    b.flag("ATUALIZA_STATUS_PEDIDO_JCOM", "Atualiza Status no Faturamento, Cancelamento e Aprovação dos Pedidos");
    b.flag("AGRUPA_PEDIDOS", "Agrupa Pedido de Mesmo Cliente e Data de Entrega");
    b.code("INTEGRACAO_CLIENTE_JCOM", "Integração Cliente", {{"E", "Integrar direto na Entidade"}, {"P", "Gerar Pré-Cadastro de Cliente"}});
    b.group({"Integração Pré Cadastro Cliente", "Valores Padrão para os dados Pré-Cadastro"});
    b.reference("CODIGO_REPRESENTANTE", "Agente", kRepresentante, {{"NOME_FANTASIA_AGENTE", "NOME_FANTASIA"}});
    b.reference("SEQUENCIAL_REGIAO_VENDA", "Região de Venda", kRegiaoVenda, {{"DESCRICAO_REGIAO_VENDA", "NOME"}});
    b.reference("ID_TIPO_CADASTRO", "Tipo Cadastro", kTipoCadastro, {{"CODIGO_TIPO_CADASTRO", "CODIGO"}, {"DESCRICAO_TIPO_CADASTRO", "DESCRICAO"}}, "CODIGO_TIPO_CADASTRO");
    b.group({"Integração Pré Cadastro Cliente", "Valores Padrão para Informações Comerciais"});
    b.reference("ID_CANAL_VENDAS", "Canal Vendas", kCanalVendas, {{"DESCRICAO_CANAL_VENDAS", "DESCRICAO"}}, {}, "set by the search button beside DESCRICAO_CANAL_VENDAS");
    b.reference("SEQUENCIAL_TIPO_CLIENTE", "Tipo Cliente", kTipoCliente, {{"DETALHE_TIPO_CLIENTE", "DETALHES"}, {"DESCRICAO_TIPO_CLIENTE", "DESCRICAO"}, {"CODIGO_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE"}}, "CODIGO_TIPO_CLIENTE");
    b.reference("ID_CLIENTE_TAMANHO", "Tamanho", kClienteTamanho, {{"DESCRICAO_CLIENTE_TAMANHO", "DESCRICAO"}});
    b.reference("ID_TIPO_ATENDIMENTO", "Tipo Atendimento", kTipoAtendimento, {{"DESCRICAO_TIPO_ATENDIMENTO", "DESCRICAO"}});
    b.reference("ID_CLIENTE_METRAGEM", "Metragem", kClienteMetragem, {{"DESCRICAO_CLIENTE_METRAGEM", "DESCRICAO"}});
    b.reference("ID_CLIENTE_FUNCIONARIOS", "Funcionários", kClienteFuncionarios, {{"DESCRICAO_CLIENTE_FUNCIONARIO", "DESCRICAO"}});
    b.reference("ID_CLIENTE_NIVEIS", "Nível", kClienteNiveis, {{"DESCRICAO_NIVEIS", "DESCRICAO"}});
    b.code("BANDEJADO", "Bandejado", {{"0", "Não"}, {"1", "Sim"}, {"2", "N/A"}});
    b.reference("ID_PUBLICO_VENDAS", "Publico Vendas", kPublicoVendas, {{"DESCRICAO_PUBLICO_VENDAS", "DESCRICAO"}});
    b.group({"Multi CTe"});
    b.flag("ATIVAR_INTEGRACAO_MULTI_CTE", "Ativar Integração Multi CTe");
    b.reference("ID_INTEGRACAO_API_MULTI_CTE", "API", kIntegracaoApi, {{"DESC_INTEGRACAO_API_MULTI_CTE", "NOME"}});
    b.number("CODIGO_FILIAL_INTEG_MULTI_CTE", "Código Filial", SqlType::number(8));
    b.reference("MULTICTE_CATEGORIA", "Categoria CTe", kCategoriaNotaEntrada, {{"DESCR_CATEGORIA_CTE", "DESCRICAO"}});
    b.reference("MULTICTE_COMP_CATEGORIA", "Categoria CTe Complementar", kCategoriaNotaEntrada, {{"DESCR_CATEGORIA_CTE_COMPL", "DESCRICAO"}});
    b.group({"Multi CTe", "Distribuição Financeira "});
    b.reference("MULTICTE_CONTA_CONTABIL", "Conta Contábil", kContaContabilPorConta, {{"DESCR_CONTA_CONTABIL_MC", "DESCRICAO"}}, {}, "looked up by CONTA among the accounts of the row's company and of the companies whose KORVA_FIS.FILIAL row has it as CODIGO_EMPRESA_FILIAL; no description when null or 0");
    b.reference("MULTICTE_OBJETO_CUSTO", "Objeto Custo", kObjetoCusto, {{"DESCR_OBJETO_CUSTO_MC", "DESCRICAO"}});

    // Columns the row carries without an editing control.
    b.tab("");
    b.group({});
    b.number("VALOR_MINIMO_BOLETO", "", SqlType::number(15, 2), "money; shown with the display format \"R$###,###,##0.00\"");
    b.number("TAXA_ADICIONAL", "", SqlType::number(15, 2), "money; shown with the display format \"R$###,###,##0.00\"");
    b.flag("VISUALIZAR_TIPO_AGENTE", "", "derived at every save: 1 when the company has agent permission rows, else 0");
    b.flag("BLOQUEIO_CLIENTE_NOVO", "", "starts at 0");
    b.flag("VERIFICA_ESTOQUE", "", "starts at 0");
    b.flag("DESCONTO_FRETE_ITEM", "", "starts at 0");
    b.flag("VALIDAR_PRODUCAO_EXPEDICAO", "", "starts at 0");
    b.flag("UTILIZA_CALCULO_ICMS_FRETE", "", "starts at 0");
    b.flag("LIBERA_PRECO_ALTERACAO_PEDIDO", "");
    b.reference("CODIGO_FORNECEDOR_ICMSST_ANT", "", kFornecedor, {{"RAZAO_SOCIAL_FORN_ICMS_ANT", "RAZAO_SOCIAL"}}, {}, "supplier of the ICMS-ST advance payment");
    b.reference("SEQUENCIAL_CATEGORIA_PEDIDO_RE", "", kCategoriaPedido, {{"DESCRICAO_CATEGORIA_PEDIDO_RE", "DESCRICAO"}}, {}, "order category of the remittance orders");
    b.reference("SEQUENCIAL_TABELA_PRECO_RE", "", kTabelaPreco, {{"CODIGO_CODIGO_TABELA_PRECO_RE", "CODIGO_TABELA_PRECO"}, {"NUMERO_TABELA_RE", "NUMERO_TABELA"}, {"DESCRICAO_TABELA_PRECO_RE", "DESCRICAO"}}, {}, "price table of the remittance orders");
    b.reference("SEQUENCIAL_CONDICAO_PAGTO_RE", "", kCondicaoPagamento, {{"CODIGO_CONDICAO_PAGTO_RE", "CODIGO_CONDICAO_PAGAMENTO"}, {"DESCRICAO_CONDICAO_PGTO_RE", "DESCRICAO"}}, {}, "payment condition of the remittance orders");
    b.reference("ID_ESPECIE_COBRANCA_REMESSA", "", kEspecieCobranca, {{"DESCRICAO_ESPECIE_COBRANCA_RE", "DESCRICAO"}}, {}, "collection species of the remittance orders");
    b.text("ALMOXARIFADO_LABEL_1", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_1");
    b.text("ALMOXARIFADO_LABEL_2", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_2");
    b.text("ALMOXARIFADO_LABEL_3", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_3");
    b.text("ALMOXARIFADO_LABEL_4", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_4");
    b.text("ALMOXARIFADO_LABEL_5", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_5");
    b.text("ALMOXARIFADO_LABEL_6", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_6");
    b.text("ALMOXARIFADO_LABEL_7", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_7");
    b.text("ALMOXARIFADO_LABEL_8", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_8");
    b.text("ALMOXARIFADO_LABEL_9", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_9");
    b.text("ALMOXARIFADO_LABEL_10", "", 50, "label of the warehouse slot ALMOXARIFADO_PRODUTO_10");
    b.flag("CONSULTAR_SEFAZ_CADASTRO", "", "query of the state tax authority's taxpayer register at customer registration");
    b.flag("CONSULTAR_SEFAZ_PEDIDO", "", "query of the state tax authority's taxpayer register at order entry");
    b.flag("CONSULTAR_SEFAZ_ROMANEIO", "", "query of the state tax authority's taxpayer register at load list");
    b.flag("CONSULTAR_SEFAZ_EXPEDICAO", "", "query of the state tax authority's taxpayer register at shipping");
    b.flag("CONSULTAR_SEFAZ_FAT_SAIDA", "", "query of the state tax authority's taxpayer register at outgoing billing");
    b.flag("CONSULTAR_SEFAZ_OC_ORIGINACAO", "", "query of the state tax authority's taxpayer register at origination purchase order");
    b.flag("CONSULTAR_SEFAZ_FAT_ORIGINACAO", "", "query of the state tax authority's taxpayer register at origination billing");

    return b.take();
}

}  // namespace

const QVector<Column>& columns()
{
    static const QVector<Column> all = buildColumns();
    return all;
}

const Column* findColumn(const QString& name)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const QVector<Column>& all = columns();
        for (qsizetype i = 0; i < all.size(); ++i) h.insert(all[i].name.toUpper(), i);
        return h;
    }();
    const auto it = index.constFind(name.toUpper());
    return it == index.constEnd() ? nullptr : &columns()[it.value()];
}

QStringList secretColumnNames()
{
    QStringList names;
    for (const Column& c : columns())
        if (c.secret) names << c.name;
    return names;
}

}  // namespace parameters
