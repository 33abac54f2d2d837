/*
 * Base dialog of the framework: a tool strip on top, a client area below, and helpers shared by
 * its descendants. runHandler wraps every handler call, turning thrown errors into messages. done
 * sends each close through OnClose, which may veto it or schedule deletion. event and showEvent
 * run OnActivate and OnShow. The first show centres the window and, unless it is sizeable, fixes
 * its size; a bare Esc is ignored. SetFlagField and SetFlagKey adjust the update flags of a
 * query's fields.
 */
#include "framework/C_Global_FormXE.h"

#include "platform/data/Connection.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EnterKeyRule.h"
#include "session/U_Global_Library.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace framework {

using platform::data::UpdateFlag;

// Null when no global library session exists, so connection() can also return null.
platform::data::Connection* libraryConnection()
{
    return session::Global_Library ? &session::Global_Library->DBXConnection : nullptr;
}

// Returns true only when the handler finishes without throwing. Abort is swallowed with no
// message, database and standard exceptions are shown, and any other exception propagates to the
// caller.
bool runHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const platform::data::Abort&) {
    } catch (const platform::data::DatabaseError& e) {
        platform::ui::showError(e.message());
    } catch (const std::exception& e) {
        platform::ui::showError(QString::fromUtf8(e.what()));
    }
    return false;
}

TCF_Global_FormXE::TCF_Global_FormXE(QWidget* parent, platform::data::Connection* connection)
    : QDialog(parent), connection_(connection)
{
    setObjectName(QStringLiteral("CF_Global_FormXE"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setSizeGripEnabled(false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    Panel_ToolBar = makeToolBarPanel(this, QStringLiteral("Panel_ToolBar"));
    auto* strip = static_cast<QVBoxLayout*>(Panel_ToolBar->layout());

    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setPalette(Panel_ToolBar->palette());
    Panel_TopToolBar->setAutoFillBackground(true);
    Panel_TopToolBar->setFixedHeight(2);
    strip->addWidget(Panel_TopToolBar);

    ToolBar1 = new ToolBar(QStringLiteral("ToolBar1"), Panel_ToolBar);
    ToolBar1->setButtonSize(QSize(70, 26));
    strip->addWidget(ToolBar1);
    Template_Separator1 = ToolBar1->addSeparator(QStringLiteral("Template_Separator1"));

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    strip->addWidget(Bevel_Panel);

    root->addWidget(Panel_ToolBar);

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientLayout_ = new QVBoxLayout(clientArea_);
    clientLayout_->setContentsMargins(0, 0, 0, 0);
    clientLayout_->setSpacing(0);
    root->addWidget(clientArea_, 1);

    setNewLineInMultiLine(false);
}

TCF_Global_FormXE::~TCF_Global_FormXE() = default;

platform::data::Connection* TCF_Global_FormXE::connection() const
{
    return connection_ ? connection_ : libraryConnection();
}

void TCF_Global_FormXE::setNewLineInMultiLine(bool newLine)
{
    // Deleting before installing keeps at most one Enter-key rule per window.
    delete enterKeyRule_;
    enterKeyRule_ = platform::ui::installEnterKeyRule(this, newLine);
}

void TCF_Global_FormXE::SetFlagField(platform::data::Query& dataSet, const QStringList& fieldNames,
                                     platform::data::UpdateFlags flags)
{
    for (const QString& name : fieldNames) {
        platform::data::Field& f = dataSet.fieldByName(name);
        f.setUpdateFlags(flags);
        // Each named field also loses its required mark, so a post no longer demands a value for
        // it.
        f.setRequired(false);
    }
}

void TCF_Global_FormXE::SetFlagKey(platform::data::Query& dataSet, const QStringList& keyNames)
{
    for (platform::data::Field* f : dataSet.fields()) {
        bool key = false;
        // Names match without regard to case: keyNames {"CODIGO"} marks field "codigo" as Update,
        // Where and Key. Every other field only has Where cleared and keeps its other flags.
        for (const QString& k : keyNames) key = key || k.compare(f->name(), Qt::CaseInsensitive) == 0;
        if (key) f->setUpdateFlags(UpdateFlag::Update | UpdateFlag::Where | UpdateFlag::Key);
        else f->setFlag(UpdateFlag::Where, false);
    }
}

void TCF_Global_FormXE::done(int result)
{
    if (OnClose) {
        // Hide is the default. A handler that throws or sets None cancels the close and the dialog
        // stays open. Free also schedules deletion before the normal close with the result.
        CloseAction action = CloseAction::Hide;
        if (!runHandler([&] { OnClose(action); }) || action == CloseAction::None) return;
        if (action == CloseAction::Free) deleteLater();
    }
    QDialog::done(result);
}

void TCF_Global_FormXE::reject()
{
    // Routed through done, so a close from the title bar also reaches OnClose.
    done(platform::ui::mrCancel);
}

bool TCF_Global_FormXE::event(QEvent* e)
{
    // The base handles the event first, so OnActivate runs after activation and cannot change the
    // returned result.
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && OnActivate) runHandler(OnActivate);
    return handled;
}

void TCF_Global_FormXE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!placed_) {
        // Centred on the screen the first time; later shows keep where the user left it.
        placed_ = true;
        if (const QScreen* s = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
        // The size is fixed only after the first show, once the layout has given the window its
        // natural size.
        if (!sizeable_) setFixedSize(size());
    }
    // OnShow runs on every show, after any placement.
    if (OnShow) runHandler(OnShow);
}

void TCF_Global_FormXE::keyPressEvent(QKeyEvent* e)
{
    // Esc does not close a window; windows that want it give a menu item the short-cut.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace framework
