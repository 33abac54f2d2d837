/*
 * Shows one company's logged parameter changes in a read-only grid, narrowed by a tab combo and a
 * column combo. btnAtualizaClick loads every change into all_. fillColumns then rebuilds the
 * column combo from the changes of the chosen tab, and showChanges copies the matching changes
 * into shown_, which backs the grid, the export and "Restaurar". A restore reads the column's
 * stored value, lets the history rules refuse, hands the old value to onRestore and reloads. A tab
 * change always refills the columns before filtering, so the column choice comes from that tab's
 * changes.
 */
#include "parameters/ui/U_HistoricoParametros.h"

#include "framework/C_Print_FormXE.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/data/Connection.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace parameters_ui {

using parameters::history::Change;
using platform::data::u;

namespace {

// The six grid titles. cellsOf returns one cell per title in this order, and reportOfChanges pairs
// them with its six weights by index.
const QStringList kTitles{QStringLiteral("Data/Hora"), u("Usuário"), QStringLiteral("Aba"), QStringLiteral("Campo"),
                          QStringLiteral("Valor Anterior"), QStringLiteral("Valor Atual")};

// A value of several lines reads on one line of the grid.
QString oneLine(QString text)
{
    // "\r\n" is replaced before a lone '\n', so a Windows line break yields one space, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QStringList cellsOf(const Change& ch)
{
    // The order is that of kTitles. showChanges relies on index 3 being the caption, whose tooltip
    // shows the column name instead.
    return {ch.when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), ch.user, ch.tab, ch.caption, oneLine(ch.oldText), oneLine(ch.newText)};
}

}  // namespace

TF_HistoricoParametros::TF_HistoricoParametros(QWidget* parent, platform::data::Connection* connection, qint64 company,
                                               const QString& companyName)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("F_HistoricoParametros"));
    setSizeable(true);
    resize(1040, 520);

    const auto addButton = [this](const char* name, const char* caption, const char* hint) {
        return ToolBar1->addButton(new framework::SpeedButton(QString::fromLatin1(name), u(caption), u(hint), ToolBar1));
    };
    btnAtualiza = addButton("btnAtualiza", "&Atualizar", "Lê de novo as alterações registradas da empresa");
    btnRestaura = addButton("btnRestaura", "&Restaurar",
                            "Abre a empresa no editor com o valor anterior da alteração selecionada; nada é gravado até você gravar lá");
    btnExporta = addButton("btnExporta", "&Exportar", "Exporta as alterações mostradas para PDF ou planilha");
    // Starts disabled; only a selected row that indexes shown_ enables it.
    btnRestaura->setEnabled(false);
    connect(btnAtualiza, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnAtualizaClick(); }); });
    connect(btnRestaura, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnRestauraClick(); }); });
    connect(btnExporta, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnExportaClick(); }); });

    auto* filters = new QHBoxLayout();
    auto* lblAba = new QLabel(QStringLiteral("Aba:"), clientArea());
    cbAba = new QComboBox(clientArea());
    cbAba->setObjectName(QStringLiteral("cbAba"));
    // Index 0 ("Todas") means no tab filter: fillColumns and showChanges turn it into an empty tab
    // string.
    cbAba->addItem(QStringLiteral("Todas"));
    cbAba->addItems(parameters::history::tabCaptions());
    cbAba->setMinimumContentsLength(22);
    auto* lblCampo = new QLabel(QStringLiteral("Campo:"), clientArea());
    cbCampo = new QComboBox(clientArea());
    cbCampo->setObjectName(QStringLiteral("cbCampo"));
    cbCampo->setMinimumContentsLength(40);
    lblAba->setBuddy(cbAba);
    lblCampo->setBuddy(cbCampo);
    filters->addWidget(lblAba);
    filters->addWidget(cbAba);
    filters->addSpacing(12);
    filters->addWidget(lblCampo);
    filters->addWidget(cbCampo, 1);
    filters->addStretch();
    clientLayout()->addLayout(filters);

    lblResumo = new QLabel(clientArea());
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    clientLayout()->addWidget(lblResumo);

    gridHistorico = new QTableWidget(0, int(kTitles.size()), clientArea());
    gridHistorico->setObjectName(QStringLiteral("gridHistorico"));
    gridHistorico->setHorizontalHeaderLabels(kTitles);
    gridHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridHistorico->setSelectionMode(QAbstractItemView::SingleSelection);
    gridHistorico->verticalHeader()->hide();
    gridHistorico->horizontalHeader()->setStretchLastSection(true);
    gridHistorico->setWordWrap(false);
    clientLayout()->addWidget(gridHistorico, 1);

    // The column combo is refilled first, so showChanges reads a column choice that is valid for
    // the new tab.
    connect(cbAba, &QComboBox::currentIndexChanged, this, [this] {
        fillColumns();
        showChanges();
    });
    connect(cbCampo, &QComboBox::currentIndexChanged, this, [this] { showChanges(); });
    connect(gridHistorico, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = gridHistorico->currentRow();
        // The current row must index shown_ and a row must really be selected, since currentRow
        // can outlive a cleared selection.
        btnRestaura->setEnabled(row >= 0 && row < shown_.size() && !gridHistorico->selectedItems().isEmpty());
    });

    // The window loads its first history here, through the same path a later company change takes.
    setCompany(company, companyName);
}

