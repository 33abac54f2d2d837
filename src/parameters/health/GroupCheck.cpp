/*
 * Runs the save sequence of a stored parameter row outside the editor and collects what it
 * reports, so a group check can show each company's findings without writing anything.
 * saveStoredRow is the common core: it points the context's callbacks and the session's message
 * handler at a StoredRowSave, runs checkSave, then writeSave inside a transaction, and either
 * rolls back (DryRun) or posts and commits the row. checkAllRows walks every visible row and hands
 * each one to checkRow, which runs a DryRun with a RecordedSaveWrites. checkRow then turns the
 * messages, questions, refusal and recorded changes into findings. describeChanges turns recorded
 * changes into user lines, reading the job queue only when it needs it.
 */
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

// Critical maps to Error and Warning to Warning; any other icon, Question and NoIcon included,
// maps to Information.
MessageType typeOfIcon(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return MessageType::Error;
    case QMessageBox::Warning: return MessageType::Warning;
    default: return MessageType::Information;
    }
}

// Company code and name come from the row's key column and RAZAO_SOCIAL as the query holds them
// now. The focus is left empty; only a refusal sets it afterwards.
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

// One row: the save's checks and its write pass with the changes recorded, rolled back
// before the row would be sent. No question stops it: each is reported and answered Yes.
void checkRow(Connection& c, Query& row, StoredRowContext& ctx, CheckReport& report)
{
    RecordedSaveWrites recorder;
    row.edit();
    // The query must be in edit state before the save starts, as saveStoredRow requires. Answering
    // Yes to every question lets the write pass run, so the recorded changes are those of a save
    // that goes on.
    const StoredRowSave run = saveStoredRow(c, row, ctx, recorder, SaveEnd::DryRun, [](const QString&) { return true; });

    QVector<Finding> found;
    if (run.failure) found.append(finding(row, FindingKind::Failure, MessageType::Error, *run.failure));
    const bool refused = run.refused();
    // When refused, the last message is the refusal itself and every earlier one is a notice. For
    // example, three messages give two Notice findings and one Refusal taken from the third. With
    // no messages, the max keeps the count at zero.
    const qsizetype notices = refused ? std::max<qsizetype>(0, run.messages.size() - 1) : run.messages.size();
    for (qsizetype i = 0; i < notices; ++i) found.append(finding(row, FindingKind::Notice, run.messages[i].type, run.messages[i].text));
    for (const QString& q : run.questions) found.append(finding(row, FindingKind::Question, MessageType::Information, q));
    if (refused) {
        // A refusal that sent no message still needs a Refusal finding, so a fixed text stands in
        // for it.
        Finding refusal = run.messages.isEmpty()
            ? finding(row, FindingKind::Refusal, MessageType::Error, u("A gravação seria recusada sem mensagem."))
            : finding(row, FindingKind::Refusal, run.messages.last().type, run.messages.last().text);
        if (run.focus) refusal.focus = *run.focus;
        found.append(refusal);
        ++report.refusedCompanies;
    }
    // The recorder holds changes only when the check pass let the write pass run. A refused or
    // failed row therefore lists no job changes.
    if (run.checked)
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

// The same context is reused across calls, since checkAllRows passes one ctx for every row. Every
// callback set here is cleared again by the restore guard.
StoredRowSave saveStoredRow(Connection& c, Query& row, StoredRowContext& ctx, SaveWrites& writes, SaveEnd end,
                            const std::function<bool(const QString&)>& answer)
{
    // The save opens and rolls back its own transaction, and the guard rolls back whatever is open
    // on exit. Starting inside a caller's transaction would roll back the caller's work too.
    if (c.inTransaction())
        throw platform::data::DatabaseError(u("Há uma transação em andamento nesta conexão; a gravação não pode começar."));
    StoredRowSave run;
    // The third argument of the message callback is ignored; only the type and text are kept.
    ctx.onMessage = [&run](MessageType type, const QString& text, const QString&) { run.messages.append({type, text}); };
    ctx.onFocus = [&run](const FocusRequest& focus) { run.focus = focus; };
    // The session routines the rules call show their own boxes (an inactive category).
    const session::MessageHandler capture = [&run](const session::MessageRequest& m) {
        run.messages.append({typeOfIcon(m.icon), m.text});
        return QMessageBox::Ok;
    };
    // The handler that was installed before is kept so it can be put back, both while a question
    // is being answered and when the save ends.
    const session::MessageHandler previous = session::setMessageHandler(capture);
    // Whoever answers a question may show boxes of their own.
    ctx.onQuestion = [&run, &answer, &previous, &capture](const QString& text) {
        run.questions << text;
        // The capture handler is removed while the answer runs, so boxes shown by the answerer
        // reach the user instead of the save's message list. The scope guard puts capture back
        // even if the answer throws.
        session::setMessageHandler(previous);
        const auto back = qScopeGuard([&capture] { session::setMessageHandler(capture); });
        const bool yes = answer && answer(text);
        // A single No anywhere in the attempt marks the run as declined. With no answer function
        // set, every question counts as No.
        run.declined = run.declined || !yes;
        return yes;
    };
    ctx.saveWrites = &writes;
    // Runs on every return and on any exception. A run that did not commit leaves the row in
    // browse state with its cached updates cancelled, so it reads as stored.
    const auto restore = qScopeGuard([&] {
        session::setMessageHandler(previous);
        ctx.saveWrites = nullptr;
        ctx.saveRun = {};
        ctx.onMessage = {};
        ctx.onQuestion = {};
        ctx.onFocus = {};
        if (c.inTransaction()) c.rollback();
        if (run.committed) return;
        if (row.state() != platform::data::DataSetState::Browse) row.cancel();
        row.cancelUpdates();
    });

    // A save run again starts from the values it was given, not from what the rules derived.
    QVector<QVariant> given;
    for (const platform::data::Field* f : row.fields()) given << f->value();
    for (int attempt = 1;; ++attempt) {
        run.messages.clear();
        run.questions.clear();
        run.focus.reset();
        run.declined = false;
        try {
            run.checked = checkSave(ctx);
            // A refusal returns before any transaction opens, so nothing was written. refused()
            // then reads true because no failure was recorded.
            if (!run.checked) return run;
            c.startTransaction();
            writeSave(ctx);
            // The dry run rolls back right after the write pass, before the DANFE text, the post
            // or the main-table write. A recorder therefore sees every change the write pass would
            // make, and the database sees none.
            if (end == SaveEnd::DryRun) {
                c.rollback();
                return run;
            }
            // The DANFE text goes into the row before post, so it is sent along with the row by
            // applyMainTable in the same transaction.
            writeDanfeText(row, ctx.danfeText());
            row.post();
            applyMainTable(row);
            c.commit();
            // Cached updates are committed only after the database commit succeeds. If the commit
            // throws, the guard can still cancel them.
            row.commitUpdates();
            run.committed = true;
            return run;
        } catch (const platform::data::CheckAgain& e) {
            if (c.inTransaction()) c.rollback();
            // Once the attempts run out, the run ends as a failure, not a refusal. Because checked
            // is false and failure is set, refused() reads false.
            if (attempt >= platform::data::kSaveAttempts) {
                run.checked = false;
                run.failure = e.message();
                return run;
            }
            // A row already posted is taken out of browse state: its updates are cancelled and it
            // is edited again before the given values go back.
            if (row.state() == platform::data::DataSetState::Browse) {
                row.cancelUpdates();
                row.edit();
            }
            // Only fields that differ from the given values are set again, which undoes whatever
            // the rules derived in the failed attempt.
            for (platform::data::Field* f : row.fields())
                if (f->value() != given[f->index()]) f->setValue(given[f->index()]);
        } catch (const platform::data::DatabaseError& e) {
            // Any other database error ends the run as a failure with no retry; the guard then
            // rolls back.
            run.checked = false;
            run.failure = e.message();
            return run;
        }
    }
}

// All rows share one query and one StoredRowContext; checkRow leaves the row in browse state
// before next() moves on.
CheckReport checkAllRows(Connection& c, const CheckProgress& progress)
{
    if (c.inTransaction())
        throw platform::data::DatabaseError(u("Há uma transação em andamento nesta conexão; a verificação não pode começar."));
    CheckReport report;
    Query row(&c);
    setUpMainTable(row);
    row.open();
    StoredRowContext ctx(c, row);
    const int total = row.recordCount();
    int done = 0;
    for (row.first(); !row.eof(); row.next()) {
        checkRow(c, row, ctx, report);
        ++report.companies;
        ++done;
        // Stopping on the last row is not a cancellation. For example, with done 5 of total 5,
        // cancelled stays false.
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
    // The queue is read at most once, and only when a drop-and-create pair needs it.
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
            // A pair merges only when the create comes immediately after the drop, with the same
            // job number and family. Any other drop is reported as a plain removal.
            if (next && next->kind == SaveChangeKind::CreateJob && next->job == ch.job && next->family == ch.family) {
                ++i;
                const QueuedJob* j = queued(ch.job);
                const std::optional<double> at = j ? intervalHour(j->interval) : std::nullopt;
                // No line is written when the queued job already runs the same text, and its
                // interval reads as a daily hour equal to the new hour after rounding. An interval
                // that does not parse as a daily hour always gives a line.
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
            // The reminder's job number is fixed, so its line names only the hour.
            if (ch.family == JobFamily::DueTitleReminder)
                lines << u("Copiaria o horário %1 (%2) para as outras empresas com a rotina ligada").arg(hourText(ch.hour), familyOf(ch));
            else
                lines << u("Copiaria o horário %1 e o job %2 (%3) para as outras empresas com a rotina ligada")
                             .arg(hourText(ch.hour))
                             .arg(ch.job)
                             .arg(familyOf(ch));
            break;
        case SaveChangeKind::LeaveIntegration: {
            // reachesAny decides whether any customer would leave the integration; when none
            // would, the change adds no line.
            if (!reachesAny(c, ch)) break;
            lines << u("Retiraria da integração Safe Trace os clientes que participam dela");
            break;
        }
        }
    }
    return lines;
}

}  // namespace parameters::health
