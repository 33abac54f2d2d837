/* A host program written in plain C, not linked to Qt: it loads the library by
 * path and drives it through its exported entry points only.
 *
 *   abi_c_host LIBRARY GOOD_SETTINGS BAD_SETTINGS
 *
 * It runs without a Qt application of its own: the library creates one.
 * Exit status 0 when every step behaved; the failing step is printed otherwise. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>

typedef void (*DBSyncXEFn)(int32_t, int32_t, const char*);
typedef void (*SetEmpresaFn)(double);
typedef void (*ExFParametrosVendaFn)(int32_t, int32_t);
typedef void (*LibExitFn)(void);
typedef const char* (*LastErrorFn)(void);

static int failed(const char* step, const char* detail)
{
    fprintf(stderr, "%s: %s\n", step, detail ? detail : "");
    return 1;
}

int main(int argc, char** argv)
{
    void* lib;
    DBSyncXEFn dbSync;
    SetEmpresaFn setEmpresa;
    ExFParametrosVendaFn openList;
    LibExitFn libExit;
    LastErrorFn lastError;

    if (argc != 4) return failed("usage", "abi_c_host LIBRARY GOOD_SETTINGS BAD_SETTINGS");
    lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) return failed("dlopen", dlerror());
    *(void**)(&dbSync) = dlsym(lib, "DBSyncXE");
    *(void**)(&setEmpresa) = dlsym(lib, "SetEmpresa");
    *(void**)(&openList) = dlsym(lib, "Ex_F_ParametrosVenda");
    *(void**)(&libExit) = dlsym(lib, "LibExit");
    *(void**)(&lastError) = dlsym(lib, "ParametrosVendaLastError");
    if (!dbSync || !setEmpresa || !libExit || !lastError || !openList)
        return failed("dlsym", "an entry point is missing");
    if (dlsym(lib, "_ZN7session14Global_LibraryE")) return failed("dlsym", "an internal symbol is exported");

    dbSync(7, 8, argv[3]);
    if (!*lastError()) return failed("DBSyncXE with a wrong password", "no error reported");
    printf("refused: %s\n", lastError());

    dbSync(0, 0, argv[2]);
    if (*lastError()) return failed("DBSyncXE", lastError());
    setEmpresa(3.0);
    if (*lastError()) return failed("SetEmpresa(3)", lastError());
    setEmpresa(12.0);
    if (*lastError()) return failed("SetEmpresa(12)", lastError());
    /* Low byte zero: modeless, the call returns at once (modal would wait for the user). */
    openList(0, 0x100);
    if (*lastError()) return failed("Ex_F_ParametrosVenda(0x100)", lastError());
    libExit();
    if (*lastError()) return failed("LibExit", lastError());
    dlclose(lib);
    puts("ok");
    return 0;
}
