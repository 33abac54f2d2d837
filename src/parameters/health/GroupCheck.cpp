#include "parameters/health/GroupCheck.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/Record.h"
#include "parameters/SaveRules.h"
#include "parameters/SaveWrites.h"
#include "parameters/health/JobQueue.h"
#include "platform/data/Connection.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "session/Interaction.h"

#include <QHash>
#include <QScopeGuard>

namespace parameters::health {

using platform::data::Connection;
using platform::data::Query;
using platform::data::u;

namespace {

// What one row's dry run met, in order.
struct RowRun {
    struct Message {
        MessageType type;
        QString text;
    };
    QVector<Message> messages;
    QStringList questions;
    std::optional<FocusRequest> focus;
};

MessageType typeOfIcon(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return MessageType::Error;
    case QMessageBox::Warning: return MessageType::Warning;
    default: return MessageType::Information;
    }
}

Finding finding(const Query& row, FindingKind kind, MessageType type, const QString& text)
{
    Finding f;
    f.company = row.fieldByName(keyColumnName()).asLargeInt();
    f.companyName = row.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    f.kind = kind;
    f.type = type;
    f.text = text;
    return f;
}

// One row: the check pass and, when it passes, the write pass with its changes recorded,
// in a transaction rolled back whatever happens. The row leaves editing as it was.
void checkRow(Connection& c, Query& row, StoredRowContext& ctx, CheckReport& report)
{
    RowRun run;
    ctx.onMessage = [&run](MessageType type, const QString& text, const QString&) { run.messages.append({type, text}); };
    ctx.onQuestion = [&run](const QString& text) {
        run.questions << text;
        return true;
    };
    ctx.onFocus = [&run](const FocusRequest& focus) { run.focus = focus; };
    // The session routines the rules call show their own boxes (an inactive category).
    const session::MessageHandler previous = session::setMessageHandler([&run](const session::MessageRequest& m) {
        run.messages.append({typeOfIcon(m.icon), m.text});
        return QMessageBox::Ok;
    });
    RecordedSaveWrites recorder;
    ctx.saveWrites = &recorder;
    const auto restore = qScopeGuard([&] {
        session::setMessageHandler(previous);
        ctx.saveWrites = nullptr;
        ctx.saveRun = {};
        if (c.inTransaction()) c.rollback();
        row.cancel();
    });

    QVector<Finding> found;
    row.edit();
    bool checked = false, failed = false;
    try {
        checked = checkSave(ctx);
        if (checked) {
            c.startTransaction();
            writeSave(ctx);
            c.rollback();
        }
    } catch (const platform::data::DatabaseError& e) {
        found.append(finding(row, FindingKind::Failure, MessageType::Error, e.message()));
        failed = true;
        checked = false;
    }

    const bool refused = !checked && !failed;
    const qsizetype notices = refused ? std::max<qsizetype>(0, run.messages.size() - 1) : run.messages.size();
    for (qsizetype i = 0; i < notices; ++i) found.append(finding(row, FindingKind::Notice, run.messages[i].type, run.messages[i].text));
    for (const QString& q : run.questions) found.append(finding(row, FindingKind::Question, MessageType::Information, q));
    if (refused) {
        Finding refusal = run.messages.isEmpty()
            ? finding(row, FindingKind::Refusal, MessageType::Error, u("A gravação seria recusada sem mensagem."))
            : finding(row, FindingKind::Refusal, run.messages.last().type, run.messages.last().text);
        if (run.focus) refusal.focus = *run.focus;
        found.append(refusal);
        ++report.refusedCompanies;
    }
    if (checked)
        for (const QString& change : describeChanges(c, recorder.changes))
            found.append(finding(row, FindingKind::JobChange, MessageType::Information, change));
    report.findings += found;
}

QString hourText(double hour)
{
    return hourToText(hour);
}

QString familyOf(const SaveChange& change)
{
    return change.family ? familyCaption(*change.family) : QString();
}

}  // namespace

