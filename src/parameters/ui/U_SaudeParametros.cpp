/*
 * Builds two windows over the parameter health checks. The first runs checkAllRows across every
 * company, with a progress bar and a cancel button. It fills a sortable, filterable grid of
 * findings and hands a double-clicked finding to onOpenFinding. The second runs checkJobs when
 * shown and on demand, then repairs the selected finding through repairCompany and repairJobs.
 * Both grids come from findingsGrid and are filled by fill, which stores each row's finding index
 * on its first cell so findingOf still finds it after sorting. Export turns the visible rows, in
 * their shown order, into a report through reportOf and exportReport.
 */
#include "parameters/ui/U_SaudeParametros.h"

#include "framework/C_Print_FormXE.h"
#include "framework/FilterPanel.h"
#include "platform/data/Connection.h"
#include "platform/data/Errors.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace parameters_ui {

using namespace parameters::health;
using platform::data::u;

namespace {

// textColumn: the column of the long texts, which takes the width the others leave.
QTableWidget* findingsGrid(const QString& name, const QStringList& titles, int textColumn, QWidget* parent)
{
    // The grid starts with no rows and one column per title; fill sets the row count each time it
    // runs.
    auto* grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(false);
    // Only textColumn stretches; every other column keeps the width fill gives it, capped at
    // kColumnWidthCap.
    grid->horizontalHeader()->setSectionResizeMode(textColumn, QHeaderView::Stretch);
    // Long texts wrap inside their column, and a row is as tall as its longest text; a
    // column made narrower or wider (the window resized) takes its rows along.
    grid->setWordWrap(true);
    // With no eliding, a long text wraps instead of being cut with an ellipsis, and fill also
    // gives each cell its whole text as a tooltip.
    grid->setTextElideMode(Qt::ElideNone);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, grid, [grid] { grid->resizeRowsToContents(); });
    return grid;
}

// The widest a column other than the text column starts, in pixels.
constexpr int kColumnWidthCap = 230;
// The role that keeps, on a row's first cell, the index of the finding the row shows.
constexpr int kFindingRole = Qt::UserRole;

// rows: the texts of each row, in the order of the findings they show.
void fill(QTableWidget* grid, const QVector<QStringList>& rows)
{
    // Rows are placed where they are put, then sorted once by the column the user chose.
    const bool sorting = grid->isSortingEnabled();
    // With sorting on, each setItem would re-sort the rows while they are filled, and later items
    // would land beside the wrong ones, so sorting is off until every row is placed.
    grid->setSortingEnabled(false);
    // Dropping to zero rows first deletes every item of the previous fill, so no old cell survives
    // in a row the new data leaves empty.
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem;
            // Numbers sort as numbers.
            bool isNumber = false;
            // For example "42" becomes the number 42, so 9 sorts before 10; an empty or
            // non-numeric text fails the parse and is kept as text.
            const qlonglong n = rows[r][c].toLongLong(&isNumber);
            if (isNumber) item->setData(Qt::DisplayRole, n);
            else item->setText(rows[r][c]);
            item->setToolTip(rows[r][c]);
            // r is the row's index in rows, which callers build in the order of their findings, so
            // the first cell carries the finding's index through any later sort.
            if (c == 0) item->setData(kFindingRole, r);
            grid->setItem(r, c, item);
        }
    // The titles are measured with their sort arrow.
    if (sorting) grid->setSortingEnabled(true);
    // For example, a name column that measures 400 pixels starts at 230 and its text wraps; the
    // stretched text column is left to the header.
    grid->resizeColumnsToContents();
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeader()->sectionResizeMode(c) != QHeaderView::Stretch)
            grid->setColumnWidth(c, std::min(grid->columnWidth(c), kColumnWidthCap));
    // Heights are measured only after the widths are final, since how many lines a wrapped text
    // takes depends on its column's width.
    grid->resizeRowsToContents();
}

// The finding a row of the grid shows, as it is sorted now; -1 for none.
int findingOf(const QTableWidget* grid, int row)
{
    // A row outside the grid, or a row with no first item, gives -1, which callers treat as no
    // finding.
    const QTableWidgetItem* first = row >= 0 && row < grid->rowCount() ? grid->item(row, 0) : nullptr;
    return first ? first->data(kFindingRole).toInt() : -1;
}

