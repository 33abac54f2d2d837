#pragma once
// The library's start and end and the work behind each entry point. The C
// entry points only convert their arguments and catch every failure.

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace host {

// Load-time initialisation: creates the session module (both connections closed)
// and registers the embedded engine's stored objects. Idempotent.
void initializeLibrary();

// The application object: a QApplication that exists already is used; otherwise one is
// created (a QCoreApplication when no display is available, so that the session still
// works). Answers whether the library created it.
bool ensureApplication();

// Copies the host's settings into the main connection and opens it (the session set-up
// runs as it opens). Throws on failure; the connection then stays closed.
void DBSyncXE(const QString& settings);
// Switches the session's company.
void SetEmpresa(double empresa);
// Opens the parameters list; only the low byte of the flag counts (non-zero = modal).
void Ex_F_ParametrosVenda(std::int32_t modalFlag);
// Frees what the library created.
void LibExit();

// What LibExit does; safe to repeat, and run by itself when the host's application
// object ends before LibExit was called.
void releaseLibrary();
// Runs when the library is unloaded, whether or not LibExit ran: nothing of its code may
// stay reachable from the host's process (windows, event filters, application children,
// pending deletions, the embedded engine's file layer).
void unloadLibrary();

bool isModalFlag(std::int32_t flag);

// True when the server clock is within 0.125 day (three hours) of the local clock,
// bounds included.
bool clocksAgree(const QDateTime& server, const QDateTime& local);

// The newest list window (null when none exists).
QWidget* F_ParametrosVenda();

// Creates the list window. Replaceable (an empty function restores the default).
using ListFormFactory = std::function<QWidget*()>;
ListFormFactory setListFormFactory(ListFormFactory factory);

// Shows a window modally and returns when it is closed. Replaceable likewise.
using ModalRunner = std::function<void(QWidget&)>;
ModalRunner setModalRunner(ModalRunner runner);

// Writes a line to the file named by KORVA_SESSION_TRACE, when it is set.
void trace(const QString& line);

}  // namespace host
