// Credit and collection routines of the finance and sales packages: largest
// accumulation and largest exposure of the customers' debt, automatic blocking of
// defaulting and inactive customers, punctuality history, the copy of the credit
// analysis rules to the company's group, and the chart-of-accounts question.

#include "suite/objects/ObjectsInternal.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace suite::objects {

namespace sq = platform::data::sqlite;

namespace {

// Longest period a reprocessing may cover, in days.
constexpr qint64 kMaxPeriodDays = 3660;

QDate requiredDay(const QVariant& v, const QString& what)
{
    const std::optional<QDateTime> d = dateArg(v, what);
    if (!d) throw DatabaseError(QStringLiteral("ORA-01400: %1 deve ser informada.").arg(what), QStringLiteral("1400"));
    return d->date();
}

// ---- largest accumulation and exposure ------------------------------------------

// The debt a customer accumulates at the end of a day is the sum of its titles
// issued up to that day and not yet paid on it. One row per customer, company and
// day of the period (type 'A'), replacing the rows of an earlier run.
QVariant calculateAccumulation(CallContext& ctx, const QVariantList& a)
{
    const qint64 customer = integerArg(a.value(0), QStringLiteral("o cliente")).value_or(0);
    const QDate start = requiredDay(a.value(1), QStringLiteral("A data inicial"));
    const QDate end = requiredDay(a.value(2), QStringLiteral("A data final"));
    if (end < start) throw DatabaseError(QStringLiteral("A data final do período é anterior à data inicial."));
    if (start.daysTo(end) > kMaxPeriodDays) throw DatabaseError(QStringLiteral("O período de reprocessamento não pode passar de dez anos."));
    const QString processed = dbDateTime(QDateTime::currentDateTime());
    qint64 rows = 0;
    for (QDate d = start; d <= end; d = d.addDays(1)) {
        sq::execute(ctx.db,
                    QStringLiteral("DELETE FROM KORVA_FIN.CLIENTE_ACUMULO_DEBITO WHERE TIPO = 'A' AND date(DATA_BASE) = ?1 "
                                   "AND (?2 = 0 OR CODIGO_CLIENTE = ?2)"),
                    {isoDay(d), customer});
        rows += sq::execute(
            ctx.db,
            QStringLiteral("INSERT INTO KORVA_FIN.CLIENTE_ACUMULO_DEBITO (CODIGO_CLIENTE, CODIGO_EMPRESA, TIPO, DATA_BASE, VALOR, "
                           "DATA_PROCESSAMENTO) "
                           "SELECT CODIGO_CLIENTE, CODIGO_EMPRESA, 'A', ?3, SUM(VALOR_TITULO), ?4 FROM KORVA_FIN.TITULO_RECEBER "
                           "WHERE CODIGO_CLIENTE IS NOT NULL AND (?2 = 0 OR CODIGO_CLIENTE = ?2) AND date(DATA_EMISSAO) <= ?1 "
                           "AND (DATA_PAGAMENTO IS NULL OR date(DATA_PAGAMENTO) > ?1) "
                           "GROUP BY CODIGO_CLIENTE, CODIGO_EMPRESA HAVING SUM(VALOR_TITULO) > 0"),
            {isoDay(d), customer, dbDay(d), processed});
    }
    return rows;
}

struct OpenTitle {
    QString issued;  // yyyy-MM-dd
    QString paid;    // yyyy-MM-dd, empty while open
    double value = 0;
};

// Debt open at the end of a day.
double openOn(const QVector<OpenTitle>& titles, const QString& day)
{
    double sum = 0;
    for (const OpenTitle& t : titles)
        if (t.issued <= day && (t.paid.isEmpty() || t.paid > day)) sum += t.value;
    return sum;
}

// The largest exposure of a customer at a base date is the largest debt it had
// accumulated on any day of the twelve months ending at that date. One row per
// customer and company (type 'E'), replacing the rows of an earlier run.
QVariant calculateExposure(CallContext& ctx, const QVariantList& a)
{
    const qint64 customer = integerArg(a.value(0), QStringLiteral("o cliente")).value_or(0);
    const QDate base = requiredDay(a.value(1), QStringLiteral("A data base"));
    const QString last = isoDay(base);
    const QString first = isoDay(base.addYears(-1).addDays(1));

    // Titles open on some day of the window, grouped by customer and company.
    QMap<QPair<qint64, qint64>, QVector<OpenTitle>> groups;
    const auto rows = sq::queryRows(
        ctx.db,
        QStringLiteral("SELECT CODIGO_CLIENTE, CODIGO_EMPRESA, date(DATA_EMISSAO), date(DATA_PAGAMENTO), VALOR_TITULO "
                       "FROM KORVA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE IS NOT NULL AND (?1 = 0 OR CODIGO_CLIENTE = ?1) "
                       "AND DATA_EMISSAO IS NOT NULL AND date(DATA_EMISSAO) <= ?2 "
                       "AND (DATA_PAGAMENTO IS NULL OR date(DATA_PAGAMENTO) > ?3)"),
        {customer, last, first});
    for (const QVariantList& r : rows)
        groups[{r.value(0).toLongLong(), r.value(1).toLongLong()}].push_back(
            {r.value(2).toString(), r.value(3).toString(), r.value(4).toDouble()});

    sq::execute(ctx.db,
                QStringLiteral("DELETE FROM KORVA_FIN.CLIENTE_ACUMULO_DEBITO WHERE TIPO = 'E' AND date(DATA_BASE) = ?1 "
                               "AND (?2 = 0 OR CODIGO_CLIENTE = ?2)"),
                {last, customer});
    const QString processed = dbDateTime(QDateTime::currentDateTime());
    qint64 written = 0;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        // The debt only grows on an issue day: the largest value is on the window's
        // first day or on one of the issue days inside it.
        double largest = openOn(*it, first);
        for (const OpenTitle& t : *it)
            if (t.issued > first) largest = std::max(largest, openOn(*it, t.issued));
        if (largest <= 0) continue;
        written += sq::execute(ctx.db,
                               QStringLiteral("INSERT INTO KORVA_FIN.CLIENTE_ACUMULO_DEBITO (CODIGO_CLIENTE, CODIGO_EMPRESA, TIPO, "
                                              "DATA_BASE, VALOR, DATA_PROCESSAMENTO) VALUES (?, ?, 'E', ?, ?, ?)"),
                               {it.key().first, it.key().second, dbDay(base), largest, processed});
    }
    return written;
}

