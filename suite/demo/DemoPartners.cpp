// Partners of the demo group, all registered as entities: carriers (the
// group's own fleet among them), suppliers (cattle ranchers, packaging, the
// state tax offices that receive the ICMS guides), sales agents and customers.
// Also the order and entry categories, which the partners' documents use.

#include "platform/data/Text.h"
#include "suite/demo/DemoInternal.h"

#include <algorithm>

namespace suite::demo {

namespace {

using platform::data::u;

class Entities {
public:
    // Opened once per load and shared by every partner kind, so entity identifiers run in one
    // sequence across carriers, suppliers, agents and customers. The view writer is created only
    // when the catalog reports the view as writable.
    explicit Entities(Group& g)
        : g_(g),
          entity_(g.c, QStringLiteral("KORVA_VEN.ENTIDADE"),
                  {"ID_ENTIDADE", "CODIGO_ENTIDADE", "NOME", "FANTASIA", "TIPO_ENTIDADE", "CPF_CNPJ", "ATIVA"})
    {
        if (g.catalog.isWritableTable(QStringLiteral("KORVA_VEN.V_ENTIDADE")))
            view_ = std::make_unique<TableWriter>(
                g.c, QStringLiteral("KORVA_VEN.V_ENTIDADE"),
                QStringList{"ID_ENTIDADE", "CODIGO_ENTIDADE", "NOME", "FANTASIA", "TIPO_ENTIDADE", "CPF_CNPJ", "ATIVA"});
    }

