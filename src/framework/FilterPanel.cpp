/*
 * Lays out the filter panel's search and clear buttons on the right. It also wires a window's two
 * menu items to those buttons through the first FilterPanel found among the window's descendants.
 */
#include "framework/FilterPanel.h"

#include "framework/Controls.h"

#include <QHBoxLayout>

namespace framework {

FilterPanel::FilterPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FilterPanel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    searchButton_ = new SpeedButton(QStringLiteral("B_Pesquisar"), QStringLiteral("Pesquisar"), QString(), this);
    clearButton_ = new SpeedButton(QStringLiteral("B_LimparFiltro"), QStringLiteral("Limpar"), QString(), this);
    // The stretch comes before the buttons and pushes them to the right edge.
    layout->addStretch(1);
    layout->addWidget(searchButton_);
    layout->addWidget(clearButton_);
}

FilterPanel* findFilterPanel(const QWidget* window)
{
    // findChild searches recursively, so a panel nested in any child widget is found.
    return window->findChild<FilterPanel*>();
}

bool hookUpFilter(const QWidget* window, MenuItem* localizar, MenuItem* limparFiltro)
{
    FilterPanel* panel = findFilterPanel(window);
    if (panel) {
        // Each item clicks its button, so whatever is connected to the button runs.
        QObject::connect(localizar, &QAction::triggered, panel->searchButton(), &QAbstractButton::click);
        QObject::connect(limparFiltro, &QAction::triggered, panel->clearButton(), &QAbstractButton::click);
    }
    localizar->setVisible(panel != nullptr);
    // Follows the first item's visibility, so both items are shown or hidden together.
    limparFiltro->setVisible(localizar->isVisible());
    return panel != nullptr;
}

}  // namespace framework
