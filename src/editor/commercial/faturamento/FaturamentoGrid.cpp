// The billing grid DBVerticalGrid_Faturamento of the "Faturamento" tab: its categories and
// rows in the screen's order, each row named after the column it edits.

#include "editor/commercial/faturamento/FaturamentoLookups.h"
#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/PropertyGrid.h"

#include <stdexcept>

namespace editor {

using platform::data::u;
using platform::ui::PropertyRow;

namespace {

enum class Cell {
    Switch,       // "Sim" / "Não"
    Radio,        // the column's codes side by side
    List,         // the column's codes in a drop-down list
    Days,         // a whole number typed, without spin buttons
    DaysSpin,     // a whole number with spin buttons
    Money,        // a number shown with the column's display format
    Date,
    Time,         // an hour held as a fraction of a day
    Lookup,       // a look-up cell of the grid (the column is the reference it stands for)
    LoadType,     // the load types of Qr_TipoCarga
    MainProduct,  // the products of Qr_ProdutoPredominante
};

// One grid row. column is looked up in the parameter catalogue and names the row. cell picks the
// editor. under names an earlier row to nest below; when it is null the row nests under its
// category. hint, when set, becomes the row's hint text.
struct GridRow {
    const char* column;
    Cell cell;
    // Must name a row that is already in the grid, because the parent is fetched from the grid by
    // name while rows are still being added. That is why each switch comes before its dependants,
    // as IMPRIME_CANHOTO_PENDENTE_FAT comes before CANHOTO_PENDENTE_DIAS.
    const char* under = nullptr;  // the switch the row hangs under
    const char* hint = nullptr;
};

// A category row and the rows under it. name becomes the category row's object name and caption
// its visible text.
struct GridCategory {
    const char* name;
    const char* caption;
    QVector<GridRow> rows;
};

// Built once, on the first call, and kept for the program's life. The grid adds categories and
// rows in exactly this vector order, so moving an entry moves it on screen and can break an under
// reference that now points forward.
const QVector<GridCategory>& categories()
{
    static const QVector<GridCategory> all = {
        {"CategoriaParametrosFaturamento", "Parâmetros Faturamento",
         {{"DISTRIBUICAO_MARCHANT", Cell::Radio},
          {"DEVOLUCAO_MERCADORIA", Cell::Radio},
          {"IMPRIME_TIPO_NOTA", Cell::Radio},
          {"VENCIMENTO_TITULO_DATA_ENTREGA", Cell::Switch},
          {"IMPORTA_PESOS_PEDIDO", Cell::Switch},
          {"UTILIZA_PAUTA_TRANSFERENCIA", Cell::Switch},
          {"ATUALIZA_CUSTO_PEDIDO_FATURADO", Cell::Switch},
          {"ATUALIZA_TOTAIS_NOTA_FISCAL", Cell::Switch},
          {"TRAVAR_FAT_VALOR_DIVERGENTE", Cell::Switch},
          {"IMP_RASTREAB_COMPROV_ENTREGA", Cell::Switch},
          {"IMPRIME_CANHOTO_PENDENTE_FAT", Cell::Switch},
          {"CANHOTO_PENDENTE_DIAS", Cell::Days, "IMPRIME_CANHOTO_PENDENTE_FAT"},
          {"ATIVAR_CONTROLE_DT_FATURAMENTO", Cell::Switch},
          {"DATA_INICIO_CONTROLE_FAT", Cell::Date, "ATIVAR_CONTROLE_DT_FATURAMENTO"},
          {"EXIBIR_PEDIDO_NOTA_AVULSA", Cell::Switch},
          {"IMPRIME_IPI_NOTA", Cell::Switch},
          {"UTILIZA_FATURAMENTO_COTA", Cell::Switch},
          {"NAO_UTILIZA_CONTA_ESPECPADRAO", Cell::Switch, "UTILIZA_FATURAMENTO_COTA"},
          {"COTA_FATURAMENTO_ATE", Cell::Switch},
          {"COTA_QUANTIDADE_DIAS", Cell::DaysSpin, "COTA_FATURAMENTO_ATE"},
          {"UTILIZA_PESO_BRUTO", Cell::Switch},
          {"INF_NUMERO_LOTE_PRODUTO", Cell::Switch, nullptr,
           "Habilita na tela de Fechamento do Romaneio o campo para informar o número do lote do produto para que seja impresso na "
           "Nota Fiscal"},
          {"IMPRIME_RECIBO_PGTO_ENTREGA", Cell::Switch},
          {"UTILIZA_SELO_FISCAL", Cell::Switch},
          {"PESQUISA_AUTOMATICA_ROMANEIO", Cell::Switch},
          {"ID_DOCUMENTO_TERMO_COMPROMISSO", Cell::Lookup},
          {"ESPECIE_TITULO_MEIA_NOTA", Cell::Lookup},
          {"ESPECIE_COBRANCA_MEIA_NOTA", Cell::Lookup},
          {"VALOR_PAUTA_FIS", Cell::Money},
          {"DATA_EMISSAO_IMPOSTOS", Cell::Radio},
          {"HORA_INICIO_FATURAMENTO", Cell::Time},
          {"CASA_DECIMAL_PESO_NFE", Cell::List},
          {"CASA_DECIMAL_QUANTIDADE_NFE", Cell::List},
          {"HORA_SAIDA_FATURAMENTO", Cell::Radio}}},
        {"CategoriaProdutoPredominante", "Produto Predominante",
         {{"TIPO_CARGA", Cell::LoadType}, {"SEQ_PRODUTO_PREDOMINANTE", Cell::MainProduct}, {"PREENCHER_CEP_AUTOMATICAMENTE", Cell::Switch}}},
        {"CategoriaFechamentoPedidosExpedicao", "Fechamento Pedidos Expedição Manual", {{"CONSISTE_EXPED_PESO_LIQUIDO", Cell::Switch}}},
    };
    return all;
}

// Finds the look-up cell whose storedColumn equals the row's column, by a linear scan of
// billingGridCells(). Every Cell::Lookup entry in categories() needs a match, or building the grid
// throws logic_error. The three listed, ID_DOCUMENTO_TERMO_COMPROMISSO, ESPECIE_TITULO_MEIA_NOTA
// and ESPECIE_COBRANCA_MEIA_NOTA, each have one. The returned reference points into a static
// vector and stays valid after the call.
const GridLookupCell& cellOf(const QString& storedColumn)
{
    for (const GridLookupCell& cell : billingGridCells())
        if (cell.storedColumn == storedColumn) return cell;
    throw std::logic_error("billing grid: no look-up cell for " + storedColumn.toStdString());
}

}  // namespace

void TabFaturamento::buildBillingGrid(QWidget* parent)
{
    using namespace platform::ui;
    // The grid is also kept in the member. It is bound to the host's row source, so every row
    // edits a column of the same record.
    auto* grid = DBVerticalGrid_Faturamento = new PropertyGrid(parent);
    grid->setObjectName(QStringLiteral("DBVerticalGrid_Faturamento"));
    grid->setDataSource(host_.rowSource());
    grid->setCaptionWidth(470);
    PageBuilder& builder = host_.pageBuilder();
    // The record the look-up handlers read and write. The lambdas below capture it by reference.
    platform::data::Query& rowQuery = host_.row();

    for (const GridCategory& category : categories()) {
        PropertyRow* categoryRow = grid->addCategory(QString::fromLatin1(category.name), u(category.caption));
        for (const GridRow& entry : category.rows) {
            // Each entry's column must exist in the catalogue, since the result is dereferenced
            // without a check.
            const parameters::Column& c = *parameters::findColumn(QString::fromLatin1(entry.column));
            // A row with under hangs below that named switch; any other row hangs directly below
            // its category row.
            PropertyRow* above = entry.under ? grid->row(QString::fromLatin1(entry.under)) : categoryRow;
            QStringList captions, values;
            // Captions and values are gathered for every row, but only radio and list rows use
            // them, each caption paired with the value at the same index.
            for (const parameters::CodeValue& v : c.codes) {
                captions << v.caption;
                values << v.value;
            }
            PropertyRow* row = nullptr;
            switch (entry.cell) {
            case Cell::Switch:
                // The row stores the column's own checked and unchecked values while showing Sim
                // and Não to the user.
                row = grid->addCheckRow(c.name, c.caption, c.name, c.checkedValue, c.uncheckedValue, above, QStringLiteral("Sim"), u("Não"));
                break;
            case Cell::Radio: row = grid->addRadioRow(c.name, c.caption, c.name, captions, values, above); break;
            case Cell::List: row = grid->addComboRow(c.name, c.caption, c.name, captions, values, above); break;
            case Cell::Days:
            case Cell::DaysSpin: {
                row = grid->addSpinRow(c.name, c.caption, c.name, above);
                auto* spin = row->editorAs<DBSpinEdit>();
                // Both day cells accept 0 to 9999. Only DaysSpin shows spin buttons.
                spin->setRange(0, 9999);
                spin->setButtonsVisible(entry.cell == Cell::DaysSpin);
                break;
            }
            case Cell::Money: row = grid->addTextRow(c.name, c.caption, c.name, above); break;
            case Cell::Date: row = grid->addDateRow(c.name, c.caption, c.name, above); break;
            // The hour is stored as a fraction of a day: 12:00 is kept as 0.5 and 06:00 as 0.25.
            case Cell::Time: row = grid->addTimeRow(c.name, c.caption, c.name, TimeStorage::DayFraction, above); break;
            case Cell::LoadType:
                row = grid->addLookupListRow(c.name, c.caption, c.name, DS_TipoCarga, u("Código"), u("Descrição;Código"), above);
                break;
            case Cell::MainProduct:
                row = grid->addLookupListRow(c.name, c.caption, c.name, DS_ProdutoPredominante, QStringLiteral("SEQUENCIAL_PRODUTO"),
                                             u("Descrição;Código"), above);
                break;
            // This row is named after cell.column, the text the user sees and types, not after the
            // stored key c.name. searchGridCell and validateGridCell fill the key and the other
            // columns.
            case Cell::Lookup: {
                const GridLookupCell& cell = cellOf(c.name);
                row = grid->addLookupRow(cell.column, c.caption, cell.column, above);
                auto* edit = row->editorAs<DBEdit>();
                // cell lives in the static vector of billingGridCells(), so capturing it by
                // reference stays valid for every later click and exit.
                row->onButtonClick = [&cell, &rowQuery] { searchGridCell(cell, rowQuery); };
                // Leaving the cell validates the typed text, but only while
                // vExibiuMensagemValidacao is N. After a not-found warning the flag is S, so
                // leaving again without editing shows no second warning.
                edit->onExit = [&cell, &rowQuery] { validateGridCell(cell, rowQuery); };
                // A new entry is checked anew, its message shown again.
                connect(edit, &DBEdit::textEdited, this, [] { vExibiuMensagemValidacao = QStringLiteral("N"); });
                // The editor is registered under the shown column here and again under the stored
                // column c.name after the switch, so both names reach the same control.
                builder.addControl(cell.column, edit);
                break;
            }
            }
            // Among the listed rows, only INF_NUMERO_LOTE_PRODUTO sets a hint.
            if (entry.hint) row->setHint(u(entry.hint));
            builder.addControl(c.name, row->editor());
        }
    }

    // HORA_SAIDA_FATURAMENTO is a Radio row, so its editor is expected to be a radio group; the if
    // skips the connection when it is not. HoraSaidaFaturamentoChange runs through
    // framework::runHandler and is tied only to clickedByUser.
    if (auto* exitHour = grid->row(QStringLiteral("HORA_SAIDA_FATURAMENTO"))->editorAs<DBRadioGroup>())
        connect(exitHour, &DBRadioGroup::clickedByUser, this, [this] { framework::runHandler([this] { HoraSaidaFaturamentoChange(); }); });
}

}  // namespace editor
