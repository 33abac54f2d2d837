#pragma once
// The suite's stored objects on a PostgreSQL server: PL/pgSQL functions with the same
// contracts as the embedded engine's, the job queue, the views, the change-log and
// company-grant triggers, the application role and the logins (real server roles).

#include "platform/data/Connection.h"
#include "suite/Database.h"

#include <QString>

namespace suite::objects::postgres {

// Runs on an admin connection once the schemas, tables and sequences exist: creates the
// functions, views, triggers, the application role's privileges and its checks.
void createObjects(platform::data::Connection& c);

// Stores the keys of the application role's password (see korva.set_role), computed
// here: the password itself never reaches the server, nor its statements or logs.
void storeRolePassword(platform::data::Connection& c, const QString& role, const QString& password);

// A login of the suite: a server role with a password (an existing role gets the new
// password), its row of restrictions, the application role, and its companies. The
// server receives the password's stored form, computed here, never the password.
void createUser(platform::data::Connection& c, const QString& user, const QString& password, const UserOptions& options);

}  // namespace suite::objects::postgres
