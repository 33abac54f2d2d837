#pragma once
// Creating and serving the suite's database stand-in on a connection.

#include "platform/data/Connection.h"

#include <QString>

namespace suite {

// Secrets generated when a stand-in database is created. Never logged or shown,
// except the demo login printed once by the creating tool.
struct Credentials {
    QString demoUser;        // e.g. "DEMO"
    QString demoPassword;
    QString rolePassword;    // password of the application role KORVA_USER (29 upper-case letters and digits)
};

struct DemoOptions {
    int companies = 8;       // companies and branches of the demo group (up to 1,000)
    quint32 seed = 20261216; // demo data is reproducible for a seed
};

// Registers the stored objects on every embedded connection that opens from now on
// (and checks its login). Idempotent; call once before opening connections.
void installEmbeddedObjects();

// Creates every schema object of the stand-in (tables, sequences, views, stored objects)
// on an open connection to an empty database, and the users of the credentials.
void createSchema(platform::data::Connection& c, const Credentials& credentials);

// Fills a created database with the demo company group.
void loadDemo(platform::data::Connection& c, const DemoOptions& options);

// Generates fresh credentials (cryptographically random).
Credentials generateCredentials();

}  // namespace suite
