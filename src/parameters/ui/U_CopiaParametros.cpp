/*
 * A dialog that copies chosen parameters from one source company into other companies. The
 * constructor asks planCopy which of the chosen columns can be copied and which are left out (and
 * why), and loads the possible target companies, ticking the ones it was given. Visualizar runs
 * previewCopy and lists, per ticked company, each value's current and new form. Aplicar runs
 * applyCopy with callbacks for yes/no questions and progress, then lists each company's outcome.
 * Both fill the same results tree, which Exportar turns into a report; running_ and
 * cancelRequested_ are shared between the button handlers and the progress callback.
 */
#include "parameters/ui/U_CopiaParametros.h"

#include "framework/C_Global_FormXE.h"
#include "framework/C_Print_FormXE.h"
#include "platform/data/Connection.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace parameters_ui {

using namespace parameters::compare;
using platform::data::u;

namespace {

// Role under which each target list item keeps its company code; checkedTargets reads it back.
constexpr int kCompanyRole = Qt::UserRole;

// Joins the tab and the non-blank, trimmed groups. For example, tab "Fiscal" with groups {" NF-e
// ", " "} gives "Fiscal › NF-e". With no tab and no usable group it gives "(sem aba)".
QString placeOf(const parameters::Column& c)
{
    QStringList parts;
    if (!c.tab.isEmpty()) parts << c.tab;
    for (const QString& g : c.group)
        if (!g.trimmed().isEmpty()) parts << g.trimmed();
    return parts.isEmpty() ? u("(sem aba)") : parts.join(u(" › "));
}

// Falls back to the column's internal name when it has no caption.
QString captionOf(const parameters::Column& c)
{
    return c.caption.isEmpty() ? c.name : c.caption;
}

// For example, code 12 with name "Alfa" gives "12 - Alfa"; an empty name gives just "12".
QString companyText(qint64 code, const QString& name)
{
    return name.isEmpty() ? QString::number(code) : u("%1 - %2").arg(code).arg(name);
}

QPushButton* button(QWidget* parent, const char* name, const char* text, const char* hint)
{
    auto* b = new QPushButton(u(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(u(hint));
    // Not auto-default, so Enter in the dialog does not fire whichever command button last had
    // focus.
    b->setAutoDefault(false);
    return b;
}

QTreeWidget* tree(QWidget* parent, const char* name)
{
    auto* t = new QTreeWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setRootIsDecorated(true);
    t->setAlternatingRowColors(true);
    t->setUniformRowHeights(true);
    t->header()->setStretchLastSection(true);
    return t;
}

// Only the text colour changes, to the palette's disabled text colour; the item stays enabled and
// selectable.
void greyOut(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->columnCount(); ++i) item->setForeground(i, QApplication::palette().color(QPalette::Disabled, QPalette::Text));
}

}  // namespace

// The source company and the chosen columns are fixed for the dialog's life. targets only sets the
// initial ticks, and only for companies that copyTargets returns.
TF_CopiaParametros::TF_CopiaParametros(QWidget* parent, platform::data::Connection& connection, qint64 source, const QStringList& columns,
                                       const QList<qint64>& targets)
    : QDialog(parent), connection_(connection), source_(source), columns_(columns)
{
    setObjectName(QStringLiteral("TF_CopiaParametros"));
    setWindowTitle(u("Copiar Parâmetros para Outras Empresas"));
    setSizeGripEnabled(true);
    resize(1000, 660);

    lblOrigem = new QLabel(this);
    lblOrigem->setObjectName(QStringLiteral("lblOrigem"));
    QFont bold = lblOrigem->font();
    bold.setBold(true);
    lblOrigem->setFont(bold);

    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* boxColunas = new QGroupBox(u("Parâmetros escolhidos"), split);
    treColunas = tree(boxColunas, "treColunas");
    // A flat list: each chosen parameter is one row with no children.
    treColunas->setRootIsDecorated(false);
    treColunas->setHeaderLabels({u("Parâmetro"), u("Cópia"), u("Aba / Grupo")});
    auto* colunasLayout = new QVBoxLayout(boxColunas);
    colunasLayout->addWidget(treColunas);

    auto* boxEmpresas = new QGroupBox(u("Empresas de destino"), split);
    lstEmpresas = new QListWidget(boxEmpresas);
    lstEmpresas->setObjectName(QStringLiteral("lstEmpresas"));
    btnMarcarTodas = button(boxEmpresas, "btnMarcarTodas", "Marcar todas", "Marca todas as empresas da lista");
    btnDesmarcarTodas = button(boxEmpresas, "btnDesmarcarTodas", "Desmarcar todas", "Desmarca todas as empresas da lista");
    auto* marks = new QHBoxLayout;
    marks->addWidget(btnMarcarTodas);
    marks->addWidget(btnDesmarcarTodas);
    marks->addStretch(1);
    auto* empresasLayout = new QVBoxLayout(boxEmpresas);
    empresasLayout->addWidget(lstEmpresas);
    empresasLayout->addLayout(marks);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({620, 360});

    btnVisualizar = button(this, "btnVisualizar", "&Visualizar", "Mostra, por empresa, o que a cópia alteraria, sem gravar nada");
    btnAplicar = button(this, "btnAplicar", "&Aplicar", "Grava a cópia em cada empresa marcada, uma de cada vez, pelas regras da gravação");
    btnCancelar = button(this, "btnCancelar", "&Cancelar", "Interrompe a cópia antes da próxima empresa");
    btnExportar = button(this, "btnExportar", "&Exportar", "Exporta a visualização ou o resultado para PDF ou planilha");
    btnFechar = button(this, "btnFechar", "&Fechar", "Fecha a janela");
    // Export waits for a preview or a result, and Cancel is only enabled during a copy by
    // setRunning.
    btnExportar->setEnabled(false);
    btnCancelar->setEnabled(false);
    auto* commands = new QHBoxLayout;
    commands->addWidget(btnVisualizar);
    commands->addWidget(btnAplicar);
    commands->addWidget(btnCancelar);
    commands->addStretch(1);
    commands->addWidget(btnExportar);
    commands->addWidget(btnFechar);

    pbProgresso = new QProgressBar(this);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    // A non-empty range keeps the bar from showing a busy indicator before any copy. The "%v de
    // %m" text stays hidden until Aplicar sets the real range.
    pbProgresso->setRange(0, 1);
    pbProgresso->setValue(0);
    pbProgresso->setFormat(u("%v de %m empresas"));
    pbProgresso->setTextVisible(false);
    lblResumo = new QLabel(u("Marque as empresas de destino e clique em \"Visualizar\" para ver o que mudaria em cada uma."), this);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    treResultado = tree(this, "treResultado");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblOrigem);
    layout->addWidget(split, 2);
    layout->addLayout(commands);
    layout->addWidget(pbProgresso);
    layout->addWidget(lblResumo);
    layout->addWidget(treResultado, 3);

