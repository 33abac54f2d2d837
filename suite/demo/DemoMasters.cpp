// Master data shared by the companies of the demo group: finance, fiscal,
// materials, accounting, logistics and notification tables, each with a few
// rows that read like a real meat-packing business, including some inactive
// rows so that the editor's checks have something to refuse.

#include "suite/demo/DemoInternal.h"

#include <initializer_list>

namespace suite::demo {

namespace {

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

void fixed(Group& g, const char* table, const QStringList& columns, std::initializer_list<QVariantList> rows)
{
    TableWriter w(g.c, QString::fromLatin1(table), columns);
    for (const QVariantList& r : rows) w.row(r);
}

// Tables that the suite keeps as views of others; the stand-in may hold them as
// tables, then they get the same rows.
bool writable(Group& g, const char* table)
{
    return g.catalog.isWritableTable(QString::fromLatin1(table));
}

void finance(Group& g)
{
    fixed(g, "KORVA_FIN.ESPECIE_COBRANCA", {"ID_ESPECIE_COBRANCA", "DESCRICAO", "ATIVO"},
          {{1, s("Boleto Bancário"), 1},
           {2, s("Depósito em Conta"), 1},
           {3, s("Carteira"), 1},
           {4, s("Cheque"), 1},
           {5, s("PIX"), 1},
           {6, s("Cartão de Crédito"), 1},
           {7, s("Duplicata Descontada"), 0}});

    fixed(g, "KORVA_FIN.ESPECIE_TITULO", {"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO", "ATIVO"},
          {{1, s("DP"), s("Duplicata"), 1},
           {2, s("NF"), s("Nota Fiscal"), 1},
           {3, s("GNRE"), s("Guia Nacional de Recolhimento"), 1},
           {4, s("FR"), s("Frete"), 1},
           {5, s("CT"), s("Conhecimento de Transporte"), 1},
           {6, s("ICMS"), s("Guia de ICMS"), 1},
           {7, s("ST"), s("ICMS Substituição Tributária"), 1},
           {8, s("FDI"), s("Contribuição Fundeinfra"), 1},
           {9, s("ND"), s("Nota de Débito"), 1},
           {10, s("ADT"), s("Adiantamento"), 0}});

    fixed(g, "KORVA_FIN.ESPECIE_COMISSAO", {"SEQUENCIAL_ESPECIE_COMISSAO", "CODIGO_ESPECIE", "DESCRICAO", "NOME", "OPERACAO", "ATIVO"},
          {{1, s("CM"), s("Comissão sobre Vendas"), s("Comissão sobre Vendas"), s("C"), 1},
           {2, s("EST"), s("Estorno de Comissão"), s("Estorno de Comissão"), s("D"), 1},
           {3, s("DEV"), s("Estorno por Devolução"), s("Estorno por Devolução"), s("D"), 1},
           {4, s("BON"), s("Bônus por Meta"), s("Bônus por Meta"), s("C"), 1}});

    fixed(g, "KORVA_FIN.INDICE", {"CODIGO_INDICE", "DESCRICAO", "ATIVO"},
          {{1, s("Real"), 1}, {2, s("Dólar Comercial"), 1}, {3, s("CDI"), 1}, {4, s("IPCA"), 1}, {5, s("Taxa Financeira Interna"), 1}});

    fixed(g, "KORVA_FIN.TIPO_BAIXA", {"CODIGO_TIPO_BAIXA", "DESCRICAO", "TIPO", "RECEBER", "PAGAR"},
          {{1, s("Pagamento Normal"), s("N"), 1, 1},
           {2, s("Cancelamento de Nota Fiscal"), s("N"), 1, 0},
           {3, s("Devolução de Mercadoria"), s("N"), 1, 0},
           {4, s("Compensação de Devolução a Receber"), s("CD"), 1, 0},
           {5, s("Compensação de Devolução a Pagar"), s("CD"), 0, 1},
           {6, s("Abatimento Comercial"), s("N"), 1, 0},
           {7, s("Perda por Incobrável"), s("P"), 1, 0}});

    fixed(g, "KORVA_FIN.INSTRUCAO_COBRANCA",
          {"CODIGO_INSTRUCAO_COBRANCA", "DESCRICAO", "GERA_REMESSA", "TIPO_COMPLEMENTO", "CAMPO_MODIFICACAO", "TIPO_MODIFICACAO",
           "ATUALIZA_TITULO", "GERA_ESTORNO_COMISSAO"},
          {{1, s("Pedido de Baixa"), 1, s("C"), s("B"), s("S"), 1, 0},
           {2, s("Cancelamento de Título"), 1, s("C"), s("C"), s("S"), 1, 0},
           {3, s("Concessão de Abatimento"), 1, s("A"), s("A"), s("S"), 1, 0},
           {4, s("Cancelamento de Abatimento"), 1, s("A"), s("A"), s("S"), 1, 0},
           {5, s("Desconto Comercial com Estorno de Comissão"), 1, s("A"), s("A"), s("S"), 1, 1},
           {6, s("Prorrogação de Vencimento"), 1, s("V"), s("V"), s("S"), 1, 0},
           {7, s("Acréscimo de Valor do Conhecimento"), 0, s("D"), s("D"), s("S"), 1, 0},
           {8, s("Protesto"), 1, s("P"), s("P"), s("N"), 0, 0}});

    fixed(g, "KORVA_FIN.OCORRENCIA_PAGAR", {"ID_OCORRENCIA_PAGAR", "DESCRICAO", "CAMPO_MODIFICACAO"},
          {{1, s("Abatimento Concedido pelo Fornecedor"), s("A")},
           {2, s("Cancelamento de Abatimento"), s("A")},
           {3, s("Alteração de Vencimento"), s("V")},
           {4, s("Baixa por Compensação"), s("B")}});

    fixed(g, "KORVA_FIN.SITUACAO_CLIENTE", {"SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_SITUACAO", "DESCRICAO", "BLOQUEIA_CLIENTE", "ATIVO"},
          {{1, s("1"), s("Ativo"), 0, 1},
           {2, s("2"), s("Bloqueado por Inadimplência"), 1, 1},
           {3, s("3"), s("Inativo por Falta de Compra"), 1, 1},
           {4, s("4"), s("Pré-Cadastrado"), 1, 1},
           {5, s("5"), s("Desbloqueado"), 0, 1},
           {6, s("6"), s("Bloqueado pelo Comercial"), 1, 1},
           {7, s("7"), s("Em Análise de Crédito"), 1, 0}});

    fixed(g, "KORVA_FIN.TIPO_CADASTRO", {"ID_TIPO_CADASTRO", "CODIGO", "DESCRICAO", "ATIVO"},
          {{1, s("CLI"), s("Cliente"), 1}, {2, s("PRE"), s("Pré-Cadastro"), 1}, {3, s("EXP"), s("Cliente Exportação"), 1},
           {4, s("MAR"), s("Marchante"), 1}, {5, s("ANT"), s("Cadastro Antigo"), 0}});

    fixed(g, "KORVA_VEN.CANAL_VENDAS", {"ID_CANAL_VENDAS", "DESCRICAO", "ATIVO"},
          {{1, s("Varejo"), 1}, {2, s("Atacado"), 1}, {3, s("Food Service"), 1}, {4, s("Açougues e Casas de Carne"), 1},
           {5, s("Exportação"), 1}, {6, s("Indústria"), 1}});

    fixed(g, "KORVA_VEN.TIPO_ATENDIMENTO", {"ID_TIPO_ATENDIMENTO", "DESCRICAO", "ATIVO"},
          {{1, s("Venda Presencial"), 1}, {2, s("Televendas"), 1}, {3, s("Pedido Web"), 1}, {4, s("Autosserviço"), 1}});

    fixed(g, "KORVA_FIN.CLIENTE_TAMANHO", {"ID_CLIENTE_TAMANHO", "DESCRICAO", "ATIVO"},
          {{1, s("Pequeno"), 1}, {2, s("Médio"), 1}, {3, s("Grande"), 1}, {4, s("Rede"), 1}});
    fixed(g, "KORVA_FIN.CLIENTE_METRAGEM", {"ID_CLIENTE_METRAGEM", "DESCRICAO", "ATIVO"},
          {{1, s("Até 100 m²"), 1}, {2, s("De 101 a 300 m²"), 1}, {3, s("De 301 a 1.000 m²"), 1}, {4, s("Acima de 1.000 m²"), 1}});
    fixed(g, "KORVA_FIN.CLIENTE_FUNCIONARIOS", {"ID_CLIENTE_FUNCIONARIOS", "DESCRICAO", "ATIVO"},
          {{1, s("Até 5 funcionários"), 1}, {2, s("De 6 a 20 funcionários"), 1}, {3, s("De 21 a 100 funcionários"), 1},
           {4, s("Acima de 100 funcionários"), 1}});
    fixed(g, "KORVA_FIN.CLIENTE_NIVEIS", {"ID_CLIENTE_NIVEIS", "DESCRICAO", "ATIVO"},
          {{1, s("Nível 1 - Básico"), 1}, {2, s("Nível 2 - Intermediário"), 1}, {3, s("Nível 3 - Avançado"), 1}});

    fixed(g, "KORVA_VEN.TIPO_ATENDIMENTO_ITEM",
          {"ID_TIPO_ATENDIMENTO_ITEM", "ID_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS",
           "BANDEJADO"},
          {{1, 1, 2, 2, 1, 0}, {2, 2, 1, 1, 1, 2}, {3, 3, 1, 1, 2, 2}, {4, 4, 4, 4, 3, 1}});

    fixed(g, "KORVA_VEN.PUBLICO_VENDAS", {"ID_PUBLICO_VENDAS", "DESCRICAO", "ATIVO"},
          {{1, s("Consumidor Final"), 1}, {2, s("Revenda"), 1}, {3, s("Institucional"), 1}, {4, s("Exportação"), 1}});

    fixed(g, "KORVA_FIN.TIPO_CLIENTE", {"SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE", "DESCRICAO", "DETALHES", "ID_CANAL_VENDAS", "ATIVO"},
          {{1, 10, s("Supermercado"), s("Lojas de autosserviço com açougue próprio"), 1, 1},
           {2, 20, s("Atacadista"), s("Compra em volume para revenda"), 2, 1},
           {3, 30, s("Restaurante"), s("Restaurantes, churrascarias e cozinhas industriais"), 3, 1},
           {4, 40, s("Açougue"), s("Casas de carne de bairro"), 4, 1},
           {5, 50, s("Distribuidor"), s("Distribuidores regionais"), 2, 1},
           {6, 60, s("Trading"), s("Comerciais exportadoras"), 5, 1},
           {7, 70, s("Indústria de Embutidos"), s("Compra de matéria-prima industrial"), 6, 1}});
    fixed(g, "KORVA_FIN.TIPO_CLIENTE_CANAL", {"ID_TIPO_CLIENTE_CANAL", "SEQUENCIAL_TIPO_CLIENTE", "ID_TIPO_ATENDIMENTO", "ID_CANAL_VENDAS"},
          {{1, 1, 1, 1}, {2, 1, 3, 2}, {3, 3, 2, 3}, {4, 4, QVariant(), 4}});
}

void fiscal(Group& g)
{
    fixed(g, "KORVA_FIS.TIPO_IMPOSTO", {"CODIGO_TIPO_IMPOSTO", "DESCRICAO", "ATIVO"},
          {{1, s("ICMS"), 1}, {2, s("ICMS Substituição Tributária"), 1}, {3, s("IPI"), 1}, {4, s("PIS"), 1}, {5, s("COFINS"), 1},
           {6, s("Fundeinfra"), 1}, {7, s("ISS"), 1}, {8, s("Funrural"), 0}});

    fixed(g, "KORVA_FIS.MODALIDADE_FRETE_NFE", {"CODIGO_MODALIDADE_FRETE", "DESCRICAO", "TIPO_TRANSPORTE"},
          {{s("0"), s("Contratação do Frete por conta do Remetente (CIF)"), s("T")},
           {s("1"), s("Contratação do Frete por conta do Destinatário (FOB)"), s("T")},
           {s("2"), s("Contratação do Frete por conta de Terceiros"), s("T")},
           {s("3"), s("Transporte Próprio por conta do Remetente"), s("P")},
           {s("4"), s("Transporte Próprio por conta do Destinatário"), s("P")},
           {s("9"), s("Sem Ocorrência de Transporte"), s("X")}});

    if (writable(g, "KORVA_FIS.V_TIPO_CARGA"))
        fixed(g, "KORVA_FIS.V_TIPO_CARGA", {"CODIGO", "DESCRICAO"},
              {{1, s("Granel Sólido")}, {2, s("Granel Líquido")}, {3, s("Frigorificada")}, {4, s("Conteinerizada")},
               {5, s("Carga Geral")}, {6, s("Neogranel")}});

    fixed(g, "KORVA_MAT.NATUREZA_OPERACAO", {"CODIGO_NATUREZA_OPERACAO", "NOME", "OPERACAO", "TIPO_NATUREZA"},
          {{5101, s("Venda de produção do estabelecimento"), s("S"), s("VE")},
           {6101, s("Venda de produção do estabelecimento - fora do estado"), s("S"), s("VE")},
           {5152, s("Transferência de mercadoria"), s("S"), s("TR")},
           {6152, s("Transferência de mercadoria - fora do estado"), s("S"), s("TR")},
           {5352, s("Prestação de serviço de transporte a estabelecimento industrial"), s("S"), s("FR")},
           {6352, s("Prestação de serviço de transporte - fora do estado"), s("S"), s("FR")},
           {5905, s("Remessa para depósito fechado ou armazém geral"), s("S"), s("RM")},
           {7101, s("Venda de produção do estabelecimento - exportação"), s("S"), s("EX")},
           {1101, s("Compra para industrialização"), s("E"), s("CP")},
           {1152, s("Transferência para comercialização"), s("E"), s("TR")},
           {1202, s("Devolução de venda de mercadoria"), s("E"), s("DV")},
           {2202, s("Devolução de venda - fora do estado"), s("E"), s("DV")},
           {1353, s("Aquisição de serviço de transporte"), s("E"), s("FR")},
           {2353, s("Aquisição de serviço de transporte - fora do estado"), s("E"), s("FR")},
           {1906, s("Retorno de mercadoria remetida para depósito"), s("E"), s("RM")}});
}

void materials(Group& g)
{
    fixed(g, "KORVA_MAT.ESPECIE", {"CODIGO_ESPECIE", "DESCRICAO", "INCIDE_VALOR_CUSTO", "SOBREPOR_VALOR_CUSTO"},
          {{1, s("Compra"), 1, 0}, {2, s("Produção"), 1, 0}, {3, s("Estorno e Devolução"), 0, 0}, {4, s("Transferência"), 0, 0},
           {5, s("Ajuste de Inventário"), 0, 1}, {6, s("Venda"), 0, 0}});

    fixed(g, "KORVA_MAT.TIPO_MOVIMENTACAO", {"CODIGO_TIPO_MOVIMENTACAO", "DESCRICAO", "OPERACAO", "CODIGO_ESPECIE", "ATIVO"},
          {{10, s("Entrada por Compra"), s("E"), 1, 1},
           {11, s("Entrada por Devolução de Cliente"), s("E"), 3, 1},
           {12, s("Estorno de Cancelamento de Nota"), s("E"), 3, 1},
           {13, s("Entrada por Transferência"), s("E"), 4, 1},
           {14, s("Entrada de Armazenagem de Terceiros"), s("E"), 4, 1},
           {15, s("Devolução de Armazenagem"), s("E"), 4, 1},
           {16, s("Entrada de Produção"), s("E"), 2, 1},
           {20, s("Saída por Venda"), s("S"), 6, 1},
           {21, s("Saída por Transferência"), s("S"), 4, 1},
           {22, s("Remessa para Armazenagem"), s("S"), 4, 1},
           {23, s("Saída por Importação de Nota"), s("S"), 6, 1},
           {24, s("Ajuste de Inventário"), s("S"), 5, 1},
           {25, s("Saída Avulsa (desativada)"), s("S"), 6, 0}});

    fixed(g, "KORVA_MAT.CAMARA", {"ID_CAMARA", "DESCRICAO", "ATIVO"},
          {{1, s("Câmara 01 - Resfriados"), 1}, {2, s("Câmara 02 - Congelados"), 1}, {3, s("Túnel de Congelamento"), 1},
           {4, s("Câmara de Maturação"), 1}, {5, s("Câmara de Expedição"), 1}, {6, s("Câmara 06 (em reforma)"), 0}});

    const QVector<QVariantList> destinations = {
        {1, 10, s("Retorno ao Estoque Resfriado"), 1, 1}, {2, 20, s("Retorno ao Estoque Congelado"), 2, 1},
        {3, 30, s("Reprocesso na Desossa"), 4, 1},        {4, 40, s("Descarte na Graxaria"), QVariant(), 1},
        {5, 50, s("Destino Antigo"), QVariant(), 0}};
    const QStringList destColumns = {"ID_DESTINO_RECEPCAO_PRODUTO", "CODIGO_DESTINO", "DESCRICAO", "ID_CAMARA", "ATIVO"};
    for (const char* t : {"KORVA_VEN.DESTINO_RECEPCAO_PRODUTO", "KORVA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"}) {
        if (!writable(g, t)) continue;
        TableWriter w(g.c, QString::fromLatin1(t), destColumns);
        for (const QVariantList& r : destinations) w.row(r);
    }

    fixed(g, "KORVA_MAT.INTEGRACAO_API", {"ID_INTEGRACAO_API", "NOME", "URL", "ATIVO"},
          {{1, s("Envio de SMS"), s("https://sms.integracoes.example/v2"), 1},
           {2, s("Encurtador de Links"), s("https://links.integracoes.example/api"), 1},
           {3, s("Roteirizador de Entregas"), s("https://rotas.integracoes.example/ws"), 1},
           {4, s("Monitoramento de Viagens"), s("https://viagens.integracoes.example/api"), 1},
           {5, s("Gerenciamento de Risco de Cargas"), s("https://risco.integracoes.example/api"), 1},
           {6, s("Emissão de CT-e"), s("https://cte.integracoes.example/v4"), 1},
           {7, s("Rastreabilidade de Produtos"), s("https://rastreio.integracoes.example/api"), 1},
           {8, s("Pré-Cadastro de Clientes"), s("https://cadastro.integracoes.example/api"), 1},
           {9, s("Roteirizador Antigo"), s("https://legado.integracoes.example/ws"), 0}});

    fixed(g, "KORVA_VEN.LINHA", {"SEQUENCIAL_LINHA", "CODIGO_LINHA", "DESCRICAO", "ATIVA"},
          {{1, 1, s("Resfriados"), 1}, {2, 2, s("Congelados"), 1}, {3, 3, s("Industrializados"), 1}, {4, 4, s("Miúdos"), 1},
           {5, 5, s("Exportação"), 1}});

    const QVector<QVariantList> products = {
        {1, s("1001"), s("Alcatra Bovina Resfriada kg"), 0, s("CSO")},
        {2, s("1002"), s("Picanha Bovina Resfriada kg"), 0, s("CSO")},
        {3, s("1003"), s("Contrafilé Bovino Resfriado kg"), 0, s("CSO")},
        {4, s("1004"), s("Costela Bovina Congelada kg"), 0, s("CCO")},
        {5, s("1005"), s("Dianteiro Bovino com Osso kg"), 0, s("CCO")},
        {6, s("1006"), s("Traseiro Bovino com Osso kg"), 0, s("CCO")},
        {7, s("2001"), s("Fígado Bovino Congelado cx 20 kg"), 1, s("MIU")},
        {8, s("2002"), s("Bucho Bovino Congelado cx 18 kg"), 1, s("MIU")},
        {9, s("3001"), s("Lombo Suíno Resfriado kg"), 0, s("CSO")},
        {10, s("4001"), s("Linguiça Toscana pct 5 kg"), 1, s("IND")},
        {11, s("4002"), s("Charque Bovino pct 1 kg"), 1, s("IND")},
        {12, s("9001"), s("Sebo Bovino Industrial kg"), 0, s("SUB")}};
    {
        TableWriter w(g.c, QStringLiteral("KORVA_VEN.PRODUTO"),
                      {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "ASSUME_VOLUME_NOTA", "TIPO_CLASSIFICACAO", "ATIVO"});
        for (const QVariantList& r : products) w.row(r + QVariantList{1});
    }
    if (writable(g, "KORVA_VEN.V_PRODUTO")) {
        TableWriter w(g.c, QStringLiteral("KORVA_VEN.V_PRODUTO"), {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "ATIVO"});
        for (const QVariantList& r : products) w.row({r[0], r[1], r[2], s("D")});
    }
}

void logistics(Group& g)
{
    fixed(g, "KORVA.PROCESSO_NOTIFICACAO", {"ID_PROCESSO_NOTIFICACAO", "DESCRICAO"},
          {{1, s("Títulos a Vencer")}, {5, s("Logística")}, {7, s("Comercial")}});

    fixed(g, "KORVA.AUTO_TEXTO", {"ID_AUTO_TEXTO", "NOME", "ASSUNTO", "MENSAGEM", "ID_PROCESSO_NOTIFICACAO", "ATIVO"},
          {{1, s("Lembrete de Vencimento"), s("Seus títulos vencem amanhã"),
            s("Prezado cliente <cliente>, lembramos que o título <titulo> vence em <vencimento>."), 1, 1},
           {2, s("Lembrete de Vencimento - Redes"), s("Títulos da rede a vencer"),
            s("Prezados, segue a relação dos títulos da rede <rede> que vencem nos próximos dias."), 1, 1},
           {3, s("Fechamento de Frete de Vendas"), s("Fechamento de frete do romaneio <romaneio>"),
            s("Segue o fechamento do frete do romaneio <romaneio>."), 5, 1},
           {4, s("Divergência de Tara"), s("Tara divergente no romaneio <romaneio>"),
            s("A tara do veículo <placa> ficou fora da tolerância."), 5, 1},
           {5, s("Aviso de Expedição"), s("Carga expedida"), s("A carga do romaneio <romaneio> saiu às <hora>."), 5, 1},
           {6, s("Liberação de Preço do Pedido"), s("Preço liberado no pedido <pedido>"),
            s("O preço do pedido <pedido> foi liberado por <usuario>."), 7, 1},
           {7, s("SMS Campanha de Vendas"), s("Campanha"), s("Aproveite a campanha <campanha>: <link>"), 7, 1},
           {8, s("E-mail Campanha de Vendas"), s("Nova campanha de vendas"), s("Conheça a campanha <campanha> em <link>."), 7, 1},
           {9, s("Arquivo de Expedição"), s("Arquivo da expedição da nota <nota>"), s("Segue em anexo o arquivo da expedição."), 7, 1},
           {10, s("Rastreabilidade - Envio de Lotes"), s("Lotes expedidos"), s("Segue a rastreabilidade dos lotes expedidos."), 7, 1},
           {11, s("Modelo Antigo"), s("Sem uso"), s("Texto antigo."), 7, 0}});

    fixed(g, "KORVA.MODELO_DOCUMENTO", {"ID_MODELO_DOCUMENTO", "DESCRICAO", "ATIVO"},
          {{1, s("Termo de Compromisso de Carregamento"), 1}, {2, s("Romaneio de Carga"), 1}, {3, s("Comprovante de Entrega"), 1},
           {4, s("Termo de Compromisso (modelo antigo)"), 0}});
    fixed(g, "KORVA.MODELO_DOCUMENTO_PARAMETRO", {"ID_MODELO_DOCUMENTO", "NOME"},
          {{1, s("SEQUENCIAL_ROMANEIO")}, {2, s("SEQUENCIAL_ROMANEIO")}, {3, s("NUMERO_NOTA")}});

    fixed(g, "KORVA_VEN.LAYOUT_EXP", {"ID_LAYOUT_EXP", "DESCRICAO", "ATIVO", "NOVO_LAYOUT"},
          {{1, s("Etiqueta Caixa Padrão 100x80"), 1, 0},
           {2, s("Etiqueta Cliente - Redes"), 1, 1},
           {3, s("Etiqueta Testeira"), 1, 0},
           {4, s("Etiqueta Tendal"), 1, 0},
           {5, s("Etiqueta Pesagem de Pallet"), 1, 1},
           {6, s("Etiqueta Carrinho de Separação"), 1, 1},
           {7, s("Etiqueta Caminhão"), 1, 1},
           {8, s("Etiqueta de Lote"), 1, 1},
           {9, s("Etiqueta Carne com Osso"), 1, 1},
           {10, s("Etiqueta 60x40 (antiga)"), 0, 0}});

    fixed(g, "KORVA_FRO.TIPO_DESPESA", {"SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA", "DESCRICAO", "TIPO_DESPESA", "ATIVO"},
          {{1, 101, s("Descarga"), s("C"), 1},
           {2, 102, s("Taxa de Entrega"), s("C"), 1},
           {3, 103, s("Pedágio"), s("C"), 1},
           {4, 104, s("Complemento de Frete"), s("C"), 1},
           {5, 105, s("Reentrega"), s("C"), 1},
           {6, 201, s("Combustível"), s("D"), 1},
           {7, 202, s("Manutenção de Veículo"), s("D"), 1},
           {8, 203, s("Diárias de Motorista"), s("D"), 1}});

    fixed(g, "KORVA_FRO.CATEGORIA_VIAGEM", {"ID_CATEGORIA_VIAGEM", "CODIGO", "DESCRICAO", "ATIVO"},
          {{1, 1, s("Entrega Urbana"), 1}, {2, 2, s("Viagem Intermunicipal"), 1}, {3, 3, s("Viagem Interestadual"), 1},
           {4, 4, s("Transferência entre Filiais"), 1}, {5, 5, s("Viagem de Exportação"), 0}});

    fixed(g, "KORVA_PCP.SETOR_INDUSTRIA", {"ID_SETOR_INDUSTRIA", "CODIGO_SETOR", "DESCRICAO", "ATIVO"},
          {{1, 1, s("Abate"), 1}, {2, 2, s("Desossa"), 1}, {3, 3, s("Expedição"), 1}, {4, 4, s("Garantia da Qualidade"), 1},
           {5, 5, s("Logística Reversa"), 1}, {6, 6, s("Graxaria"), 0}});

    fixed(g, "KORVA_PCP.MOTIVO_BLOQUEIO", {"ID_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO", "TIPO", "ATIVO"},
          {{1, 1, s("Devolução de Cliente"), s("B"), 1},
           {2, 2, s("Temperatura Fora do Padrão"), s("B"), 1},
           {3, 3, s("Embalagem Danificada"), s("B"), 1},
           {4, 4, s("Liberado pela Qualidade"), s("L"), 1},
           {5, 5, s("Aguardando Laudo Laboratorial"), s("B"), 0}});
}

// Chart of accounts of the head office (shared by the branches), cost objects and commitments.
void accounting(Group& g)
{
    struct Account {
        int code;
        qint64 number;
        const char* description;
        int parent;
        bool centre;
    };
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
    const int head = g.head().code;
    {
        TableWriter w(g.c, QStringLiteral("KORVA_FIS.CONTA_CONTABIL"),
                      {"CODIGO_CONTA_CONTABIL", "CONTA", "DESCRICAO", "CODIGO_EMPRESA", "CONTA_CONTABIL_PAI", "CODIGO_CONTA_CONTABIL_PAI",
                       "ATIVA", "VISIVEL_FINANCEIRO", "POSSUI_CENTRO_CUSTO"});
        for (const Account& a : accounts) {
            const QVariant parent = a.parent ? QVariant(a.parent) : QVariant();
            const bool active = a.code != 24;
            w.row({a.code, a.number, s(a.description), head, parent, parent, active ? 1 : 0, a.parent ? 1 : 0, a.centre ? 1 : 0});
        }
    }

    fixed(g, "KORVA_GER.OBJETO_CUSTO", {"CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO"},
          {{1, s("Comercial"), 1}, {2, s("Logística"), 1}, {3, s("Industrial - Abate"), 1}, {4, s("Industrial - Desossa"), 1},
           {5, s("Administrativo"), 1}, {6, s("Exportação"), 1}, {7, s("Projeto Encerrado"), 0}});

    // Accounts with a cost centre accept the cost objects of their area.
    TableWriter links(g.c, QStringLiteral("KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO"), {"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"});
    for (const Account& a : accounts) {
        if (!a.centre) continue;
        for (int object = 1; object <= 6; ++object) links.row({a.code, object});
    }

    fixed(g, "KORVA_GER.EMPENHO", {"CODIGO_EMPENHO", "DESCRICAO", "ID_CONTA_CONTABIL", "TIPO_EMPENHO_FINANCEIRO", "ATIVO"},
          {{1, s("ICMS a Recolher"), 11, 1, 1},
           {2, s("Fretes sobre Vendas"), 17, 1, 1},
           {3, s("Fretes a Receber de Clientes"), 5, 1, 1},
           {4, s("Receita de Fretes"), 23, 1, 1},
           {5, s("ICMS-ST Antecipado"), 12, 1, 1},
           {6, s("Fretes de Transferência"), 18, 1, 1},
           {7, s("Imobilizado - Veículos"), QVariant(), 0, 1},
           {8, s("Fretes (empenho antigo)"), 24, 1, 0}});
}

}  // namespace

void loadMasterData(Group& g)
{
    finance(g);
    fiscal(g);
    materials(g);
    logistics(g);
    accounting(g);
}

}  // namespace suite::demo
