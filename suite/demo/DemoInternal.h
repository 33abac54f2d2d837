#pragma once
// Shared state of one demo load: the company group being built and the steps
// that fill each area. Each step writes through TableWriter and reads back
// only what it wrote itself or what an earlier step wrote.

#include "suite/Database.h"
#include "suite/demo/DemoIdentity.h"
#include "suite/demo/DemoWriter.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>

namespace suite::demo {

struct Company {
    int code = 0;
    QString legalName;    // RAZAO_SOCIAL
    QString shortName;    // NOME
    QString cnpj;         // digits
    Place place;
    bool head = false;
    bool hasUnit = true;        // KORVA.UNIDADE row (database link)
    bool hasParameters = true;  // KORVA_VEN.PARAMETROS row
};

struct DemoUser {
    QString name;             // database user
    QString fullName;
    QVector<int> companies;   // companies the user may work in
    bool allCompanies = false;  // also those created later
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// The scheduled routines a company has switched on. Shared routines run as one
// job for every company that uses them; the others as one job per company.
struct JobPlan {
    bool reminder = false;      // due-title reminder, always job 200001
    bool cancel = false;        // order cancellation (shared)
    bool punctuality = false;   // punctuality history (shared)
    bool inactivity = false;    // inactivity block (shared)
    bool delinquency = false;   // delinquency block (per company)
    bool accumulation = false;  // biggest accumulation (shared)
    bool exposure = false;      // biggest exposure (per company)
};
JobPlan jobPlan(const Company& co);

// Hours of the jobs, as fractions of a day.
struct JobHours {
    static constexpr double reminder = 6.0 / 24;
    static constexpr double cancel = 23.0 / 24;
    static constexpr double punctuality = 1.0 / 24;
    static constexpr double inactivity = 2.0 / 24;
    static constexpr double delinquency = 3.0 / 24;
    static constexpr double accumulation = 4.0 / 24;
    static constexpr double exposure = 4.5 / 24;
};

struct JobNumbers {
    qint64 cancel = 0;
    qint64 punctuality = 0;
    qint64 inactivity = 0;
    qint64 accumulation = 0;
    QHash<int, qint64> delinquency;  // company -> job
    QHash<int, qint64> exposure;     // company -> job
};

struct Group {
    Group(platform::data::Connection& conn, const DemoOptions& o)
        : c(conn), options(o), random(o.seed), catalog(conn), today(QDate::currentDate())
    {
    }

    platform::data::Connection& c;
    DemoOptions options;
    Random random;
    Catalog catalog;
    QDate today;  // dates of the demo are relative to the day it is created

    QVector<Company> companies;
    QVector<DemoUser> users;
    QHash<int, QVector<int>> warehouses;  // company -> warehouse codes
    QVector<int> customers;
    QVector<int> suppliers;
    QVector<int> agents;
    int nextEntity = 1;
    JobNumbers jobs;

    const Company& head() const { return companies.first(); }
    // A value of the sequence, for rows of tables that the editor extends later.
    qint64 nextValue(const QString& sequence);

private:
    QHash<QString, QSqlQuery> sequenceQueries_;
};

void loadCompanies(Group& g);
void loadUsers(Group& g);
void loadMasterData(Group& g);
void loadPartners(Group& g);
void loadReceivables(Group& g);
void loadCompanyLists(Group& g);
void loadJobs(Group& g);
void loadParameters(Group& g);
// Rows for every look-up table of the parameter row that is still empty.
void fillEmptyLookups(Group& g);

}  // namespace suite::demo
