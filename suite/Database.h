#pragma once
// Creating the suite's database stand-in on a connection: schema, logins, demo data.
// Serving it at run time is Runtime.h's part.

#include "platform/data/Connection.h"
#include "suite/Runtime.h"

#include <QList>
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

// A database user of the stand-in.
struct UserOptions {
    bool noInsert = false;         // restrictions read by KORVA.PKG_KORVA.GET_NO_INSERT / _UPDATE / _DELETE
    bool noUpdate = false;
    bool noDelete = false;
    bool allCompanies = false;     // may work in every company, also in those created later
    QList<qint64> companies;       // companies granted besides (KORVA.USUARIO_EMPRESA)
    int hashIterations = 0;        // PBKDF2 iterations of the password hash; 0 = the default
};

// Extra connection parameter ("1") that lets a database without users be opened, so
// that createSchema can run on it. A database that has users always checks the login.
QString setupParameter();

// Creates the files of a new, empty embedded database at PATH: the main file and the
// schema files beside it, readable by their owner only. Connections open only databases
// that exist, so this comes before the first connection (with setupParameter) that runs
// createSchema. Throws DatabaseError, also when any of the files exists already.
void createEmbeddedDatabase(const QString& path);

// Creates every schema object of the stand-in (tables, sequences, views, stored objects)
// on an open connection to an empty database, and the users of the credentials: the
// demo user may work in every company (those the demo data creates included) and holds
// the application role, whose password is the credentials' role password.
void createSchema(platform::data::Connection& c, const Credentials& credentials);

// Fills a created database with the demo company group.
void loadDemo(platform::data::Connection& c, const DemoOptions& options);

// Generates fresh credentials (cryptographically random).
Credentials generateCredentials();

// User administration of a created database. User names are kept in upper case;
// passwords only as salted hashes. Every user holds the application role.
void createUser(platform::data::Connection& c, const QString& user, const QString& password, const UserOptions& options = {});
void grantCompany(platform::data::Connection& c, const QString& user, qint64 company);

}  // namespace suite