// ---- blocking and punctuality ---------------------------------------------------

// Blocks the customers with a title of the company open for more than the allowed
// days late; with the chain option, the other stores of their chain too.
QVariant blockDefaulters(CallContext& ctx, const State& s)
{
    const QString routine = QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
    const QDate today = QDate::currentDate();
    return runForCompanies(ctx, s, routine, QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO"), [&](qint64 company) -> qint64 {
        const QVariantList p = sq::queryRow(
            ctx.db,
            QStringLiteral("SELECT COALESCE(LIMITE_ATRASO_BLOQUEIO, 0), COALESCE(ALTERAR_SITUACAO_BLOQUEIO_AUT, 0), "
                           "SITUACAO_CLIENTE_AUTO_BLOQUEIO, MOTIVO_AUTO_BLOQUEIO, COALESCE(EXECUTA_BLOQUEIO_DIAS_UTEIS, 0), "
                           "COALESCE(BLOQUEIO_REDE, 0) FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = ?"),
            {company});
        qint64 blocked = 0;
        const bool weekend = today.dayOfWeek() >= 6;
        if (!(p.value(4).toInt() == 1 && weekend)) {
            const QString overdue =
                QStringLiteral("SELECT T.CODIGO_CLIENTE FROM KORVA_FIN.TITULO_RECEBER T WHERE T.CODIGO_EMPRESA = ?1 "
                               "AND T.DATA_PAGAMENTO IS NULL AND COALESCE(T.VALOR_SALDO, T.VALOR_TITULO, 0) > 0 "
                               "AND date(T.DATA_VENCIMENTO) < ?2");
            blocked = sq::execute(
                ctx.db,
                QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET BLOQUEADO = 1, DATA_BLOQUEIO = ?3, MOTIVO_BLOQUEIO = ?4, "
                               "SEQUENCIAL_SITUACAO_CLIENTE = CASE WHEN ?5 = 1 AND ?6 IS NOT NULL THEN ?6 "
                               "ELSE SEQUENCIAL_SITUACAO_CLIENTE END "
                               "WHERE COALESCE(BLOQUEADO, 0) <> 1 AND (CODIGO_CLIENTE IN (")
                    + overdue
                    + QStringLiteral(") OR (?7 = 1 AND CODIGO_CLIENTE_REDE IN (SELECT R.CODIGO_CLIENTE_REDE FROM KORVA_FIN.CLIENTE R "
                                     "WHERE R.CODIGO_CLIENTE_REDE IS NOT NULL AND R.CODIGO_CLIENTE IN (")
                    + overdue + QStringLiteral("))))"),
                {company, isoDay(today.addDays(-p.value(0).toLongLong())), dbDateTime(QDateTime::currentDateTime()),
                 p.value(3), p.value(1).toInt(), p.value(2), p.value(5).toInt()});
        }
        return blocked;
    });
}

