/*
 * Builds a side-by-side comparison of several companies' parameter rows. The rows come from one
 * record query with every company code bound. They are copied into plain vectors once and indexed
 * by company code. Each compared column, in the order placedColumns fixes for the process, gets
 * one display text per company through recordValueText and one agreement number per company
 * through sameValue. Comparison's accessors derive counts, tab lists and positions from that
 * result, and differenceLines flattens the differing columns into text lines.
 */
#include "parameters/compare/ParameterComparison.h"

#include "parameters/Record.h"
#include "parameters/ValueText.h"
#include "platform/data/Connection.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Text.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace parameters::compare {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::u;

namespace {

// The columns compared, in the order they are shown: tabs in the order the editor has
// them, groups in the order they first appear in their tab, columns in catalogue order
// inside their group; the columns of no tab last.
struct Placed {
    const Column* column;
    // The tab's position in order of first appearance. A column with no tab gets int max, so those
    // columns sort last.
    int tab;
    // The group's position among the groups first met in the same tab.
    int group;
    // The catalogue position, the last tie-breaker.
    int order;
};

// The panels' captions carry the blanks the screen pads them with.
QString groupText(const Column& c)
{
    // Levels are trimmed and empty ones dropped, so (" A ", "", "B") gives "A › B".
    QStringList parts;
    for (const QString& g : c.group)
        if (!g.trimmed().isEmpty()) parts << g.trimmed();
    return parts.join(groupSeparator());
}

const QVector<Placed>& placedColumns()
{
    // Computed on first use in a function-local static; every later call returns the same vector.
    static const QVector<Placed> placed = [] {
        QVector<Placed> out;
        QStringList tabs;
        QHash<QString, QStringList> groups;
        int order = 0;
        for (const Column& c : columns()) {
            if (!isCompared(c)) continue;
            const QString& tab = c.tab;
            int t = tab.isEmpty() ? std::numeric_limits<int>::max() : int(tabs.indexOf(tab));
            if (!tab.isEmpty() && t < 0) {
                tabs << tab;
                t = int(tabs.size()) - 1;
            }
            // Groups are numbered per tab, and all columns with no tab share the empty-string
            // entry.
            QStringList& inTab = groups[tab];
            const QString group = groupText(c);
            int g = int(inTab.indexOf(group));
            if (g < 0) {
                inTab << group;
                g = int(inTab.size()) - 1;
            }
            out.append({&c, t, g, order++});
        }
        // Order is the last key, so catalogue order holds inside a group even when that group's
        // columns are scattered through the catalogue.
        std::stable_sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) {
            if (a.tab != b.tab) return a.tab < b.tab;
            if (a.group != b.group) return a.group < b.group;
            return a.order < b.order;
        });
        return out;
    }();
    return placed;
}

}  // namespace

QString otherTabCaption()
{
    return QStringLiteral("Outros");
}

QString groupSeparator()
{
    return u(" › ");
}

bool isCompared(const Column& column)
{
    if (column.kind == ColumnKind::Key) return false;
    return !(column.lookup && column.lookup->table.compare(QLatin1String("DBA_JOBS"), Qt::CaseInsensitive) == 0);
}

bool Comparison::differs() const
{
    return differingCount() > 0;
}

int Comparison::differingCount() const
{
    return int(std::count_if(columns.begin(), columns.end(), [](const ComparedColumn& c) { return c.differs; }));
}

QStringList Comparison::tabs() const
{
    QStringList out;
    for (const ComparedColumn& c : columns)
        if (out.isEmpty() || out.last() != c.tab) out << c.tab;
    out.removeDuplicates();
    return out;
}

int Comparison::indexOf(qint64 company) const
{
    for (int i = 0; i < companies.size(); ++i)
        if (companies[i].code == company) return i;
    return -1;
}

