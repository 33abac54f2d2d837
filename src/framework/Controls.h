#pragma once
// The small controls of the windows' tool strips and pop-up menus: flat speed
// buttons with the glyph above the caption, the strip that holds them with its
// dividers, and menu items. The read-only pass of the record editor recognises
// speed buttons and menu items by these exact classes.

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSize>
#include <QToolButton>

class QHBoxLayout;

namespace framework {

// A flat tool-strip button that never takes the focus (so the control being
// edited keeps it while the button's handler runs).
class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    SpeedButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent = nullptr);
    SpeedButton(const QString& name, const QString& caption, const QString& hint, const QIcon& glyph,
                QWidget* parent = nullptr);
};

// A vertical divider between groups of speed buttons.
class ToolSeparator : public QFrame {
    Q_OBJECT

public:
    explicit ToolSeparator(const QString& name, QWidget* parent = nullptr);
};

// A white strip of speed buttons laid out from the left.
class ToolBar : public QFrame {
    Q_OBJECT

public:
    explicit ToolBar(const QString& name, QWidget* parent = nullptr);

    // The smallest size of each button placed on the strip.
    QSize buttonSize() const { return buttonSize_; }
    void setButtonSize(const QSize& size);

    // Places a button or divider after the last one.
    void add(QWidget* control);
    // Places a button or divider just before another control of the strip.
    void insertBefore(QWidget* control, QWidget* before);
    SpeedButton* addButton(SpeedButton* button);
    ToolSeparator* addSeparator(const QString& name);

private:
    void fitButton(QWidget* button) const;

    QHBoxLayout* layout_;
    QSize buttonSize_{70, 26};
};

// An item of a pop-up menu (separators are items too).
class MenuItem : public QAction {
    Q_OBJECT

public:
    MenuItem(const QString& name, const QString& caption, const QKeySequence& shortcut, QObject* parent);
    static MenuItem* separator(const QString& name, QObject* parent);
};

// A pop-up menu of items.
class PopupMenu : public QMenu {
    Q_OBJECT

public:
    explicit PopupMenu(const QString& name, QWidget* parent = nullptr);

    MenuItem* addItem(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    MenuItem* addSeparatorItem(const QString& name);

    // Makes this the pop-up of a control: right click opens it and the items'
    // short-cuts act while the focus is in the control (in the window, for a
    // window's own menu).
    void attachTo(QWidget* control, Qt::ShortcutContext context);
};

// The glyphs of the common commands, from the style in use.
QIcon glyph(const QString& command);

// The white panel that holds a window's tool strip, with a vertical layout of no margins.
QFrame* makeToolBarPanel(QWidget* parent, const QString& name);

}  // namespace framework
