/*
 * Builds the single-purpose window on the root window. It adds a close button to the tool strip
 * and a pop-up menu with Localizar, Limpar Filtro and Sair items, then runs the filter hook-up.
 * The hook-up either wires the first two items to the window's filter panel or hides them.
 */
#include "framework/C_Single_FormXE.h"

#include "framework/FilterPanel.h"

namespace framework {

TCF_Single_FormXE::TCF_Single_FormXE(QWidget* parent, platform::data::Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("CF_Single_FormXE"));
    setWindowTitle(QStringLiteral("<coloque um título aqui>"));

    B_Sair = ToolBar1->addButton(new SpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                                 QStringLiteral("Fechar a janela"), ToolBar1));
    connect(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(); });

    Main_PopupMenu = new PopupMenu(QStringLiteral("Main_PopupMenu"), this);
    Localizar = Main_PopupMenu->addItem(QStringLiteral("Localizar"), QStringLiteral("Localizar"), QKeySequence(Qt::Key_F9));
    LimparFiltro = Main_PopupMenu->addItem(QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"),
                                           QKeySequence(Qt::Key_F10));
    Sair1 = Main_PopupMenu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Sair goes through the button's click, so the menu item and the button close the window by
    // the same path.
    connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    // attachTo copies only the items present at the call, so every item must be added before it.
    Main_PopupMenu->attachTo(this, Qt::WindowShortcut);

    // Runs last, once Localizar and LimparFiltro exist, because the hook-up connects and shows or
    // hides them.
    FormCreate();
}

void TCF_Single_FormXE::B_SairClick()
{
    close();
}

void TCF_Single_FormXE::Sair1Click()
{
    B_Sair->click();
}

void TCF_Single_FormXE::FormCreate()
{
    LocalizaFiltro();
}

bool TCF_Single_FormXE::LocalizaFiltro()
{
    return hookUpFilter(this, Localizar, LimparFiltro);
}

}  // namespace framework
