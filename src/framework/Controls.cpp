/*
 * Implements the tool-strip and pop-up controls. A SpeedButton built without an icon looks up a
 * style glyph by its own object name through glyph(). ToolBar keeps a stretch as its last layout
 * item, so every control inserted before it piles up from the left. Speed buttons placed through
 * addButton or insertBefore get the strip's minimum size. PopupMenu creates the MenuItems it owns,
 * and attachTo puts them on a control for right-click and short-cuts. makeToolBarPanel returns an
 * empty white panel for a strip.
 */
#include <QFrame>
#include <QVBoxLayout>
#include "framework/Controls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QPixmap>
#include <QStyle>

namespace framework {

namespace {

void whiteBackground(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    // Without auto-fill the palette's Window colour is not painted behind the widget.
    w->setAutoFillBackground(true);
}

}  // namespace

// The glyph comes from the button's name: "B_Sair" gets the close glyph. A name missing from the
// table gives a null icon, which the other constructor replaces with a blank one.
SpeedButton::SpeedButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
    : SpeedButton(name, caption, hint, glyph(name), parent)
{
}

SpeedButton::SpeedButton(const QString& name, const QString& caption, const QString& hint, const QIcon& icon,
                         QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(name);
    setText(caption);
    setToolTip(hint);
    setStatusTip(hint);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(20, 20));
    if (icon.isNull()) {
        // A blank glyph keeps the caption on the line of the other buttons' captions.
        QPixmap blank(iconSize());
        // The blank glyph takes the 20x20 icon size set just above, so captions line up with
        // glyphed buttons.
        blank.fill(Qt::transparent);
        setIcon(QIcon(blank));
    } else {
        setIcon(icon);
    }
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

ToolSeparator::ToolSeparator(const QString& name, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
    setFixedWidth(8);
}

ToolBar::ToolBar(const QString& name, QWidget* parent)
    : QFrame(parent), layout_(new QHBoxLayout(this))
{
    setObjectName(name);
    whiteBackground(this);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(0);
    // The stretch stays the last item. add() inserts at count()-1: with buttons A and B plus the
    // stretch, count is 3, so the new control goes to index 2, still before the stretch.
    layout_->addStretch(1);
}

void ToolBar::setButtonSize(const QSize& size)
{
    buttonSize_ = size;
    // Refits only the speed buttons that are direct children. Dividers and controls nested in
    // other widgets keep their sizes.
    for (SpeedButton* b : findChildren<SpeedButton*>(QString(), Qt::FindDirectChildrenOnly)) fitButton(b);
}

void ToolBar::fitButton(QWidget* button) const
{
    button->setMinimumWidth(buttonSize_.width());
    // The width minimum is replaced. The height keeps the larger of the two: a button whose
    // minimum height is already 40 keeps 40 over the default 26.
    button->setMinimumHeight(qMax(button->minimumHeight(), buttonSize_.height()));
}

void ToolBar::add(QWidget* control)
{
    control->setParent(this);
    // Does not fit the control to the button size; addButton fits it before calling here.
    layout_->insertWidget(layout_->count() - 1, control);
}

void ToolBar::insertBefore(QWidget* control, QWidget* before)
{
    control->setParent(this);
    if (qobject_cast<SpeedButton*>(control)) fitButton(control);
    const int at = layout_->indexOf(before);
    // When before is not in the strip (indexOf gives -1), the control goes just before the
    // stretch, as with add().
    layout_->insertWidget(at < 0 ? layout_->count() - 1 : at, control);
}

SpeedButton* ToolBar::addButton(SpeedButton* button)
{
    fitButton(button);
    add(button);
    return button;
}

ToolSeparator* ToolBar::addSeparator(const QString& name)
{
    auto* s = new ToolSeparator(name, this);
    add(s);
    return s;
}

MenuItem::MenuItem(const QString& name, const QString& caption, const QKeySequence& shortcut, QObject* parent)
    : QAction(caption, parent)
{
    setObjectName(name);
    setShortcut(shortcut);
}

MenuItem* MenuItem::separator(const QString& name, QObject* parent)
{
    // A separator item has no caption and no short-cut.
    auto* item = new MenuItem(name, QString(), QKeySequence(), parent);
    item->setSeparator(true);
    return item;
}

PopupMenu::PopupMenu(const QString& name, QWidget* parent)
    : QMenu(parent)
{
    setObjectName(name);
}

MenuItem* PopupMenu::addItem(const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* item = new MenuItem(name, caption, shortcut, this);
    addAction(item);
    return item;
}

MenuItem* PopupMenu::addSeparatorItem(const QString& name)
{
    MenuItem* item = MenuItem::separator(name, this);
    addAction(item);
    return item;
}

void PopupMenu::attachTo(QWidget* control, Qt::ShortcutContext context)
{
    // With CustomContextMenu the widget emits customContextMenuRequested instead of showing its
    // default menu.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this,
            [this, control](const QPoint& pos) { popup(control->mapToGlobal(pos)); });
    // Only the items present now are added to the control. Separators are skipped because they
    // trigger nothing.
    for (QAction* a : actions()) {
        if (a->isSeparator()) continue;
        a->setShortcutContext(context);
        control->addAction(a);
    }
}

QIcon glyph(const QString& command)
{
    // Built once, on the first call. Lookup is case-sensitive, which is why "btnImprime" and
    // "b_imprime" are separate entries.
    static const QHash<QString, QStyle::StandardPixmap> icons = {
        {QStringLiteral("btnNovo"), QStyle::SP_FileIcon},
        {QStringLiteral("B_Novo"), QStyle::SP_FileIcon},
        {QStringLiteral("btnAltera"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("btnExclui"), QStyle::SP_TrashIcon},
        {QStringLiteral("btnLocaliza"), QStyle::SP_BrowserReload},
        {QStringLiteral("btnPesquisa"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("B_Localiza"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("btnFiltro"), QStyle::SP_FileDialogListView},
        {QStringLiteral("btnImprime"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("b_imprime"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("B_Grava"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("B_OK"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("B_Cancela"), QStyle::SP_DialogCancelButton},
        {QStringLiteral("B_Tabela"), QStyle::SP_FileDialogListView},
        {QStringLiteral("btnSair"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton},
        // The windows opened beside the list.
        {QStringLiteral("btnVerifica"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("btnJobs"), QStyle::SP_ComputerIcon},
        {QStringLiteral("btnCompara"), QStyle::SP_TitleBarNormalButton},
        {QStringLiteral("btnHistorico"), QStyle::SP_FileDialogBack},
        {QStringLiteral("btnAtualiza"), QStyle::SP_BrowserReload},
        {QStringLiteral("btnCancela"), QStyle::SP_DialogCancelButton},
        {QStringLiteral("btnExporta"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("btnRepara"), QStyle::SP_DialogResetButton},
        {QStringLiteral("btnRestaura"), QStyle::SP_ArrowBack},
        {QStringLiteral("btnAdiciona"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("btnRemove"), QStyle::SP_DialogDiscardButton},
        {QStringLiteral("btnCopia"), QStyle::SP_ArrowForward},
    };
    const auto it = icons.constFind(command);
    // An unknown command gives a null icon.
    if (it == icons.constEnd()) return {};
    // Asks the application's current style on every call, so the glyphs follow the style in use at
    // that moment.
    return QApplication::style()->standardIcon(*it);
}

QFrame* makeToolBarPanel(QWidget* parent, const QString& name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setAutoFillBackground(true);
    // The layout has no margins or spacing, so the strip the caller adds fills the panel's width.
    auto* strip = new QVBoxLayout(panel);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    return panel;
}

}  // namespace framework
