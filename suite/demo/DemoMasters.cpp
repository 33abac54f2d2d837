// Master data shared by the companies of the demo group: finance, fiscal,
// materials, accounting, logistics and notification tables, each with a few
// rows that read like a real meat-packing business, including some inactive
// rows so that the editor's checks have something to refuse.

#include "platform/data/Text.h"
#include "suite/demo/DemoInternal.h"

#include <initializer_list>

namespace suite::demo {

namespace {

using platform::data::u;

// Writes the rows in the order given. Each row lists its values in the order of columns, one value
// per column.
void fixed(Group& g, const char* table, const QStringList& columns, std::initializer_list<QVariantList> rows)
{
    TableWriter w(g.c, QString::fromLatin1(table), columns);
    for (const QVariantList& r : rows) w.row(r);
}

// Tables that the suite keeps as views of others; the stand-in may hold them as
// tables, then they get the same rows.
bool writable(Group& g, const char* table)
{
    // The catalog decides at run time whether the target accepts rows, and callers skip the target
    // when it does not.
    return g.catalog.isWritableTable(QString::fromLatin1(table));
}

// Finance and sales look-ups. Within this function, each table whose rows carry ids of other
// tables is written after those tables.
void finance(Group& g)
{
    // Ids run from 1 to 7, and row 7 is the only one written with ATIVO 0.
    fixed(g, "KORVA_FIN.ESPECIE_COBRANCA", {"ID_ESPECIE_COBRANCA", "DESCRICAO", "ATIVO"},
          {{1, u("Boleto Bancário"), 1},
           {2, u("Depósito em Conta"), 1},
           {3, u("Carteira"), 1},
           {4, u("Cheque"), 1},
           {5, u("PIX"), 1},
           {6, u("Cartão de Crédito"), 1},
           {7, u("Duplicata Descontada"), 0}});

    // Each row has a sequential key and a separate text code; the tenth row is the inactive one.
    fixed(g, "KORVA_FIN.ESPECIE_TITULO", {"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO", "ATIVO"},
          {{1, u("DP"), u("Duplicata"), 1},
           {2, u("NF"), u("Nota Fiscal"), 1},
           {3, u("GNRE"), u("Guia Nacional de Recolhimento"), 1},
           {4, u("FR"), u("Frete"), 1},
           {5, u("CT"), u("Conhecimento de Transporte"), 1},
           {6, u("ICMS"), u("Guia de ICMS"), 1},
           {7, u("ST"), u("ICMS Substituição Tributária"), 1},
           {8, u("FDI"), u("Contribuição Fundeinfra"), 1},
           {9, u("ND"), u("Nota de Débito"), 1},
           {10, u("ADT"), u("Adiantamento"), 0}});

    // DESCRICAO and NOME hold the same text in each row. OPERACAO is C for two rows and D for the
    // other two.
    fixed(g, "KORVA_FIN.ESPECIE_COMISSAO", {"SEQUENCIAL_ESPECIE_COMISSAO", "CODIGO_ESPECIE", "DESCRICAO", "NOME", "OPERACAO", "ATIVO"},
          {{1, u("CM"), u("Comissão sobre Vendas"), u("Comissão sobre Vendas"), u("C"), 1},
           {2, u("EST"), u("Estorno de Comissão"), u("Estorno de Comissão"), u("D"), 1},
           {3, u("DEV"), u("Estorno por Devolução"), u("Estorno por Devolução"), u("D"), 1},
           {4, u("BON"), u("Bônus por Meta"), u("Bônus por Meta"), u("C"), 1}});

    // Five indexes, all of them active.
    fixed(g, "KORVA_FIN.INDICE", {"CODIGO_INDICE", "DESCRICAO", "ATIVO"},
          {{1, u("Real"), 1}, {2, u("Dólar Comercial"), 1}, {3, u("CDI"), 1}, {4, u("IPCA"), 1}, {5, u("Taxa Financeira Interna"), 1}});

    // Only row 1 sets both RECEBER and PAGAR, row 5 sets only PAGAR, and the remaining rows set
    // only RECEBER.
    fixed(g, "KORVA_FIN.TIPO_BAIXA", {"CODIGO_TIPO_BAIXA", "DESCRICAO", "TIPO", "RECEBER", "PAGAR"},
          {{1, u("Pagamento Normal"), u("N"), 1, 1},
           {2, u("Cancelamento de Nota Fiscal"), u("N"), 1, 0},
           {3, u("Devolução de Mercadoria"), u("N"), 1, 0},
           {4, u("Compensação de Devolução a Receber"), u("CD"), 1, 0},
           {5, u("Compensação de Devolução a Pagar"), u("CD"), 0, 1},
           {6, u("Abatimento Comercial"), u("N"), 1, 0},
           {7, u("Perda por Incobrável"), u("P"), 1, 0}});

    // Only row 5 sets GERA_ESTORNO_COMISSAO. Row 7 clears GERA_REMESSA, and row 8 clears
    // ATUALIZA_TITULO.
    fixed(g, "KORVA_FIN.INSTRUCAO_COBRANCA",
          {"CODIGO_INSTRUCAO_COBRANCA", "DESCRICAO", "GERA_REMESSA", "TIPO_COMPLEMENTO", "CAMPO_MODIFICACAO", "TIPO_MODIFICACAO",
           "ATUALIZA_TITULO", "GERA_ESTORNO_COMISSAO"},
          {{1, u("Pedido de Baixa"), 1, u("C"), u("B"), u("S"), 1, 0},
           {2, u("Cancelamento de Título"), 1, u("C"), u("C"), u("S"), 1, 0},
           {3, u("Concessão de Abatimento"), 1, u("A"), u("A"), u("S"), 1, 0},
           {4, u("Cancelamento de Abatimento"), 1, u("A"), u("A"), u("S"), 1, 0},
           {5, u("Desconto Comercial com Estorno de Comissão"), 1, u("A"), u("A"), u("S"), 1, 1},
           {6, u("Prorrogação de Vencimento"), 1, u("V"), u("V"), u("S"), 1, 0},
           {7, u("Acréscimo de Valor do Conhecimento"), 0, u("D"), u("D"), u("S"), 1, 0},
           {8, u("Protesto"), 1, u("P"), u("P"), u("N"), 0, 0}});

    // This table has no ATIVO column, so every row is written without an active flag.
    fixed(g, "KORVA_FIN.OCORRENCIA_PAGAR", {"ID_OCORRENCIA_PAGAR", "DESCRICAO", "CAMPO_MODIFICACAO"},
          {{1, u("Abatimento Concedido pelo Fornecedor"), u("A")},
           {2, u("Cancelamento de Abatimento"), u("A")},
           {3, u("Alteração de Vencimento"), u("V")},
           {4, u("Baixa por Compensação"), u("B")}});

    // CODIGO_SITUACAO is text that repeats the sequential number. BLOQUEIA_CLIENTE is 0 only for
    // rows 1 and 5, and row 7 is inactive.
    fixed(g, "KORVA_FIN.SITUACAO_CLIENTE", {"SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO", "DESCRICAO", "BLOQUEIA_CLIENTE", "ATIVO"},
          {{1, u("1"), u("Ativo"), 0, 1},
           {2, u("2"), u("Bloqueado por Inadimplência"), 1, 1},
           {3, u("3"), u("Inativo por Falta de Compra"), 1, 1},
           {4, u("4"), u("Pré-Cadastrado"), 1, 1},
           {5, u("5"), u("Desbloqueado"), 0, 1},
           {6, u("6"), u("Bloqueado pelo Comercial"), 1, 1},
           {7, u("7"), u("Em Análise de Crédito"), 1, 0}});

    // Row 5, code ANT, is the inactive one.
    fixed(g, "KORVA_FIN.TIPO_CADASTRO", {"ID_TIPO_CADASTRO", "CODIGO", "DESCRICAO", "ATIVO"},
          {{1, u("CLI"), u("Cliente"), 1}, {2, u("PRE"), u("Pré-Cadastro"), 1}, {3, u("EXP"), u("Cliente Exportação"), 1},
           {4, u("MAR"), u("Marchante"), 1}, {5, u("ANT"), u("Cadastro Antigo"), 0}});

    // Six channels; TIPO_CLIENTE below refers to these ids through ID_CANAL_VENDAS.
    fixed(g, "KORVA_VEN.CANAL_VENDAS", {"ID_CANAL_VENDAS", "DESCRICAO", "ATIVO"},
          {{1, u("Varejo"), 1}, {2, u("Atacado"), 1}, {3, u("Food Service"), 1}, {4, u("Açougues e Casas de Carne"), 1},
           {5, u("Exportação"), 1}, {6, u("Indústria"), 1}});

    // Ids 1 to 4, referred to later by TIPO_ATENDIMENTO_ITEM and TIPO_CLIENTE_CANAL.
    fixed(g, "KORVA_VEN.TIPO_ATENDIMENTO", {"ID_TIPO_ATENDIMENTO", "DESCRICAO", "ATIVO"},
          {{1, u("Venda Presencial"), 1}, {2, u("Televendas"), 1}, {3, u("Pedido Web"), 1}, {4, u("Autosserviço"), 1}});

    // The three client tables that follow share one id, description and active shape, and
    // TIPO_ATENDIMENTO_ITEM refers to all three.
    fixed(g, "KORVA_FIN.CLIENTE_TAMANHO", {"ID_CLIENTE_TAMANHO", "DESCRICAO", "ATIVO"},
          {{1, u("Pequeno"), 1}, {2, u("Médio"), 1}, {3, u("Grande"), 1}, {4, u("Rede"), 1}});
    fixed(g, "KORVA_FIN.CLIENTE_METRAGEM", {"ID_CLIENTE_METRAGEM", "DESCRICAO", "ATIVO"},
          {{1, u("Até 100 m²"), 1}, {2, u("De 101 a 300 m²"), 1}, {3, u("De 301 a 1.000 m²"), 1}, {4, u("Acima de 1.000 m²"), 1}});
    fixed(g, "KORVA_FIN.CLIENTE_FUNCIONARIOS", {"ID_CLIENTE_FUNCIONARIOS", "DESCRICAO", "ATIVO"},
          {{1, u("Até 5 funcionários"), 1}, {2, u("De 6 a 20 funcionários"), 1}, {3, u("De 21 a 100 funcionários"), 1},
           {4, u("Acima de 100 funcionários"), 1}});
    fixed(g, "KORVA_FIN.CLIENTE_NIVEIS", {"ID_CLIENTE_NIVEIS", "DESCRICAO", "ATIVO"},
          {{1, u("Nível 1 - Básico"), 1}, {2, u("Nível 2 - Intermediário"), 1}, {3, u("Nível 3 - Avançado"), 1}});

    // Each row points at ids written above: attendance types 1 to 4, floor areas 1 to 4, staff
    // sizes 1 to 4 and levels 1 to 3. BANDEJADO takes 0, 1 or 2.
    fixed(g, "KORVA_VEN.TIPO_ATENDIMENTO_ITEM",
          {"ID_TIPO_ATENDIMENTO_ITEM", "ID_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS",
           "BANDEJADO"},
          {{1, 1, 2, 2, 1, 0}, {2, 2, 1, 1, 1, 2}, {3, 3, 1, 1, 2, 2}, {4, 4, 4, 4, 3, 1}});

    // Four audiences, all of them active.
    fixed(g, "KORVA_VEN.PUBLICO_VENDAS", {"ID_PUBLICO_VENDAS", "DESCRICAO", "ATIVO"},
          {{1, u("Consumidor Final"), 1}, {2, u("Revenda"), 1}, {3, u("Institucional"), 1}, {4, u("Exportação"), 1}});

    // CODIGO_TIPO_CLIENTE steps by 10 beside the sequential key. ID_CANAL_VENDAS points at the
    // channels written earlier, with channel 2 used by two types.
    fixed(g, "KORVA_FIN.TIPO_CLIENTE", {"SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE", "DESCRICAO", "DETALHES", "ID_CANAL_VENDAS", "ATIVO"},
          {{1, 10, u("Supermercado"), u("Lojas de autosserviço com açougue próprio"), 1, 1},
           {2, 20, u("Atacadista"), u("Compra em volume para revenda"), 2, 1},
           {3, 30, u("Restaurante"), u("Restaurantes, churrascarias e cozinhas industriais"), 3, 1},
           {4, 40, u("Açougue"), u("Casas de carne de bairro"), 4, 1},
           {5, 50, u("Distribuidor"), u("Distribuidores regionais"), 2, 1},
           {6, 60, u("Trading"), u("Comerciais exportadoras"), 5, 1},
           {7, 70, u("Indústria de Embutidos"), u("Compra de matéria-prima industrial"), 6, 1}});
    // The rows refer to client types 1, 3 and 4 and to attendance types. Row 4 leaves
    // ID_TIPO_ATENDIMENTO null and keeps only the channel.
    fixed(g, "KORVA_FIN.TIPO_CLIENTE_CANAL", {"ID_TIPO_CLIENTE_CANAL", "SEQUENCIAL_TIPO_CLIENTE", "ID_TIPO_ATENDIMENTO", "ID_CANAL_VENDAS"},
          {{1, 1, 1, 1}, {2, 1, 3, 2}, {3, 3, 2, 3}, {4, 4, QVariant(), 4}});
}

// Tax types, freight modes, load types and operation natures.
void fiscal(Group& g)
{
    // Eight tax types; the eighth is inactive.
    fixed(g, "KORVA_FIS.TIPO_IMPOSTO", {"CODIGO_TIPO_IMPOSTO", "DESCRICAO", "ATIVO"},
          {{1, u("ICMS"), 1}, {2, u("ICMS Substituição Tributária"), 1}, {3, u("IPI"), 1}, {4, u("PIS"), 1}, {5, u("COFINS"), 1},
           {6, u("Fundeinfra"), 1}, {7, u("ISS"), 1}, {8, u("Funrural"), 0}});

    // Keys are written as text, not numbers, and skip 5 to 8. The codes therefore stay exactly as
    // listed and are not consecutive.
    fixed(g, "KORVA_FIS.MODALIDADE_FRETE_NFE", {"CODIGO_MODALIDADE_FRETE", "DESCRICAO", "TIPO_TRANSPORTE"},
          {{u("0"), u("Contratação do Frete por conta do Remetente (CIF)"), u("T")},
           {u("1"), u("Contratação do Frete por conta do Destinatário (FOB)"), u("T")},
           {u("2"), u("Contratação do Frete por conta de Terceiros"), u("T")},
           {u("3"), u("Transporte Próprio por conta do Remetente"), u("P")},
           {u("4"), u("Transporte Próprio por conta do Destinatário"), u("P")},
           {u("9"), u("Sem Ocorrência de Transporte"), u("X")}});

    // Written only when the catalog reports V_TIPO_CARGA as a writable table; otherwise nothing is
    // written to it.
    if (writable(g, "KORVA_FIS.V_TIPO_CARGA"))
        fixed(g, "KORVA_FIS.V_TIPO_CARGA", {"CODIGO", "DESCRICAO"},
              {{1, u("Granel Sólido")}, {2, u("Granel Líquido")}, {3, u("Frigorificada")}, {4, u("Conteinerizada")},
               {5, u("Carga Geral")}, {6, u("Neogranel")}});

    // Codes starting with 1 or 2 carry OPERACAO E, and those starting with 5, 6 or 7 carry S.
    // TIPO_NATUREZA pairs entries and exits of the same kind, as 5152 and 1152 are both TR.
    fixed(g, "KORVA_MAT.NATUREZA_OPERACAO", {"CODIGO_NATUREZA_OPERACAO", "NOME", "OPERACAO", "TIPO_NATUREZA"},
          {{5101, u("Venda de produção do estabelecimento"), u("S"), u("VE")},
           {6101, u("Venda de produção do estabelecimento - fora do estado"), u("S"), u("VE")},
           {5152, u("Transferência de mercadoria"), u("S"), u("TR")},
           {6152, u("Transferência de mercadoria - fora do estado"), u("S"), u("TR")},
           {5352, u("Prestação de serviço de transporte a estabelecimento industrial"), u("S"), u("FR")},
           {6352, u("Prestação de serviço de transporte - fora do estado"), u("S"), u("FR")},
           {5905, u("Remessa para depósito fechado ou armazém geral"), u("S"), u("RM")},
           {7101, u("Venda de produção do estabelecimento - exportação"), u("S"), u("EX")},
           {1101, u("Compra para industrialização"), u("E"), u("CP")},
           {1152, u("Transferência para comercialização"), u("E"), u("TR")},
           {1202, u("Devolução de venda de mercadoria"), u("E"), u("DV")},
           {2202, u("Devolução de venda - fora do estado"), u("E"), u("DV")},
           {1353, u("Aquisição de serviço de transporte"), u("E"), u("FR")},
           {2353, u("Aquisição de serviço de transporte - fora do estado"), u("E"), u("FR")},
           {1906, u("Retorno de mercadoria remetida para depósito"), u("E"), u("RM")}});
}

// Stock kinds and movements, chambers, reception destinations, integrations, lines and products.
void materials(Group& g)
{
    // TIPO_MOVIMENTACAO refers to these codes 1 to 6 through CODIGO_ESPECIE. Only code 5 sets
    // SOBREPOR_VALOR_CUSTO, and only codes 1 and 2 set INCIDE_VALOR_CUSTO.
    fixed(g, "KORVA_MAT.ESPECIE", {"CODIGO_ESPECIE", "DESCRICAO", "INCIDE_VALOR_CUSTO", "SOBREPOR_VALOR_CUSTO"},
          {{1, u("Compra"), 1, 0}, {2, u("Produção"), 1, 0}, {3, u("Estorno e Devolução"), 0, 0}, {4, u("Transferência"), 0, 0},
           {5, u("Ajuste de Inventário"), 0, 1}, {6, u("Venda"), 0, 0}});

    // Codes 10 to 16 carry OPERACAO E and codes 20 to 25 carry S. Each CODIGO_ESPECIE is one of
    // the six kinds written above, and code 25 is inactive.
    fixed(g, "KORVA_MAT.TIPO_MOVIMENTACAO", {"CODIGO_TIPO_MOVIMENTACAO", "DESCRICAO", "OPERACAO", "CODIGO_ESPECIE", "ATIVO"},
          {{10, u("Entrada por Compra"), u("E"), 1, 1},
           {11, u("Entrada por Devolução de Cliente"), u("E"), 3, 1},
           {12, u("Estorno de Cancelamento de Nota"), u("E"), 3, 1},
           {13, u("Entrada por Transferência"), u("E"), 4, 1},
           {14, u("Entrada de Armazenagem de Terceiros"), u("E"), 4, 1},
           {15, u("Devolução de Armazenagem"), u("E"), 4, 1},
           {16, u("Entrada de Produção"), u("E"), 2, 1},
           {20, u("Saída por Venda"), u("S"), 6, 1},
           {21, u("Saída por Transferência"), u("S"), 4, 1},
           {22, u("Remessa para Armazenagem"), u("S"), 4, 1},
           {23, u("Saída por Importação de Nota"), u("S"), 6, 1},
           {24, u("Ajuste de Inventário"), u("S"), 5, 1},
           {25, u("Saída Avulsa (desativada)"), u("S"), 6, 0}});

    // Chambers 1 to 6; chamber 6 is inactive, and no destination below uses it.
    fixed(g, "KORVA_MAT.CAMARA", {"ID_CAMARA", "DESCRICAO", "ATIVO"},
          {{1, u("Câmara 01 - Resfriados"), 1}, {2, u("Câmara 02 - Congelados"), 1}, {3, u("Túnel de Congelamento"), 1},
           {4, u("Câmara de Maturação"), 1}, {5, u("Câmara de Expedição"), 1}, {6, u("Câmara 06 (em reforma)"), 0}});

    // ID_CAMARA points at chambers 1, 2 and 4. Rows 4 and 5 have no chamber, and row 5 is
    // inactive.
    const QVector<QVariantList> destinations = {
        {1, 10, u("Retorno ao Estoque Resfriado"), 1, 1}, {2, 20, u("Retorno ao Estoque Congelado"), 2, 1},
        {3, 30, u("Reprocesso na Desossa"), 4, 1},        {4, 40, u("Descarte na Graxaria"), QVariant(), 1},
        {5, 50, u("Destino Antigo"), QVariant(), 0}};
    const QStringList destColumns = {"ID_DESTINO_RECEPCAO_PRODUTO", "CODIGO_DESTINO", "DESCRICAO", "ID_CAMARA", "ATIVO"};
    // The same five rows go into each of the two targets that the catalog reports as writable, and
    // a target that is not writable is skipped.
    for (const char* t : {"KORVA_VEN.DESTINO_RECEPCAO_PRODUTO", "KORVA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"}) {
        if (!writable(g, t)) continue;
        TableWriter w(g.c, QString::fromLatin1(t), destColumns);
        for (const QVariantList& r : destinations) w.row(r);
    }

    // Nine integrations; the ninth is inactive.
    fixed(g, "KORVA_MAT.INTEGRACAO_API", {"ID_INTEGRACAO_API", "NOME", "URL", "ATIVO"},
          {{1, u("Envio de SMS"), u("https://sms.integracoes.example/v2"), 1},
           {2, u("Encurtador de Links"), u("https://links.integracoes.example/api"), 1},
           {3, u("Roteirizador de Entregas"), u("https://rotas.integracoes.example/ws"), 1},
           {4, u("Monitoramento de Viagens"), u("https://viagens.integracoes.example/api"), 1},
           {5, u("Gerenciamento de Risco de Cargas"), u("https://risco.integracoes.example/api"), 1},
           {6, u("Emissão de CT-e"), u("https://cte.integracoes.example/v4"), 1},
           {7, u("Rastreabilidade de Produtos"), u("https://rastreio.integracoes.example/api"), 1},
           {8, u("Pré-Cadastro de Clientes"), u("https://cadastro.integracoes.example/api"), 1},
           {9, u("Roteirizador Antigo"), u("https://legado.integracoes.example/ws"), 0}});

    // Five product lines, all active. This table's active column is ATIVA, not ATIVO.
    fixed(g, "KORVA_VEN.LINHA", {"SEQUENCIAL_LINHA", "CODIGO_LINHA", "DESCRICAO", "ATIVA"},
          {{1, 1, u("Resfriados"), 1}, {2, 2, u("Congelados"), 1}, {3, 3, u("Industrializados"), 1}, {4, 4, u("Miúdos"), 1},
           {5, 5, u("Exportação"), 1}});

    // Each product row holds five values, and ATIVO is appended when the row is written to
    // PRODUTO.
    const QVector<QVariantList> products = {
        {1, u("1001"), u("Alcatra Bovina Resfriada kg"), 0, u("CSO")},
        {2, u("1002"), u("Picanha Bovina Resfriada kg"), 0, u("CSO")},
        {3, u("1003"), u("Contrafilé Bovino Resfriado kg"), 0, u("CSO")},
        {4, u("1004"), u("Costela Bovina Congelada kg"), 0, u("CCO")},
        {5, u("1005"), u("Dianteiro Bovino com Osso kg"), 0, u("CCO")},
        {6, u("1006"), u("Traseiro Bovino com Osso kg"), 0, u("CCO")},
        {7, u("2001"), u("Fígado Bovino Congelado cx 20 kg"), 1, u("MIU")},
        {8, u("2002"), u("Bucho Bovino Congelado cx 18 kg"), 1, u("MIU")},
        {9, u("3001"), u("Lombo Suíno Resfriado kg"), 0, u("CSO")},
        {10, u("4001"), u("Linguiça Toscana pct 5 kg"), 1, u("IND")},
        {11, u("4002"), u("Charque Bovino pct 1 kg"), 1, u("IND")},
        {12, u("9001"), u("Sebo Bovino Industrial kg"), 0, u("SUB")}};
    {
        // The braces end this writer before the V_PRODUTO writer is opened.
        TableWriter w(g.c, QStringLiteral("KORVA_VEN.PRODUTO"),
                      {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "ASSUME_VOLUME_NOTA", "TIPO_CLASSIFICACAO", "ATIVO"});
        // r + {1} appends ATIVO = 1, so the row {2, "1002", ..., 0, "CSO"} becomes six values for
        // the six columns.
        for (const QVariantList& r : products) w.row(r + QVariantList{1});
    }
    if (writable(g, "KORVA_VEN.V_PRODUTO")) {
        TableWriter w(g.c, QStringLiteral("KORVA_VEN.V_PRODUTO"), {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "ATIVO"});
        // Only the key, code and description are copied. ATIVO gets the text "D" here instead of
        // the number 1 written to PRODUTO.
        for (const QVariantList& r : products) w.row({r[0], r[1], r[2], u("D")});
    }
}

// Notification processes and texts, document models, label layouts, fleet look-ups and production
// look-ups.
void logistics(Group& g)
{
    // Process ids 1, 5 and 7 are not consecutive. Every AUTO_TEXTO row below refers to one of
    // these three.
    fixed(g, "KORVA.PROCESSO_NOTIFICACAO", {"ID_PROCESSO_NOTIFICACAO", "DESCRICAO"},
          {{1, u("Títulos a Vencer")}, {5, u("Logística")}, {7, u("Comercial")}});

    // The messages keep their angle-bracket placeholders exactly as written. Row 11 is inactive.
    fixed(g, "KORVA.AUTO_TEXTO", {"ID_AUTO_TEXTO", "NOME", "ASSUNTO", "MENSAGEM", "ID_PROCESSO_NOTIFICACAO", "ATIVO"},
          {{1, u("Lembrete de Vencimento"), u("Seus títulos vencem amanhã"),
            u("Prezado cliente <cliente>, lembramos que o título <titulo> vence em <vencimento>."), 1, 1},
           {2, u("Lembrete de Vencimento - Redes"), u("Títulos da rede a vencer"),
            u("Prezados, segue a relação dos títulos da rede <rede> que vencem nos próximos dias."), 1, 1},
           {3, u("Fechamento de Frete de Vendas"), u("Fechamento de frete do romaneio <romaneio>"),
            u("Segue o fechamento do frete do romaneio <romaneio>."), 5, 1},
           {4, u("Divergência de Tara"), u("Tara divergente no romaneio <romaneio>"),
            u("A tara do veículo <placa> ficou fora da tolerância."), 5, 1},
           {5, u("Aviso de Expedição"), u("Carga expedida"), u("A carga do romaneio <romaneio> saiu às <hora>."), 5, 1},
           {6, u("Liberação de Preço do Pedido"), u("Preço liberado no pedido <pedido>"),
            u("O preço do pedido <pedido> foi liberado por <usuario>."), 7, 1},
           {7, u("SMS Campanha de Vendas"), u("Campanha"), u("Aproveite a campanha <campanha>: <link>"), 7, 1},
           {8, u("E-mail Campanha de Vendas"), u("Nova campanha de vendas"), u("Conheça a campanha <campanha> em <link>."), 7, 1},
           {9, u("Arquivo de Expedição"), u("Arquivo da expedição da nota <nota>"), u("Segue em anexo o arquivo da expedição."), 7, 1},
           {10, u("Rastreabilidade - Envio de Lotes"), u("Lotes expedidos"), u("Segue a rastreabilidade dos lotes expedidos."), 7, 1},
           {11, u("Modelo Antigo"), u("Sem uso"), u("Texto antigo."), 7, 0}});

    // Model 4 is the inactive one.
    fixed(g, "KORVA.MODELO_DOCUMENTO", {"ID_MODELO_DOCUMENTO", "DESCRICAO", "ATIVO"},
          {{1, u("Termo de Compromisso de Carregamento"), 1}, {2, u("Romaneio de Carga"), 1}, {3, u("Comprovante de Entrega"), 1},
           {4, u("Termo de Compromisso (modelo antigo)"), 0}});
    // Parameters are written for models 1 to 3 only; the inactive model 4 gets none.
    fixed(g, "KORVA.MODELO_DOCUMENTO_PARAMETRO", {"ID_MODELO_DOCUMENTO", "NOME"},
          {{1, u("SEQUENCIAL_ROMANEIO")}, {2, u("SEQUENCIAL_ROMANEIO")}, {3, u("NUMERO_NOTA")}});

    // Ten layouts: NOVO_LAYOUT is set for six of them, and the tenth is inactive.
    fixed(g, "KORVA_VEN.LAYOUT_EXP", {"ID_LAYOUT_EXP", "DESCRICAO", "ATIVO", "NOVO_LAYOUT"},
          {{1, u("Etiqueta Caixa Padrão 100x80"), 1, 0},
           {2, u("Etiqueta Cliente - Redes"), 1, 1},
           {3, u("Etiqueta Testeira"), 1, 0},
           {4, u("Etiqueta Tendal"), 1, 0},
           {5, u("Etiqueta Pesagem de Pallet"), 1, 1},
           {6, u("Etiqueta Carrinho de Separação"), 1, 1},
           {7, u("Etiqueta Caminhão"), 1, 1},
           {8, u("Etiqueta de Lote"), 1, 1},
           {9, u("Etiqueta Carne com Osso"), 1, 1},
           {10, u("Etiqueta 60x40 (antiga)"), 0, 0}});

    // Codes in the 100s have TIPO_DESPESA C and codes in the 200s have D; all eight rows are
    // active.
    fixed(g, "KORVA_FRO.TIPO_DESPESA", {"SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA", "DESCRICAO", "TIPO_DESPESA", "ATIVO"},
          {{1, 101, u("Descarga"), u("C"), 1},
           {2, 102, u("Taxa de Entrega"), u("C"), 1},
           {3, 103, u("Pedágio"), u("C"), 1},
           {4, 104, u("Complemento de Frete"), u("C"), 1},
           {5, 105, u("Reentrega"), u("C"), 1},
           {6, 201, u("Combustível"), u("D"), 1},
           {7, 202, u("Manutenção de Veículo"), u("D"), 1},
           {8, 203, u("Diárias de Motorista"), u("D"), 1}});

    // Category 5 is the inactive one.
    fixed(g, "KORVA_FRO.CATEGORIA_VIAGEM", {"ID_CATEGORIA_VIAGEM", "CODIGO", "DESCRICAO", "ATIVO"},
          {{1, 1, u("Entrega Urbana"), 1}, {2, 2, u("Viagem Intermunicipal"), 1}, {3, 3, u("Viagem Interestadual"), 1},
           {4, 4, u("Transferência entre Filiais"), 1}, {5, 5, u("Viagem de Exportação"), 0}});

    // Sector 6 is the inactive one.
    fixed(g, "KORVA_PCP.SETOR_INDUSTRIA", {"ID_SETOR_INDUSTRIA", "CODIGO_SETOR", "DESCRICAO", "ATIVO"},
          {{1, 1, u("Abate"), 1}, {2, 2, u("Desossa"), 1}, {3, 3, u("Expedição"), 1}, {4, 4, u("Garantia da Qualidade"), 1},
           {5, 5, u("Logística Reversa"), 1}, {6, 6, u("Graxaria"), 0}});

    // TIPO is L only for row 4 and B for the rest. Row 5 is inactive.
    fixed(g, "KORVA_PCP.MOTIVO_BLOQUEIO", {"ID_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO", "TIPO", "ATIVO"},
          {{1, 1, u("Devolução de Cliente"), u("B"), 1},
           {2, 2, u("Temperatura Fora do Padrão"), u("B"), 1},
           {3, 3, u("Embalagem Danificada"), u("B"), 1},
           {4, 4, u("Liberado pela Qualidade"), u("L"), 1},
           {5, 5, u("Aguardando Laudo Laboratorial"), u("B"), 0}});
}

// Chart of accounts of the head office (shared by the branches), cost objects and commitments.
void accounting(Group& g)
{
    // code is the account's key and parent is the code of its parent account, 0 for a root. number
    // is written to CONTA.
    struct Account {
        int code;
        qint64 number;
        const char* description;
        int parent;
        bool centre;
    };
    // Each child's number is its parent's number with two digits appended: 110201 sits under 1102,
    // which sits under 11, which sits under 1. Only accounts with centre set get cost-object links
    // below.
    const Account accounts[] = {
        {1, 1, "Ativo", 0, false},
        {2, 11, "Ativo Circulante", 1, false},
        {3, 1102, "Clientes", 2, false},
        {4, 110201, "Duplicatas a Receber", 3, true},
        {5, 110202, "Fretes a Receber", 3, true},
        {6, 1103, "Impostos a Recuperar", 2, false},
        {7, 110301, "ICMS a Recuperar", 6, false},
        {8, 2, "Passivo", 0, false},
        {9, 21, "Passivo Circulante", 8, false},
        {10, 2103, "Obrigações Fiscais", 9, false},
        {11, 210301, "ICMS a Recolher", 10, true},
        {12, 210302, "ICMS-ST Antecipado a Recolher", 10, true},
        {13, 210303, "Fundeinfra a Recolher", 10, true},
        {14, 3, "Despesas", 0, false},
        {15, 31, "Despesas Operacionais", 14, false},
        {16, 3101, "Despesas com Vendas", 15, false},
        {17, 310101, "Fretes sobre Vendas", 16, true},
        {18, 310102, "Fretes de Transferência", 16, true},
        {19, 310103, "Comissões sobre Vendas", 16, true},
        {20, 4, "Receitas", 0, false},
        {21, 41, "Receitas Operacionais", 20, false},
        {22, 4101, "Receitas de Fretes", 21, false},
        {23, 410101, "Fretes Cobrados de Clientes", 22, true},
        {24, 410102, "Fretes Cobrados (conta antiga)", 22, true},
    };
    // Every account in this chart is written under the head company.
    const int head = g.head().code;
    {
        TableWriter w(g.c, QStringLiteral("KORVA_FIS.CONTA_CONTABIL"),
                      {"CODIGO_CONTA_CONTABIL", "CONTA", "DESCRICAO", "CODIGO_EMPRESA", "CONTA_CONTABIL_PAI", "CODIGO_CONTA_CONTABIL_PAI",
                       "ATIVA", "VISIVEL_FINANCEIRO", "POSSUI_CENTRO_CUSTO"});
        for (const Account& a : accounts) {
            // Root accounts store null rather than 0 as their parent.
            const QVariant parent = a.parent ? QVariant(a.parent) : QVariant();
            // Account 24 is the only inactive account in the chart.
            const bool active = a.code != 24;
            // Both parent columns receive the parent's code, not its number. VISIVEL_FINANCEIRO is
            // 1 for every account except the four roots, which are codes 1, 8, 14 and 20.
            w.row({a.code, a.number, u(a.description), head, parent, parent, active ? 1 : 0, a.parent ? 1 : 0, a.centre ? 1 : 0});
        }
    }

    fixed(g, "KORVA_GER.OBJETO_CUSTO", {"CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO"},
          {{1, u("Comercial"), 1}, {2, u("Logística"), 1}, {3, u("Industrial - Abate"), 1}, {4, u("Industrial - Desossa"), 1},
           {5, u("Administrativo"), 1}, {6, u("Exportação"), 1}, {7, u("Projeto Encerrado"), 0}});

    // Accounts with a cost centre accept the cost objects of their area.
    TableWriter links(g.c, QStringLiteral("KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO"), {"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"});
    // Each centre account, codes 4, 5, 11, 12, 13, 17, 18, 19, 23 and 24, is linked to cost
    // objects 1 to 6, which makes 60 rows. The inactive object 7 is never linked.
    for (const Account& a : accounts) {
        if (!a.centre) continue;
        for (int object = 1; object <= 6; ++object) links.row({a.code, object});
    }

    // ---- Fundeinfra title (billing tab): accounts that narrow the cost objects or not ----
    // A branch's own Fundeinfra account, in no other company's chart, that takes only the
    // commercial and administrative cost objects; and a head-office account with a cost
    // centre but no cost object of its own (any active one will do).
    {
        // Uses the third company when there are at least three, otherwise the head, so account 25
        // always has an owning company.
        const int branch = g.companies.size() >= 3 ? g.companies.at(2).code : head;
        // This is a second writer on CONTA_CONTABIL, opened after the first writer's block has
        // closed.
        TableWriter own(g.c, QStringLiteral("KORVA_FIS.CONTA_CONTABIL"),
                        {"CODIGO_CONTA_CONTABIL", "CONTA", "DESCRICAO", "CODIGO_EMPRESA", "CONTA_CONTABIL_PAI", "CODIGO_CONTA_CONTABIL_PAI",
                         "ATIVA", "VISIVEL_FINANCEIRO", "POSSUI_CENTRO_CUSTO"});
        // Keys 25 and 26 follow the 24 accounts above, and both hang under account 10 with numbers
        // next to its children.
        own.row({25, 210304, u("Fundeinfra a Recolher - Filial"), branch, 10, 10, 1, 1, 1});
        own.row({26, 210305, u("Contribuições a Recolher"), head, 10, 10, 1, 1, 1});
        // Account 25 takes only cost objects 1 and 5; account 26 gets no link at all.
        links.row({25, 1});
        links.row({25, 5});
    }

    // ID_CONTA_CONTABIL points at accounts written above. Row 7 has no account, and row 8 points
    // at the inactive account 24 and is itself inactive.
    fixed(g, "KORVA_GER.EMPENHO", {"CODIGO_EMPENHO", "DESCRICAO", "ID_CONTA_CONTABIL", "TIPO_EMPENHO_FINANCEIRO", "ATIVO"},
          {{1, u("ICMS a Recolher"), 11, 1, 1},
           {2, u("Fretes sobre Vendas"), 17, 1, 1},
           {3, u("Fretes a Receber de Clientes"), 5, 1, 1},
           {4, u("Receita de Fretes"), 23, 1, 1},
           {5, u("ICMS-ST Antecipado"), 12, 1, 1},
           {6, u("Fretes de Transferência"), 18, 1, 1},
           {7, u("Imobilizado - Veículos"), QVariant(), 0, 1},
           {8, u("Fretes (empenho antigo)"), 24, 1, 0}});
}

}  // namespace

// Runs the five groups in this order. accounting calls g.head(), so g.companies must not be empty
// when this is called.
void loadMasterData(Group& g)
{
    finance(g);
    fiscal(g);
    materials(g);
    logistics(g);
    accounting(g);
}

}  // namespace suite::demo
