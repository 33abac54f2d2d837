/*
 * Defines the look-ups of the Faturamento tab and the code that drives them. faturamentoLookups
 * lists LookupInstance entries, each pairing a code column with the search it opens. All but the
 * first also give the table, key and filter used to fill description columns or refuse a code. The
 * reception destination is handled by hand: searchDestination picks one by id, and destinationExit
 * reconciles a typed code with the stored id. billingGridCells describes the grid's three look-up
 * cells; searchGridCell fills them from a picked search row and validateGridCell from typed text,
 * sharing the vExibiuMensagemValidacao flag with the grid, which resets it to N on each edit.
 */
#include "editor/commercial/faturamento/FaturamentoLookups.h"

#include "editor/shell/TabHost.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// The reception destinations as the materials module shows them.
const QString kDestinations = QStringLiteral("KORVA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT");
// A destination is found either by its code or by this id, and the row keeps both, in
// CODIGO_DESTINO and ID_DESTINO_RECEPCAO.
const QString kDestinationId = QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO");

// Null, or text that is empty after trimming.
bool isBlank(const QVariant& value)
{
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// The number a code holds, 0 for none.
double numberOf(const QVariant& value)
{
    // A blank value gives 0. Trimmed text that parses gives its number, so " 12 " gives 12. Text
    // that fails to parse gives -1, which never compares equal to the 0 of a blank code.
    double number = 0;
    if (!isBlank(value) && !platform::data::parseNumber(value.toString().trimmed(), number)) return -1;
    return number;
}

// Only a record in Edit or Insert state is validated; in any other state validateGridCell returns
// at once.
bool editing(const Query& row)
{
    return row.state() == platform::data::DataSetState::Edit || row.state() == platform::data::DataSetState::Insert;
}

}  // namespace