    // Registers an entity and returns its identifier; taxpayer number as digits.
    int add(const QString& name, const QString& tradeName, const QString& taxpayer, bool active)
    {
        // The counter lives in the group, so identifiers keep climbing across every call. The
        // entity code is the identifier offset by 100000, so id 7 gets code 100007.
        const int id = g_.nextEntity++;
        // The kind is decided by length alone: 14 characters gives type J and the CNPJ format in
        // the view, and anything else gives type F and the CPF format.
        const bool company = taxpayer.size() == 14;
        const QString type = company ? QStringLiteral("J") : QStringLiteral("F");
        entity_.row({id, 100000 + id, name, tradeName, type, taxpayer, active ? 1 : 0});
        // The base table gets the raw digits, while the view gets the same row with a formatted
        // taxpayer number.
        if (view_)
            view_->row({id, 100000 + id, name, tradeName, type, company ? formatCnpj(taxpayer) : formatCpf(taxpayer), active ? 1 : 0});
        return id;
    }

private:
    // Held by reference, so the group must outlive this object.
    Group& g_;
    TableWriter entity_;
    // Null when the view is not writable, and then only the base table is filled.
    std::unique_ptr<TableWriter> view_;
};

// Offsets the random draw by 10000000. It is used as the root for every generated CNPJ in this
// file.
int randomRoot(Group& g) { return 10000000 + g.random.below(89999999); }

void carriers(Group& g, Entities& e)
{
    const int n = int(g.companies.size());
    TableWriter w(g.c, QStringLiteral("KORVA_VEN.TRANSPORTADORA"),
                  {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "ID_ENTIDADE", "GERAR_CONHECIMENTO_TRANSPORTE", "ATIVA"});
    // The group's own fleet issues its freight documents (CT-e).
    const QString fleet = u("Bortolanza Logística e Transportes Ltda");
    // The fleet is always carrier 1. It is both registered as an entity and allowed to generate
    // transport documents.
    w.row({1, fleet, e.add(fleet, u("Bortolanza Log"), cnpj(randomRoot(g), 1), true), 1, 1});
    const QStringList activities = {u("Transportes"), u("Logística"), u("Transportadora Frigorificada"), u("Cargas Refrigeradas")};
    // The count grows with the number of companies. For example, 45 companies gives 8 + 2 = 10
    // carriers, where 2 to 10 are random after the fleet.
    const int count = 8 + n / 20;
    for (int i = 2; i <= count; ++i) {
        const QString name = businessName(g.random, activities);
        // Only the entity is inactive. The carrier row itself is still written with ATIVA = 1.
        const bool active = i != 5;  // one carrier whose entity was deactivated
        // The trade name is the first two words of the business name. Only carriers whose number
        // is divisible by 3 generate transport documents.
        w.row({i, name, e.add(name, name.section(QLatin1Char(' '), 0, 1), cnpj(randomRoot(g), 1), active), i % 3 == 0 ? 1 : 0, 1});
    }
}

void suppliers(Group& g, Entities& e)
{
    const int n = int(g.companies.size());
    TableWriter w(g.c, QStringLiteral("KORVA_MAT.FORNECEDOR"), {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL", "ID_ENTIDADE", "SITUACAO", "UF"});
    int code = 0;
    // The state tax offices that collect the ICMS guides and the Fundeinfra contribution.
    QStringList states;
    // Keeps each state once, in the order of first appearance among the companies.
    for (const Company& co : g.companies)
        if (!states.contains(co.place.state)) states << co.place.state;
    // The tax offices take the first supplier codes, before the fund and the generated suppliers.
    for (const QString& uf : states) {
        const QString name = u("Secretaria da Fazenda do Estado - %1").arg(uf);
        w.row({++code, name, e.add(name, u("SEFAZ %1").arg(uf), cnpj(randomRoot(g), 1), true), u("A"), uf});
    }
    const QString fund = u("Fundo Estadual de Infraestrutura - GO");
    // Goiás is added even when no company is in that state. The offices and the fund are not
    // appended to g.suppliers.
    w.row({++code, fund, e.add(fund, u("Fundeinfra"), cnpj(randomRoot(g), 1), true), u("A"), u("GO")});

    const QStringList activities = {u("Agropecuária"), u("Embalagens"), u("Insumos Frigoríficos"), u("Fazenda"), u("Pecuária"),
                                    u("Transportes")};
    const int count = 12 + n / 10;
    for (int i = 0; i < count; ++i) {
        const QString name = businessName(g.random, activities);
        const Place& p = g.random.pick(places());
        const bool active = i != 3;
        // Cattle ranchers are people (CPF); the others are companies.
        const QString taxpayer = i % 4 == 1 ? cpf(100000000 + g.random.below(899999999)) : cnpj(randomRoot(g), 1);
        const int id = e.add(name, name.section(QLatin1Char(' '), 0, 1), taxpayer, active);
        // SITUACAO mirrors the entity's active flag: supplier index 3 is written as I.
        w.row({++code, name, id, active ? u("A") : u("I"), p.state});
        g.suppliers << code;
    }
}

void agents(Group& g, Entities& e)
{
    const int n = int(g.companies.size());
    TableWriter w(g.c, QStringLiteral("KORVA_FIN.REPRESENTANTE"),
                  {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "NOME_FANTASIA", "ID_ENTIDADE", "CGC_CPF", "ATIVO"});
    const QStringList activities = {u("Representações Comerciais"), u("Representações"), u("Comércio e Representações")};
    // With 45 companies, this gives 10 + 9 = 19 agents.
    const int count = 10 + n / 5;
    for (int i = 1; i <= count; ++i) {
        // Every third agent (3, 6, 9 and so on) is a person and gets a personal name instead of a
        // business name.
        const bool person = i % 3 == 0;
        const QString name = person ? personName(g.random) : businessName(g.random, activities);
        const QString taxpayer = person ? cpf(100000000 + g.random.below(899999999)) : cnpj(randomRoot(g), 1);
        const bool active = i != 4;
        const int id = e.add(name, name.section(QLatin1Char(' '), 0, 1), taxpayer, active);
        w.row({i, name, name.section(QLatin1Char(' '), 0, 1), id, person ? formatCpf(taxpayer) : formatCnpj(taxpayer), active ? 1 : 0});
        // The agent code, not the entity identifier, is what is recorded for later use.
        g.agents << i;
    }
}

void customers(Group& g, Entities& e)
{
    const int n = int(g.companies.size());
    TableWriter w(g.c, QStringLiteral("KORVA_FIN.CLIENTE"),
                  {"CODIGO_CLIENTE", "ID_ENTIDADE", "RAZAO_SOCIAL", "NOME_FANTAZIA", "CGC", "EMAIL", "CODIGO_CLIENTE_REDE",
                   "SEQUENCIAL_SITUACAO_CLIENTE", "BLOQUEADO", "DATA_BLOQUEIO", "MOTIVO_BLOQUEIO", "DATA_DESBLOQUEIO",
                   "MOTIVO_DESBLOQUEIO", "DATA_ULTIMA_COMPRA", "DATA_CADASTRO", "ATIVO_SAFE_TRACE"});
    const QStringList activities = {u("Supermercados"), u("Açougue"), u("Casa de Carnes"), u("Distribuidora de Alimentos"),
                                    u("Restaurante"), u("Churrascaria"), u("Atacadista"), u("Comércio de Alimentos")};
    // At least 40 customers. For example, 10 companies gives 50 customers, and 5 companies gives
    // 40.
    const int count = std::max(40, 5 * n);
    int network = 0;
    for (int i = 1; i <= count; ++i) {
        const QString name = businessName(g.random, activities);
        const QString trade = name.section(QLatin1Char(' '), 0, 1);
        const bool person = i % 11 == 0;
        const QString taxpayer = person ? cpf(100000000 + g.random.below(899999999)) : cnpj(randomRoot(g), 1);
        // Every tenth customer heads a network of the following three.
        if (i % 10 == 1) network = i;
        // For example, customer 11 heads the network, and customers 12, 13 and 14 carry 11 in
        // CODIGO_CLIENTE_REDE. Customers ending in 5 to 9 or 0 have no network.
        const QVariant rede = (i % 10 >= 2 && i % 10 <= 4) ? QVariant(network) : QVariant();
        int situation = 1;
        QVariant blocked = 0, blockedOn, blockReason, unblockedOn, unblockReason;
        // The branches are tested in order, so the first match wins. Customer 117 is divisible by
        // both 9 and 13 and ends up blocked, not unblocked. Examples: 18 gives situation 2, 34
        // gives 3, 26 gives 5, and 46 gives 4.
        if (i % 9 == 0) {  // defaulting customers, blocked by the routine
            situation = 2;
            blocked = 1;
            blockedOn = g.today.addDays(-g.random.between(3, 40));
            blockReason = 2;
        } else if (i % 17 == 0) {  // inactive for lack of purchases
            situation = 3;
            blocked = 1;
            blockedOn = g.today.addDays(-g.random.between(30, 90));
            blockReason = 3;
        } else if (i % 13 == 0) {  // unblocked after paying
            situation = 5;
            unblockedOn = g.today.addDays(-g.random.between(1, 20));
            unblockReason = 5;
        } else if (i % 23 == 0) {
            situation = 4;
        }
        // Only situation 3 customers get a last purchase 120 to 240 days back. Everyone else gets
        // 1 to 45 days back.
        const QDate lastPurchase = g.today.addDays(-(situation == 3 ? g.random.between(120, 240) : g.random.between(1, 45)));
        const QString mail = QStringLiteral("financeiro@%1.example").arg(asciiUpper(trade).toLower().remove(QLatin1Char('_')));
        // Situation 3 is the only case that makes the entity inactive. Blocked defaulters stay
        // active.
        const int id = e.add(name, trade, taxpayer, situation != 3);
        // The registration date is drawn independently, 200 to 2000 days back. It is not tied to
        // the last purchase.
        w.row({i, id, name, trade, person ? formatCpf(taxpayer) : formatCnpj(taxpayer), mail, rede, situation, blocked, blockedOn,
               blockReason, unblockedOn, unblockReason, lastPurchase, g.today.addDays(-g.random.between(200, 2000)),
               i % 7 == 0 ? 1 : 0});
        g.customers << i;
    }

    // An accounting office authorised to download the invoices' XML.
    const QString office = u("Escritório Contábil Paranhos & Toledo Ltda");
    // Registered only as an entity, with no customer row and no code stored in the group.
    e.add(office, u("Contábil Paranhos"), cnpj(randomRoot(g), 1), true);
}

void categories(Group& g)
{
    // The rows below are fixed. Rows 10 and 11 exist inactive (ATIVA = 0), next to the active
    // ones.
    TableWriter orders(g.c, QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"),
                       {"SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO", "OPERACAO", "UTILIZA_COTA_ESTOQUE", "ATIVA"});
    const QVector<QVariantList> orderRows = {
        {1, u("Venda Mercado Interno"), u("V"), 1, 1},     {2, u("Venda Exportação"), u("V"), 0, 1},
        {3, u("Venda Marchante"), u("V"), 1, 1},           {4, u("Transferência entre Filiais"), u("R"), 0, 1},
        {5, u("Transferência de Produção"), u("R"), 0, 1}, {6, u("Bonificação"), u("B"), 0, 1},
        {7, u("Troca de Mercadoria"), u("T"), 0, 1},       {8, u("Remessa para Armazenagem"), u("O"), 0, 1},
        {9, u("Frete sobre Vendas"), u("F"), 0, 1},        {10, u("Venda Balcão (desativada)"), u("V"), 0, 0},
        {11, u("Transferência Antiga"), u("R"), 0, 0}};
    for (const QVariantList& r : orderRows) orders.row(r);

    // Only categories 4 and 5 set UTILIZA_PERMISSAO_USUARIO. The permission table below grants
    // exactly those two.
    TableWriter entries(g.c, QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"),
                        {"SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO", "UTILIZA_PERMISSAO_USUARIO", "ATIVA"});
    const QVector<QVariantList> entryRows = {
        {1, u("Compra de Gado"), 0, 1},          {2, u("Compra de Insumos"), 0, 1},
        {3, u("Frete sobre Compras"), 0, 1},     {4, u("Frete sobre Vendas"), 1, 1},
        {5, u("Frete de Transferência"), 1, 1},  {6, u("Devolução de Venda"), 0, 1},
        {7, u("Entrada por Transferência"), 0, 1}, {8, u("Conhecimento de Transporte"), 0, 1},
        {9, u("Serviços (desativada)"), 0, 0}};
    for (const QVariantList& r : entryRows) entries.row(r);

    // Restricted entry categories and the users allowed to use them.
    TableWriter allowed(g.c, QStringLiteral("KORVA_MAT.CATEGORIA_ENTRADA_USUARIO"), {"SEQUENCIAL_CATEGORIA_ENTRADA", "USUARIO"});
    // The loop variable shadows the text helper u, so u("…") cannot be called inside this loop.
    // Users flagged noInsert get no grant.
    for (const DemoUser& u : g.users) {
        if (u.noInsert) continue;
        allowed.row({4, u.name});
        allowed.row({5, u.name});
    }
}

}  // namespace

void loadPartners(Group& g)
{
    // The call order fixes the entity identifiers: carriers come first, then suppliers, agents and
    // customers. Reordering these calls renumbers every entity. The categories do not touch
    // entities.
    Entities e(g);
    carriers(g, e);
    suppliers(g, e);
    agents(g, e);
    customers(g, e);
    categories(g);
}

}  // namespace suite::demo
