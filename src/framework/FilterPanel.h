#pragma once
// A panel of filter fields with a search button and a clear-filter button. A
// window that carries one gets its "Localizar" and "Limpar Filtro" menu items
// wired to the panel's two buttons.

#include <QFrame>

class QAbstractButton;

namespace framework {

class FilterPanel : public QFrame {
    Q_OBJECT

public:
    explicit FilterPanel(QWidget* parent = nullptr);

    QAbstractButton* searchButton() const { return searchButton_; }
    QAbstractButton* clearButton() const { return clearButton_; }

private:
    QAbstractButton* searchButton_;
    QAbstractButton* clearButton_;
};

// The first filter panel among a window's components, or nullptr.
FilterPanel* findFilterPanel(const QWidget* window);

class MenuItem;

// Wires a window's "Localizar" and "Limpar Filtro" items to its filter panel; true when the
// window has one. Without one the items are hidden; with one, both are shown.
bool hookUpFilter(const QWidget* window, MenuItem* localizar, MenuItem* limparFiltro);

}  // namespace framework
