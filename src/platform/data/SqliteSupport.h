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
// Finalizes the statements the stored objects kept prepared on a connection; runs before
// the connection closes.
void releaseStatements(sqlite3* db);

// Built-in functions every embedded connection has: NEXTVAL(name), SESSION_USER_NAME().
void installBuiltins(Connection& c);

// ---- Files of an embedded database ----
// A database is a main file and one file per schema beside it (<stem>_<SCHEMA>.db).
// Opening never creates a file: only createDatabase does, and it marks each file as
// this system's (SQLite's application id), so that a file of another program is
// recognised from its header and refused before anything is written to it.

// The file of an attached schema.
QString schemaFile(const QString& mainFile, const QString& schema);

// Creates the main file and the schema files of Connection::embeddedSchemaNames(), each
// an empty database with the mark, readable and writable by its owner only (mode 0600;
// the engine gives its journals the mode of their database file). Refuses when any of
// the files exists; on failure removes what it created. Throws DatabaseError.
void createDatabase(const QString& mainFile);

// What a file's header tells before any engine touches it.
enum class FileState { Missing, Unreadable, Foreign, Marked };
FileState inspectFile(const QString& file, QString* why = nullptr);

// The URI that opens an existing file without creating it, through the file layer that
// keeps every journal the engine creates readable by its owner only.
QString openUri(const QString& file);

// Checks that a file may be written (not read-only for the system or by its mode, and
// its folder takes the journal files); throws DatabaseError naming `what` otherwise.
void requireWritable(const QString& file, const QString& what);

// Answers whether the engine opened database `schema` of the connection read-only.
bool openedReadOnly(Connection& c, const QString& schema);

// The engine's own text for a database it may not write.
QString readOnlyText();

// Unregisters the file layer from the engine (the engine outlives this code when it is
// unloaded as a plug-in). Connections using it must be closed first.
void releaseFileLayer();

}  // namespace platform::data::sqlite
