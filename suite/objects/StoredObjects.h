#pragma once
// The suite's stored objects on the embedded engine: C++ functions registered on
// each connection under their qualified names, the per-connection triggers, and the
// login check. See Database.h for the public entry points.

#include "platform/data/Connection.h"

#include <QString>

namespace suite::objects {

// Extra connection parameter that lets a database without users be opened (while it
// is being created). Any other value, or a database that has users, checks the login.
inline QString setupParameter() { return QStringLiteral("KORVA SUITE SETUP"); }

// The application role of the suite.
inline QString applicationRole() { return QStringLiteral("KORVA_USER"); }

// Session initializer of embedded connections: registers the stored objects, checks
// the login, and creates the session's triggers. Throws DatabaseError on a refused login.
void initializeSession(platform::data::Connection& c);

// Creates the per-connection triggers whose tables exist: the change log of the
// parameter row and the automatic company grants. Safe to call again.
void installSessionTriggers(platform::data::Connection& c);

}  // namespace suite::objects