// Blocks the customers whose last purchase (or registration, before any purchase)
// is older than the company's limit in months, unless they were unblocked recently.
QVariant blockInactive(CallContext& ctx, const State& s)
{
    const QString routine = QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INATIVIDADE");
    const QDate today = QDate::currentDate();
    return runForCompanies(ctx, s, routine, QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE"), [&](qint64 company) -> qint64 {
        const QVariantList p = sq::queryRow(
            ctx.db,
            QStringLiteral("SELECT COALESCE(ULTIMA_COMPRA_REALIZADA, 0), COALESCE(QUANTIDADE_DIAS_DESBLOQUEADO, 0), "
                           "COALESCE(ALTERAR_SITUACAO_BLOQUEIO_INA, 0), SITUACAO_CLIENTE_INATIVO "
                           "FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = ?"),
            {company});
        qint64 blocked = 0;
        const int months = p.value(0).toInt();
        if (months > 0) {
            blocked = sq::execute(
                ctx.db,
                QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET BLOQUEADO = 1, DATA_BLOQUEIO = ?1, "
                               "SEQUENCIAL_SITUACAO_CLIENTE = CASE WHEN ?2 = 1 AND ?3 IS NOT NULL THEN ?3 "
                               "ELSE SEQUENCIAL_SITUACAO_CLIENTE END "
                               "WHERE COALESCE(BLOQUEADO, 0) <> 1 AND COALESCE(DATA_ULTIMA_COMPRA, DATA_CADASTRO) IS NOT NULL "
                               "AND date(COALESCE(DATA_ULTIMA_COMPRA, DATA_CADASTRO)) < ?4 "
                               "AND (DATA_DESBLOQUEIO IS NULL OR date(DATA_DESBLOQUEIO) < ?5)"),
                {dbDateTime(QDateTime::currentDateTime()), p.value(2).toInt(), p.value(3), isoDay(today.addMonths(-months)),
                 isoDay(today.addDays(-p.value(1).toLongLong()))});
        }
        return blocked;
    });
}

// Punctuality of each customer of the company on the titles due up to today: how
// many, how many late (paid after the due date, or still open past it), the mean
// delay of the late ones and the share paid on time. One row per customer and day.
QVariant punctualityHistory(CallContext& ctx, const State& s)
{
    const QString routine = QStringLiteral("KORVA_FIN.PKG_HISTORICO_PONTUAL_CLIENTE.GERAR_PONTUALIDADE_CLIENTE");
    const QDate today = QDate::currentDate();
    return runForCompanies(ctx, s, routine, QStringLiteral("ATIVA_POLITICA_PONTUALIDADE"), [&](qint64 company) -> qint64 {
        sq::execute(ctx.db,
                    QStringLiteral("DELETE FROM KORVA_FIN.HISTORICO_PONTUAL_CLIENTE WHERE CODIGO_EMPRESA = ? "
                                   "AND date(DATA_REFERENCIA) = ?"),
                    {company, isoDay(today)});
        const qint64 n = sq::execute(
            ctx.db,
            QStringLiteral("INSERT INTO KORVA_FIN.HISTORICO_PONTUAL_CLIENTE (CODIGO_CLIENTE, CODIGO_EMPRESA, DATA_REFERENCIA, "
                           "QUANTIDADE_TITULOS, QUANTIDADE_TITULOS_ATRASO, MEDIA_DIAS_ATRASO, PERCENTUAL_PONTUALIDADE) "
                           "SELECT CODIGO_CLIENTE, ?1, ?3, COUNT(*), SUM(ATRASO), "
                           "ROUND(COALESCE(AVG(CASE WHEN ATRASO = 1 THEN DIAS END), 0), 2), "
                           "ROUND(100.0 * (COUNT(*) - SUM(ATRASO)) / COUNT(*), 4) FROM ("
                           "SELECT CODIGO_CLIENTE, "
                           "CASE WHEN date(COALESCE(DATA_PAGAMENTO, ?2)) > date(DATA_VENCIMENTO) THEN 1 ELSE 0 END ATRASO, "
                           "julianday(date(COALESCE(DATA_PAGAMENTO, ?2))) - julianday(date(DATA_VENCIMENTO)) DIAS "
                           "FROM KORVA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = ?1 AND CODIGO_CLIENTE IS NOT NULL "
                           "AND DATA_VENCIMENTO IS NOT NULL AND date(DATA_VENCIMENTO) <= ?2) "
                           "GROUP BY CODIGO_CLIENTE"),
            {company, isoDay(today), dbDay(today)});
        return n;
    });
}

