// Data that belongs to each company of the demo group: warehouses, price
// tables, sales regions, bank accounts, weighing stations and pallets, the
// titles receivable of the customers, and the per-company lists that the
// parameter editor maintains (permissions, delivery-date schedules, ...).

#include "platform/data/Text.h"
#include "suite/demo/DemoInternal.h"

#include <QDateTime>
#include <QSqlQuery>

#include <algorithm>

namespace suite::demo {

namespace {

using platform::data::u;

// A time of day as the suite keeps job hours: a fraction of a day.
double dayFraction(int hours, int minutes) { return hours / 24.0 + minutes / 1440.0; }

// Only the companies listed in the user's own list count; the allCompanies flag is not consulted
// here.
bool seesCompany(const DemoUser& u, int company) { return u.companies.contains(company); }

// Warehouse codes are the company code times ten plus one to four: company 3 gets 31, 32 and 33,
// the head office 11 to 14. Only active warehouses go into the optional view and into
// g.warehouses, which later steps read per company.
void warehouses(Group& g)
{
    static const char* const kinds[] = {"Câmara Fria", "Expedição", "Almoxarifado Central", "Devoluções"};
    TableWriter w(g.c, QStringLiteral("KORVA_MAT.ALMOXARIFADO"), {"CODIGO_ALMOXARIFADO", "NOME", "CODIGO_EMPRESA", "ATIVO"});
    // Stays empty when the catalog does not report the view as writable, and then no view rows are
    // written.
    std::unique_ptr<TableWriter> view;
    if (g.catalog.isWritableTable(QStringLiteral("KORVA_MAT.V_ALMOXARIFADO")))
        view = std::make_unique<TableWriter>(g.c, QStringLiteral("KORVA_MAT.V_ALMOXARIFADO"),
                                             QStringList{"CODIGO_ALMOXARIFADO", "NOME", "CODIGO_EMPRESA"});
    for (const Company& co : g.companies) {
        const int count = co.head ? 4 : 3;
        for (int k = 0; k < count; ++k) {
            // The codes stay unique across companies because no company has more than four
            // warehouses.
            const int code = co.code * 10 + k + 1;
            const QString name = u("%1 - %2").arg(u(kinds[k]), co.place.city);
            // The head office's returns warehouse is no longer in use.
            const bool active = !(co.head && k == 3);
            w.row({code, name, co.code, active ? 1 : 0});
            if (view && active) view->row({code, name, co.code});
            if (active) g.warehouses[co.code] << code;
        }
    }

    // Product families, each stored in a warehouse of the head office, and their groups.
    const int store = g.warehouses.value(g.head().code).value(0);
    const QVector<QVariantList> families = {{1, u("Cortes Bovinos"), store},   {2, u("Miúdos Bovinos"), store},
                                            {3, u("Cortes Suínos"), store},    {4, u("Industrializados"), store},
                                            {5, u("Subprodutos"), store}};
    TableWriter fam(g.c, QStringLiteral("KORVA_MAT.FAMILIA"), {"CODIGO_FAMILIA", "NOME", "CODIGO_ALMOXARIFADO"});
    for (const QVariantList& r : families) fam.row(r);
    TableWriter grp(g.c, QStringLiteral("KORVA_MAT.GRUPO"), {"CODIGO_FAMILIA", "CODIGO_GRUPO", "NOME", "BAIXA_ESTOQUE_IMPORTACAO_NOTA"});
    // Group codes restart at 1 within each family; the last value sets
    // BAIXA_ESTOQUE_IMPORTACAO_NOTA.
    const QVector<QVariantList> groups = {
        {1, 1, u("Cortes do Traseiro"), 1}, {1, 2, u("Cortes do Dianteiro"), 1}, {1, 3, u("Carne com Osso"), 0},
        {2, 1, u("Vísceras Vermelhas"), 0}, {2, 2, u("Vísceras Brancas"), 0},    {3, 1, u("Cortes Suínos Resfriados"), 1},
        {4, 1, u("Embutidos"), 1},          {4, 2, u("Charques"), 1},            {5, 1, u("Sebo e Farinhas"), 0}};
    for (const QVariantList& r : groups) grp.row(r);
}

void commercial(Group& g)
{
    // Price tables: numbers are unique across the group, so that the rule on
    // repeated numbers passes whether or not the tables are filtered by company.
    TableWriter prices(g.c, QStringLiteral("KORVA_VEN.TABELA_PRECO"),
                       {"SEQUENCIAL_TABELA_PRECO", "NUMERO_TABELA", "DESCRICAO", "CODIGO_EMPRESA", "ATIVA", "CODIGO_TABELA_PRECO"});
    // seq runs over the whole group and serves as both key and table code; NUMERO_TABELA is the
    // company code times 100 plus one to three, so company 2 gets 201, 202 and 203.
    int seq = 0;
    for (const Company& co : g.companies) {
        // Each name takes the company's state as its suffix.
        const QStringList names = {u("Tabela Varejo %1"), u("Tabela Atacado %1"), u("Tabela Estoque %1")};
        for (int k = 0; k < names.size(); ++k) {
            ++seq;
            prices.row({seq, co.code * 100 + k + 1, names[k].arg(co.place.state), co.code, 1, seq});
        }
    }

    TableWriter conditions(g.c, QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"),
                           {"SEQUENCIAL_CONDICAO_PAGAMENTO", "DESCRICAO", "CODIGO_CONDICAO_PAGAMENTO"});
    const QStringList terms = {u("À Vista"), u("7 Dias"), u("14 Dias"), u("21 Dias"), u("28 Dias"), u("28/35/42 Dias"), u("Remessa sem Cobrança")};
    // Conditions are numbered 1 to 7 in list order, key and code alike.
    for (int i = 0; i < terms.size(); ++i) conditions.row({i + 1, terms[i], i + 1});

    // Discounts by customer, at most one per customer and company.
    TableWriter discounts(g.c, QStringLiteral("KORVA_VEN.CONDICAO_DESCONTO"),
                          {"ID_CONDICAO_DESCONTO", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "PERCENTUAL_DESCONTO"});
    int discount = 0;
    for (const Company& co : g.companies) {
        for (int k = 0; k < 3; ++k) {
            // The customer index is the company code times three plus k, taken modulo the list
            // size: company 2 uses indices 6, 7 and 8.
            const int customer = g.customers[(co.code * 3 + k) % g.customers.size()];
            // The drawn value is divided by ten, so a draw of 37 gives a 3.7 percent discount.
            discounts.row({++discount, co.code, customer, double(g.random.between(5, 60)) / 10.0});
        }
    }

    // Sales regions of each company, the agents that serve them and the users who see them.
    TableWriter regions(g.c, QStringLiteral("KORVA_FIN.REGIAO_VENDA"), {"SEQUENCIAL_REGIAO_VENDA", "NOME", "CODIGO_EMPRESA", "ATIVA", "ATIVO"});
    TableWriter regionAgents(g.c, QStringLiteral("KORVA_FIN.REGIAO_REPRESENTANTE"), {"SEQUENCIAL_REGIAO_VENDA", "CODIGO_REPRESENTANTE"});
    TableWriter regionUsers(g.c, QStringLiteral("KORVA_FIN.REGIAO_USUARIO"), {"SEQUENCIAL_REGIAO_VENDA", "USUARIO"});
    // Regions are numbered two per company in company order, so company c owns regions 2c-1 and
    // 2c; loadCompanyLists relies on this for the head office's first region.
    int region = 0;
    for (const Company& co : g.companies) {
        for (const char* part : {"Capital e Região Metropolitana", "Interior"}) {
            ++region;
            regions.row({region, u("%1 - %2").arg(co.place.state, u(part)), co.code, 1, 1});
            // Agents are assigned by region number modulo the agent count, rotating through the
            // list.
            regionAgents.row({region, g.agents[region % g.agents.size()]});
            for (const DemoUser& u : g.users)
                if (seesCompany(u, co.code) && !u.noUpdate) regionUsers.row({region, u.name});
        }
    }

    // Registration types each user may assign.
    TableWriter types(g.c, QStringLiteral("KORVA_FIN.TIPO_CADASTRO_USUARIO"), {"ID_TIPO_CADASTRO", "USUARIO"});
    // Users with the noUpdate restriction get no types; users working in every company get types 1
    // to 4, the others 1 and 2.
    for (const DemoUser& u : g.users) {
        if (u.noUpdate) continue;
        for (int t = 1; t <= (u.allCompanies ? 4 : 2); ++t) types.row({t, u.name});
    }
}

// Writes per company two bank accounts, three weighing stations and, for the first twenty
// companies, one sales order with three pallets and their boxes. The running counters make station
// ids 3c-2, 3c-1 and 3c for company c, which loadCompanyLists repeats.
void operations(Group& g)
{
    TableWriter accounts(g.c, QStringLiteral("KORVA_FIN.CONTA_CORRENTE"),
                         {"SEQUENCIAL_CONTA_CORRENTE", "CODIGO_EMPRESA", "NUMERO_CONTA", "NOME", "ATIVA"});
    TableWriter scales(g.c, QStringLiteral("KORVA_PCP.PARAMETRO_BALANCA"),
                       {"ID_PARAMETRO_BALANCA", "CODIGO_EMPRESA", "ESTACAO", "NOME_ALIAS", "PERMITE_ENDERECAR_CAMARA"});
    TableWriter orders(g.c, QStringLiteral("KORVA_VEN.ORDEM_VENDA"), {"ID_ORDEM_VENDA", "CODIGO_EMPRESA", "DESCRICAO"});
    TableWriter pallets(g.c, QStringLiteral("KORVA_PCP.PALLET"), {"ID_PALLET", "CODIGO_EMPRESA", "TIPO_PALLET", "SITUACAO", "ID_ORDEM_VENDA"});
    TableWriter boxes(g.c, QStringLiteral("KORVA_PCP.LOTE_ENTRADA"), {"ID_LOTE_ENTRADA", "ID_PALLET", "SEQUENCIAL_PRODUTO", "PESO_LIQUIDO"});
    int account = 0, scale = 0, order = 0, pallet = 0, box = 0;
    for (const Company& co : g.companies) {
        // The first six upper-case ASCII letters of the city make the station names, such as
        // EXPED01 followed by that prefix.
        const QString city = asciiUpper(co.place.city).left(6);
        // For company 2 the account numbers are 10014-2 here and 50006-5 below; the second account
        // is inactive when the code is a multiple of five.
        accounts.row({++account, co.code, u("%1-%2").arg(10000 + co.code * 7).arg(co.code % 10), u("Banco Regional do Cerrado - Ag. %1").arg(1000 + co.code), u("S")});
        accounts.row({++account, co.code, u("%1-%2").arg(50000 + co.code * 3).arg((co.code + 3) % 10), u("Cooperativa de Crédito Vale Verde - Ag. %1").arg(300 + co.code), co.code % 5 == 0 ? u("N") : u("S")});
        scales.row({++scale, co.code, u("EXPED01-%1").arg(city), u("Balança Expedição 1"), 1});
        scales.row({++scale, co.code, u("EXPED02-%1").arg(city), u("Balança Expedição 2"), 0});
        scales.row({++scale, co.code, u("RECEP01-%1").arg(city), u("Balança Recepção"), 1});
        // Pallets alternate situations I, C and E; only the second is tied to the order, the third
        // is of type M, and they hold 4, 7 and 10 boxes.
        if (co.code <= 20) {
            orders.row({++order, co.code, u("Ordem de venda - exportação lote %1").arg(order)});
            for (int k = 0; k < 3; ++k) {
                const char* situation = k == 0 ? "I" : (k == 1 ? "C" : "E");
                pallets.row({++pallet, co.code, k == 2 ? u("M") : u("N"), u(situation), k == 1 ? QVariant(order) : QVariant()});
                // Products cycle through 1 to 6; a weight draw of 437 gives 18.0 + 4.37 = 22.37.
                for (int b = 0; b < 4 + k * 3; ++b) boxes.row({++box, pallet, 1 + (b % 6), 18.0 + g.random.between(0, 900) / 100.0});
            }
        }
    }
}

}  // namespace

// Titles receivable: every customer buys from one to three companies of the
// group; the titles of the last months are paid, open or overdue, so that the
// largest-accumulation and exposure routines and the blocking have material.
void loadReceivables(Group& g)
{
    // Customers are visited in list order and every random draw follows that order, so the titles
    // are reproducible for a seed.
    TableWriter w(g.c, QStringLiteral("KORVA_FIN.TITULO_RECEBER"),
                  {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "NUMERO_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                   "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "VALOR_TITULO", "VALOR_SALDO"});
    const int n = int(g.companies.size());
    int seq = 0;
    for (int customer : g.customers) {
        // Every ninth customer code defaults and every fifth pays late; code 45 does both.
        const bool defaulting = customer % 9 == 0;
        const bool late = customer % 5 == 0;
        // One to three companies, never more than the group has, taken consecutively from a random
        // first one with wrap-around, so the companies are distinct.
        const int companies = std::min(n, 1 + g.random.below(3));
        const int first = g.random.below(n);
        for (int k = 0; k < companies; ++k) {
            const int company = g.companies[(first + k) % n].code;
            const int titles = g.random.between(3, 8);
            for (int t = 0; t < titles; ++t) {
                // Issued within the last 180 days and due 7 to 42 days later.
                const QDate issued = g.today.addDays(-g.random.between(1, 180));
                const QDate due = issued.addDays(g.random.pick(QVector<int>{7, 14, 21, 28, 35, 42}));
                const double value = g.random.amount(800.0, 45000.0);
                QVariant paidOn;
                double balance = value;
                // Only titles already due can be paid; a defaulting customer leaves titles 0, 2, 4
                // and so on unpaid.
                if (due < g.today && !(defaulting && t % 2 == 0)) {
                    // Paid, on time or some days late.
                    const int delay = late ? g.random.between(1, 25) : (g.random.chance(15) ? g.random.between(1, 5) : -g.random.between(0, 3));
                    const QDate paid = due.addDays(delay);
                    // A payment date still in the future leaves the title open with its full
                    // balance.
                    if (paid <= g.today) {
                        paidOn = paid;
                        // A partial payment leaves 40 percent of the value open.
                        balance = g.random.chance(8) ? value * 0.4 : 0.0;  // a few partial payments
                    }
                }
                ++seq;
                // Title numbers join 100000 plus seq with the title's position, such as 100007/1;
                // every fifth title of a company (t = 4, 9) gets species 2, and amounts are
                // rounded to cents.
                w.row({seq, company, customer, u("%1/%2").arg(100000 + seq).arg(t + 1), t % 5 == 4 ? 2 : 1, issued, due, paidOn,
                       qRound(value * 100) / 100.0, qRound(balance * 100) / 100.0});
            }
        }
    }
}

// The three helpers run first because the station rows below refer to the weighing stations that
// operations writes.
void loadCompanyLists(Group& g)
{
    warehouses(g);
    commercial(g);
    operations(g);

    // The first user is taken as the demo user, so loadUsers must have written at least one.
    const DemoUser& demoUser = g.users.first();
    const int head = g.head().code;

    // Credit approval levels, shared by every company.
    {
        TableWriter levels(g.c, QStringLiteral("KORVA_VEN.ALCADA_LIMITE_CREDITO"), {"ID_ALCADA_LIMITE_CREDITO", "VALOR_INICIAL", "VALOR_FINAL"});
        TableWriter approvers(g.c, QStringLiteral("KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"),
                              {"ID_ALCADA_LIMITE_CREDITO_USUAR", "ID_ALCADA_LIMITE_CREDITO", "USUARIO", "OPERACAO"});
        // Three bands a cent apart; the demo user approves every band, the second user may act on
        // the lowest band only, since only its lower bound is below 1.
        const double bounds[][2] = {{0.0, 50000.0}, {50000.01, 200000.0}, {200000.01, 1000000.0}};
        for (const auto& b : bounds) {
            const qint64 level = g.nextValue(QStringLiteral("KORVA_VEN.SQ_ALCADA_LIMITE_CREDITO"));
            levels.row({level, b[0], b[1]});
            approvers.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR")), level, demoUser.name, u("A")});
            if (g.users.size() > 1 && b[0] < 1.0)
                approvers.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR")), level, g.users[1].name, u("V")});
        }
    }

    TableWriter agentTypes(g.c, QStringLiteral("KORVA_VEN.PERMISSAO_TIPO_AGENTE"),
                           {"ID_PERMISSAO_TIPO_AGENTE", "ID_PARAMETRO", "USUARIO", "GERENTE", "SUPERVISOR", "VENDEDOR", "REPRESENTANTE",
                            "REVENDA", "SUPLENTE", "PROMOTOR", "DEMONSTRADOR"});
    TableWriter removeOrder(g.c, QStringLiteral("KORVA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM"), {"ID_PERMISSAO_REMOV_PEDIDO_ROM", "CODIGO_EMPRESA", "USUARIO"});
    TableWriter cancelLoad(g.c, QStringLiteral("KORVA_VEN.PERMISSAO_CANCELAR_ROMANEIO"), {"ID_PERMISSAO_CANCELAR_ROMANEIO", "CODIGO_EMPRESA", "USUARIO"});
    TableWriter schedule(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_DT_ENTREGA_PED"),
                         {"ID_PARAMETROS_DT_ENTREGA_PED", "CODIGO_EMPRESA", "DIA_SEMANA", "ATE_HORARIO", "ATE_NUMERO_DIAS", "APOS_HORARIO",
                          "APOS_NUMERO_DIAS", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_LINHA"});
    TableWriter credit(g.c, QStringLiteral("KORVA_VEN.PERMISSAO_ANALISE_CREDITO"),
                       {"ID_PERMISSAO_CREDITO", "CODIGO_EMPRESA", "USUARIO", "SOLICITAR_CREDITO", "APROVAR_CREDITO"});
    TableWriter shelfLife(g.c, QStringLiteral("KORVA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP"), {"ID_PERMIS_CONTROLE_VIDA_RECEP", "CODIGO_EMPRESA", "USUARIO"});
    TableWriter collection(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_USUARIO_COBRANCA"), {"CODIGO_EMPRESA", "USUARIO"});
    TableWriter stations(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_ESTACAO_EXPEDICAO"),
                         {"ID_PARAMETRO_ESTACAO_EXPEDICAO", "ID_PARAMETRO_BALANCA", "CODIGO_EMPRESA", "PERMITE_CAIXARIA", "PERMITE_CARNE_COM_OSSO"});

    // Incremented by three before the skip, so it stays in step with operations: after company c
    // it equals 3c, and the two expedition stations are 3c-2 and 3c-1.
    int scale = 0;
    for (const Company& co : g.companies) {
        scale += 3;  // three stations per company, in the order written above
        if (!co.hasParameters) continue;
        // Delivery-date schedule: the general one, and for the head office an exception for its first region.
        auto writeSchedule = [&](const QVariant& region) {
            for (int day = 1; day <= 7; ++day) {
                // Hours are stored as fractions of a day: Sunday's cut at 11:00 is 11/24, about
                // 0.458, with two days, the other days cut at 17:00 with one; orders after the cut
                // take one day more.
                const double cut = day == 7 ? dayFraction(11, 0) : dayFraction(17, 0);
                const int days = day == 7 ? 2 : 1;
                schedule.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED")), co.code, day, cut, days, cut, days + 1,
                              region, QVariant()});
            }
        };
        writeSchedule(QVariant());
        // For company 1 this is region 1, its first region in the numbering of commercial.
        if (co.head) writeSchedule((co.code - 1) * 2 + 1);

        for (const DemoUser& u : g.users) {
            if (!seesCompany(u, co.code) || u.noUpdate) continue;
            // The demo user gets every permission flag; other users only the basic ones.
            const bool all = u.name == demoUser.name;
            // ID_PARAMETRO receives the company code; seller and agent flags are set for every
            // user, manager, supervisor, reseller and promoter only for the demo user, substitute
            // and demonstrator for nobody.
            agentTypes.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PERMISSAO_TIPO_AGENTE")), co.code, u.name, all ? 1 : 0, all ? 1 : 0, 1,
                            1, all ? 1 : 0, 0, all ? 1 : 0, 0});
            // Removing orders from loads is granted in the head office and in companies whose code
            // is a multiple of three.
            if (co.head || co.code % 3 == 0) {
                removeOrder.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM")), co.code, u.name});
                if (all) cancelLoad.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO")), co.code, u.name});
            }
            // Every listed user may request credit; only the demo user approves it.
            credit.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO")), co.code, u.name, 1, all ? 1 : 0});
            if (all) {
                shelfLife.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP")), co.code, u.name});
                collection.row({co.code, u.name});
            }
        }
        // The first expedition station allows boxes, the second bone-in meat; the reception
        // station gets no row.
        stations.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO")), scale - 2, co.code, 1, 0});
        stations.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO")), scale - 1, co.code, 0, 1});
    }