Comparison compareCompanies(Connection& c, const QList<qint64>& companies)
{
    if (companies.size() < 2) throw DatabaseError(u("Escolha ao menos duas empresas para comparar os parâmetros."));
    // Rows are matched to companies by code, so a code given twice would only repeat the same row.
    if (QSet<qint64>(companies.begin(), companies.end()).size() != companies.size())
        throw DatabaseError(u("Uma empresa foi informada mais de uma vez na comparação."));

    // One statement for every company: its codes bound, one parameter each. The rows are
    // read straight off the statement (no data set), once each; the values are only read.
    QStringList names;
    platform::data::Params params;
    for (int i = 0; i < companies.size(); ++i) {
        // Parameters are named EMPRESA0, EMPRESA1, and so on, in the order of the list.
        names << QStringLiteral(":EMPRESA%1").arg(i);
        params.append({QStringLiteral("EMPRESA%1").arg(i), companies[i]});
    }
    const QString sql = mainTableSql(c.dialect(), QStringLiteral("P.CODIGO_EMPRESA IN (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    QHash<QString, int> fieldIndex;
    QVector<QVector<QVariant>> rows;
    c.read(
        sql, params,
        [&](QSqlQuery& q) {
            const QSqlRecord record = q.record();
            // Names go through the dialect and are upper-cased, so later look-ups by catalogue
            // name ignore case.
            for (int i = 0; i < record.count(); ++i) fieldIndex.insert(c.dialect().resultName(record.fieldName(i)).toUpper(), i);
            while (q.next()) {
                QVector<QVariant> values(record.count());
                for (int i = 0; i < record.count(); ++i) values[i] = q.value(i);
                rows.append(std::move(values));
            }
        },
        true);

    const int key = fieldIndex.value(keyColumnName(), -1);
    const int name = fieldIndex.value(QStringLiteral("RAZAO_SOCIAL"), -1);
    QHash<qint64, int> rowOf;
    // Each row is indexed by its key value, so a company the query did not return has no entry.
    for (int r = 0; r < rows.size(); ++r) rowOf.insert(rows[r].value(key).toLongLong(), r);

    Comparison out;
    // The row index of each company in the asked order, so texts and agreement line up with
    // companies.
    QVector<int> at;
    for (qint64 company : companies) {
        const auto it = rowOf.constFind(company);
        if (it == rowOf.constEnd())
            throw DatabaseError(rowNotVisibleText(company));
        out.companies.append({company, rows[*it].value(name).toString().trimmed()});
        at << *it;
    }

    for (const Placed& p : placedColumns()) {
        const Column& column = *p.column;
        ComparedColumn cc;
        cc.column = &column;
        cc.tab = column.tab.isEmpty() ? otherTabCaption() : column.tab;
        cc.group = groupText(column);
        cc.caption = column.caption.isEmpty() ? column.name : column.caption;
        // The column's own stored value is compared, not its text. A name missing from the result
        // gives index -1 and an invalid value for every company.
        const int own = fieldIndex.value(column.name.toUpper(), -1);
        QVector<QVariant> kinds;  // one value of each setting met, in the order met
        for (int i = 0; i < at.size(); ++i) {
            const int row = at[i];
            const auto field = [&](const QString& fieldName) -> QVariant {
                return rows[row].value(fieldIndex.value(fieldName.toUpper(), -1));
            };
            cc.texts << recordValueText(column, field);
            const QVariant value = rows[row].value(own);
            // Numbers are given in order of first occurrence. Values A, B, A give 0, 1, 0, and
            // kinds holds two values, so the column differs.
            int kind = 0;
            while (kind < kinds.size() && !sameValue(column, kinds[kind], value)) ++kind;
            if (kind == kinds.size()) kinds << value;
            cc.agreement << kind;
        }
        cc.differs = kinds.size() > 1;
        out.columns.append(std::move(cc));
    }
    return out;
}

QStringList differenceLines(const Comparison& comparison)
{
    QStringList lines;
    for (const ComparedColumn& c : comparison.columns) {
        if (!c.differs) continue;
        QStringList place{c.tab};
        // An empty group is left out, so the line reads "tab › caption".
        if (!c.group.isEmpty()) place << c.group;
        place << c.caption;
        QStringList texts;
        // "(vazio)" stands in for an empty text, so a blank setting still shows in the line.
        for (const QString& t : c.texts) texts << (t.isEmpty() ? QStringLiteral("(vazio)") : t);
        lines << place.join(groupSeparator()) + QStringLiteral(": ") + texts.join(QStringLiteral(" | "));
    }
    return lines;
}

}  // namespace parameters::compare
