#pragma once
// The scheduled database jobs that a parameter row switches on: the due-title
// reminder, the order cancellation, the punctuality history, the inactivity and
// delinquency blocks, the biggest accumulation and the biggest exposure. When a row
// is saved, the save sequence calls the two entry points below (the reminder and the
// cancellation after the second block of checks, the five credit jobs after the
// Safe Trace rule); they create a job when its routine is switched on, recreate it
// when its hour changes, drop it when no company needs it any more and copy the
// shared hour and job number to the other companies' rows.
//
// They run in both passes of the save (SaveRun): the check pass takes the typed hours,
// refuses a missing hour and asks before moving a job that other companies share; the
// write pass, inside the save's transaction, creates and drops the jobs and writes the
// copies, so that they are undone with everything else when the save fails.

#include "parameters/RuleContext.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace platform::data {
class Connection;
class Dialect;
}  // namespace platform::data

namespace parameters {

// ---- job hours ----

// A job hour is a fraction of a day (hours / 24 + minutes / 1440), edited as "HH:MM".
// Characters 1-2 are the hours and 4-5 the minutes; a text that does not convert
// (an empty one too) gives 0. Anything after the minutes (seconds) is ignored.
double hourFromText(const QString& text);
// "HH:MM" of a fraction of a day, to the nearest minute.
QString hourToText(double dayFraction);
// The two hours differ when rounded to 4 decimal places.
bool hoursDifferAfterRounding(double a, double b);

// ---- the families ----

enum class JobFamily {
    DueTitleReminder,     // NOTIFICAR_TITULO_VENCENDO, always job 200001, one job for all companies
    OrderCancellation,    // CANCELAR_AUT_PEDIDOS, one job for all companies
    Punctuality,          // ATIVA_POLITICA_PONTUALIDADE, one job for all companies
    Inactivity,           // PROCESSA_BLOQUEIO_INATIVIDADE, one job for all companies
    Delinquency,          // PROCESSA_BLOQUEIO_AUTOMATICO, one job per company
    BiggestAccumulation,  // PROCESSA_MAIOR_ACUMULO, one job for all companies
    BiggestExposure,      // PROCESSA_MAIOR_EXPOSICAO, one job per company
};

inline constexpr JobFamily kJobFamilies[] = {JobFamily::DueTitleReminder, JobFamily::OrderCancellation, JobFamily::Punctuality,
                                             JobFamily::Inactivity,       JobFamily::Delinquency,       JobFamily::BiggestAccumulation,
                                             JobFamily::BiggestExposure};

// Columns of the row that hold a family's settings.
struct JobColumns {
    QString flag;       // 1 = the routine is on
    QString hour;       // fraction of a day
    QString hourText;   // computed "HH:MM" text the user edits
    QString jobNumber;  // empty for the reminder, whose number is fixed
};
JobColumns jobColumns(JobFamily family);

// The due-title reminder is always this job.
constexpr qint64 kReminderJobNumber = 200001;

// The anonymous block a job runs. company is the row's CODIGO_EMPRESA; routine is the
// row's ROTINA_BLOQUEIO_INADIMPLENCIA (used by the delinquency block only).
QString jobText(JobFamily family, qint64 company, const QString& routine = {});

// When and how often a job runs: the day after the server's current date at the hour,
// then every day at the same hour ("trunc(SYSDATE) + 1 +  " and the hour as a number
// with a decimal point).
struct JobSchedule {
    QDateTime nextDate;
    QString interval;
};
JobSchedule jobSchedule(const QDateTime& serverNow, double hour);

// ---- statements ----

// Q_ValidaJob (CODIGO_EMPRESA float, TIPO text) lists the other companies that have the
// routine of the letter TIPO on (N reminder, P cancellation, T punctuality,
// I inactivity, D delinquency, M biggest accumulation), with their hour (HORARIO_JOB)
// and its text (DESC_HR_EXECUCAO_CANCEL_PED), ordered by company. A save reads only its
// first row, for one family: this statement (parameter CODIGO_EMPRESA) gives that row's
// CODIGO_EMPRESA and HORARIO_JOB alone, without reading the other companies' rows nor
// the other families' branches; the hour's text is read apart, when a question shows it.
QString validaJobSql(const platform::data::Dialect& dialect, JobFamily family);
// Letter of a family in Q_ValidaJob; a null character for the biggest exposure.
QChar validaJobLetter(JobFamily family);

// Name (Q_AtualizaParametrosNotificacao, Q_AtualizaParametrosCancelamento,
// Q_AtualizaParametroPontualidade, Q_AtualizaParametroInatividade,
// Q_AtualizaParametroInadimplencia, Q_AtualizaParametroMaiorAcumulo) and text of the
// statement that copies the hour (and, except for the reminder, the job number) to
// every other company that has the routine on. Empty for the biggest exposure.
QString copyQueryName(JobFamily family);
QString copyQuerySql(JobFamily family);

// ---- texts shown to the user ----

// Warning when the routine is on and its hour is missing.
QString hourMissingMessage(JobFamily family);
// Warning when the reminder is on without an automatic text.
QString autoTextMissingMessage();
// Confirmation asked when another company's job runs at another hour (otherHour: that
// hour's text as the record shows it). Empty for the reminder and the exposure.
QString otherHourQuestion(JobFamily family, const QString& otherHour);

// ---- the job queue ----
// The statements below run on the connection as it is: inside the save's transaction
// during a save.

bool jobExists(platform::data::Connection& c, qint64 job);
// The greatest job number in use plus 1 (1 on an empty queue).
qint64 nextFreeJobNumber(platform::data::Connection& c);

// Which pair of stored procedures creates and drops the job.
enum class JobProcedures {
    Notification,  // KORVA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO / DROP_JOB_NOTIFICACAO
    Exposure,      // KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO / DROP_JOB_MAIOR_EXPOSICAO
};

// Creates the job with exactly this number. A taken number is the procedure's error.
void createJob(platform::data::Connection& c, JobProcedures procedures, qint64 job, const JobSchedule& schedule,
               const QString& what);
// Inside a transaction, makes the other sessions' saves wait until it ends, so that job
// numbers and shared hours are decided by one save at a time.
void serializeJobChanges(platform::data::Connection& c);
// Creates the job at a free number (at least the one computed by nextFreeJobNumber).
// When another program took that number meanwhile, the next free number is computed
// again and the creation retried. Returns the number the job got.
qint64 createJobAtFreeNumber(platform::data::Connection& c, JobProcedures procedures, qint64 freeNumber,
                             const JobSchedule& schedule, const QString& what);
// Drops the job. The save drops only jobs it has just found in the queue, while the other
// saves wait (serializeJobChanges): a job that another save dropped meanwhile is not
// dropped twice.
void dropJob(platform::data::Connection& c, JobProcedures procedures, qint64 job);

// The family whose job text this is (the texts this program gives its jobs); none for a
// job of another program.
std::optional<JobFamily> familyOfJobText(const QString& what);

// Whether a text names a stored routine: SCHEMA.PACKAGE.ROUTINE or SCHEMA.ROUTINE, each
// part an identifier. The delinquency job runs the routine the row names, so nothing
// else may reach the job's text.
bool isQualifiedRoutineName(const QString& name);

// ---- the save sequence ----
// Both return false when the save is refused (the message has been shown, or the user
// answered No); the first family that refuses ends the run. They run the pass that
// ctx.saveRun names; the write pass of the credit jobs ends by removing the jobs of the
// families that no row names any more. The caller of the write pass takes the save's turn
// first (serializeJobChanges). Database errors propagate.

// The due-title reminder and then the order cancellation.
bool runDueTitleAndCancellationJobs(RuleContext& ctx);
// The punctuality, inactivity, delinquency, biggest-accumulation and biggest-exposure jobs.
bool runCreditJobs(RuleContext& ctx);
// One family alone, both passes one after the other (outside a save).
bool runJobFamily(RuleContext& ctx, JobFamily family);

}  // namespace parameters