    // Lists kept by the head office only.
    TableWriter exempt(g.c, QStringLiteral("KORVA_VEN.USUARIO_EXCECAO_DT_ENTREGA"), {"ID_USUARIO_EXCECAO_DT_ENTREGA", "CODIGO_EMPRESA", "USUARIO"});
    exempt.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA")), head, demoUser.name});
    TableWriter hours(g.c, QStringLiteral("KORVA_VEN.USUARIO_EXCECAO_HORARIO"),
                      {"ID_USUARIO_EXCECAO_HORARIO", "CODIGO_EMPRESA", "USUARIO", "HORARIO_INICIAL", "HORARIO_FINAL"});
    // The demo user may work in the head office from 05:00 to 22:00.
    hours.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_USUARIO_EXCECAO_HORARIO")), head, demoUser.name, QTime(5, 0), QTime(22, 0)});
    TableWriter dispatch(g.c, QStringLiteral("KORVA_VEN.USUARIO_FORMA_EXPEDICAO"), {"ID_USUARIO_FORMA_EXPEDICAO", "CODIGO_EMPRESA", "USUARIO"});
    dispatch.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_USUARIO_FORMA_EXPEDICAO")), head, demoUser.name});

    TableWriter contingency(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA"),
                            {"ID_PARAM_NFE_CONTINGENCIA", "CODIGO_EMPRESA", "NUMERO_AUTORIZACAO", "DATA_INICIO", "NUMERO_INICIAL",
                             "NUMERO_FINAL", "QUANTIDADE", "VENCIDO"});
    // Two consecutive numbering ranges of 500 each: the older one, begun 400 days ago, is marked
    // expired, the newer one is current.
    contingency.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAM_NFE_CONTINGENCIA")), head, u("FSDA-2024-000381"),
                     g.today.addDays(-400), 900001, 900500, 500, 1});
    contingency.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAM_NFE_CONTINGENCIA")), head, u("FSDA-2025-001127"),
                     g.today.addDays(-30), 900501, 901000, 500, 0});

    // The accounting office (the last entity written) may download the head office's invoices.
    TableWriter xml(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_AUTORIZA_XML"), {"ID_PARAMETROS_AUTORIZA_XML", "CODIGO_EMPRESA", "ID_ENTIDADE"});
    // nextEntity - 1 is the id of the last entity written before this point.
    xml.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETROS_AUTORIZA_XML")), head, g.nextEntity - 1});

    // ICMS guide supplier of each state where the group has a company.
    TableWriter guides(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_FORNECEDOR_UF"), {"ID_PARAMETROS_FORNECEDOR_UF", "CODIGO_EMPRESA", "UF", "CODIGO_FORNECEDOR"});
    {
        // One row per matching supplier, ordered by supplier code, using the state stored on the
        // supplier row.
        QSqlQuery q = g.c.exec(QStringLiteral("SELECT CODIGO_FORNECEDOR, UF FROM KORVA_MAT.FORNECEDOR WHERE RAZAO_SOCIAL LIKE 'Secretaria da Fazenda%' ORDER BY CODIGO_FORNECEDOR"));
        while (q.next()) guides.row({g.nextValue(QStringLiteral("KORVA_VEN.SEQ_PARAMETROS_FORNECEDOR_UF")), head, q.value(1), q.value(0)});
    }

    TableWriter agentCancel(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN"),
                            {"ID_PARAMETROS_EXCECAO_AGT_CAN", "CODIGO_EMPRESA", "CODIGO_REPRESENTANTE", "DIAS_CANCELAMENTO"});
    // value() gives 0 when the agent list is shorter than the index.
    agentCancel.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN")), head, g.agents.value(0), 10});
    agentCancel.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN")), head, g.agents.value(1), 15});

    // Bone-in products whose weight need not be confirmed at hanging-meat shipping.
    TableWriter hanging(g.c, QStringLiteral("KORVA_VEN.PARAMETRO_EXPEDICAO_TENDAL"), {"ID_PARAMETRO_EXPEDICAO_TENDAL", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"});
    // Products 5 and 6 of the head office are the bone-in ones.
    for (int product : {5, 6}) hanging.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL")), head, product});

    TableWriter certificate(g.c, QStringLiteral("KORVA_VEN.PARAMETROS_OBS_CERTIFICADO"),
                            {"ID_PARAMETROS_OBS_CERTIFICADO", "CODIGO_EMPRESA", "OBSERVACAO_GERAL", "OBSERVACAO_CORPO"});
    certificate.row({g.nextValue(QStringLiteral("KORVA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO")), head,
                     u("Produto inspecionado e aprovado pelo serviço de inspeção. Manter refrigerado de 0 °C a 7 °C."),
                     u("Carne bovina resfriada, embalada a vácuo, transportada em veículo isotérmico lacrado.")});
}

}  // namespace suite::demo
