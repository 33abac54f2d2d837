#pragma once
// The connection settings text the host hands to DBSyncXE: NAME=VALUE lines
// separated by CR, LF or CR LF. A name is matched without regard to case; the
// value is everything after the first "=", untrimmed.

#include "platform/data/Connection.h"

#include <QMap>
#include <QString>

namespace session {

// Names of the settings the library reads.
inline const QString kServerName = QStringLiteral("SERVER NAME");
inline const QString kUserName = QStringLiteral("USER NAME");
inline const QString kPassword = QStringLiteral("PASSWORD");
inline const QString kDefaultCompany = QStringLiteral("DEFAULT COMPANY");

// Every NAME=VALUE line, names in upper case; when a name repeats, its first line counts.
// Lines without "=" are skipped.
QMap<QString, QString> parseHostSettings(const QString& text);

// Copies "SERVER NAME", "USER NAME", "PASSWORD" and "DEFAULT COMPANY" into the
// connection's settings. A missing or empty value removes the setting; other
// parameters of the connection are left alone.
void applyHostSettings(platform::data::ConnectionSettings& settings, const QString& text);

// The company a "DEFAULT COMPANY" value selects: the number it holds, 0 when it is
// empty or not a number.
double companyFromSetting(const QString& value);

}  // namespace session