const QVector<LookupInstance>& faturamentoLookups()
{
    // Built once, on the first call. Each entry names only the members it uses and the rest keep
    // their defaults. The stock-movement entry alone sets acceptedFrom and acceptedWhen, repeating
    // in SQL the filter of its own search. The CFOP entry writes UPPER(NOME), the same expression
    // its search shows. The warehouse search carries the {EMPRESA} mark.
    static const QVector<LookupInstance> instances = {
        // The search sets the code only: the description shown is the row's own.
        {.codeColumn = QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA"),
         .searchSql = u("select Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\"\n"
                        "  from Korva_Fin.Tipo_Baixa\n"
                        " where Tipo = 'N'\n"
                        " order by Descricao"),
         .defaultField = 2,
         .defaultOperator = 2},

        {.codeColumn = QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO"),
         .searchSql = u("select codigo_instrucao_cobranca \"Código\", descricao \"Descrição\"\n"
                        "  from korva_fin.instrucao_cobranca\n"
                        " where gera_remessa = 1 and tipo_complemento = 'C'"),
         .defaultField = 2,
         .defaultOperator = 2,
         .table = QStringLiteral("KORVA_FIN.INSTRUCAO_COBRANCA"),
         .keyColumn = QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
         .condition = QStringLiteral("tipo_complemento ='C' and gera_remessa = 1"),
         .writes = {{QStringLiteral("DESC_INSTRUCAO_CANCELAMENTO"), QStringLiteral("DESCRICAO")}},
         .clearWhenEmpty = true},

        // Only an entry movement whose species neither affects nor overrides the average cost.
        {.codeColumn = QStringLiteral("TIPO_MOV_ESTOQUE_CANCELAMENTO"),
         .searchSql = u("SELECT T.CODIGO_TIPO_MOVIMENTACAO \"Código\", T.DESCRICAO \"Descrição\"\n"
                        "  FROM KORVA_MAT.TIPO_MOVIMENTACAO T\n"
                        "  JOIN KORVA_MAT.ESPECIE E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE\n"
                        " WHERE T.OPERACAO = 'E'\n"
                        "   AND E.INCIDE_VALOR_CUSTO = 0\n"
                        "   AND E.SOBREPOR_VALOR_CUSTO = 0"),
         .defaultField = 2,
         .defaultOperator = 2,
         .table = QStringLiteral("KORVA_MAT.TIPO_MOVIMENTACAO"),
         .keyColumn = QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"),
         .writes = {{QStringLiteral("DESC_MOV_CANCELAMENTO_ESTORNO"), QStringLiteral("descricao")}},
         .refusedMessage = u("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que "
                             "não incida no Custo Médio."),
         .acceptedFrom = QStringLiteral("KORVA_MAT.TIPO_MOVIMENTACAO T JOIN KORVA_MAT.ESPECIE E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE"),
         .acceptedWhen = QStringLiteral("T.OPERACAO = 'E' AND E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0")},

        // A commercial auto-text: notification process 7.
        {.codeColumn = QStringLiteral("ID_AUTO_TEXTO_EXPED_FAT_EMAIL"),
         .searchSql = u("SELECT AT.ID_AUTO_TEXTO \"Código\", AT.NOME \"Nome\", AT.ASSUNTO \"Assunto\", AT.MENSAGEM \"Mensagem\",\n"
                        "       AT.ID_PROCESSO_NOTIFICACAO \"Id Processo Notificação\", PN.DESCRICAO \"Descrição\"\n"
                        "  FROM KORVA.AUTO_TEXTO AT\n"
                        "  LEFT JOIN KORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO\n"
                        " WHERE AT.ID_PROCESSO_NOTIFICACAO = 7"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA.AUTO_TEXTO"),
         .keyColumn = QStringLiteral("ID_AUTO_TEXTO"),
         .condition = QStringLiteral("ID_PROCESSO_NOTIFICACAO = 7"),
         .writes = {{QStringLiteral("DESC_AUTO_TXT_EXPED_FAT_EMAIL"), QStringLiteral("NOME")}},
         .clearWhenEmpty = true,
         .refusedMessage = u("Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!")},

        // The warehouse the imported outgoing note takes the goods from: one of the row's company.
        {.codeColumn = QStringLiteral("ALMOXARIFADO_ESTOQUE_NOTA"),
         .searchSql = u("select a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\"\n"
                        "  from korva_mat.v_almoxarifado a\n"
                        " where a.codigo_empresa = {EMPRESA}"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("korva_mat.v_almoxarifado"),
         .keyColumn = QStringLiteral("Codigo_Almoxarifado"),
         .writes = {{QStringLiteral("NOME_ALMOXARIFADO_ESTOQUE_NOTA"), QStringLiteral("Nome")}},
         .clearWhenEmpty = true,
         .notFoundMessage = u("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")},

        // An outgoing movement type.
        {.codeColumn = QStringLiteral("TIPO_MOVIMENTACAO_IMPORTACAO"),
         .searchSql = u("SELECT m.codigo_tipo_movimentacao \"Código\", m.descricao \"Descrição\", m.operacao \"Operação\"\n"
                        "  FROM KORVA_MAT.TIPO_MOVIMENTACAO M\n"
                        " WHERE m.operacao = 'S'"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("korva_mat.tipo_movimentacao"),
         .keyColumn = QStringLiteral("codigo_tipo_movimentacao"),
         .writes = {{QStringLiteral("DESCRICAO_TIPO_MOV_IMPORTACAO"), QStringLiteral("descricao")}},
         .clearWhenEmpty = true},

        // The CFOP of the ICMS retained on interstate freight: an outgoing nature of operation.
        {.codeColumn = QStringLiteral("RETENCAO_ICMS_FRETE_CFOP"),
         .searchSql = u("SELECT CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Descrição\"\n"
                        "  FROM KORVA_MAT.NATUREZA_OPERACAO\n"
                        " WHERE OPERACAO = 'S'\n"
                        " ORDER BY NOME"),
         .defaultField = 2,
         .defaultOperator = 1,
         .table = QStringLiteral("KORVA_MAT.NATUREZA_OPERACAO"),
         .keyColumn = QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
         .condition = QStringLiteral("OPERACAO = 'S'"),
         .writes = {{QStringLiteral("RETENCAO_ICMS_FRETE_CFOP_DESC"), QStringLiteral("UPPER(NOME)")}},
         .notFoundMessage = u("Natureza de Operação de Saída informada não foi encontrada!")},
    };
    return instances;
}

// ---- the reception destination ----

QString destinationSearchSql(int coldRoomAddressing)
{
    // A value of 1 lists destinations that have a cold room (id_camara set); any other value lists
    // those without one. Both lists keep only active destinations.
    return u("SELECT codigo_destino \"Código\", descricao \"Descrição\", ID_DESTINO_RECEPCAO_PRODUTO \"Id\"\n"
             "  FROM KORVA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT\n"
             " WHERE %1\n"
             " ORDER BY codigo_destino")
        .arg(coldRoomAddressing == 1 ? QStringLiteral("id_camara is not null AND ATIVO = 1") : QStringLiteral("id_camara is null AND ATIVO = 1"));
}

QVariant searchDestination(Query& row, int coldRoomAddressing)
{
    // The value returned by the search is used as the destination id. A null result means nothing
    // was picked, and the row is left untouched.
    const QVariant id = openWordSearch(destinationSearchSql(coldRoomAddressing), 3, 2, 3);
    if (id.isNull()) return {};
    // Only the id is written here. The code is looked up from that id and returned to the caller.
    setRowValue(row, QStringLiteral("ID_DESTINO_RECEPCAO"), id);
    return session::BuscaValor(kDestinations, QStringLiteral("CODIGO_DESTINO"), kDestinationId, id);
}

void destinationExit(Query& row)
{
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_DESTINO")).value();
    // A blank or zero code clears code, description and id together. An unparsable code gives -1
    // and goes on to the lookup like any other code.
    if (numberOf(code) == 0) {
        for (const char* column : {"CODIGO_DESTINO", "DESC_DESTINO_RECEP", "ID_DESTINO_RECEPCAO"})
            setRowValue(row, QString::fromLatin1(column), QVariant());
        return;
    }
    const QVariant description = session::BuscaValor(kDestinations, QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_DESTINO"), code);
    // An unknown code keeps the typed text but clears description and id, shows the error, then
    // throws Abort.
    if (description.isNull()) {
        platform::ui::showError(u("Destino de Recepção não encontrado. Por favor, verifique!"));
        setRowValue(row, QStringLiteral("DESC_DESTINO_RECEP"), QVariant());
        setRowValue(row, QStringLiteral("ID_DESTINO_RECEPCAO"), QVariant());
        throw platform::data::Abort();
    }
    setRowValue(row, QStringLiteral("DESC_DESTINO_RECEP"), description);
    // The row stores the destination it shows: the one picked when it has this code, else the code's own.
    const QVariant id = row.fieldByName(QStringLiteral("ID_DESTINO_RECEPCAO")).value();
    // The current id is kept only when the destination it names has the typed code; otherwise it
    // is replaced by the id found for that code. Example: after picking a destination whose code
    // is 5, typing 5 keeps that id, while typing 7 replaces it with the id looked up for 7.
    if (id.isNull() || numberOf(session::BuscaValor(kDestinations, QStringLiteral("CODIGO_DESTINO"), kDestinationId, id)) != numberOf(code))
        setRowValue(row, QStringLiteral("ID_DESTINO_RECEPCAO"),
                    session::BuscaValor(kDestinations, kDestinationId, QStringLiteral("CODIGO_DESTINO"), code));
}

// ---- the look-up cells of the billing grid ----

const QVector<GridLookupCell>& billingGridCells()
{
    // Built once. Each cell shows column, keeps its key in storedColumn, and has two fill paths:
    // pickWrites read from table by keyColumn after a search, and typedWrites copy from the
    // typedSql row after typing. In all three cells the first typedWrites target is storedColumn,
    // the one validateGridCell clears on a failed match.
    static const QVector<GridLookupCell> cells = {
        // Document models that print a load list.
        {.column = QStringLiteral("DESCRICAO_TERMO_COMPROMISSO"),
         .storedColumn = QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"),
         .searchSql = u("SELECT MD.ID_MODELO_DOCUMENTO \"Código\", MD.DESCRICAO \"Descrição\"\n"
                        "  FROM KORVA.MODELO_DOCUMENTO MD\n"
                        " WHERE EXISTS (SELECT 1 FROM KORVA.MODELO_DOCUMENTO_PARAMETRO MDP\n"
                        "                WHERE MDP.ID_MODELO_DOCUMENTO = MD.ID_MODELO_DOCUMENTO\n"
                        "                  AND MDP.NOME = 'SEQUENCIAL_ROMANEIO')\n"
                        " ORDER BY MD.ID_MODELO_DOCUMENTO"),
         .pickedColumn = QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"),
         .table = QStringLiteral("KORVA.MODELO_DOCUMENTO MD"),
         .keyColumn = QStringLiteral("MD.ID_MODELO_DOCUMENTO"),
         .condition = QStringLiteral("EXISTS (SELECT 1 FROM KORVA.MODELO_DOCUMENTO_PARAMETRO MDP "
                                     "WHERE MDP.ID_MODELO_DOCUMENTO = MD.ID_MODELO_DOCUMENTO AND MDP.NOME = 'SEQUENCIAL_ROMANEIO')"),
         .pickWrites = {{QStringLiteral("DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("MD.DESCRICAO")}},
         .typedSql = QStringLiteral("SELECT id_modelo_documento, descricao FROM korva.modelo_documento\n"
                                    " WHERE UPPER(descricao) = UPPER(:valor)"),
         .typedWrites = {{QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"), QStringLiteral("id_modelo_documento")},
                         {QStringLiteral("DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("descricao")}},
         .notFoundMessage = u("Termo Compromisso não cadastrado !")},

        // The species is typed by its code; the save reads its key from the code too.
        {.column = QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA"),
         .storedColumn = QStringLiteral("ESPECIE_TITULO_MEIA_NOTA"),
         .searchSql = u("SELECT codigo_especie \"Espécie Titulo\", descricao \"Descrição\"\n"
                        "  FROM korva_fin.especie_titulo"),
         .pickedColumn = QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA"),
         .table = QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
         .keyColumn = QStringLiteral("CODIGO_ESPECIE"),
         .pickWrites = {{QStringLiteral("DESCRICAO_ESPECIE_MEIA_NOTA"), QStringLiteral("DESCRICAO")},
                        {QStringLiteral("ESPECIE_TITULO_MEIA_NOTA"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")}},
         .typedSql = QStringLiteral("SELECT sequencial_especie_titulo, codigo_especie, descricao FROM korva_fin.especie_titulo\n"
                                    " WHERE UPPER(codigo_especie) = UPPER(:valor)"),
         .typedWrites = {{QStringLiteral("ESPECIE_TITULO_MEIA_NOTA"), QStringLiteral("sequencial_especie_titulo")},
                         {QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA"), QStringLiteral("codigo_especie")},
                         {QStringLiteral("DESCRICAO_ESPECIE_MEIA_NOTA"), QStringLiteral("descricao")}},
         .notFoundMessage = u("Espécie Titulo não cadastrado !")},

        {.column = QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"),
         .storedColumn = QStringLiteral("ESPECIE_COBRANCA_MEIA_NOTA"),
         .searchSql = u("SELECT ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\"\n"
                        "  FROM KORVA_FIN.ESPECIE_COBRANCA"),
         .pickedColumn = QStringLiteral("ESPECIE_COBRANCA_MEIA_NOTA"),
         .table = QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"),
         .keyColumn = QStringLiteral("ID_ESPECIE_COBRANCA"),
         .pickWrites = {{QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO")}},
         .typedSql = QStringLiteral("SELECT id_especie_cobranca, descricao FROM korva_fin.especie_cobranca\n"
                                    " WHERE UPPER(descricao) = UPPER(:valor)"),
         .typedWrites = {{QStringLiteral("ESPECIE_COBRANCA_MEIA_NOTA"), QStringLiteral("id_especie_cobranca")},
                         {QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), QStringLiteral("descricao")}},
         .notFoundMessage = u("Espécie Cobrança não cadastrado !")},
    };
    return cells;
}

// Returns false, changing nothing, when the search gives null. Otherwise the picked value goes
// into pickedColumn, and each pickWrites target gets its source read from table where keyColumn
// equals the picked value, under condition. For the species cell the picked value is the code, so
// both the description and the key SEQUENCIAL_ESPECIE_TITULO are read by code.
bool searchGridCell(const GridLookupCell& cell, Query& row)
{
    const QVariant picked = openWordSearch(cell.searchSql, 1, cell.defaultField, cell.defaultOperator);
    if (picked.isNull()) return false;
    setRowValue(row, cell.pickedColumn, picked);
    for (const LookupWrite& w : cell.pickWrites)
        setRowValue(row, w.target, session::BuscaValor(cell.table, w.source, cell.keyColumn, picked, cell.condition));
    return true;
}

void validateGridCell(const GridLookupCell& cell, Query& row)
{
    // Skipped outside Edit or Insert, and while vExibiuMensagemValidacao is not N. It stays S
    // after a not-found warning until the grid cell is edited again.
    if (!editing(row) || vExibiuMensagemValidacao != QLatin1String("N")) return;
    const QString typed = row.fieldByName(cell.column).asString().trimmed();
    // Emptied text clears every typedWrites target, the stored key included.
    if (typed.isEmpty()) {
        for (const LookupWrite& w : cell.typedWrites) setRowValue(row, w.target, QVariant());
        return;
    }
    Query found(row.connection());
    found.setSql(cell.typedSql);
    // typedSql applies UPPER on both sides, so case does not matter, and the text was trimmed
    // above, so leading and trailing spaces do not matter either.
    found.paramByName(QStringLiteral("valor")).setAsString(typed);
    found.open();
    // On no match: warn, mark the warning as shown, and clear only the stored key while the typed
    // text stays. Abort is then thrown.
    if (found.isEmpty()) {
        platform::ui::showWarning(cell.notFoundMessage);
        vExibiuMensagemValidacao = QStringLiteral("S");
        setRowValue(row, cell.typedWrites.first().target, QVariant());
        throw platform::data::Abort();
    }
    // Each source column of the found row goes into its target, so the typed text is replaced by
    // the stored spelling: typed caixa becomes the stored Caixa.
    for (const LookupWrite& w : cell.typedWrites) setRowValue(row, w.target, found.fieldByName(w.source).value());
}

}  // namespace editor
