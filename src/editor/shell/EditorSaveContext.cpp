// The editor as the context of the save rules: what they read of the editor besides the
// row, and where they send the focus. The rules name columns; the editor finds the
// control that edits a column on its tab (building the tab's page if need be).

#include "editor/commercial/faturamento/TabFaturamento.h"
#include "editor/commercial/icms/TabICMS.h"
#include "editor/commercial/geral/TabGeral.h"
#include "editor/integration/integracao/TabIntegracao.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PropertyGrid.h"
#include "session/DatabaseRoutines.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace editor {

using platform::data::Query;

namespace {

bool canTakeFocus(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

}  // namespace

platform::data::Connection& TF_ParametrosVendaDetalhe::connection()
{
    platform::data::Connection* c = MainTable && MainTable->connection() ? MainTable->connection() : TCF_Global_FormXE::connection();
    if (!c && dsMainTable_ && dsMainTable_->dataSet()) c = dsMainTable_->dataSet()->connection();
    if (!c) throw platform::data::DatabaseError(QString::fromUtf8("F_ParametrosVendaDetalhe: sem conexão."));
    return *c;
}

Query& TF_ParametrosVendaDetalhe::row()
{
    if (MainTable) return *MainTable;
    if (dsMainTable_ && dsMainTable_->dataSet()) return *dsMainTable_->dataSet();
    throw platform::data::DatabaseError(QString::fromUtf8("F_ParametrosVendaDetalhe: sem registro."));
}

void TF_ParametrosVendaDetalhe::showMessage(parameters::MessageType type, const QString& text, const QString& caption)
{
    switch (type) {
    case parameters::MessageType::Error: platform::ui::showError(text, caption); break;
    case parameters::MessageType::Warning: platform::ui::showWarning(text, caption); break;
    case parameters::MessageType::Information: platform::ui::showInformation(text, caption); break;
    }
}

bool TF_ParametrosVendaDetalhe::askYesNo(const QString& text, const QString& caption)
{
    return platform::ui::askYesNo(text, caption) == platform::ui::mrYes;
}

// ---- focus ----

void TF_ParametrosVendaDetalhe::bringForward(QWidget* target)
{
    if (!target) return;
    // The control's own tab (and the pages inside it) come forward, so that it can take the focus.
    for (QWidget* w = target; w && w != this; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (pages) pages->setCurrentWidget(w);
    }
    if (!canTakeFocus(target)) {
        // A group of choices takes the focus in one of its buttons (the chosen one first).
        QWidget* inside = nullptr;
        for (QWidget* child : target->findChildren<QWidget*>()) {
            if (!canTakeFocus(child)) continue;
            auto* button = qobject_cast<QAbstractButton*>(child);
            if (!inside || (button && button->isChecked())) inside = child;
        }
        if (!inside) return;
        target = inside;
    }
    target->setFocus(Qt::OtherFocusReason);
    for (QWidget* w = target; w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(target);
            break;
        }
}

void TF_ParametrosVendaDetalhe::focusColumn(const QString& column)
{
    EditorTab* tab = tabOf(column);
    if (!tab) return;
    PageControl1->setCurrentWidget(tab);
    bringForward(tab->controlOf(column));
}

void TF_ParametrosVendaDetalhe::focusControl(const QString& tab, const QString& subPage, const QString& control)
{
    // A rule names the column; the control that edits it is the editor's to find.
    if (parameters::findColumn(control)) {
        focusColumn(control);
    } else {
        QWidget* target = control.isEmpty() ? nullptr : findChild<QWidget*>(control);
        for (int i = 0; !target && !control.isEmpty() && i < tabs_.size(); ++i) {
            tabs_[i]->ensureBuilt();
            target = findChild<QWidget*>(control);
        }
        bringForward(target);
    }
    // A page the rule names inside the tab, once that page exists.
    if (!subPage.isEmpty())
        if (QWidget* page = findChild<QWidget*>(subPage))
            if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
                if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget())) pages->setCurrentWidget(page);
    Q_UNUSED(tab);
}

void TF_ParametrosVendaDetalhe::focusGridRow(const QString& tab, const QString& grid, const QString& rowField)
{
    // A vertical grid of the tab's own shows the column as a row; a generated page as a control.
    if (EditorTab* columnTab = tabOf(rowField)) columnTab->ensureBuilt();
    if (auto* properties = findChild<platform::ui::PropertyGrid*>(grid))
        if (platform::ui::PropertyRow* row = properties->row(rowField)) {
            bringForward(properties);
            properties->setFocusedRow(row);
            return;
        }
    focusControl(tab, {}, rowField);
}

bool TF_ParametrosVendaDetalhe::hasFocus(const QString& control)
{
    QWidget* focused = QWidget::focusWidget();
    const QWidget* columnControl = parameters::findColumn(control) ? controlOf(control) : nullptr;
    for (QWidget* w = focused; w && w != this; w = w->parentWidget())
        if (w->objectName() == control || (columnControl && w == columnControl)) return true;
    return false;
}

QString TF_ParametrosVendaDetalhe::controlText(const QString& control)
{
    QWidget* w = parameters::findColumn(control) ? controlOf(control) : findChild<QWidget*>(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().remove(QLatin1Char('&'));
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    return {};
}

// ---- what the rules read of the editor ----

QDateTime TF_ParametrosVendaDetalhe::serverNow()
{
    return session::DataServidor();
}

QString TF_ParametrosVendaDetalhe::companyName()
{
    if (!Q_Empresa->isActive() || Q_Empresa->isEmpty()) return {};
    return Q_Empresa->fieldByName(QStringLiteral("nome")).asString();
}

bool TF_ParametrosVendaDetalhe::reopenAgentPermissions(double company)
{
    return tabGeral->reopenAgentPermissions(company);
}

int TF_ParametrosVendaDetalhe::unifiedChartOfAccounts()
{
    return plano_contas_unificado;
}

std::optional<parameters::LedgerAccount> TF_ParametrosVendaDetalhe::advanceAccount()
{
    return tabICMS->advanceAccount();
}

parameters::LedgerAccount TF_ParametrosVendaDetalhe::checkCommitmentAccount(const QVariant& commitment)
{
    return tabICMS->checkCommitmentAccount(commitment);
}

QString TF_ParametrosVendaDetalhe::danfeText()
{
    return tabFaturamento->danfeText();
}

bool TF_ParametrosVendaDetalhe::safeTraceHasCustomers()
{
    return tabIntegracao->safeTraceHasCustomers();
}

QString TF_ParametrosVendaDetalhe::registrationTypeText()
{
    return tabIntegracao->registrationTypeText();
}

QString TF_ParametrosVendaDetalhe::returnsBlockObservation()
{
    if (!observacao_ || !observacao_->isActive()) return {};
    return observacao_->fieldByName(QStringLiteral("OBSERVACAO")).asString();
}

}  // namespace editor
