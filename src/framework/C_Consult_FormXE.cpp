/*
 * Adds a print button and a divider to the inherited toolbar, both just before B_Sair. Its click
 * is routed through runHandler to b_imprimeClick, which each consultation window overrides.
 */
#include "framework/C_Consult_FormXE.h"

namespace framework {

TCF_Consult_FormXE::TCF_Consult_FormXE(QWidget* parent, platform::data::Connection* connection)
    : TCF_Single_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("CF_Consult_FormXE"));
    // The print button and its divider stand before "&Sair".
    b_imprime = new SpeedButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                QStringLiteral("Imprimir os dados da consulta"), ToolBar1);
    Template_Separator2 = new ToolSeparator(QStringLiteral("Template_Separator2"), ToolBar1);
    ToolBar1->insertBefore(b_imprime, B_Sair);
    ToolBar1->insertBefore(Template_Separator2, B_Sair);
    connect(b_imprime, &QAbstractButton::clicked, this, [this] { runHandler([this] { b_imprimeClick(); }); });
}

}  // namespace framework