// ---- credit analysis rules --------------------------------------------------------

// (company, approval levels in use, approval of inactive customers' unblocking,
// approval of defaulters' unblocking): copies the company's credit-analysis settings
// and its credit-limit users to the other companies of its head-and-branches group
// that have sales parameters. Answers how many companies received the copy.
QVariant copyCreditRules(CallContext& ctx, const QVariantList& a)
{
    const std::optional<qint64> company = integerArg(a.value(0), QStringLiteral("a empresa"));
    if (!company) throw DatabaseError(QStringLiteral("ORA-01400: a empresa deve ser informada."), QStringLiteral("1400"));
    const QVariantList head = sq::queryRow(
        ctx.db,
        QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = ?1 AND CODIGO_EMPRESA <> ?1 "
                       "ORDER BY CODIGO_EMPRESA LIMIT 1"),
        {*company});
    const qint64 group = head.isEmpty() ? *company : head.value(0).toLongLong();
    const auto targets = sq::queryRows(
        ctx.db,
        QStringLiteral("SELECT P.CODIGO_EMPRESA FROM KORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA <> ?2 AND "
                       "(P.CODIGO_EMPRESA = ?1 OR P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM KORVA_FIS.FILIAL F "
                       "WHERE F.CODIGO_EMPRESA = ?1)) ORDER BY P.CODIGO_EMPRESA"),
        {group, *company});
    const QVariant active = sq::queryRow(ctx.db,
                                         QStringLiteral("SELECT ATIVAR_CONTROLE_ANALI_CREDITO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = ?"),
                                         {*company})
                                .value(0);
    for (const QVariantList& t : targets) {
        const qint64 target = t.value(0).toLongLong();
        sq::execute(ctx.db,
                    QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ALCADA_APROVAR_AVFINANCEIRA = ?, APROVAR_DESBLOQUEIO_INATIVOS = ?, "
                                   "APROVAR_DESBLOQ_INADIMPLENTE = ?, ATIVAR_CONTROLE_ANALI_CREDITO = ? WHERE CODIGO_EMPRESA = ?"),
                    {a.value(1), a.value(2), a.value(3), active, target});
        sq::execute(ctx.db, QStringLiteral("DELETE FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = ?"), {target});
        sq::execute(ctx.db,
                    QStringLiteral("INSERT INTO KORVA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO, "
                                   "SOLICITAR_CREDITO, APROVAR_CREDITO) "
                                   "SELECT NEXTVAL('KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO'), ?, USUARIO, SOLICITAR_CREDITO, "
                                   "APROVAR_CREDITO FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = ? "
                                   "ORDER BY ID_PERMISSAO_CREDITO"),
                    {target, *company});
    }
    return qint64(targets.size());
}

// 1 when some ledger account names the account as its parent, else 0.
QVariant hasChildren(CallContext& ctx, const QVariantList& a)
{
    const std::optional<qint64> account = integerArg(a.value(0), QStringLiteral("a conta contábil"));
    if (!account) return 0;
    const QVariantList r = sq::queryRow(
        ctx.db,
        QStringLiteral("SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL WHERE CONTA_CONTABIL_PAI = ?1 OR CODIGO_CONTA_CONTABIL_PAI = ?1 LIMIT 1"),
        {*account});
    return r.isEmpty() ? 0 : 1;
}

}  // namespace

void registerFinanceObjects(Connection& c, const State& s)
{
    sq::registerFunction(c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE"), 3, calculateAccumulation);
    sq::registerFunction(c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO"), 2, calculateExposure);
    sq::registerFunction(c, QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"), 0,
                         [s](CallContext& ctx, const QVariantList&) { return blockDefaulters(ctx, s); });
    sq::registerFunction(c, QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INATIVIDADE"), 0,
                         [s](CallContext& ctx, const QVariantList&) { return blockInactive(ctx, s); });
    sq::registerFunction(c, QStringLiteral("KORVA_FIN.PKG_HISTORICO_PONTUAL_CLIENTE.GERAR_PONTUALIDADE_CLIENTE"), 0,
                         [s](CallContext& ctx, const QVariantList&) { return punctualityHistory(ctx, s); });
    sq::registerFunction(c, QStringLiteral("KORVA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO"), 4, copyCreditRules);
    sq::registerFunction(c, QStringLiteral("KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"), 1, hasChildren);
}

}  // namespace suite::objects
