#pragma once
// Embedded-engine support: stored functions written in C++ and registered on a
// connection, callable from SQL under their qualified names (SCHEMA.PACKAGE.NAME).

#include "platform/data/Connection.h"

#include <QVariant>
#include <QVariantList>

#include <functional>

struct sqlite3;

namespace platform::data::sqlite {

// What a stored function receives besides its arguments.
struct CallContext {
    sqlite3* db = nullptr;
    Connection* connection = nullptr;
};

// Raises a database error from inside a stored function (the statement fails with this text).
using Function = std::function<QVariant(CallContext& ctx, const QVariantList& args)>;

// Registers a function (nArgs = -1 for any number) on an open embedded connection.
// SQL may then call it as `KORVA.PKG_KORVA.GET_EMPRESA(...)`; a function without
// arguments may also be named without parentheses, as the suite's SQL does.
void registerFunction(Connection& c, const QString& qualifiedName, int nArgs, Function fn);

// The local name under which a qualified function is registered.
QString localName(const QString& qualifiedName);

// Rewrites calls of registered functions to their local names.
QString rewriteCalls(const QString& sql);

// Raw statements for use inside stored functions (they must not go through Connection::exec,
// which is not re-entrant while a statement runs). Values are always bound.
QVariantList queryRow(sqlite3* db, const QString& sql, const QVariantList& binds = {});
QVector<QVariantList> queryRows(sqlite3* db, const QString& sql, const QVariantList& binds = {});
int execute(sqlite3* db, const QString& sql, const QVariantList& binds = {});  // rows changed

sqlite3* handle(Connection& c);

// Built-in functions every embedded connection has: NEXTVAL(name), SESSION_USER_NAME().
void installBuiltins(Connection& c);

}  // namespace platform::data::sqlite