    connect(btnMarcarTodas, &QAbstractButton::clicked, this, [this] { marcaTodas(true); });
    connect(btnDesmarcarTodas, &QAbstractButton::clicked, this, [this] { marcaTodas(false); });
    connect(btnVisualizar, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnVisualizarClick(); }); });
    connect(btnAplicar, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnAplicarClick(); }); });
    // Cancel is connected directly: it only raises a flag that the progress callback reads.
    connect(btnCancelar, &QAbstractButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnExportar, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { btnExportarClick(); }); });
    connect(btnFechar, &QAbstractButton::clicked, this, [this] {
        // Closing is ignored while a copy runs, in addition to the button being disabled by
        // setRunning.
        if (!running_) reject();
    });

    framework::runHandler([&] {
        // The plan depends on the chosen columns and on unifiedChartOfAccounts, and it is replaced
        // by each preview's plan.
        plan_ = planCopy(columns_, unifiedChartOfAccounts(connection_));
        sourceName_ = connection_.scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C"),
                                         {{QStringLiteral("C"), source_}})
                          .toString();
        for (const CompanyName& company : copyTargets(connection_, source_)) {
            names_.insert(company.code, company.name);
            auto* item = new QListWidgetItem(companyText(company.code, company.name), lstEmpresas);
            item->setData(kCompanyRole, company.code);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Companies in targets that are not among the copy targets get no row and are dropped
            // without notice.
            item->setCheckState(targets.contains(company.code) ? Qt::Checked : Qt::Unchecked);
        }
    });
    lblOrigem->setText(u("Empresa de origem: %1").arg(companyText(source_, sourceName_)));
    showColumns();
}

// Copied parameters come first, then the left-out ones, greyed and showing their reason. A
// left-out parameter's place is looked up by name and stays blank when findColumn returns null.
void TF_CopiaParametros::showColumns()
{
    treColunas->clear();
    for (const parameters::Column* c : plan_.copied) {
        auto* item = new QTreeWidgetItem(treColunas, {captionOf(*c), u("será copiado"), placeOf(*c)});
        item->setToolTip(0, c->name);
    }
    for (const LeftOut& l : plan_.leftOut) {
        const parameters::Column* c = parameters::findColumn(l.name);
        auto* item = new QTreeWidgetItem(treColunas, {l.caption, u("não copiado: %1").arg(l.reason), c ? placeOf(*c) : QString()});
        item->setToolTip(0, l.name);
        item->setToolTip(1, l.reason);
        greyOut(item);
    }
    treColunas->resizeColumnToContents(0);
    treColunas->resizeColumnToContents(1);
}

