#pragma once
// The session module: the main database connection that every query of the
// library uses, a second connection kept for worker use, the set-up of each new
// session for the suite (application role, language settings, company), the
// company switch and the daily log file.

#include "platform/data/Connection.h"

#include <QObject>
#include <QString>

namespace session {

class TGlobal_Library : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ePDVOFFLine READ ePDVOFFLine WRITE setEPDVOFFLine)

public:
    explicit TGlobal_Library(QObject* parent = nullptr);
    ~TGlobal_Library() override;

    // The main connection; its after-connect handler prepares the session.
    platform::data::Connection DBXConnection{QStringLiteral("OracleConnection")};
    // For worker use; nothing in this library opens it. Opening it copies the main
    // connection's settings (or, offline, points it at the point-of-sale user).
    platform::data::Connection SQLconectionThreads{QStringLiteral("OracleConnection")};

    // Offline point-of-sale mode: the main connection skips the session set-up and the
    // worker connection logs in as the point-of-sale user.
    bool ePDVOFFLine() const { return FePDVOFFLine; }
    void setEPDVOFFLine(bool on) { FePDVOFFLine = on; }

    // Switches the session's company.
    void SetEmpresa(double empresa);

    // Appends a line to the daily log "<prefix><yymmdd>.txt" ("Notificacoes_" when the
    // prefix is empty) in the log folder. Nothing is written when the folder cannot be
    // created; an error while appending throws std::runtime_error.
    void SaveLog(const QString& message, const QString& prefix);

    // The log folder: "LogPDV/" beside the host program's executable unless set.
    QString logFolder() const;
    void setLogFolder(const QString& folder) { logFolder_ = folder; }

    // Handlers.
    void FormCreate();
    void DBXConnectionAfterConnect(platform::data::Connection& connection);
    void SQLconectionThreadsBeforeConnect(platform::data::Connection& connection);

    // The suite's application role and the point-of-sale database user.
    static const QString kApplicationRole;
    static const QString kPdvUser;

private:
    bool FePDVOFFLine = false;
    QString logFolder_;
};

// The library's session module (null before it is created and after the library's exit).
extern TGlobal_Library* Global_Library;

// The line SaveLog writes for a message at a given moment, without its line break; a
// message that contains "FIM" (and not "INICIO") is followed by an empty line.
QString logLine(const QString& message, const QDateTime& now);
// The daily log file name for a prefix and a day.
QString logFileName(const QString& prefix, const QDate& day);

}  // namespace session
