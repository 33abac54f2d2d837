/*
 * Copies chosen parameter columns from one company's row to other companies. planCopy splits the
 * requested names into copied columns and ones left out with a reason. previewCopy reads the
 * source and target rows through the record query and lists each target's changing columns as
 * before and after texts, without writing anything. applyCopy handles the targets one at a time:
 * it puts the source values into each row in edit state and saves it through
 * health::saveStoredRow, ending with a commit. It reopens the remaining rows whenever a save or
 * failure may have left them out of date.
 */
#include "parameters/compare/ParameterCopy.h"

#include "parameters/Record.h"
#include "parameters/SaveWrites.h"
#include "parameters/ValueText.h"
#include "parameters/health/GroupCheck.h"
#include "platform/data/Connection.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "session/DatabaseRoutines.h"

#include <QSet>
#include <QSqlQuery>

#include <memory>

namespace parameters::compare {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::Query;
using platform::data::u;

namespace {

QString captionOf(const Column& c)
{
    return c.caption.isEmpty() ? c.name : c.caption;
}

// The rows of the companies through the record query, as the editor reads them, in one
// statement with their codes bound; only those the user may see come back.
std::unique_ptr<Query> openRows(Connection& c, const QList<qint64>& companies)
{
    auto rows = std::make_unique<Query>(&c);
    QStringList names;
    for (qsizetype i = 0; i < companies.size(); ++i) names << QStringLiteral(":C%1").arg(i);
    // With no companies the list becomes IN (NULL), which matches no row.
    if (names.isEmpty()) names << QStringLiteral("NULL");
    setUpMainTable(*rows, QStringLiteral("P.CODIGO_EMPRESA IN (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    // Each :Cn is bound to the code at the same position in the list.
    for (qsizetype i = 0; i < companies.size(); ++i) rows->paramByName(QStringLiteral("C%1").arg(i)).setAsFloat(double(companies[i]));
    rows->open();
    return rows;
}

std::unique_ptr<Query> openRow(Connection& c, qint64 company)
{
    return openRows(c, {company});
}

bool moveToCompany(Query& rows, qint64 company)
{
    // Positions the query on the row whose key equals the company, and answers whether such a row
    // was found.
    return rows.locate({keyColumnName()}, {company});
}

// The writes of a save that note when the save wrote into other companies' rows (a shared
// job's hour and number): rows read before it are then out of date.
class NotingSaveWrites : public SaveWrites {
public:
    void write(Connection& c, const SaveChange& change) override
    {
        SaveWrites::write(c, change);
        // The base class does the write. The flag records only that some change went to other
        // companies, and applyCopy reads it after the save.
        if (change.kind == SaveChangeKind::CopyToOtherCompanies) otherRowsWritten = true;
    }
    bool otherRowsWritten = false;
};

std::unique_ptr<Query> openSource(Connection& c, qint64 source)
{
    std::unique_ptr<Query> row = openRow(c, source);
    // A source the user cannot see stops the preview or the copy before any target is read or
    // touched.
    if (row->isEmpty()) throw DatabaseError(rowNotVisibleText(source));
    return row;
}

QString companyNameOf(const Query& row)
{
    return row.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
}

std::function<QVariant(const QString&)> fieldsOf(const Query& row)
{
    // The function holds a reference to the query, so it must not be called once the query is
    // gone. An unknown field gives an invalid QVariant.
    return [&row](const QString& name) {
        const platform::data::Field* f = row.findField(name);
        return f ? f->value() : QVariant();
    };
}

// The record's fields that only show a column: its descriptions and its hour text.
QStringList followersOf(const Column& c)
{
    QStringList names;
    if (c.lookup)
        for (const Description& d : c.lookup->descriptions) names << d.alias;
    if (!c.hourText.isEmpty()) names << c.hourText;
    return names;
}

// The column a description or hour-text field shows, or nullptr.
const Column* followedColumn(const QString& field)
{
    // The first column whose description or hour-text field matches the name, ignoring case, is
    // returned.
    for (const Column& c : columns())
        for (const QString& f : followersOf(c))
            if (f.compare(field, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Puts the source's values of the copied columns into the target's row (in edit state),
// each with the fields that show it; answers how many columns changed.
int putValues(const CopyPlan& plan, const Query& source, Query& target)
{
    int changed = 0;
    for (const Column* c : plan.copied) {
        const QVariant value = source.fieldByName(c->name).value();
        platform::data::Field& field = target.fieldByName(c->name);
        // Values already equal are skipped and not counted, so a target that already matches
        // reports zero changes.
        if (sameValue(*c, field.value(), value)) continue;
        field.setValue(value);
        // The description and hour-text fields are copied from the source too, so the row's texts
        // match the new value. A follower field missing on either side is left alone.
        for (const QString& f : followersOf(*c))
            if (platform::data::Field* shown = target.findField(f))
                if (const platform::data::Field* from = source.findField(f)) shown->setValue(from->value());
        ++changed;
    }
    return changed;
}

}  // namespace

// ---- which columns ----

QStringList columnsOfTab(const QString& tab)
{
    QStringList names;
    for (const Column& c : columns())
        if (c.tab == tab) names << c.name;
    return names;
}

QStringList columnsOfGroup(const QString& tab, const QStringList& group)
{
    QStringList names;
    for (const Column& c : columns())
        if (c.tab == tab && c.group.size() >= group.size() && c.group.mid(0, group.size()) == group) names << c.name;
    return names;
}

bool unifiedChartOfAccounts(Connection& c)
{
    // The chart counts as unified only when the setting reads as the integer 1.
    return session::ValorConfiguracao(c, QStringLiteral("plano_contas_unificado")).toInt() == 1;
}

QString notCopiedReason(const Column& column, bool unifiedChart)
{
    switch (column.copy) {
    case CopyRule::Copied: return {};
    case CopyRule::Identity: return u("identifica a empresa");
    case CopyRule::JobNumber: return u("número de job da própria empresa");
    case CopyRule::OwnRecord: return u("cadastro da própria empresa");
    case CopyRule::OwnLedgerAccount:
        // A ledger account is copied only under a unified chart; an empty reason always means
        // copied.
        return unifiedChart ? QString() : u("conta contábil da própria empresa (o plano de contas não é unificado)");
    }
    return {};
}

CopyPlan planCopy(const QStringList& names, bool unifiedChart)
{
    CopyPlan plan;
    QSet<QString> seen;
    for (const QString& name : names) {
        // Names are de-duplicated ignoring case, and the first spelling wins.
        if (seen.contains(name.toUpper())) continue;
        seen.insert(name.toUpper());
        if (const Column* c = findColumn(name)) {
            const QString reason = notCopiedReason(*c, unifiedChart);
            if (reason.isEmpty()) plan.copied << c;
            else plan.leftOut.append({c->name, captionOf(*c), reason});
        } else if (const Column* shown = followedColumn(name)) {
            plan.leftOut.append({name, name, u("campo calculado; acompanha a coluna %1").arg(captionOf(*shown))});
        } else {
            plan.leftOut.append({name, name, u("não é uma coluna dos parâmetros de venda")});
        }
    }
    return plan;
}

QVector<CompanyName> copyTargets(Connection& c, qint64 leftOut)
{
    QVector<CompanyName> out;
    // Lists the companies whose rows the user is allowed to see, in code order, leaving out the
    // one given.
    QSqlQuery q = c.exec(QStringLiteral("SELECT P.CODIGO_EMPRESA, E.RAZAO_SOCIAL\n"
                                        "  FROM ") + tableName() + QStringLiteral(" P\n"
                                        " INNER JOIN KORVA_FIS.EMPRESA E ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
                                        " WHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X)\n"
                                        "   AND P.CODIGO_EMPRESA <> :ORIGEM\n"
                                        " ORDER BY P.CODIGO_EMPRESA"),
                         {{QStringLiteral("ORIGEM"), leftOut}});
    while (q.next()) out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

// ---- preview ----

CopyPreview previewCopy(Connection& c, qint64 source, const QStringList& columns, const QList<qint64>& targets)
{
    CopyPreview preview;
    preview.source = source;
    preview.plan = planCopy(columns, unifiedChartOfAccounts(c));
    const std::unique_ptr<Query> from = openSource(c, source);
    preview.sourceName = companyNameOf(*from);
    const auto after = fieldsOf(*from);
    // The source and repeated targets are removed while keeping the asked order, just as applyCopy
    // does.
    QList<qint64> order;
    for (qint64 company : targets)
        if (company != source && !order.contains(company)) order << company;
    const std::unique_ptr<Query> rows = openRows(c, order);
    const auto before = fieldsOf(*rows);
    for (qint64 company : order) {
        TargetPreview t;
        t.company = company;
        if (!moveToCompany(*rows, company)) {
            // A target the query did not return gets an error, and the remaining targets are still
            // previewed.
            t.error = rowNotVisibleText(company);
        } else {
            t.companyName = companyNameOf(*rows);
            for (const Column* col : preview.plan.copied) {
                // before reads the target's row and after reads the source's row, so each side's
                // texts use that row's own descriptions.
                if (sameValue(*col, before(col->name), after(col->name))) continue;
                t.changes.append({col, recordValueText(*col, before), recordValueText(*col, after)});
            }
        }
        preview.targets.append(t);
    }
    return preview;
}

// ---- apply ----

int CopyReport::count(CopyOutcome outcome) const
{
    int n = 0;
    for (const TargetResult& r : results) n += r.outcome == outcome ? 1 : 0;
    return n;
}

CopyReport applyCopy(Connection& c, qint64 source, const QStringList& columns, const QList<qint64>& targets,
                     const CopyInteraction& interaction)
{
    // Each target's save ends with a commit, so the copy requires the connection to be free of any
    // transaction.
    if (c.inTransaction()) throw DatabaseError(u("Há uma transação em andamento nesta conexão; a cópia não pode começar."));
    const CopyPlan plan = planCopy(columns, unifiedChartOfAccounts(c));
    const std::unique_ptr<Query> from = openSource(c, source);

    QList<qint64> order;
    for (qint64 company : targets)
        if (company != source && !order.contains(company)) order << company;

    CopyReport report;
    std::unique_ptr<Query> rows;
    int done = 0;
    for (qint64 company : order) {
        TargetResult r;
        r.company = company;
        bool stale = false;
        try {
            // The rows are read once, and again after a save that wrote into other companies'
            // rows, so that each target is saved from what it holds now.
            if (!rows) rows = openRows(c, order.mid(done));
            Query& row = *rows;
            if (!moveToCompany(row, company)) throw DatabaseError(rowNotVisibleText(company));
            r.companyName = companyNameOf(row);
            row.edit();
            r.changed = putValues(plan, *from, row);
            if (r.changed == 0) {
                // With nothing to change, the edit is cancelled and no save runs.
                row.cancel();
                r.outcome = CopyOutcome::Unchanged;
            } else {
                health::StoredRowContext ctx(c, row);
                NotingSaveWrites writes;
                const QString name = r.companyName;
                const health::StoredRowSave run = health::saveStoredRow(
                    c, row, ctx, writes, health::SaveEnd::Commit, [&](const QString& question) {
                        // Without a callback every question is answered no. With one, the answer
                        // is asked for this target's code and name.
                        return interaction.onQuestion && interaction.onQuestion(company, name, question);
                    });
                stale = writes.otherRowsWritten;
                // A refusal that was not a declined question carries its reason as the last
                // message. That message goes into message, so it is left out of the notices.
                const qsizetype notices = run.refused() && !run.declined ? run.messages.size() - 1 : run.messages.size();
                for (qsizetype i = 0; i < notices; ++i) r.notices << run.messages[i].text;
                if (run.failure) {
                    r.outcome = CopyOutcome::Failed;
                    r.message = *run.failure;
                } else if (run.declined) {
                    r.outcome = CopyOutcome::Declined;
                    r.message = u("Resposta Não à pergunta: %1").arg(run.questions.isEmpty() ? QString() : run.questions.last());
                } else if (run.refused()) {
                    r.outcome = CopyOutcome::Refused;
                    r.message = run.messages.isEmpty() ? u("A gravação foi recusada sem mensagem.") : run.messages.last().text;
                    if (run.focus) r.focus = *run.focus;
                } else {
                    r.outcome = CopyOutcome::Saved;
                }
            }
        } catch (const DatabaseError& e) {
            // A failure rolls back any transaction still open and marks the rows stale, so the
            // next target reads fresh rows.
            if (c.inTransaction()) c.rollback();
            stale = true;
            r.outcome = CopyOutcome::Failed;
            r.message = e.message();
        }
        if (stale) rows.reset();
        report.results.append(r);
        ++done;
        // Returning false from the progress callback stops the loop. cancelled is set only when
        // targets remain, so stopping after the last target is not a cancellation.
        if (interaction.onProgress && !interaction.onProgress(done, int(order.size()))) {
            report.cancelled = done < order.size();
            break;
        }
    }
    return report;
}

QString outcomeCaption(CopyOutcome outcome)
{
    switch (outcome) {
    case CopyOutcome::Saved: return u("gravada");
    case CopyOutcome::Unchanged: return u("nada a alterar");
    case CopyOutcome::Refused: return u("recusada");
    case CopyOutcome::Declined: return u("interrompida");
    case CopyOutcome::Failed: return u("erro");
    }
    return {};
}

}  // namespace parameters::compare