void TF_HistoricoParametros::setCompany(qint64 company, const QString& companyName)
{
    company_ = company;
    // A blank or whitespace-only name falls back to the number: company 12 with name "  " gives
    // "... - Empresa 12".
    setWindowTitle(companyName.trimmed().isEmpty() ? u("Histórico de Alterações dos Parâmetros - Empresa %1").arg(company)
                                                   : u("Histórico de Alterações dos Parâmetros - %1").arg(companyName.trimmed()));
    btnAtualizaClick();
}

void TF_HistoricoParametros::btnAtualizaClick()
{
    // Cleared before the read, so a failed read leaves an empty list and never the previous
    // company's changes.
    all_.clear();
    try {
        // Without a connection the list stays empty and the summary says no change was logged.
        if (connection()) all_ = parameters::history::changesOf(*connection(), company_);
    } catch (...) {
        fillColumns();
        showChanges();
        throw;
    }
    fillColumns();
    showChanges();
}

void TF_HistoricoParametros::fillColumns()
{
    // The columns with a change on the chosen tab, by caption; the choice kept when it is still there.
    const QString tab = cbAba->currentIndex() > 0 ? cbAba->currentText() : QString();
    // Read before the combo is cleared, so the same column can be chosen again after the refill.
    const QString chosen = cbCampo->currentData().toString();
    struct Entry {
        QString caption;
        QString column;
    };
    QVector<Entry> entries;
    for (const Change& ch : all_) {
        if (!tab.isEmpty() && ch.tab != tab) continue;
        // A column seen already is skipped, so the first change of each column supplies its
        // caption.
        if (std::any_of(entries.cbegin(), entries.cend(), [&ch](const Entry& e) { return e.column == ch.column; })) continue;
        // With every tab shown, the caption is prefixed by its tab, e.g. "Aba › Campo". When the
        // caption differs from the column name, the name is added in parentheses: "Campo (COL)".
        const QString place = tab.isEmpty() && !ch.tab.isEmpty() ? ch.tab + QStringLiteral(" › ") + ch.caption : ch.caption;
        entries.append({ch.caption == ch.column ? place : place + QStringLiteral(" (") + ch.column + QLatin1Char(')'), ch.column});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.caption.localeAwareCompare(b.caption) < 0; });
    // Blocks currentIndexChanged while clearing and refilling, so showChanges does not run on a
    // half-built list; callers run it themselves afterwards.
    const QSignalBlocker block(cbCampo);
    cbCampo->clear();
    cbCampo->addItem(QStringLiteral("Todos"), QString());
    for (const Entry& e : entries) cbCampo->addItem(e.caption, e.column);
    cbCampo->setCurrentIndex(std::max(0, cbCampo->findData(chosen)));
}