// Upper case without accents: "recepcao" finds "Recepção".
QString folded(const QString& text)
{
    QString out;
    // Decomposition splits an accented letter into its base letter plus a combining mark; dropping
    // the non-spacing marks keeps the base letter, and the upper case then makes the match
    // case-blind.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (ch.category() != QChar::Mark_NonSpacing) out += ch;
    return out.toUpper();
}

// A line break of a message shows as a blank in a grid's cell.
QString oneLine(QString text)
{
    // "\r\n" is replaced before a lone "\n", so a two-character break becomes one blank, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Builds a landscape report from the header titles and the visible rows in their current order; a
// column with no weight in weights gets 1.0.
platform::report::Report reportOf(const QString& title, const QTableWidget* grid, const QVector<double>& weights)
{
    platform::report::Report r;
    r.title = title;
    r.landscape = true;
    for (int c = 0; c < grid->columnCount(); ++c)
        r.columns.append({grid->horizontalHeaderItem(c)->text(), weights.value(c, 1.0), Qt::AlignLeft});
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Rows the filter hid are left out, so the export holds what the user sees.
        if (grid->isRowHidden(row)) continue;
        QVector<platform::report::Cell> cells;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString text = grid->item(row, c) ? grid->item(row, c)->text() : QString();
            bool isNumber = false;
            // Only the first column is parsed as a number: "15" there becomes an Integer cell of
            // 15, while numbers in any other column export as text.
            const qlonglong n = c == 0 ? text.toLongLong(&isNumber) : 0;
            cells.append(isNumber ? platform::report::Cell{platform::report::CellType::Integer, n, text}
                                  : platform::report::Cell::ofText(text));
        }
        r.rows.append(cells);
    }
    return r;
}

void exportReport(framework::TCF_Global_FormXE* owner, const platform::report::Report& report)
{
    // The print window lives on the stack for this one export call, on the owner's connection.
    framework::TF_Print_FormXE print(owner, owner->connection());
    print.exportar_relatorio(nullptr, &report, int(report.columns.size()));
}

framework::SpeedButton* addButton(framework::TCF_Global_FormXE* w, const char* name, const char* caption, const char* hint)
{
    return w->ToolBar1->addButton(new framework::SpeedButton(QString::fromLatin1(name), u(caption), u(hint), w->ToolBar1));
}

}  // namespace

// ---- the check of every row ----

