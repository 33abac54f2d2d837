#pragma once
// A host that saves one company's parameter row through the list window and the editor's
// "&Grava", the way a user does, version after version. Each version changes the DANFE
// text, a plain column and the hours of several job families together, so that a row
// read back tells which version it holds and whether it holds all of it.
//
// Arguments: COMPANY FIRST_VERSION COUNT (0: until killed). The database and login come
// from the environment (KORVA_FAULT_SERVER, KORVA_FAULT_USER, KORVA_FAULT_PASSWORD,
// KORVA_ROLE_PASSWORD). Prints "READY" once the list is open, then "SAVED v" or
// "FAILED v: message" per version.

#include <QString>
#include <QStringList>

namespace savefault {

int runWorker(const QStringList& args);

// What version v writes.
QString danfeOf(int version);
double percentageOf(int version);
QString punctualityHourOf(int version);  // "HH:MM"
QString cancellationHourOf(int version);
bool delinquencyOnIn(int version);
QString delinquencyHourOf(int version);
QString exposureHourOf(int version);

}  // namespace savefault
