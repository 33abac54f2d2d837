#pragma once
// Comparing the parameter rows of two or more companies column by column: every column
// of the row, in the editor's order by tab and group with its captions, with how its
// value reads for each company and whether the companies differ in it. The rows are
// read through the record query, so that references read as the editor shows them
// (code and description), and only rows of companies the user may see are read.

#include "parameters/ColumnCatalogue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace platform::data {
class Connection;
}

namespace parameters::compare {

struct ComparedCompany {
    qint64 code = 0;
    QString name;  // RAZAO_SOCIAL
};

struct ComparedColumn {
    const Column* column = nullptr;
    QString tab;      // the editor's tab, or otherTabCaption() for the columns no control edits
    QString group;    // the panels and pages inside the tab joined by groupSeparator(); may be empty
    QString caption;  // the editor's caption; the column's name when it has none
    QStringList texts;  // how the value reads, one per compared company, in their order
    bool differs = false;
    // Which companies hold the same setting: companies with the same number agree (the
    // first company's is 0), one per compared company.
    QVector<int> agreement;
};

struct Comparison {
    QVector<ComparedCompany> companies;  // in the order asked for
    QVector<ComparedColumn> columns;     // tab by tab in the editor's order, group by group

    bool differs() const;
    int differingCount() const;
    // The tabs in the order the columns come, each once.
    QStringList tabs() const;
    // The position of a company among the compared ones, or -1.
    int indexOf(qint64 company) const;
};

// Where the columns that no control of the editor edits are listed, last.
QString otherTabCaption();
// Between the levels of a column's place: tab, groups, caption.
QString groupSeparator();

// Whether a column takes part in a comparison: not the key, which always differs, nor the
// numbers of the company's own scheduled jobs, which are never shared between companies.
bool isCompared(const Column& column);

// Reads the rows of the companies (one statement, their codes bound) and compares them.
// Throws DatabaseError naming the first company that has no row the user may see, and
// for fewer than two companies or a company named twice.
Comparison compareCompanies(platform::data::Connection& c, const QList<qint64>& companies);

// "tab › group › caption: text | text", one line per differing column.
QStringList differenceLines(const Comparison& comparison);

}  // namespace parameters::compare
