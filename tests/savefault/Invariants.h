#pragma once
// What must hold between the parameter rows and the job queue whatever happened to a
// save: every job of a family is named by some row, every row that has a routine on
// names a job of its family that exists, and the companies that share a job share its
// hour.

#include "platform/data/Connection.h"

#include <QStringList>

namespace savefault {

// The violations found, each as a sentence; empty when everything holds.
QStringList jobViolations(platform::data::Connection& c);

}  // namespace savefault
