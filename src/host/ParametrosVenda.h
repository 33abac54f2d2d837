/* Entry points of libParametrosVenda.so, as a host program binds them.
 *
 * Order of use: load the library, DBSyncXE once, then any number of SetEmpresa
 * and Ex_F_ParametrosVenda, then LibExit, then unload.
 *
 * No C++ exception ever leaves these functions. As their signatures return
 * nothing, a failure is reported through ParametrosVendaLastError(): after each
 * call it answers the text of that call's error (UTF-8), or "" when the call
 * succeeded. The text stays valid until the next call into the library.
 *
 * Diagnostics: when the environment variable KORVA_SESSION_TRACE names a file,
 * DBSyncXE and SetEmpresa append to it one line each, "DBSyncXE EMPRESA=<n>" /
 * "SetEmpresa EMPRESA=<n>", with the company read back from the database session
 * after the call (no password or other setting is ever written there). */
#ifndef PARAMETROS_VENDA_H
#define PARAMETROS_VENDA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PARAMETROS_VENDA_EXPORT __attribute__((visibility("default")))

/* Opens the database session. The first two arguments are ignored; settings is
 * the text of NAME=VALUE lines ("SERVER NAME", "USER NAME", "PASSWORD",
 * "DEFAULT COMPANY") in the locale's 8-bit encoding. */
PARAMETROS_VENDA_EXPORT void DBSyncXE(int32_t reserved1, int32_t reserved2, const char* settings);
/* Switches the session's company. */
PARAMETROS_VENDA_EXPORT void SetEmpresa(double empresa);
/* Opens the parameters list. The first argument is ignored; of modal only the low
 * byte counts: non-zero shows the list modally (the call returns when it closes),
 * zero shows it and returns at once. */
PARAMETROS_VENDA_EXPORT void Ex_F_ParametrosVenda(int32_t reserved, int32_t modal);
/* Frees the library's resources before the host unloads it. */
PARAMETROS_VENDA_EXPORT void LibExit(void);
/* The error text of the last call, "" after a call that succeeded. */
PARAMETROS_VENDA_EXPORT const char* ParametrosVendaLastError(void);

typedef void (*DBSyncXEFn)(int32_t, int32_t, const char*);
typedef void (*SetEmpresaFn)(double);
typedef void (*Ex_F_ParametrosVendaFn)(int32_t, int32_t);
typedef void (*LibExitFn)(void);
typedef const char* (*ParametrosVendaLastErrorFn)(void);

#ifdef __cplusplus
}
#endif

#endif