TF_VerificacaoParametros::TF_VerificacaoParametros(QWidget* parent, platform::data::Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("F_VerificacaoParametros"));
    setWindowTitle(u("Verificação dos Parâmetros de Venda"));
    setSizeable(true);
    resize(980, 520);

    btnVerifica = addButton(this, "btnVerifica", "&Verificar", "Verifica os parâmetros de todas as empresas sem gravar nada");
    btnCancela = addButton(this, "btnCancela", "&Cancelar", "Interrompe a verificação");
    btnExporta = addButton(this, "btnExporta", "&Exportar", "Exporta os achados para PDF ou planilha");
    // Cancel only makes sense during a check, and export only once a check has shown rows.
    btnCancela->setEnabled(false);
    btnExporta->setEnabled(false);
    connect(btnVerifica, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnVerificaClick(); }); });
    // Cancel only sets a flag, read between rows through processEvents in the progress callback;
    // it is not wrapped in runHandler like the other buttons.
    connect(btnCancela, &QAbstractButton::clicked, this, [this] { btnCancelaClick(); });
    connect(btnExporta, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnExportaClick(); }); });

    pbProgresso = new QProgressBar(clientArea());
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    // A range of 0 to 1 stands until the first progress callback sets the real total.
    pbProgresso->setRange(0, 1);
    pbProgresso->setValue(0);
    pbProgresso->setFormat(u("%v de %m empresas"));
    lblResumo = new QLabel(u("Clique em \"Verificar\" para conferir os parâmetros de todas as empresas contra as regras da gravação. "
                             "Nada é gravado."),
                           clientArea());
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);

    pnlFiltro = new framework::FilterPanel(clientArea());
    pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    auto* filterLayout = qobject_cast<QHBoxLayout*>(pnlFiltro->layout());
    auto* lblTipo = new QLabel(QStringLiteral("Tipo"), pnlFiltro);
    cbxTipo = new QComboBox(pnlFiltro);
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    cbxTipo->addItem(QStringLiteral("Todos"));
    for (FindingKind kind : {FindingKind::Refusal, FindingKind::Notice, FindingKind::Question, FindingKind::JobChange, FindingKind::Failure})
        cbxTipo->addItem(kindCaption(kind), int(kind));
    lblTipo->setBuddy(cbxTipo);
    auto* lblTexto = new QLabel(QStringLiteral("Texto"), pnlFiltro);
    edtTexto = new QLineEdit(pnlFiltro);
    edtTexto->setObjectName(QStringLiteral("edtTexto"));
    edtTexto->setPlaceholderText(u("Empresa, mensagem, aba ou campo"));
    edtTexto->setClearButtonEnabled(true);
    edtTexto->setMinimumWidth(280);
    lblTexto->setBuddy(edtTexto);
    int at = 0;
    // The four widgets go in at positions 0 to 3, ahead of whatever the panel's layout already
    // holds.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTipo, cbxTipo, lblTexto, edtTexto}) filterLayout->insertWidget(at++, w);
    pnlFiltro->searchButton()->setToolTip(u("Mostra só os achados do tipo e com o texto informados"));
    pnlFiltro->clearButton()->setToolTip(u("Mostra todos os achados"));
    // The filter reapplies on every change of kind or text, as well as on the search button.
    connect(cbxTipo, &QComboBox::currentIndexChanged, this, [this] { aplicaFiltro(); });
    connect(edtTexto, &QLineEdit::textChanged, this, [this] { aplicaFiltro(); });
    connect(pnlFiltro->searchButton(), &QAbstractButton::clicked, this, [this] { aplicaFiltro(); });
    connect(pnlFiltro->clearButton(), &QAbstractButton::clicked, this, [this] { limpaFiltro(); });

    gridAchados = findingsGrid(QStringLiteral("gridAchados"),
                               {QStringLiteral("Empresa"), u("Razão Social"), QStringLiteral("Tipo"), QStringLiteral("Mensagem"),
                                QStringLiteral("Aba"), QStringLiteral("Campo")},
                               3, clientArea());
    // Findings keep the order of the check until a column's title is clicked.
    gridAchados->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    gridAchados->setSortingEnabled(true);
    gridAchados->horizontalHeader()->setSectionsClickable(true);
    // The row is passed as the grid shows it now; gridAchadosDblClick maps it back to a finding.
    connect(gridAchados, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { framework::runHandler([this, row] { gridAchadosDblClick(row); }); });
    clientLayout()->addWidget(pbProgresso);
    clientLayout()->addWidget(lblResumo);
    clientLayout()->addWidget(pnlFiltro);
    clientLayout()->addWidget(gridAchados, 1);
}

void TF_VerificacaoParametros::btnVerificaClick()
{
    // A second click reaching this handler through processEvents during a check returns here
    // instead of starting a nested check.
    if (running_ || !connection()) return;
    running_ = true;
    cancelRequested_ = false;
    btnVerifica->setEnabled(false);
    btnCancela->setEnabled(true);
    btnExporta->setEnabled(false);
    // The guard runs when the method leaves, after showReport and also if checkAllRows throws. It
    // restores the buttons and clears running_ before aplicaFiltro, so the export button can then
    // be enabled.
    const auto done = qScopeGuard([this] {
        running_ = false;
        btnVerifica->setEnabled(true);
        btnCancela->setEnabled(false);
        aplicaFiltro();
    });
    lblResumo->setText(u("Verificando..."));
    // The callback gets the rows done and the total, and returns false once btnCancelaClick has
    // set the flag. If checkAllRows throws, report_ keeps the previous report, matching the grid.
    report_ = checkAllRows(*connection(), [this](int doneRows, int total) {
        // With zero companies a range of 0 to 0 would turn the bar into a busy indicator;
        // max(total, 1) keeps a normal bar.
        pbProgresso->setRange(0, std::max(total, 1));
        pbProgresso->setValue(doneRows);
        // The cancel button is clicked between two rows.
        QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        return !cancelRequested_;
    });
    showReport();
}

void TF_VerificacaoParametros::btnCancelaClick()
{
    cancelRequested_ = true;
}

