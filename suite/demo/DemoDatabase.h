#pragma once
// A demo database on disk: its files, its creation with the demo company group,
// and the credentials file that goes with it (readable by its owner only).

#include "suite/Database.h"

#include <QString>
#include <QStringList>

namespace suite::demo {

struct DatabaseFiles {
    QString main;            // PATH
    QStringList schemas;     // <stem>_<SCHEMA>.db beside it
    QString credentials;     // PATH without ".db", plus ".credentials"
    // Every file of the database, the engine's journal files included.
    QStringList all() const;
};

DatabaseFiles databaseFiles(const QString& path);
// True when the main file or any schema file exists.
bool databaseExists(const DatabaseFiles& files);
// Removes the database files (not the credentials file). Throws DatabaseError.
void removeDatabase(const DatabaseFiles& files);

// Writes "USER NAME=", "PASSWORD=" and "ROLE PASSWORD=" lines to a file created
// with owner-only permissions and renamed into place. Throws DatabaseError.
void writeCredentials(const QString& file, const Credentials& credentials);
// Reads a credentials file. Throws DatabaseError when it is missing or incomplete.
Credentials readCredentials(const QString& file);

// Creates PATH (refusing an existing database unless force, which removes it first),
// its schema, the demo group and the credentials file; returns the credentials.
// A failure leaves no database files behind. Throws DatabaseError.
Credentials createDemoDatabase(const QString& path, const DemoOptions& options, bool force);

// The same on a PostgreSQL server. SERVER is "postgresql://admin@host:port/database": the
// admin login (a superuser, whose password is adminPassword) creates the database when it
// is missing, refuses one that already holds the suite unless force (which drops and
// recreates it), creates the schema and the demo group, and writes the credentials file.
// The logins it creates are server roles, shared by every database of the server.
Credentials createServerDemoDatabase(const QString& server, const QString& adminPassword, const DemoOptions& options,
                                     bool force, const QString& credentialsFile);

// Database name of a "postgresql://" SERVER NAME; throws DatabaseError when it is not a plain name.
QString serverDatabaseName(const QString& server);
// The same SERVER NAME naming another database of the same server.
QString withServerDatabase(const QString& server, const QString& database);

}  // namespace suite::demo
