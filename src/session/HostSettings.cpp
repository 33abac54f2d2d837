/*
 * Turns the host's NAME=VALUE settings text into a map and copies the known settings into a
 * connection's settings. parseHostSettings splits on CR LF, CR or LF and upper-cases each name.
 * applyHostSettings and companyFromSetting read values from that map.
 */
#include "session/HostSettings.h"

#include "platform/data/DisplayFormat.h"

#include <QRegularExpression>

namespace session {

QMap<QString, QString> parseHostSettings(const QString& text)
{
    QMap<QString, QString> out;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(lineBreak)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString name = line.left(eq).toUpper();
        // Names are upper-cased before the contains check, so the first line wins: for "a=1"
        // followed by "A=2" the map holds A → 1.
        if (!out.contains(name)) out.insert(name, line.mid(eq + 1));
    }
    return out;
}

void applyHostSettings(platform::data::ConnectionSettings& settings, const QString& text)
{
    const QMap<QString, QString> values = parseHostSettings(text);
    settings.serverName = values.value(kServerName);
    settings.userName = values.value(kUserName);
    settings.password = values.value(kPassword);
    const QString company = values.value(kDefaultCompany);
    // The three fields above are overwritten even with empty text, but an empty or absent company
    // is erased from params rather than stored as an empty string.
    if (company.isEmpty()) settings.params.remove(kDefaultCompany);
    else settings.params.insert(kDefaultCompany, company);
}

double companyFromSetting(const QString& value)
{
    double company = 0;
    if (!platform::data::parseNumber(value.trimmed(), company)) return 0;
    return company;
}

}  // namespace session