void TF_VerificacaoParametros::showReport()
{
    QVector<QStringList> rows;
    for (const Finding& f : report_.findings) {
        // Tab and field are filled only for refusals, and the field only when the focus names a
        // target; other kinds leave both cells empty.
        const bool refusal = f.kind == FindingKind::Refusal;
        rows.append({QString::number(f.company), f.companyName, kindCaption(f.kind), oneLine(f.text),
                     refusal ? tabCaptionOf(f.focus) : QString(), refusal && !f.focus.target.isEmpty() ? targetCaption(f.focus.target) : QString()});
    }
    // The filter the user set applies to the new findings once the check is over.
    fill(gridAchados, rows);
}

void TF_VerificacaoParametros::showSummary()
{
    QString summary = u("%1 empresa(s) verificada(s); %2 seria(m) recusada(s); %3 achado(s).")
                          .arg(report_.companies)
                          .arg(report_.refusedCompanies)
                          .arg(report_.findings.size());
    if (report_.cancelled) summary += u(" Verificação interrompida.");
    int shown = 0;
    // For example, with 12 rows and 4 passing the filter, the summary adds "Mostrando 4 de 12".
    for (int row = 0; row < gridAchados->rowCount(); ++row) shown += gridAchados->isRowHidden(row) ? 0 : 1;
    if (shown < gridAchados->rowCount()) summary += u(" Mostrando %1 de %2 pelo filtro.").arg(shown).arg(gridAchados->rowCount());
    if (shown > 0) summary += u(" Clique duas vezes num achado para abrir a empresa no editor.");
    lblResumo->setText(summary);
}

void TF_VerificacaoParametros::aplicaFiltro()
{
    const QVariant kind = cbxTipo->currentData();
    // Trimmed and folded like each cell, so an empty or blank entry means no text filter.
    const QString text = folded(edtTexto->text().trimmed());
    bool anyShown = false;
    for (int row = 0; row < gridAchados->rowCount(); ++row) {
        const int finding = findingOf(gridAchados, row);
        bool shown = finding >= 0 && finding < report_.findings.size()
                  && (!kind.isValid() || int(report_.findings[finding].kind) == kind.toInt());
        if (shown && !text.isEmpty()) {
            shown = false;
            // The text may match any column, compared folded on both sides; the loop stops at the
            // first match.
            for (int c = 0; c < gridAchados->columnCount() && !shown; ++c)
                if (const QTableWidgetItem* item = gridAchados->item(row, c)) shown = folded(item->text()).contains(text);
        }
        gridAchados->setRowHidden(row, !shown);
        anyShown = anyShown || shown;
    }
    // Before any check has counted a company, the label keeps its opening hint instead of a
    // summary.
    if (report_.companies > 0) showSummary();
    // What is exported is what is shown.
    if (!running_) btnExporta->setEnabled(anyShown);
}

void TF_VerificacaoParametros::limpaFiltro()
{
    // The blockers stop the combo and the edit from each calling aplicaFiltro while they are
    // reset; the single call below does it once.
    const QSignalBlocker kindQuiet(cbxTipo);
    const QSignalBlocker textQuiet(edtTexto);
    cbxTipo->setCurrentIndex(0);
    edtTexto->clear();
    aplicaFiltro();
}

void TF_VerificacaoParametros::gridAchadosDblClick(int row)
{
    // Mapping through the stored index keeps a sorted or filtered grid pointing at the right
    // finding.
    const int finding = findingOf(gridAchados, row);
    // Nothing happens unless onOpenFinding has been set.
    if (finding < 0 || finding >= report_.findings.size() || !onOpenFinding) return;
    const Finding& f = report_.findings[finding];
    onOpenFinding(f.company, f.focus);
}

platform::report::Report TF_VerificacaoParametros::reportOfFindings() const
{
    // One weight per column in order, so the message column gets the widest share at 4.5.
    platform::report::Report r = reportOf(windowTitle(), gridAchados, {0.6, 1.8, 0.8, 4.5, 1.2, 1.5});
    // The summary, with its filter note, heads the exported report.
    r.headerLeft = lblResumo->text();
    return r;
}

void TF_VerificacaoParametros::btnExportaClick()
{
    exportReport(this, reportOfFindings());
}

// ---- the jobs against the rows ----

