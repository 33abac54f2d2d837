#include "editor/integration/integracao/IntegracaoLookups.h"

#include "platform/data/Text.h"

namespace editor {

using platform::data::u;

namespace {

// An API of the monitoring services: the name goes under its own field; a code that names
// nothing leaves it empty, without a message.
LookupInstance monitoringApi(const char* column, const char* name)
{
    LookupInstance api = integrationApiLookup();
    api.codeColumn = QString::fromLatin1(column);
    api.writes = {{QString::fromLatin1(name), QStringLiteral("NOME")}};
    return api;
}

}  // namespace

const LookupInstance& integrationApiLookup()
{
    static const LookupInstance api = {.searchSql = u("SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\"\n"
                                                      "  FROM KORVA_MAT.INTEGRACAO_API\n"
                                                      " ORDER BY NOME"),
                                       .resultField = 1,
                                       .defaultField = 2,
                                       .defaultOperator = 1,
                                       .table = QStringLiteral("KORVA_MAT.INTEGRACAO_API"),
                                       .keyColumn = QStringLiteral("ID_INTEGRACAO_API")};
    return api;
}

const QVector<LookupInstance>& integracaoLookups()
{
    static const QVector<LookupInstance> instances = {
        // Only credit expense types; the exit handler of the tab checks the typed code.
        {.codeColumn = QStringLiteral("CODIGO_DESPESA_PEDAGIO"),
         .searchSql = u("select codigo_despesa \"Código\", descricao \"Descrição\"\n"
                        "  from korva_fro.tipo_despesa\n"
                        " where tipo_despesa = 'C'\n"
                        " order by codigo_despesa"),
         .resultField = 1,
         .defaultField = 2,
         .defaultOperator = 2},
        monitoringApi("ID_API_CARGA_PATHFIND", "DSC_API_CARGA_PATHFIND"),
        monitoringApi("ID_API_CARGA_TRAFEGUS", "DSC_API_CARGA_TRAFEGUS"),
        monitoringApi("ID_API_APISUL", "DSC_API_APISUL"),
    };
    return instances;
}

}  // namespace editor