void TF_HistoricoParametros::showChanges()
{
    const QString tab = cbAba->currentIndex() > 0 ? cbAba->currentText() : QString();
    const QString column = cbCampo->currentData().toString();
    shown_.clear();
    // An empty tab or an empty column matches every change; both empty shows all of all_.
    for (const Change& ch : all_)
        if ((tab.isEmpty() || ch.tab == tab) && (column.isEmpty() || ch.column == column)) shown_.append(ch);

    // The selection is cleared and the rows are dropped first, so no old item or selection
    // survives into the new rows.
    gridHistorico->clearSelection();
    gridHistorico->setRowCount(0);
    gridHistorico->setRowCount(int(shown_.size()));
    for (int r = 0; r < shown_.size(); ++r) {
        const QStringList cells = cellsOf(shown_[r]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The caption cell's tooltip shows the column's name. Every other cell shows its own
            // full text, which helps when a cut-off value is read.
            item->setToolTip(c == 3 ? shown_[r].column : cells[c]);
            gridHistorico->setItem(r, c, item);
        }
    }
    gridHistorico->resizeColumnsToContents();
    // c + 1 < columnCount leaves out the last, stretched column. Only column 4 (previous value)
    // may reach 300 px; the others stop at 240, so a 500 px date column becomes 240.
    for (int c = 0; c + 1 < gridHistorico->columnCount(); ++c)
        gridHistorico->setColumnWidth(c, std::min(gridHistorico->columnWidth(c), c >= 4 ? 300 : 240));
    // The rows were rebuilt with no selection, so the restore button is turned off whatever the
    // selection signal did.
    btnRestaura->setEnabled(false);
    btnExporta->setEnabled(!shown_.isEmpty());

    // The summary tells apart no change logged at all, no change passing the filter, and the count
    // shown.
    if (all_.isEmpty()) lblResumo->setText(u("Nenhuma alteração registrada para esta empresa."));
    else if (shown_.isEmpty()) lblResumo->setText(u("Nenhuma alteração registrada com este filtro."));
    else
        lblResumo->setText(u("%1 alteração(ões), da mais recente à mais antiga. Selecione uma e clique em \"Restaurar\" para abrir a "
                             "empresa no editor com o valor anterior.")
                               .arg(shown_.size()));
}

void TF_HistoricoParametros::btnRestauraClick()
{
    const int row = gridHistorico->currentRow();
    // Guards against a current row outside shown_ and a missing connection; in either case nothing
    // happens.
    if (row < 0 || row >= shown_.size() || !connection()) return;
    const Change change = shown_[row];
    QVariant current;
    // The stored value is read only for a catalogue column that is not secret. Otherwise current
    // stays an invalid QVariant and restoreRefusal judges with that.
    if (const parameters::Column* col = parameters::findColumn(change.column); col && !col->secret)
        // The column's name is the catalogue's; only the company is bound.
        current = connection()->scalar(QStringLiteral("SELECT P.%1 FROM %2 P WHERE P.CODIGO_EMPRESA = :empresa").arg(col->name, parameters::tableName()),
                                       {{QStringLiteral("empresa"), company_}});
    // A non-empty refusal text is shown and stops the restore before anything reaches the editor.
    if (const QString refusal = parameters::history::restoreRefusal(change, current); !refusal.isEmpty()) {
        platform::ui::showWarning(refusal);
        return;
    }
    // Without a handler the restore ends silently and the list is not reloaded.
    if (!onRestore) return;
    onRestore(company_, change.column, change.oldValue);
    // A save in the editor is logged: the restore shows as the newest change.
    btnAtualizaClick();
}

platform::report::Report TF_HistoricoParametros::reportOfChanges() const
{
    platform::report::Report r;
    // The window title, with the company's name or number, heads the report.
    r.title = windowTitle();
    r.landscape = true;
    QStringList filter;
    if (cbAba->currentIndex() > 0) filter << QStringLiteral("Aba: ") + cbAba->currentText();
    if (cbCampo->currentIndex() > 0) filter << QStringLiteral("Campo: ") + cbCampo->currentText();
    // Names the active filters, e.g. "Aba: X; Campo: Y", or says every change is listed.
    r.headerLeft = filter.isEmpty() ? u("Todas as alterações") : filter.join(QStringLiteral("; "));
    // Relative widths in kTitles order; the loop indexes them by title, so both need six entries.
    const double weights[] = {1.1, 0.9, 1.4, 1.8, 2.0, 2.0};
    for (int c = 0; c < kTitles.size(); ++c) r.columns.append({kTitles[c], weights[c], Qt::AlignLeft});
    // Rows come from shown_, so the export holds exactly what the grid shows, in its order.
    for (const Change& ch : shown_) {
        QVector<platform::report::Cell> cells;
        for (const QString& text : cellsOf(ch)) cells.append(platform::report::Cell::ofText(text));
        r.rows.append(cells);
    }
    return r;
}

void TF_HistoricoParametros::btnExportaClick()
{
    // Only reachable with rows, since showChanges disables the button when shown_ is empty.
    const platform::report::Report report = reportOfChanges();
    framework::TF_Print_FormXE print(this, connection());
    print.exportar_relatorio(nullptr, &report, int(report.columns.size()));
}

}  // namespace parameters_ui
