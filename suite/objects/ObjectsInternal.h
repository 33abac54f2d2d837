#pragma once
// Shared pieces of the stored-object implementations (not part of the public API).

#include <functional>
#include "platform/data/Connection.h"
#include "platform/data/SqliteSupport.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

namespace suite::objects {

using platform::data::Connection;
using platform::data::DatabaseError;
using platform::data::sqlite::CallContext;

// State of the session package on one connection.
struct SessionState {
    QVariant company;       // set by KORVA.PKG_KORVA.SET_EMPRESA; null until then
    bool nlsSet = false;    // KORVA.SET_NLS_PARAMETERS ran
    QStringList roles;      // roles enabled with SET_ROLE
};
using State = std::shared_ptr<SessionState>;

// Registration, one function per source file.
void registerSessionObjects(Connection& c, const State& s);
void registerFormattingObjects(Connection& c);
void registerJobObjects(Connection& c, const State& s);
void registerFinanceObjects(Connection& c, const State& s);

// The connection's database user, upper case.
QString sessionUser(const CallContext& ctx);
// The session's company; nullopt when none or 0.
std::optional<qint64> sessionCompany(const State& s);

// An integer argument (number or numeric text); nullopt for null. Throws for text
// that is not a number.
std::optional<qint64> integerArg(const QVariant& v, const QString& what);
// A date-time argument (date-time, or text "yyyy-MM-dd[ HH:mm:ss]" or "dd/MM/yyyy[ HH:mm:ss]");
// nullopt for null. Throws for anything else.
std::optional<QDateTime> dateArg(const QVariant& v, const QString& what);

// Date-time and day as the embedded engine stores them.
QString dbDateTime(const QDateTime& t);
QString dbDay(const QDate& d);  // the day at 00:00:00
QString isoDay(const QDate& d); // "yyyy-MM-dd", for comparing with date(column)

bool tableExists(sqlite3* db, const QString& schema, const QString& table);

// Records a run of a job routine in KORVA.LOG_EXECUCAO_ROTINA.
void recordRun(const CallContext& ctx, const QString& routine, const std::optional<qint64>& company, qint64 rows);

// Companies whose parameter row has the given flag at 1: the session's company
// alone when one is selected, otherwise every company.
QVector<qint64> companiesWithFlag(const CallContext& ctx, const State& s, const QString& flagColumn);

// Runs a job routine for each of those companies, recording each run with the rows
// perCompany reports (one run of the session's company when none has the flag on);
// answers the rows of all runs.
qint64 runForCompanies(const CallContext& ctx, const State& s, const QString& routine, const QString& flagColumn,
                       const std::function<qint64(qint64 company)>& perCompany);

}  // namespace suite::objects