CheckReport checkAllRows(Connection& c, const CheckProgress& progress)
{
    if (c.inTransaction())
        throw platform::data::DatabaseError(u("Há uma transação em andamento nesta conexão; a verificação não pode começar."));
    CheckReport report;
    Query row(&c);
    configureMainTable(row);
    row.setSql(mainTableSql(c.dialect()));
    row.onAfterOpen = mainTableAfterOpen;
    row.open();
    StoredRowContext ctx(c, row);
    const int total = row.recordCount();
    int done = 0;
    for (row.first(); !row.eof(); row.next()) {
        checkRow(c, row, ctx, report);
        ++report.companies;
        ++done;
        if (progress && !progress(done, total)) {
            report.cancelled = done < total;
            break;
        }
    }
    return report;
}

QString kindCaption(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Refusal: return u("Recusa");
    case FindingKind::Notice: return u("Aviso");
    case FindingKind::Question: return u("Pergunta");
    case FindingKind::JobChange: return u("Alteração");
    case FindingKind::Failure: return u("Erro");
    }
    return {};
}

QString familyCaption(JobFamily family)
{
    switch (family) {
    case JobFamily::DueTitleReminder: return u("Lembrete de títulos vencendo");
    case JobFamily::OrderCancellation: return u("Cancelamento automático de pedidos");
    case JobFamily::Punctuality: return u("Política de pontualidade");
    case JobFamily::Inactivity: return u("Bloqueio por inatividade");
    case JobFamily::Delinquency: return u("Bloqueio por inadimplência");
    case JobFamily::BiggestAccumulation: return u("Maior acúmulo (CISP)");
    case JobFamily::BiggestExposure: return u("Maior exposição");
    }
    return {};
}

QStringList describeChanges(Connection& c, const QVector<SaveChange>& changes)
{
    QHash<qint64, QueuedJob> queue;
    bool queueRead = false;
    const auto queued = [&](qint64 job) -> const QueuedJob* {
        if (!queueRead) {
            for (const QueuedJob& j : readJobQueue(c)) queue.insert(j.job, j);
            queueRead = true;
        }
        const auto it = queue.constFind(job);
        return it == queue.constEnd() ? nullptr : &*it;
    };

    QStringList lines;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const SaveChange& ch = changes[i];
        switch (ch.kind) {
        case SaveChangeKind::DropJob: {
            // Dropped and created again at the same number: one change, or none when the
            // queue already holds the job as it would be created.
            const SaveChange* next = i + 1 < changes.size() ? &changes[i + 1] : nullptr;
            if (next && next->kind == SaveChangeKind::CreateJob && next->job == ch.job && next->family == ch.family) {
                ++i;
                const QueuedJob* j = queued(ch.job);
                const std::optional<double> at = j ? intervalHour(j->interval) : std::nullopt;
                if (j && j->what == next->what && at && !hoursDifferAfterRounding(*at, next->hour)) break;
                lines << u("Recriaria o job %1 (%2) às %3").arg(ch.job).arg(familyOf(ch), hourText(next->hour));
                break;
            }
            lines << u("Removeria o job %1 (%2)").arg(ch.job).arg(familyOf(ch));
            break;
        }
        case SaveChangeKind::CreateJob:
            lines << u("Criaria o job %1 (%2) às %3").arg(ch.job).arg(familyOf(ch), hourText(ch.hour));
            break;
        case SaveChangeKind::CopyToOtherCompanies:
            if (ch.family == JobFamily::DueTitleReminder)
                lines << u("Copiaria o horário %1 (%2) para as outras empresas com a rotina ligada").arg(hourText(ch.hour), familyOf(ch));
            else
                lines << u("Copiaria o horário %1 e o job %2 (%3) para as outras empresas com a rotina ligada")
                             .arg(hourText(ch.hour))
                             .arg(ch.job)
                             .arg(familyOf(ch));
            break;
        case SaveChangeKind::LeaveIntegration: {
            if (ch.reach && c.scalar(ch.reach->sql, ch.reach->params).isNull()) break;
            lines << u("Retiraria da integração Safe Trace os clientes que participam dela");
            break;
        }
        }
    }
    return lines;
}

}  // namespace parameters::health
