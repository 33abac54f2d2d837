#pragma once
// The look-ups of the "Faturamento" tab: the code fields of the invoice cancellation and
// dispatch-file pages, the reception destination of a cancelled invoice's goods, and the
// three look-up cells of the billing grid, whose typed text is checked once per entry.

#include "editor/common/LookupInstance.h"

#include <QString>
#include <QVector>

namespace platform::data {
class Query;
}

namespace editor {

// The code fields with a search button (cancellation write-off type, instruction, stock
// reversal movement, dispatch e-mail auto-text).
const QVector<LookupInstance>& faturamentoLookups();

// ---- the reception destination ("Destino Recepção") ----

// The active destinations with a cold room when the workstation may address one
// (coldRoomAddressing 1), else those without: "Código", "Descrição", "Id".
QString destinationSearchSql(int coldRoomAddressing);
// The search of the code field: the picked destination's id goes into the row; answers its
// code (null when nothing was picked), which the field writes before running the exit.
QVariant searchDestination(platform::data::Query& row, int coldRoomAddressing);
// The exit of the code edit: a code of 0 or none clears the destination; a code found shows
// its description and stores that destination (the one picked when it has this code);
// one not found is refused (Abort after the message), its id and description cleared.
void destinationExit(platform::data::Query& row);

// ---- the look-up cells of the billing grid ----

struct GridLookupCell {
    QString column{};  // the column the cell shows and the user types into; the grid row's name
    QString storedColumn{};  // the reference the cell stands for (the catalogue's column)

    // The button: the search (word search, column 1 answered), the column that takes the
    // picked value, and the descriptions then read for it (BuscaValor on table by keyColumn).
    QString searchSql{};
    int defaultField = 1;
    int defaultOperator = 2;
    QString pickedColumn{};
    QString table{};
    QString keyColumn{};
    QString condition{};
    QVector<LookupWrite> pickWrites{};

    // Typed text: the row that statement finds for :valor (compared in upper case), and what
    // the row takes from it; the first write is the stored key.
    QString typedSql{};
    QVector<LookupWrite> typedWrites{};
    QString notFoundMessage{};
};

// "Termo Compromisso", "Espécie Titulo", "Espécie Cobrança".
const QVector<GridLookupCell>& billingGridCells();

// The button of a cell. Answers whether a value was picked.
bool searchGridCell(const GridLookupCell& cell, platform::data::Query& row);
// The check of what was typed, while the row is edited and vExibiuMensagemValidacao is
// "N": an empty text clears the key and the descriptions, a text found sets them, one not
// found shows the cell's message once, clears the key and aborts.
void validateGridCell(const GridLookupCell& cell, platform::data::Query& row);

}  // namespace editor
