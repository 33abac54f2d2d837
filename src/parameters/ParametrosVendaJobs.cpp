#include "parameters/ParametrosVendaJobs.h"

#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace parameters {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::DataSetState;
using platform::data::Field;
using platform::data::FieldType;
using platform::data::Query;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const char* const kTable = "KORVA_VEN.PARAMETROS";

// Everything this file knows about one family.
struct Family {
    JobFamily family;
    const char* flag;
    const char* hour;
    const char* hourText;
    const char* jobNumber;      // nullptr: the reminder, always job 200001
    char letter;                // branch of Q_ValidaJob; 0: the exposure has none
    bool zeroHourIsMissing;     // the reminder and the cancellation refuse 00:00 too
    bool ownCompanyOnly;        // the existing job is looked up in the row's company only
    const char* copyQuery;      // nullptr: the exposure copies nothing
    const char* hourMissing;
};

const Family kFamilies[] = {
    {JobFamily::DueTitleReminder, "NOTIFICAR_TITULO_VENCENDO", "HORA_NOTIFICACAO_LEMBRETE_TIT", "DESC_HORA_NOTIF_LEMBRETE_TIT", nullptr,
     'N', true, false, "Q_AtualizaParametrosNotificacao",
     "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento."},
    {JobFamily::OrderCancellation, "CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO", "DESC_HR_EXECUCAO_CANCEL_PED",
     "NUMERO_JOB_CANCEL_PEDIDO", 'P', true, false, "Q_AtualizaParametrosCancelamento",
     "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido."},
    {JobFamily::Punctuality, "ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE", "DESC_HR_EXECUCAO_PONTUALIDADE",
     "NUMERO_JOB_PONTUALIDADE", 'T', false, false, "Q_AtualizaParametroPontualidade",
     "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio."},
    {JobFamily::Inactivity, "PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE", "DESC_HR_EXECUCAO_INATIVIDADE",
     "NUMERO_JOB_INATIVIDADE", 'I', false, false, "Q_AtualizaParametroInatividade",
     "É necessário informar o horário para o JOB de Inatividade! Verifique a Bloqueio / Desbloqueio."},
    {JobFamily::Delinquency, "PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA", "DESC_HR_EXECUCAO_INADIMPLE",
     "NUMERO_JOB_INADIMPLENCIA", 'D', false, true, "Q_AtualizaParametroInadimplencia",
     "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio."},
    {JobFamily::BiggestAccumulation, "PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO", "DESC_HR_EXECUCAO_MAC",
     "NUMERO_JOB_MAIOR_ACUMULO", 'M', false, false, "Q_AtualizaParametroMaiorAcumulo",
     "É necessário informar o horário para o JOB de Maior Acumulo! Verifique na aba Maior Acúmulo Cliente."},
    {JobFamily::BiggestExposure, "PROCESSA_MAIOR_EXPOSICAO", "HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC",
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

// Job statements take effect at once. The save runs inside a transaction that a refused
// save rolls back, but a job created or dropped, or another company's row changed, must
// stay done. So these statements run outside it: the save's transaction is committed
// before them (the save sequence only reads before the jobs) and started again when they
// are done, and each statement in between commits on its own. Running outside a
// long-lived transaction also means every read of the job queue sees what other saves
// committed up to that moment, which the numbering below relies on. Nested scopes do
// nothing: the outermost one has already left the transaction.
class JobStatementsAtOnce {
public:
    explicit JobStatementsAtOnce(Connection& c) : c_(c), restart_(c.inTransaction())
    {
        if (restart_) c_.commit();
    }
    ~JobStatementsAtOnce()
    {
        if (!restart_ || c_.inTransaction()) return;
        try {
            c_.startTransaction();
        } catch (const DatabaseError&) {
            // The save goes on without its transaction: what it writes then commits by itself.
        }
    }
    JobStatementsAtOnce(const JobStatementsAtOnce&) = delete;
    JobStatementsAtOnce& operator=(const JobStatementsAtOnce&) = delete;

private:
    Connection& c_;
    bool restart_;
};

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
            row.fieldByName(QString::fromLatin1(f.hourText)), f.jobNumber ? &row.fieldByName(QString::fromLatin1(f.jobNumber)) : nullptr};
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

// ---- statements on the row's connection ----

struct OtherCompanies {
    bool any = false;
    double firstHour = 0;   // HORARIO_JOB of the first row
    QString firstHourText;  // DESC_HR_EXECUCAO_CANCEL_PED of the first row
};

OtherCompanies validaJob(Connection& c, qint64 company, QChar letter)
{
    Query q(&c);
    q.setObjectName(QStringLiteral("Q_ValidaJob"));
    q.setSql(validaJobSql(c.dialect()));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(company));
    q.paramByName(QStringLiteral("TIPO")).setAsString(QString(letter));
    q.open();
    OtherCompanies r;
    if (q.isEmpty()) return r;
    r.any = true;
    r.firstHour = q.fieldByName(QStringLiteral("HORARIO_JOB")).asFloat();
    r.firstHourText = q.fieldByName(QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED")).asString();
    return r;
}

// The job of the family that some company's row (the row's own company only, for the
// per-company families) names and that exists in the job queue; 0 when there is none.
qint64 existingJob(Connection& c, const Family& f, qint64 company)
{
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

// The family's hour (and the job number) into every other company that has the routine on.
void copyToOtherCompanies(Connection& c, const Family& f, qint64 company, double hour, qint64 job)
{
    Query q(&c);
    q.setObjectName(QString::fromLatin1(f.copyQuery));
    q.setSql(copyQuerySql(f.family));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(double(company));
    q.paramByName(QString::fromLatin1(f.hour)).setAsFloat(hour);
    if (f.jobNumber) q.paramByName(QString::fromLatin1(f.jobNumber)).setAsInteger(job);
    q.execSql();
}

QString jobTextOfRow(const Family& f, const Query& row)
{
    const QString routine = f.family == JobFamily::Delinquency ? row.fieldByName(QString::fromLatin1(kDelinquencyRoutine)).asString()
                                                               : QString();
    return jobText(f.family, companyOf(row), routine);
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
    if (on) takeTypedHour(cols, false);
    if (on && row.fieldByName(QString::fromLatin1(kAutoText)).asLargeInt() == 0) return refuse(ctx, autoTextMissingMessage());
    if (on && hourMissing(f, cols.hour)) return refuse(ctx, u(f.hourMissing));

    Connection& c = ctx.connection();
    JobStatementsAtOnce atOnce(c);
    const qint64 company = companyOf(row);
    const double hour = cols.hour.asFloat();
    const bool moved = row.state() == DataSetState::Edit && hour != cols.hour.oldValue().toDouble();
    bool exists = jobExists(c, kReminderJobNumber);

    if (exists && on && (row.state() == DataSetState::Insert || moved)) copyToOtherCompanies(c, f, company, hour, 0);
    if (moved && exists && on) {
        dropJob(c, JobProcedures::Notification, kReminderJobNumber);
        exists = false;
    }
    if (!exists && on) {
        createJob(c, JobProcedures::Notification, kReminderJobNumber, jobSchedule(ctx.serverNow(), hour), jobTextOfRow(f, row));
        return true;
    }
    if (exists && !on && !validaJob(c, company, QLatin1Char(f.letter)).any)
        dropJob(c, JobProcedures::Notification, kReminderJobNumber);
    return true;
}

// The cancellation, punctuality, inactivity, delinquency and biggest-accumulation jobs.
bool runNumberedFamily(RuleContext& ctx, const Family& f)
{
    Query& row = ctx.row();
    RowColumns cols = columnsOf(row, f);
    Field& number = *cols.jobNumber;
    const bool on = isOn(cols.flag);
    if (on) takeTypedHour(cols, true);
    if (on && hourMissing(f, cols.hour)) return refuse(ctx, u(f.hourMissing));

    Connection& c = ctx.connection();
    JobStatementsAtOnce atOnce(c);
    const qint64 company = companyOf(row);
    const double hour = cols.hour.asFloat();
    const bool editing = row.state() == DataSetState::Edit;
    double old = editing && !cols.hour.oldValue().isNull() ? cols.hour.oldValue().toDouble() : 0;

    // Another company's job runs at another hour: moving it is the user's decision.
    const OtherCompanies others = validaJob(c, company, QLatin1Char(f.letter));
    if (others.any && on && hour != others.firstHour) {
        if (!ctx.askYesNo(otherHourQuestion(f.family, others.firstHourText))) return false;
        old = 0;
    }

    const qint64 existing = existingJob(c, f, company);
    bool exists = existing != 0;
    const bool moved = editing && hoursDifferAfterRounding(old, hour);

    if (exists && on && (row.state() == DataSetState::Insert || moved)) copyToOtherCompanies(c, f, company, hour, existing);
    if (moved && existing != 0 && on) {
        dropJob(c, JobProcedures::Notification, existing);
        number.clear();
        exists = false;
    }
    if (on) {
        if (exists) {
            number.setValue(existing);
        } else {
            const qint64 job = createJobAtFreeNumber(c, JobProcedures::Notification, nextFreeJobNumber(c),
                                                     jobSchedule(ctx.serverNow(), hour), jobTextOfRow(f, row));
            number.setValue(job);
        }
        return true;
    }
    // Switched off: the job goes when no other company needs it. A number that no
    // longer names a job (another save already dropped it) only leaves the row.
    const qint64 own = number.asLargeInt();
    if (own != 0 && !others.any && jobExists(c, own)) dropJob(c, JobProcedures::Notification, own);
    number.clear();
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

    if (!isOn(cols.flag)) {
        if (number.asLargeInt() > 0) {
            JobStatementsAtOnce atOnce(c);
            const qint64 existing = existingJob(c, f, company);
            if (existing != 0) {
                dropJob(c, JobProcedures::Notification, existing);
                number.clear();
                cols.hour.clear();
            }
        }
        return true;
    }

    takeTypedHour(cols, true);
    if (cols.hour.isNull()) return refuse(ctx, u(f.hourMissing));

    JobStatementsAtOnce atOnce(c);
    const qint64 own = number.asLargeInt();
    if (own > 0 && jobExists(c, own)) dropJob(c, JobProcedures::Exposure, own);
    const JobSchedule schedule = jobSchedule(ctx.serverNow(), cols.hour.asFloat());
    const QString what = jobTextOfRow(f, row);
    qint64 job = own;
    if (own > 0) createJob(c, JobProcedures::Exposure, own, schedule, what);
    else job = createJobAtFreeNumber(c, JobProcedures::Exposure, nextFreeJobNumber(c), schedule, what);
    number.setValue(job);

    if (Field* nextRun = row.findField(QString::fromLatin1(kComputedNextRun))) {
        if (nextRun->type() == FieldType::DateTime) nextRun->setValue(schedule.nextDate);
        else nextRun->setValue(schedule.nextDate.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    }
    return true;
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
    return {QString::fromLatin1(f.flag), QString::fromLatin1(f.hour), QString::fromLatin1(f.hourText),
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

QString validaJobSql(const platform::data::Dialect& dialect)
{
    const QString table = QString::fromLatin1(kTable);
    auto hourText = [&dialect](const QString& column) {
        return QStringLiteral("SUBSTR(") + dialect.functionCall(QStringLiteral("KORVA.CONVERTE_NUMERO_EM_HORAS"), {column})
            + QStringLiteral(", 1, 10)");
    };
    QStringList branches;
    for (const Family& f : kFamilies) {
        if (!f.letter) continue;
        const QString hour = QStringLiteral("P.") + QString::fromLatin1(f.hour);
        const bool reminder = f.family == JobFamily::DueTitleReminder;
        QString b = QStringLiteral("SELECT P.CODIGO_EMPRESA AS CODIGO_EMPRESA,\n       ")
            + (reminder ? QStringLiteral("1") : hour) + QStringLiteral(" AS HORARIO_JOB,\n       ")
            + (reminder ? QStringLiteral("''") : hourText(hour)) + QStringLiteral(" AS DESC_HR_EXECUCAO_CANCEL_PED\n  FROM ") + table
            + QStringLiteral(" P\n");
        // A delinquency job belongs to the company whose code its text carries: only the
        // other companies that point at this company's job share it.
        if (f.family == JobFamily::Delinquency)
            b += QStringLiteral(" INNER JOIN ") + dialect.jobView() + QStringLiteral(" J ON J.JOB = P.") + QString::fromLatin1(f.jobNumber)
                + QStringLiteral("\n");
        b += QStringLiteral(" WHERE P.CODIGO_EMPRESA <> :CODIGO_EMPRESA\n   AND P.") + QString::fromLatin1(f.flag)
            + QStringLiteral(" = 1\n   AND :TIPO = '") + QLatin1Char(f.letter) + QLatin1Char('\'');
        if (f.family == JobFamily::Delinquency)
            b += QStringLiteral("\n   AND CAST(") + dialect.functionCall(QStringLiteral("KORVA.SO_NUMERO"), {QStringLiteral("J.WHAT")})
                + QStringLiteral(" AS NUMERIC) = :CODIGO_EMPRESA");
        branches << b;
    }
    return branches.join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral("\n ORDER BY CODIGO_EMPRESA");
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
    JobStatementsAtOnce atOnce(c);
    const platform::data::Statement s = c.dialect().jobExists(job, isFixedJobNumber(job));
    return !c.scalar(s.sql, s.params).isNull();
}

qint64 nextFreeJobNumber(Connection& c)
{
    JobStatementsAtOnce atOnce(c);
    return c.scalar(c.dialect().greatestJob()).toLongLong() + 1;
}

void createJob(Connection& c, JobProcedures procedures, qint64 job, const JobSchedule& schedule, const QString& what)
{
    JobStatementsAtOnce atOnce(c);
    const platform::data::Statement s =
        c.dialect().createJob(createProcedure(procedures), job, isFixedJobNumber(job), schedule.nextDate, schedule.interval, what);
    c.exec(s.sql, s.params);
}

// The next free number is the greatest job number plus 1, read from the job queue
// itself: the queue is shared with the suite's other programs, so no sequence of ours
// could know which numbers they used. Two saves that read it at the same moment get
// the same number; the queue refuses the second creation (a job number is unique), and
// the loser reads the next free number again and retries. Because each job statement
// commits at once, the winner's job is visible to that second read.
qint64 createJobAtFreeNumber(Connection& c, JobProcedures procedures, qint64 freeNumber, const JobSchedule& schedule,
                             const QString& what)
{
    JobStatementsAtOnce atOnce(c);
    qint64 job = freeNumber;
    for (int attempt = 1;; ++attempt) {
        try {
            createJob(c, procedures, job, schedule, what);
            return job;
        } catch (const DatabaseError&) {
            // Only a number that another save took meanwhile is retried; any other failure is the user's to see.
            if (attempt >= kCreateAttempts || !jobExists(c, job)) throw;
        }
        job = std::max(nextFreeJobNumber(c), job + 1);
    }
}

void dropJob(Connection& c, JobProcedures procedures, qint64 job)
{
    JobStatementsAtOnce atOnce(c);
    const platform::data::Statement s = c.dialect().dropJob(dropProcedure(procedures), job, isFixedJobNumber(job));
    c.exec(s.sql, s.params);
}

// ---- the save sequence ----

bool runJobFamily(RuleContext& ctx, JobFamily family)
{
    const Family& f = familyOf(family);
    switch (family) {
    case JobFamily::DueTitleReminder: return runReminder(ctx, f);
    case JobFamily::BiggestExposure: return runExposure(ctx, f);
    default: return runNumberedFamily(ctx, f);
    }
}

bool runDueTitleAndCancellationJobs(RuleContext& ctx)
{
    return runJobFamily(ctx, JobFamily::DueTitleReminder) && runJobFamily(ctx, JobFamily::OrderCancellation);
}

bool runCreditJobs(RuleContext& ctx)
{
    for (JobFamily family : {JobFamily::Punctuality, JobFamily::Inactivity, JobFamily::Delinquency, JobFamily::BiggestAccumulation,
                             JobFamily::BiggestExposure})
        if (!runJobFamily(ctx, family)) return false;
    return true;
}

}  // namespace parameters
