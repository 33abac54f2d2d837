// The job queue (DBA_JOBS) and the procedures that create and remove jobs by
// number, with the job bodies of the notification and order packages. Nothing
// runs the jobs here: the queue keeps what a scheduler would need.

#include "suite/objects/ObjectsInternal.h"

namespace suite::objects {

namespace sq = platform::data::sqlite;

namespace {

qint64 jobNumber(const QVariant& v)
{
    const std::optional<qint64> job = integerArg(v, QStringLiteral("o número do job"));
    if (!job || *job <= 0)
        throw DatabaseError(QStringLiteral("ORA-23420: o número do job deve ser informado e maior que zero."), QStringLiteral("23420"));
    return *job;
}

bool jobExists(sqlite3* db, qint64 job)
{
    return !sq::queryRow(db, QStringLiteral("SELECT 1 FROM main.DBA_JOBS WHERE JOB = ?"), {job}).isEmpty();
}

// (job, next date, interval, job text)
QVariant createJob(CallContext& ctx, const QVariantList& a)
{
    const qint64 job = jobNumber(a.value(0));
    const std::optional<QDateTime> next = dateArg(a.value(1), QStringLiteral("a próxima execução do job"));
    const QString interval = a.value(2).toString().trimmed();
    const QString what = a.value(3).toString();
    if (what.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("ORA-23319: o texto do job %1 não foi informado.").arg(job), QStringLiteral("23319"));
    if (jobExists(ctx.db, job))
        throw DatabaseError(QStringLiteral("ORA-00001: já existe o job número %1 na fila de jobs (restrição exclusiva violada).").arg(job),
                            QStringLiteral("1"));
    const QString user = sessionUser(ctx);
    sq::execute(ctx.db,
                QStringLiteral("INSERT INTO main.DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, INTERVAL, WHAT, "
                               "BROKEN, FAILURES, TOTAL_TIME) VALUES (?, ?, ?, ?, ?, ?, ?, 'N', 0, 0)"),
                {job, user, user, user, dbDateTime(next.value_or(QDateTime::currentDateTime())),
                 interval.isEmpty() ? QVariant() : QVariant(interval), what});
    return {};
}

// (job)
QVariant dropJob(CallContext& ctx, const QVariantList& a)
{
    const qint64 job = jobNumber(a.value(0));
    if (sq::execute(ctx.db, QStringLiteral("DELETE FROM main.DBA_JOBS WHERE JOB = ?"), {job}) == 0)
        throw DatabaseError(QStringLiteral("ORA-23421: o job número %1 não existe na fila de jobs.").arg(job), QStringLiteral("23421"));
    return {};
}

// Reminder of titles falling due today: counts, per company with the reminder on,
// the open titles due today (the messages themselves go out through the mail service).
QVariant notifyTitlesDueToday(CallContext& ctx, const State& s)
{
    const QString today = isoDay(QDate::currentDate());
    const QString routine = QStringLiteral("KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA");
    return runForCompanies(ctx, s, routine, QStringLiteral("NOTIFICAR_TITULO_VENCENDO"), [&](qint64 company) -> qint64 {
        const QVariantList r = sq::queryRow(
            ctx.db,
            QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = ? AND DATA_PAGAMENTO IS NULL "
                           "AND date(DATA_VENCIMENTO) = ?"),
            {company, today});
        const qint64 n = r.value(0).toLongLong();
        return n;
    });
}

// Automatic cancellation of pending orders: the stand-in has no order book, so the
// run is only recorded, for each company that has the cancellation on.
QVariant cancelPendingOrders(CallContext& ctx, const State& s)
{
    const QString routine = QStringLiteral("KORVA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES");
    return runForCompanies(ctx, s, routine, QStringLiteral("CANCELAR_AUT_PEDIDOS"), [](qint64) -> qint64 { return 0; });
}

}  // namespace

void registerJobObjects(Connection& c, const State& s)
{
    sq::registerFunction(c, QStringLiteral("KORVA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO"), 4, createJob);
    sq::registerFunction(c, QStringLiteral("KORVA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO"), 1, dropJob);
    sq::registerFunction(c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO"), 4, createJob);
    sq::registerFunction(c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO"), 1, dropJob);
    sq::registerFunction(c, QStringLiteral("KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA"), 0,
                         [s](CallContext& ctx, const QVariantList&) { return notifyTitlesDueToday(ctx, s); });
    sq::registerFunction(c, QStringLiteral("KORVA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES"), 0,
                         [s](CallContext& ctx, const QVariantList&) { return cancelPendingOrders(ctx, s); });
}

}  // namespace suite::objects
