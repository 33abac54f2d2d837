// The C entry points of libParametrosVenda.so. Every failure is caught here and
// kept as the last error text: nothing but a return crosses back into the host.

#include "host/ParametrosVenda.h"

#include "host/HostLibrary.h"
#include "platform/data/Errors.h"

#include <QString>

#include <exception>
#include <string>

namespace {

std::string& lastError()
{
    static std::string text;
    return text;
}

// Why the load-time initialisation failed; every entry point then reports it.
std::string& loadFailure()
{
    static std::string text;
    return text;
}

template <typename Work>
void guarded(Work&& work) noexcept
{
    try {
        lastError() = loadFailure();
        if (!lastError().empty()) return;
        work();
    } catch (const platform::data::DatabaseError& e) {
        lastError() = e.message().toStdString();
    } catch (const std::exception& e) {
        lastError() = e.what();
    } catch (...) {
        lastError() = "Erro desconhecido na biblioteca de Parâmetros de Venda.";
    }
}

// Runs when the library is loaded.
__attribute__((constructor)) void loadLibrary() noexcept
{
    guarded([] { host::initializeLibrary(); });
    loadFailure() = lastError();
}

// Runs when the library is unloaded (dlclose, or the end of the process), also when the
// host never called LibExit: the host's application would otherwise keep windows and an
// event filter whose code is gone.
__attribute__((destructor)) void unloadLibrary() noexcept
{
    try {
        host::unloadLibrary();
    } catch (...) {
        // Nothing may reach a host that is unloading the library.
    }
}

}  // namespace

extern "C" {

void DBSyncXE(int32_t, int32_t, const char* settings)
{
    guarded([settings] { host::DBSyncXE(settings ? QString::fromLocal8Bit(settings) : QString()); });
}

void SetEmpresa(double empresa)
{
    guarded([empresa] { host::SetEmpresa(empresa); });
}

void Ex_F_ParametrosVenda(int32_t, int32_t modal)
{
    guarded([modal] { host::Ex_F_ParametrosVenda(modal); });
}

void LibExit(void)
{
    guarded([] { host::LibExit(); });
}

const char* ParametrosVendaLastError(void)
{
    return lastError().c_str();
}

}  // extern "C"
