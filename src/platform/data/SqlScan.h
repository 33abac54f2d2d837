#pragma once
// Walking a statement's text: the quoted texts, quoted names and comments that code
// rewriting a statement must step over.

#include <QString>

namespace platform::data {

struct SqlSpan {
    enum class Kind { None, Literal, QuotedName, Comment };
    Kind kind = Kind::None;
    qsizetype length = 0;
};

// The literal ('...'), quoted name ("...") or comment (-- to the end of the line, /* ... */)
// that starts at position i of the statement, if any; doubled quotes stay inside.
inline SqlSpan spanAt(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    if (i >= n) return {};
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (sql[j] == c) {
                if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                ++j;
                break;
            }
            ++j;
        }
        return {c == QLatin1Char('"') ? SqlSpan::Kind::QuotedName : SqlSpan::Kind::Literal, j - i};
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
        qsizetype j = i;
        while (j < n && sql[j] != QLatin1Char('\n')) ++j;
        return {SqlSpan::Kind::Comment, j - i};
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
        const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
        return {SqlSpan::Kind::Comment, (end < 0 ? n : end + 2) - i};
    }
    return {};
}

}  // namespace platform::data
