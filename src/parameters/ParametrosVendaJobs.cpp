#include "parameters/ParametrosVendaJobs.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/SaveWrites.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace parameters {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::DataSetState;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Params;
using platform::data::Query;

namespace {

using platform::data::u;

const char* const kTable = "KORVA_VEN.PARAMETROS";

// Everything this file knows about one family.
struct Family {
    JobFamily family;
    const char* flag;
    const char* hour;           // its text column is the catalogue's (Column::hourText)
    const char* jobNumber;      // nullptr: the reminder, always job 200001
    char letter;                // branch of Q_ValidaJob; 0: the exposure has none
    bool zeroHourIsMissing;     // the reminder and the cancellation refuse 00:00 too
    bool ownCompanyOnly;        // the existing job is looked up in the row's company only
    const char* copyQuery;      // nullptr: the exposure copies nothing
    const char* hourMissing;
};

const Family kFamilies[] = {
    {JobFamily::DueTitleReminder, "NOTIFICAR_TITULO_VENCENDO", "HORA_NOTIFICACAO_LEMBRETE_TIT", nullptr,
     'N', true, false, "Q_AtualizaParametrosNotificacao",
     "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento."},
    {JobFamily::OrderCancellation, "CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
     "NUMERO_JOB_CANCEL_PEDIDO", 'P', true, false, "Q_AtualizaParametrosCancelamento",
     "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido."},
    {JobFamily::Punctuality, "ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE",
     "NUMERO_JOB_PONTUALIDADE", 'T', false, false, "Q_AtualizaParametroPontualidade",
     "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio."},
    {JobFamily::Inactivity, "PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE",
     "NUMERO_JOB_INATIVIDADE", 'I', false, false, "Q_AtualizaParametroInatividade",
     "É necessário informar o horário para o JOB de Inatividade! Verifique a Bloqueio / Desbloqueio."},
    {JobFamily::Delinquency, "PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA",
     "NUMERO_JOB_INADIMPLENCIA", 'D', false, true, "Q_AtualizaParametroInadimplencia",
     "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio."},
    {JobFamily::BiggestAccumulation, "PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO",
     "NUMERO_JOB_MAIOR_ACUMULO", 'M', false, false, "Q_AtualizaParametroMaiorAcumulo",
     "É necessário informar o horário para o JOB de Maior Acumulo! Verifique na aba Maior Acúmulo Cliente."},
    {JobFamily::BiggestExposure, "PROCESSA_MAIOR_EXPOSICAO", "HR_EXECUCAO_MAIOR_EXPOSICAO",
     "NUMERO_JOB_MAIOR_EXPOSICAO", 0, false, true, nullptr,
     "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior Acúmulo (CISP) / Maior "
     "Exposição Cliente\"."},
};

const Family& familyOf(JobFamily family)
{
    for (const Family& f : kFamilies)
        if (f.family == family) return f;
    throw DatabaseError(QStringLiteral("Família de job desconhecida."));
}

QString hourTextOf(const Family& f)
{
    const Column* hour = findColumn(QString::fromLatin1(f.hour));
    if (!hour || hour->hourText.isEmpty())
        throw DatabaseError(QStringLiteral("O horário %1 não tem coluna de texto no catálogo de parâmetros.").arg(QString::fromLatin1(f.hour)));
    return hour->hourText;
}

// The frame of the jobs that run in one company: the company is set, the call runs, the work is committed.
QString companyFrame(qint64 company, const QString& call)
{
    return QStringLiteral(" begin      korva.pkg_korva.Set_Empresa(") + QString::number(company) + QStringLiteral(" ) ;  ") + call
        + QStringLiteral("    COMMIT;       ") + QStringLiteral(" end;             ");
}

const char* const kComputedNextRun = "DESC_PROXIMA_EXEC_MEC";
const char* const kAutoText = "ID_AUTO_TEXTO";
const char* const kDelinquencyRoutine = "ROTINA_BLOQUEIO_INADIMPLENCIA";
const char* const kCompany = "CODIGO_EMPRESA";

// How often a job whose number was taken by another save is tried again at the next free
// number. Every failed try means another session created a job meanwhile, so the limit
// is only reached when many sessions create jobs at the same moment, again and again.
constexpr int kCreateAttempts = 50;


QString createProcedure(JobProcedures p)
{
    return p == JobProcedures::Exposure ? QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO")
                                        : QStringLiteral("KORVA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO");
}

// The reminder's number is a constant of the program; every other number is computed.
bool isFixedJobNumber(qint64 job) { return job == kReminderJobNumber; }

QString dropProcedure(JobProcedures p)
{
    return p == JobProcedures::Exposure ? QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO")
                                        : QStringLiteral("KORVA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO");
}

// ---- the row ----

struct RowColumns {
    Field& flag;
    Field& hour;
    Field& hourText;
    Field* jobNumber;
};

RowColumns columnsOf(Query& row, const Family& f)
{
    return {row.fieldByName(QString::fromLatin1(f.flag)), row.fieldByName(QString::fromLatin1(f.hour)),
            row.fieldByName(hourTextOf(f)), f.jobNumber ? &row.fieldByName(QString::fromLatin1(f.jobNumber)) : nullptr};
}

bool isOn(const Field& flag) { return flag.asInt() == 1; }

qint64 companyOf(const Query& row) { return row.fieldByName(QString::fromLatin1(kCompany)).asLargeInt(); }

// The hour the user typed, taken into the hour column when it differs from it.
void takeTypedHour(RowColumns& cols, bool rounded)
{
    const double typed = hourFromText(cols.hourText.asString());
    const double current = cols.hour.asFloat();
    if (rounded ? hoursDifferAfterRounding(typed, current) : typed != current) cols.hour.setValue(typed);
}

bool hourMissing(const Family& f, const Field& hour)
{
    return hour.isNull() || (f.zeroHourIsMissing && hour.asFloat() == 0);
}

bool isWritePass(const RuleContext& ctx) { return ctx.saveRun.pass == SavePass::Write; }

// ---- statements on the row's connection ----

struct OtherCompanies {
    bool any = false;
    QVariant firstCompany;  // CODIGO_EMPRESA of the first row
    double firstHour = 0;   // HORARIO_JOB of the first row
};

OtherCompanies othersOf(const std::optional<QVariantList>& first)
{
    OtherCompanies r;
    if (!first) return r;
    r.any = true;
    r.firstCompany = first->value(0);
    r.firstHour = first->value(1).toDouble();
    return r;
}

// Only the first row of Q_ValidaJob counts: the statement reads that row alone. Each pass
// reads every family's at its first need, in one statement.
OtherCompanies validaJob(RuleContext& ctx, qint64 company, const Family& f)
{
    Connection& c = ctx.connection();
    const Params params{{QStringLiteral("CODIGO_EMPRESA"), double(company)}};
    std::optional<QHash<int, QVariantList>>& firstRows = isWritePass(ctx) ? ctx.saveRun.othersWritten : ctx.saveRun.othersChecked;
    if (!firstRows) {
        QStringList branches;
        for (const Family& g : kFamilies)
            if (g.letter)
                branches << QStringLiteral("SELECT ") + QString::number(int(g.family))
                        + QStringLiteral(" AS FAMILIA, V.CODIGO_EMPRESA, V.HORARIO_JOB\n  FROM (") + validaJobSql(c.dialect(), g.family)
                        + QStringLiteral(") V");
        firstRows.emplace();
        c.read(branches.join(QStringLiteral("\nUNION ALL\n")), params, [&firstRows](QSqlQuery& q) {
            while (q.next()) firstRows->insert(q.value(0).toInt(), {q.value(1), q.value(2)});
        });
    }
    const auto it = firstRows->constFind(int(f.family));
    return othersOf(it == firstRows->constEnd() ? std::nullopt : std::optional<QVariantList>(*it));
}

// DESC_HR_EXECUCAO_CANCEL_PED of Q_ValidaJob's first row, read only for the question that
// shows it: the suite's conversion is a routine call, dear on a server when made per save.
QString firstHourText(Connection& c, const Family& f, const OtherCompanies& others)
{
    const QString hour = QStringLiteral("P.") + QString::fromLatin1(f.hour);
    return c.scalar(QStringLiteral("SELECT SUBSTR(") + c.dialect().functionCall(QStringLiteral("KORVA.CONVERTE_NUMERO_EM_HORAS"), {hour})
                        + QStringLiteral(", 1, 10) AS DESC_HR_EXECUCAO_CANCEL_PED\n  FROM ") + QString::fromLatin1(kTable)
                        + QStringLiteral(" P\n WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                    {{QStringLiteral("CODIGO_EMPRESA"), others.firstCompany}})
        .toString();
}

// The text a job of the queue runs; empty when there is no such job.
QString jobWhat(Connection& c, qint64 job)
{
    return c.scalar(QStringLiteral("SELECT WHAT FROM ") + c.dialect().jobView() + QStringLiteral(" WHERE JOB = :JOB"),
                    {{QStringLiteral("JOB"), job}})
        .toString();
}

// Whether a job's text is one this program gives the family (for the per-company
// families: in this company).
bool belongsTo(const Family& f, const QString& what, qint64 company)
{
    if (familyOfJobText(what) != std::optional<JobFamily>(f.family)) return false;
    if (!f.ownCompanyOnly) return true;
    return what.contains(QStringLiteral("Set_Empresa(") + QString::number(company) + QStringLiteral(" )"), Qt::CaseInsensitive);
}

// The job of the family that the row names in memory, when the queue holds it as this
// family's; otherwise the job that some company's row (the row's own company only, for
// the per-company families) names and that exists in the job queue; 0 when there is none.
qint64 existingJob(Connection& c, const Family& f, qint64 company, qint64 named)
{
    if (named > 0 && belongsTo(f, jobWhat(c, named), company)) return named;
    QString sql = QStringLiteral("SELECT J.JOB\n  FROM ") + c.dialect().jobView() + QStringLiteral(" J\n INNER JOIN ")
        + QString::fromLatin1(kTable) + QStringLiteral(" P ON J.JOB = P.") + QString::fromLatin1(f.jobNumber);
    if (f.ownCompanyOnly) sql += QStringLiteral("\n WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    sql += QStringLiteral("\n ORDER BY J.JOB");
    Query q(&c);
    q.setSql(sql);
    if (f.ownCompanyOnly) q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(company));
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("JOB")).asLargeInt();
}

// ---- what the write pass changes (through the context's SaveWrites) ----

// The family's hour (and the job number) into every other company that has the routine on.
void copyToOtherCompanies(RuleContext& ctx, const Family& f, qint64 company, double hour, qint64 job)
{
    SaveChange change;
    change.kind = SaveChangeKind::CopyToOtherCompanies;
    change.family = f.family;
    change.job = job;
    change.hour = hour;
    // The copy query names its parameters as the record's columns, the reminder's and the
    // cancellation's partly in lower case.
    const QString sql = copyQuerySql(f.family);
    const auto param = [&sql](const QString& name) {
        const qsizetype at = sql.indexOf(QLatin1Char(':') + name, 0, Qt::CaseInsensitive);
        return at < 0 ? name : sql.mid(at + 1, name.size());
    };
    change.statement = {sql, {{param(QStringLiteral("CODIGO_EMPRESA")), double(company)}, {param(QString::fromLatin1(f.hour)), hour}}};
    if (f.jobNumber) change.statement.params.append({param(QString::fromLatin1(f.jobNumber)), job});
    saveWritesOf(ctx).write(ctx.connection(), change);
}

void dropJobOf(RuleContext& ctx, JobFamily family, JobProcedures procedures, qint64 job)
{
    Connection& c = ctx.connection();
    SaveChange change;
    change.kind = SaveChangeKind::DropJob;
    change.family = family;
    change.job = job;
    change.statement = c.dialect().dropJob(dropProcedure(procedures), job, isFixedJobNumber(job));
    saveWritesOf(ctx).write(c, change);
}

void createJobOf(RuleContext& ctx, const Family& f, JobProcedures procedures, qint64 job, double hour, const JobSchedule& schedule,
                 const QString& what)
{
    Connection& c = ctx.connection();
    SaveChange change;
    change.kind = SaveChangeKind::CreateJob;
    change.family = f.family;
    change.job = job;
    change.hour = hour;
    change.what = what;
    change.statement = c.dialect().createJob(createProcedure(procedures), job, isFixedJobNumber(job), schedule.nextDate,
                                             schedule.interval, what);
    saveWritesOf(ctx).write(c, change);
}

qint64 createAtFreeNumber(Connection& c, qint64 freeNumber, const std::function<void(qint64 job)>& create);

qint64 createJobOfAtFreeNumber(RuleContext& ctx, const Family& f, JobProcedures procedures, double hour, const JobSchedule& schedule,
                               const QString& what)
{
    return createAtFreeNumber(ctx.connection(), saveWritesOf(ctx).freeJobNumber(ctx.connection()),
                              [&](qint64 job) { createJobOf(ctx, f, procedures, job, hour, schedule, what); });
}

// Whether another company that has the shared routine on names another job or hour.
bool othersDisagree(Connection& c, const Family& f, qint64 company, double hour, qint64 job)
{
    const QString number = QString::fromLatin1(f.jobNumber), at = QString::fromLatin1(f.hour);
    return !c.scalar(QStringLiteral("SELECT 1 FROM ") + QString::fromLatin1(kTable) + QStringLiteral(" WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND ")
                         + QString::fromLatin1(f.flag) + QStringLiteral(" = 1 AND (") + number + QStringLiteral(" IS NULL OR ") + number
                         + QStringLiteral(" <> :JOB OR ") + at + QStringLiteral(" IS NULL OR ") + at + QStringLiteral(" <> :HORA)"),
                     {{QStringLiteral("CODIGO_EMPRESA"), double(company)}, {QStringLiteral("JOB"), job}, {QStringLiteral("HORA"), hour}})
                .isNull();
}

QString jobTextOfRow(const Family& f, const Query& row)
{
    const QString routine = f.family == JobFamily::Delinquency
        ? row.fieldByName(QString::fromLatin1(kDelinquencyRoutine)).asString().trimmed()
        : QString();
    return jobText(f.family, companyOf(row), routine);
}

// The write pass met a question the check pass did not ask: another save moved a job in
// between. The save's transaction is rolled back and the save runs again from its checks,
// which ask the question now.
[[noreturn]] void jobsChangedMeanwhile()
{
    throw platform::data::CheckAgain(u("Os horários dos jobs foram alterados por outra gravação enquanto este registro era gravado. "
                          "Confira os horários e grave novamente."));
}

// ---- the families ----

bool refuse(RuleContext& ctx, const QString& message)
{
    ctx.showMessage(MessageType::Warning, message);
    return false;
}

bool runReminder(RuleContext& ctx, const Family& f)
{
    Query& row = ctx.row();
    RowColumns cols = columnsOf(row, f);
    const bool on = isOn(cols.flag);
    if (!isWritePass(ctx)) {
        if (on) takeTypedHour(cols, false);
        if (on && row.fieldByName(QString::fromLatin1(kAutoText)).asLargeInt() == 0) return refuse(ctx, autoTextMissingMessage());
        if (on && hourMissing(f, cols.hour)) return refuse(ctx, u(f.hourMissing));
        return true;
    }

    Connection& c = ctx.connection();
    const qint64 company = companyOf(row);
    const double hour = cols.hour.asFloat();
    const bool moved = row.state() == DataSetState::Edit && hour != cols.hour.oldValue().toDouble();
    bool exists = jobExists(c, kReminderJobNumber);

    if (exists && on && (row.state() == DataSetState::Insert || moved)) copyToOtherCompanies(ctx, f, company, hour, 0);
    if (moved && exists && on) {
        dropJobOf(ctx, f.family, JobProcedures::Notification, kReminderJobNumber);
        exists = false;
    }
    if (!exists && on) {
        createJobOf(ctx, f, JobProcedures::Notification, kReminderJobNumber, hour, jobSchedule(ctx.serverNow(), hour), jobTextOfRow(f, row));
        return true;
    }
    if (exists && !on && !validaJob(ctx, company, f).any)
        dropJobOf(ctx, f.family, JobProcedures::Notification, kReminderJobNumber);
    return true;
}

// The cancellation, punctuality, inactivity, delinquency and biggest-accumulation jobs.
bool runNumberedFamily(RuleContext& ctx, const Family& f)
{
    Query& row = ctx.row();
    RowColumns cols = columnsOf(row, f);
    Field& number = *cols.jobNumber;
    const bool on = isOn(cols.flag);
    Connection& c = ctx.connection();
    const qint64 company = companyOf(row);

    if (!isWritePass(ctx)) {
        if (on) takeTypedHour(cols, true);
        if (on && hourMissing(f, cols.hour)) return refuse(ctx, u(f.hourMissing));
        // Another company's job runs at another hour: moving it is the user's decision.
        const OtherCompanies others = validaJob(ctx, company, f);
        if (others.any && on && cols.hour.asFloat() != others.firstHour) {
            if (!ctx.askYesNo(otherHourQuestion(f.family, firstHourText(c, f, others)))) return false;
            ctx.saveRun.movesConfirmed << int(f.family);
        }
        return true;
    }

    const OtherCompanies others = validaJob(ctx, company, f);
    if (!on) {
        // Switched off: the job goes when no other company needs it. A number that no
        // longer names a job (another save already dropped it) only leaves the row.
        const qint64 own = number.asLargeInt();
        if (own != 0 && !others.any && belongsTo(f, jobWhat(c, own), company)) dropJobOf(ctx, f.family, JobProcedures::Notification, own);
        number.clear();
        return true;
    }

    const double hour = cols.hour.asFloat();
    const bool editing = row.state() == DataSetState::Edit;
    double old = editing && !cols.hour.oldValue().isNull() ? cols.hour.oldValue().toDouble() : 0;
    const bool othersElsewhere = others.any && hour != others.firstHour;
    if (othersElsewhere) {
        if (!ctx.saveRun.movesConfirmed.contains(int(f.family))) jobsChangedMeanwhile();
        old = 0;
    }

    const qint64 existing = existingJob(c, f, company, number.asLargeInt());
    const bool moved = editing && hoursDifferAfterRounding(old, hour);
    // The job runs at the hour the rows give: when the hour moves (this row's, or the
    // other companies' that it joins), the job is created again at the new hour.
    const bool recreate = existing != 0 && (moved || othersElsewhere);
    qint64 job = existing;
    if (recreate) {
        dropJobOf(ctx, f.family, JobProcedures::Notification, existing);
        number.clear();
        job = 0;
    }
    if (job == 0)
        job = createJobOfAtFreeNumber(ctx, f, JobProcedures::Notification, hour, jobSchedule(ctx.serverNow(), hour), jobTextOfRow(f, row));
    number.setValue(job);

    // The other companies learn the hour and the number the job has now, never one that
    // this save dropped. A delinquency job belongs to one company: it is copied only when
    // its hour moved or the row is new.
    const bool copy = f.ownCompanyOnly ? (existing != 0 && (row.state() == DataSetState::Insert || moved)) || recreate
                                       : othersDisagree(c, f, company, hour, job);
    if (copy) copyToOtherCompanies(ctx, f, company, hour, job);
    return true;
}

// The biggest exposure: one job per company, dropped and created again at every save
// of a row that has it on.
bool runExposure(RuleContext& ctx, const Family& f)
{
    Query& row = ctx.row();
    RowColumns cols = columnsOf(row, f);
    Field& number = *cols.jobNumber;
    Connection& c = ctx.connection();
    const qint64 company = companyOf(row);

    if (!isWritePass(ctx)) {
        if (!isOn(cols.flag)) return true;
        takeTypedHour(cols, true);
        if (cols.hour.isNull()) return refuse(ctx, u(f.hourMissing));
        return true;
    }

    if (!isOn(cols.flag)) {
        if (number.asLargeInt() > 0) {
            const qint64 existing = existingJob(c, f, company, number.asLargeInt());
            if (existing != 0) {
                dropJobOf(ctx, f.family, JobProcedures::Notification, existing);
                number.clear();
                cols.hour.clear();
            }
        }
        return true;
    }

    // The number the row names is kept when it is this company's exposure job; a number
    // that another job took meanwhile is not.
    qint64 own = number.asLargeInt();
    if (own > 0) {
        const QString what = jobWhat(c, own);
        if (!what.isEmpty() && !belongsTo(f, what, company)) own = 0;
        else if (!what.isEmpty()) dropJobOf(ctx, f.family, JobProcedures::Exposure, own);
    }
    const double hour = cols.hour.asFloat();
    const JobSchedule schedule = jobSchedule(ctx.serverNow(), hour);
    const QString what = jobTextOfRow(f, row);
    qint64 job = own;
    if (own > 0) createJobOf(ctx, f, JobProcedures::Exposure, own, hour, schedule, what);
    else job = createJobOfAtFreeNumber(ctx, f, JobProcedures::Exposure, hour, schedule, what);
    number.setValue(job);

    if (Field* nextRun = row.findField(QString::fromLatin1(kComputedNextRun))) {
        if (nextRun->type() == FieldType::DateTime) nextRun->setValue(schedule.nextDate);
        else nextRun->setValue(schedule.nextDate.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    }
    return true;
}

// Jobs of the families that no row names once this save is written: left by a save that
// failed half-way before saves were whole, or by a shared job that moved. The row being
// saved counts with its values in memory.
void removeOrphanJobs(RuleContext& ctx)
{
    Connection& c = ctx.connection();
    Query& row = ctx.row();
    const qint64 company = companyOf(row);

    // The queue is short and the rows are many and wide: each job asks whether another
    // company's row names it (an index look-up per job-number column), and whether another
    // company wants the reminder is asked once, instead of reading every row. Asked as a
    // value rather than EXISTS, which a server may answer by reading every row's number
    // into a table once per save.
    QSet<qint64> named;
    QStringList namedByOthers;
    for (const Family& f : kFamilies) {
        if (!f.jobNumber) continue;
        if (const qint64 own = row.fieldByName(QString::fromLatin1(f.jobNumber)).asLargeInt(); own > 0) named << own;
        namedByOthers << QStringLiteral("(SELECT MIN(P.CODIGO_EMPRESA) FROM ") + QString::fromLatin1(kTable) + QStringLiteral(" P WHERE P.")
                + QString::fromLatin1(f.jobNumber) + QStringLiteral(" = J.JOB AND P.CODIGO_EMPRESA <> :CODIGO_EMPRESA) IS NOT NULL");
    }
    const Family& reminder = familyOf(JobFamily::DueTitleReminder);
    const QString sql = QStringLiteral("SELECT J.JOB, J.WHAT,\n       CASE WHEN ") + namedByOthers.join(QStringLiteral("\n              OR "))
        + QStringLiteral(" THEN 1 ELSE 0 END AS NOMEADO,\n       (SELECT MIN(R.CODIGO_EMPRESA) FROM ") + QString::fromLatin1(kTable)
        + QStringLiteral(" R WHERE R.") + QString::fromLatin1(reminder.flag)
        + QStringLiteral(" = 1 AND R.CODIGO_EMPRESA <> :CODIGO_EMPRESA) AS LEMBRETE\n  FROM ") + c.dialect().jobView()
        + QStringLiteral(" J\n ORDER BY J.JOB");
    const bool reminderOwn = isOn(row.fieldByName(QString::fromLatin1(reminder.flag)));

    QVector<QPair<qint64, JobFamily>> orphans;
    c.read(sql, {{QStringLiteral("CODIGO_EMPRESA"), double(company)}}, [&](QSqlQuery& jobs) {
        while (jobs.next()) {
            const qint64 job = jobs.value(0).toLongLong();
            const std::optional<JobFamily> family = familyOfJobText(jobs.value(1).toString());
            if (!family) continue;
            const bool reminderWanted = reminderOwn || !jobs.value(3).isNull();
            const bool orphan = *family == JobFamily::DueTitleReminder
                ? job == kReminderJobNumber && !reminderWanted
                : !named.contains(job) && jobs.value(2).toInt() == 0 && !isFixedJobNumber(job);
            if (orphan) orphans.append({job, *family});
        }
    });
    for (const auto& [job, family] : orphans)
        dropJobOf(ctx, family, family == JobFamily::BiggestExposure ? JobProcedures::Exposure : JobProcedures::Notification, job);
}

}  // namespace

// ---- job hours ----

double hourFromText(const QString& text)
{
    bool hoursOk = false, minutesOk = false;
    const int hours = text.mid(0, 2).toInt(&hoursOk);
    const int minutes = text.mid(3, 2).toInt(&minutesOk);
    if (!hoursOk || !minutesOk) return 0;
    return minutes / 24.0 / 60.0 + hours / 24.0;
}

QString hourToText(double dayFraction)
{
    const qint64 minutes = std::isfinite(dayFraction) && dayFraction > 0 ? qRound64(dayFraction * 1440) : 0;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool hoursDifferAfterRounding(double a, double b)
{
    return std::llround(a * 10000) != std::llround(b * 10000);
}

// ---- the families ----

JobColumns jobColumns(JobFamily family)
{
    const Family& f = familyOf(family);
    return {QString::fromLatin1(f.flag), QString::fromLatin1(f.hour), hourTextOf(f),
            f.jobNumber ? QString::fromLatin1(f.jobNumber) : QString()};
}

QString jobText(JobFamily family, qint64 company, const QString& routine)
{
    switch (family) {
    case JobFamily::DueTitleReminder:
        return QStringLiteral(" begin      KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             ");
    case JobFamily::OrderCancellation:
        return QStringLiteral(" begin      KORVA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             ");
    case JobFamily::Punctuality:
        return companyFrame(company, QStringLiteral("    korva_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; "));
    case JobFamily::Inactivity:
        return companyFrame(company, QStringLiteral("    korva_fin.pkg_cliente.bloqueio_inatividade; "));
    case JobFamily::Delinquency:
        return companyFrame(company, routine + QLatin1Char(';'));
    case JobFamily::BiggestAccumulation:
        return companyFrame(company, QStringLiteral("    KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); "));
    case JobFamily::BiggestExposure:
        return QStringLiteral(" begin         korva.set_nls_parameters;     korva.pkg_korva.Set_Empresa(") + QString::number(company)
            + QStringLiteral(" ) ;  ") + QStringLiteral("    korva_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); ")
            + QStringLiteral("    COMMIT; ") + QStringLiteral(" end;      ");
    }
    return {};
}

JobSchedule jobSchedule(const QDateTime& serverNow, double hour)
{
    JobSchedule s;
    QDateTime midnight = serverNow.addDays(1);
    midnight.setTime(QTime(0, 0));
    s.nextDate = midnight.addSecs(qRound64(hour * 86400));
    // The hour as the workstation writes a number (15 significant digits), with a decimal point.
    s.interval = QStringLiteral("trunc(SYSDATE) + 1 +  ") + QString::number(hour, 'g', 15).replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

// ---- statements ----

QString validaJobSql(const platform::data::Dialect& dialect, JobFamily family)
{
    const Family& f = familyOf(family);
    if (!f.letter) throw DatabaseError(QStringLiteral("A família de job não tem ramo em Q_ValidaJob."));
    const QString table = QString::fromLatin1(kTable);
    const bool reminder = f.family == JobFamily::DueTitleReminder;
    const QString hour = QStringLiteral("P.") + QString::fromLatin1(f.hour);
    // The branch's companies, of which the lowest code is the first row.
    QString others = QStringLiteral("SELECT MIN(X.CODIGO_EMPRESA)\n                      FROM ") + table
        + QStringLiteral(" X\n                     WHERE X.CODIGO_EMPRESA <> :CODIGO_EMPRESA\n                       AND X.")
        + QString::fromLatin1(f.flag) + QStringLiteral(" = 1");
    // A delinquency job belongs to the company whose code its text carries: only the
    // other companies that point at this company's job share it. The job is looked up per
    // company that has the routine on, so that the digits are taken from those jobs' texts
    // only, not from the whole queue's.
    if (f.family == JobFamily::Delinquency)
        others += QStringLiteral("\n                       AND (SELECT CAST(")
            + dialect.functionCall(QStringLiteral("KORVA.SO_NUMERO"), {QStringLiteral("J.WHAT")}) + QStringLiteral(" AS NUMERIC)\n")
            + QStringLiteral("                              FROM ") + dialect.jobView() + QStringLiteral(" J WHERE J.JOB = X.")
            + QString::fromLatin1(f.jobNumber) + QStringLiteral(") = :CODIGO_EMPRESA");
    return QStringLiteral("SELECT P.CODIGO_EMPRESA AS CODIGO_EMPRESA,\n       ") + (reminder ? QStringLiteral("1") : hour)
        + QStringLiteral(" AS HORARIO_JOB\n  FROM ") + table + QStringLiteral(" P\n WHERE P.CODIGO_EMPRESA = (") + others
        + QStringLiteral(")");
}

QChar validaJobLetter(JobFamily family)
{
    return QLatin1Char(familyOf(family).letter);
}

QString copyQueryName(JobFamily family)
{
    const Family& f = familyOf(family);
    return f.copyQuery ? QString::fromLatin1(f.copyQuery) : QString();
}

QString copyQuerySql(JobFamily family)
{
    const Family& f = familyOf(family);
    if (!f.copyQuery) return {};
    const QString hour = QString::fromLatin1(f.hour);
    if (family == JobFamily::DueTitleReminder)
        return QStringLiteral("UPDATE ") + QString::fromLatin1(kTable) + QStringLiteral("\n   SET ") + hour + QStringLiteral(" = :")
            + hour.toLower() + QStringLiteral("\n WHERE CODIGO_EMPRESA <> :codigo_empresa\n   AND ") + QString::fromLatin1(f.flag).toLower()
            + QStringLiteral(" = 1");
    const QString number = QString::fromLatin1(f.jobNumber);
    // The cancellation names its job-number parameter in lower case.
    const QString numberParam = family == JobFamily::OrderCancellation ? number.toLower() : number;
    return QStringLiteral("UPDATE ") + QString::fromLatin1(kTable) + QStringLiteral("\n   SET ") + hour + QStringLiteral(" = :") + hour
        + QStringLiteral(",\n       ") + number + QStringLiteral(" = :") + numberParam
        + QStringLiteral("\n WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA\n   AND ") + QString::fromLatin1(f.flag) + QStringLiteral(" = 1");
}

// ---- texts shown to the user ----

QString hourMissingMessage(JobFamily family)
{
    return u(familyOf(family).hourMissing);
}

QString autoTextMissingMessage()
{
    return u("É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.");
}

QString otherHourQuestion(JobFamily family, const QString& otherHour)
{
    switch (family) {
    case JobFamily::DueTitleReminder:
    case JobFamily::BiggestExposure: return {};
    case JobFamily::OrderCancellation:
        return u("Atenção! Já existe um outro JOB cadastrado no horário: ") + otherHour
            + u("  , desejá realmente alterar o horário do JOB?");
    default: break;
    }
    return u("Atenção! Já existe um outro JOB cadastrado no horário: ") + otherHour + u("  , deseja realmente alterar o horário do JOB?");
}

// ---- the job queue ----

bool jobExists(Connection& c, qint64 job)
{
    const platform::data::Statement s = c.dialect().jobExists(job, isFixedJobNumber(job));
    return !c.scalar(s.sql, s.params).isNull();
}

qint64 nextFreeJobNumber(Connection& c)
{
    return c.scalar(c.dialect().greatestJob()).toLongLong() + 1;
}

void createJob(Connection& c, JobProcedures procedures, qint64 job, const JobSchedule& schedule, const QString& what)
{
    const platform::data::Statement s =
        c.dialect().createJob(createProcedure(procedures), job, isFixedJobNumber(job), schedule.nextDate, schedule.interval, what);
    c.exec(s.sql, s.params);
}

void serializeJobChanges(Connection& c)
{
    const QString lock = c.dialect().serializeJobChanges();
    if (!lock.isEmpty() && c.inTransaction()) c.exec(lock);
}

// The next free number is the greatest job number plus 1, read from the job queue
// itself: the queue is shared with the suite's other programs, so no sequence of ours
// could know which numbers they used. Saves of this program decide their numbers one at
// a time (serializeJobChanges); a number that another program took meanwhile makes the
// queue refuse the creation (a job number is unique), and the creation is tried again
// at the next free number. Inside a transaction the failed try is undone to a savepoint,
// so that the transaction goes on.
qint64 createJobAtFreeNumber(Connection& c, JobProcedures procedures, qint64 freeNumber, const JobSchedule& schedule,
                             const QString& what)
{
    return createAtFreeNumber(c, freeNumber, [&](qint64 job) { createJob(c, procedures, job, schedule, what); });
}

namespace {

qint64 createAtFreeNumber(Connection& c, qint64 freeNumber, const std::function<void(qint64 job)>& create)
{
    serializeJobChanges(c);
    const bool inTransaction = c.inTransaction();
    const QString savepoint = QStringLiteral("KORVA_CRIA_JOB");
    qint64 job = freeNumber;
    for (int attempt = 1;; ++attempt) {
        if (inTransaction) c.exec(QStringLiteral("SAVEPOINT ") + savepoint);
        try {
            create(job);
            return job;
        } catch (const DatabaseError&) {
            if (inTransaction) c.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            // Only a number that another program took meanwhile is retried; any other failure is the user's to see.
            if (attempt >= kCreateAttempts || !jobExists(c, job)) throw;
        }
        job = std::max(nextFreeJobNumber(c), job + 1);
    }
}

}  // namespace

void dropJob(Connection& c, JobProcedures procedures, qint64 job)
{
    const platform::data::Statement s = c.dialect().dropJob(dropProcedure(procedures), job, isFixedJobNumber(job));
    c.exec(s.sql, s.params);
}

std::optional<JobFamily> familyOfJobText(const QString& what)
{
    const auto has = [&what](const char* text) { return what.contains(QLatin1String(text), Qt::CaseInsensitive); };
    if (has("NOTIFICA_TITULOS_VENCENDO_DIA")) return JobFamily::DueTitleReminder;
    if (has("CANCELAR_PEDIDOS_PENDENTES")) return JobFamily::OrderCancellation;
    if (has("gerar_pontualidade_cliente")) return JobFamily::Punctuality;
    if (has("pkg_cliente.bloqueio_inatividade")) return JobFamily::Inactivity;
    if (has("CALCULA_ACUMULO_CLIENTE")) return JobFamily::BiggestAccumulation;
    if (has("calcula_maior_exposicao")) return JobFamily::BiggestExposure;
    // The delinquency job runs the routine the row names, in the frame of the per-company jobs.
    static const QString frame = jobText(JobFamily::Delinquency, 0).section(QLatin1Char('('), 0, 0);
    if (what.startsWith(frame, Qt::CaseInsensitive)) return JobFamily::Delinquency;
    return std::nullopt;
}

bool isQualifiedRoutineName(const QString& name)
{
    static const QRegularExpression qualified(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,127}(\\.[A-Za-z][A-Za-z0-9_$#]{0,127}){1,2}$"));
    return qualified.match(name.trimmed()).hasMatch();
}

// ---- the save sequence ----

namespace {

bool runFamily(RuleContext& ctx, JobFamily family)
{
    const Family& f = familyOf(family);
    switch (family) {
    case JobFamily::DueTitleReminder: return runReminder(ctx, f);
    case JobFamily::BiggestExposure: return runExposure(ctx, f);
    default: return runNumberedFamily(ctx, f);
    }
}

bool runFamilies(RuleContext& ctx, std::initializer_list<JobFamily> families)
{
    for (JobFamily family : families)
        if (!runFamily(ctx, family)) return false;
    return true;
}

constexpr std::initializer_list<JobFamily> kReminderAndCancellation = {JobFamily::DueTitleReminder, JobFamily::OrderCancellation};
constexpr std::initializer_list<JobFamily> kCreditFamilies = {JobFamily::Punctuality, JobFamily::Inactivity, JobFamily::Delinquency,
                                                               JobFamily::BiggestAccumulation, JobFamily::BiggestExposure};

// Both passes of some families, for a caller that runs them alone.
bool checkAndWrite(RuleContext& ctx, std::initializer_list<JobFamily> families)
{
    ctx.saveRun = {};
    if (!runFamilies(ctx, families)) return false;
    ctx.saveRun.pass = SavePass::Write;
    serializeJobChanges(ctx.connection());
    const bool written = runFamilies(ctx, families);
    ctx.saveRun = {};
    return written;
}

}  // namespace

bool runJobFamily(RuleContext& ctx, JobFamily family)
{
    return checkAndWrite(ctx, {family});
}

bool runDueTitleAndCancellationJobs(RuleContext& ctx)
{
    return runFamilies(ctx, kReminderAndCancellation);
}

bool runCreditJobs(RuleContext& ctx)
{
    if (!runFamilies(ctx, kCreditFamilies)) return false;
    if (ctx.saveRun.pass == SavePass::Write) removeOrphanJobs(ctx);
    return true;
}

}  // namespace parameters