TF_ConsistenciaJobs::TF_ConsistenciaJobs(QWidget* parent, platform::data::Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("F_ConsistenciaJobs"));
    setWindowTitle(u("Consistência dos Jobs Agendados"));
    setSizeable(true);
    resize(980, 460);

    btnAtualiza = addButton(this, "btnAtualiza", "&Atualizar", "Confere de novo os jobs contra os parâmetros");
    btnRepara = addButton(this, "btnRepara", "&Reparar", "Corrige o job do achado como a gravação da empresa faria");
    btnExporta = addButton(this, "btnExporta", "&Exportar", "Exporta os achados para PDF ou planilha");
    connect(btnAtualiza, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnAtualizaClick(); }); });
    connect(btnRepara, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnReparaClick(); }); });
    connect(btnExporta, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnExportaClick(); }); });

    lblResumo = new QLabel(clientArea());
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    gridAchados = findingsGrid(QStringLiteral("gridAchados"),
                               {QStringLiteral("Empresa"), u("Razão Social"), QStringLiteral("Rotina"), u("Situação"), QStringLiteral("Job"),
                                QStringLiteral("Detalhe")},
                               5, clientArea());
    // Repair is offered only while the current row is within findings_. This grid never enables
    // sorting, so a row's number is also its index in findings_.
    connect(gridAchados, &QTableWidget::itemSelectionChanged, this,
            [this] { btnRepara->setEnabled(gridAchados->currentRow() >= 0 && gridAchados->currentRow() < findings_.size()); });
    clientLayout()->addWidget(lblResumo);
    clientLayout()->addWidget(gridAchados, 1);
    // Showing the window runs the check at once.
    OnShow = [this] { btnAtualizaClick(); };
}

void TF_ConsistenciaJobs::btnAtualizaClick()
{
    if (!connection()) return;
    findings_ = checkJobs(*connection());
    QVector<QStringList> rows;
    for (const JobFinding& f : findings_)
        rows.append({f.company ? QString::number(f.company) : QString(), f.companyName, familyCaption(f.family), issueCaption(f.issue),
                     f.job ? QString::number(f.job) : QString(), f.text});
    fill(gridAchados, rows);
    lblResumo->setText(findings_.isEmpty()
                           ? u("Os jobs agendados conferem com os parâmetros de todas as empresas.")
                           : u("%1 achado(s). Selecione um e clique em \"Reparar\" para corrigir o job como a gravação da empresa faria.")
                                 .arg(findings_.size()));
    // Filling the grid drops the old selection, so repair waits for a new one.
    btnRepara->setEnabled(false);
    btnExporta->setEnabled(!findings_.isEmpty());
}

void TF_ConsistenciaJobs::btnReparaClick()
{
    const int row = gridAchados->currentRow();
    if (row < 0 || row >= findings_.size() || !connection()) return;
    // The finding is copied because btnAtualizaClick below replaces findings_.
    const JobFinding finding = findings_[row];
    const qint64 company = repairCompany(*connection(), finding);
    // A company of 0 means there is nothing to repair, and the grid is left as it is.
    if (company == 0) return;
    RepairInteraction interaction;
    // Error messages show as errors; every other message type shows as a warning.
    interaction.onMessage = [](parameters::MessageType type, const QString& text) {
        if (type == parameters::MessageType::Error) platform::ui::showError(text);
        else platform::ui::showWarning(text);
    };
    // A question counts as yes only for mrYes; any other answer counts as no.
    interaction.onQuestion = [](const QString& text) { return platform::ui::askYesNo(text) == platform::ui::mrYes; };
    const bool repaired = repairJobs(*connection(), company, interaction);
    // The grid is refreshed whether or not the repair worked. On success the note is put in front
    // of the fresh summary that this refresh wrote.
    btnAtualizaClick();
    if (repaired) lblResumo->setText(u("Jobs da empresa %1 mantidos como numa gravação. ").arg(company) + lblResumo->text());
}

platform::report::Report TF_ConsistenciaJobs::reportOfFindings() const
{
    // One weight per column in order, with the detail column widest at 4.0.
    platform::report::Report r = reportOf(windowTitle(), gridAchados, {0.6, 1.8, 1.8, 1.4, 0.6, 4.0});
    r.headerLeft = lblResumo->text();
    return r;
}

void TF_ConsistenciaJobs::btnExportaClick()
{
    exportReport(this, reportOfFindings());
}

}  // namespace parameters_ui