// Codes come in the list's order, not the order the dialog was given.
QList<qint64> TF_CopiaParametros::checkedTargets() const
{
    QList<qint64> out;
    for (int i = 0; i < lstEmpresas->count(); ++i)
        if (lstEmpresas->item(i)->checkState() == Qt::Checked) out << lstEmpresas->item(i)->data(kCompanyRole).toLongLong();
    return out;
}

void TF_CopiaParametros::marcaTodas(bool checked)
{
    for (int i = 0; i < lstEmpresas->count(); ++i) lstEmpresas->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Refuses to start while a copy runs or when no company is ticked. The plan is replaced by the
// preview's, so Aplicar's checks and counts use the latest one.
void TF_CopiaParametros::btnVisualizarClick()
{
    if (running_) return;
    const QList<qint64> targets = checkedTargets();
    if (targets.isEmpty()) {
        platform::ui::showWarning(u("Marque ao menos uma empresa de destino."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The scope guard restores the cursor even if previewCopy throws.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const CopyPreview preview = previewCopy(connection_, source_, columns_, targets);
    plan_ = preview.plan;
    showPreview(preview);
}

// Each target becomes one top-level row. An error goes in the second column, a company with no
// changes is greyed, and otherwise its changes are listed under it. Only companies with changes
// are counted: with three targets, one failing, one unchanged and one with four changes, the
// summary reads "1 de 3".
void TF_CopiaParametros::showPreview(const CopyPreview& preview)
{
    treResultado->clear();
    treResultado->setHeaderLabels({u("Empresa / Parâmetro"), u("Valor atual"), u("Novo valor")});
    int changing = 0;
    for (const TargetPreview& t : preview.targets) {
        // The preview's company name wins; the name loaded in the constructor is the fallback.
        auto* company = new QTreeWidgetItem(treResultado, {companyText(t.company, t.companyName.isEmpty() ? names_.value(t.company) : t.companyName)});
        if (!t.error.isEmpty()) {
            company->setText(1, t.error);
            continue;
        }
        if (t.changes.isEmpty()) {
            company->setText(1, u("nada a alterar"));
            greyOut(company);
            continue;
        }
        ++changing;
        company->setText(1, u("%1 alteração(ões)").arg(t.changes.size()));
        for (const ValueChange& ch : t.changes) {
            auto* item = new QTreeWidgetItem(company, {captionOf(*ch.column), ch.before, ch.after});
            item->setToolTip(0, placeOf(*ch.column) + u(" › ") + captionOf(*ch.column));
        }
        company->setExpanded(true);
    }
    treResultado->resizeColumnToContents(0);
    treResultado->resizeColumnToContents(1);
    btnExportar->setEnabled(true);
    lblResumo->setText(u("Visualização: %1 de %2 empresa(s) teriam alterações. Nada foi gravado.")
                           .arg(changing)
                           .arg(preview.targets.size()));
}

// Locks every control that could start another run or change the targets while a copy runs. Export
// is allowed again only when the results tree has rows.
void TF_CopiaParametros::setRunning(bool running)
{
    running_ = running;
    btnVisualizar->setEnabled(!running);
    btnAplicar->setEnabled(!running);
    btnFechar->setEnabled(!running);
    btnExportar->setEnabled(!running && treResultado->topLevelItemCount() > 0);
    btnMarcarTodas->setEnabled(!running);
    btnDesmarcarTodas->setEnabled(!running);
    lstEmpresas->setEnabled(!running);
    btnCancelar->setEnabled(running);
}

// Checks, in order, that a company is ticked, that the current plan copies something, and that the
// user confirms. Only then does it lock the dialog and run applyCopy.
void TF_CopiaParametros::btnAplicarClick()
{
    if (running_) return;
    const QList<qint64> targets = checkedTargets();
    if (targets.isEmpty()) {
        platform::ui::showWarning(u("Marque ao menos uma empresa de destino."));
        return;
    }
    if (plan_.copied.isEmpty()) {
        platform::ui::showWarning(u("Nenhum dos parâmetros escolhidos pode ser copiado."));
        return;
    }
    if (platform::ui::askYesNo(u("Copiar %1 parâmetro(s) para %2 empresa(s)?").arg(plan_.copied.size()).arg(targets.size()))
        != platform::ui::mrYes)
        return;

    cancelRequested_ = false;
    setRunning(true);
    // Controls are unlocked when this handler ends, whether applyCopy returns or throws.
    const auto done = qScopeGuard([this] { setRunning(false); });
    pbProgresso->setRange(0, int(targets.size()));
    pbProgresso->setValue(0);
    pbProgresso->setTextVisible(true);
    lblResumo->setText(u("Copiando..."));
    CopyInteraction interaction;
    // Each question applyCopy raises for a company gets a yes/no box; only "yes" answers true.
    interaction.onQuestion = [](qint64 company, const QString& name, const QString& question) {
        return platform::ui::askYesNo(u("Empresa %1:\n\n%2").arg(companyText(company, name), question)) == platform::ui::mrYes;
    };
    interaction.onProgress = [this](int doneCompanies, int total) {
        // The maximum keeps the range non-empty when total is 0.
        pbProgresso->setRange(0, std::max(total, 1));
        pbProgresso->setValue(doneCompanies);
        // The cancel button is clicked between two companies.
        QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        // Becomes false once Cancel has set the flag during the processEvents call above.
        return !cancelRequested_;
    };
    report_ = applyCopy(connection_, source_, columns_, targets, interaction);
    showReport();
}

void TF_CopiaParametros::btnCancelarClick()
{
    // Has an effect only when applyCopy next calls onProgress, so the current company is not
    // interrupted.
    cancelRequested_ = true;
}

// Lists one row per company result with its outcome caption and message. Saved rows show the
// changed count instead of the message. Refused rows with a focus target name the field. Unchanged
// rows are greyed, and notices become child rows.
void TF_CopiaParametros::showReport()
{
    treResultado->clear();
    treResultado->setHeaderLabels({u("Empresa"), u("Resultado"), u("Mensagem")});
    for (const TargetResult& r : report_.results) {
        QString message = r.message;
        if (r.outcome == CopyOutcome::Saved) message = u("%1 parâmetro(s) alterado(s)").arg(r.changed);
        if (r.outcome == CopyOutcome::Refused && !r.focus.target.isEmpty())
            message += u(" (campo: %1)").arg(parameters::health::targetCaption(r.focus.target));
        auto* company = new QTreeWidgetItem(
            treResultado, {companyText(r.company, r.companyName.isEmpty() ? names_.value(r.company) : r.companyName), outcomeCaption(r.outcome), message});
        company->setToolTip(2, message);
        if (r.outcome == CopyOutcome::Unchanged) greyOut(company);
        for (const QString& notice : r.notices) new QTreeWidgetItem(company, {QString(), u("aviso"), notice});
    }
    treResultado->resizeColumnToContents(0);
    treResultado->resizeColumnToContents(1);
    QString summary = u("Cópia concluída: %1 gravada(s), %2 recusada(s), %3 com erro, %4 sem alteração.")
                          .arg(report_.count(CopyOutcome::Saved))
                          .arg(report_.count(CopyOutcome::Refused) + report_.count(CopyOutcome::Declined))
                          .arg(report_.count(CopyOutcome::Failed))
                          .arg(report_.count(CopyOutcome::Unchanged));
    // For example, "Cópia concluída: 2 gravada(s), ..." with 3 results becomes "Cópia interrompida
    // depois de 3 empresa(s). 2 gravada(s), ...". The text before ": " is swapped for the
    // interruption note.
    if (report_.cancelled) summary = u("Cópia interrompida depois de %1 empresa(s). ").arg(report_.results.size()) + summary.section(u(": "), 1);
    lblResumo->setText(summary);
    btnExportar->setEnabled(true);
}

// Builds the report from whatever the results tree now shows, a preview or a copy result, using
// its current headers. The first column is weighted 2.0 and the others 2.5. The header line joins
// the source label and the summary.
platform::report::Report TF_CopiaParametros::reportOfResult() const
{
    platform::report::Report r;
    r.title = windowTitle();
    r.headerLeft = lblOrigem->text() + u(". ") + lblResumo->text();
    r.landscape = true;
    const QTreeWidgetItem* header = treResultado->headerItem();
    for (int c = 0; c < treResultado->columnCount(); ++c) r.columns.append({header->text(c), c == 0 ? 2.0 : 2.5, Qt::AlignLeft});
    // A company's line, then its parameters or notices indented under it.
    for (int i = 0; i < treResultado->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* company = treResultado->topLevelItem(i);
        QVector<platform::report::Cell> cells;
        for (int c = 0; c < treResultado->columnCount(); ++c) cells.append(platform::report::Cell::ofText(company->text(c)));
        r.rows.append(cells);
        for (int k = 0; k < company->childCount(); ++k) {
            const QTreeWidgetItem* child = company->child(k);
            cells.clear();
            for (int c = 0; c < treResultado->columnCount(); ++c)
                cells.append(platform::report::Cell::ofText(c == 0 ? u("    ") + child->text(c) : child->text(c)));
            r.rows.append(cells);
        }
    }
    return r;
}

void TF_CopiaParametros::btnExportarClick()
{
    const platform::report::Report report = reportOfResult();
    framework::TF_Print_FormXE print(this, &connection_);
    // The print form exports this report, given its column count; no dataset is passed.
    print.exportar_relatorio(nullptr, &report, int(report.columns.size()));
}

}  // namespace parameters_ui
