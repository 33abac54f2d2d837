/*
 * Runs a look-up dialog over a caller's SELECT statement. Open wraps the statement in an outer
 * SELECT that carries a WHERE marker and an ORDER BY marker, and stores that text in `query`,
 * which only holds the statement and its parameter. reopen copies the text and parameters into
 * `cdsMain`, which is the query actually opened and shown in the grid. A word search rewrites the
 * lines between the two markers, a title click rewrites the sort, and each then calls reopen.
 * After the modal loop ends, Open reads one column of cdsMain's current row and then closes it.
 */
#include "framework/C_PesquisaGlobalXE.h"

#include "framework/C_Global_FormXE.h"
#include "framework/SqlText.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace framework {

using platform::data::Query;

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

namespace {

// The values follow the order of kComparisons and of ComboBox2's items, so a combo index is a
// Comparison; Open's DefaultOperator 4 gives index 3, Igual.
enum Comparison { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

// From "=" on, the entries are written into the condition as SQL operators; the first three are
// only captions and become LIKE patterns in B_LocalizaClick.
const char* const kComparisons[] = {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};

// The test ignores case, so "rowid" and "RowId" also match; such columns are hidden in the grid
// and removed from the column list.
bool isRowId(const QString& name)
{
    return name.toUpper() == QLatin1String("ROWID");
}

// Unknown and Blob count as text, so a column of these types is never wrapped by the dialect's
// asText; every other type goes into nonTextColumns_.
bool isText(platform::data::FieldType type)
{
    using platform::data::FieldType;
    return type == FieldType::String || type == FieldType::Memo || type == FieldType::Unknown || type == FieldType::Blob;
}

}  // namespace

// One name is used both to write the placeholder into the condition and to bind the typed value,
// which keeps the two in step.
QString TF_PesquisaGlobalXE::searchParamName()
{
    return QStringLiteral("VALOR_PESQUISA");
}

// connection_ may stay null; connection() settles it at each use, so the session's connection may
// appear after this dialog is built.
TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget* parent, platform::data::Connection* connection)
    : QDialog(parent), connection_(connection)
{
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(640, 420);

    // No margins or spacing, so the tool strip, search panel and grid touch the window's edges.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Tool strip.
    Panel_ToolBar = makeToolBarPanel(this, QStringLiteral("Panel_ToolBar"));
    auto* strip = static_cast<QVBoxLayout*>(Panel_ToolBar->layout());
    strip->setContentsMargins(0, 2, 0, 0);
    ToolBar2 = new ToolBar(QStringLiteral("ToolBar2"), Panel_ToolBar);
    strip->addWidget(ToolBar2);
    auto* bevel = new QFrame(Panel_ToolBar);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    strip->addWidget(bevel);
    root->addWidget(Panel_ToolBar);

    ToolBar2->addSeparator(QStringLiteral("Template_Separator1"));
    B_OK = ToolBar2->addButton(new SpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), ToolBar2));
    B_Cancela = ToolBar2->addButton(new SpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(), ToolBar2));
    ToolBar2->addSeparator(QStringLiteral("Template_Separator2"));
    B_Localiza = ToolBar2->addButton(new SpeedButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                                     QStringLiteral("Localiza um registro"), ToolBar2));
    // Stays disabled until the search field has text; the textChanged connection below switches
    // it.
    B_Localiza->setEnabled(false);
    B_Tabela = ToolBar2->addButton(new SpeedButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(), ToolBar2));
    B_Tabela->hide();

    // Word-search panel.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* search = new QGridLayout(Panel1);
    search->setContentsMargins(6, 6, 6, 6);
    search->setHorizontalSpacing(6);
    search->setVerticalSpacing(4);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumContentsLength(14);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Added in kComparisons order, so index i of this combo is Comparison value i.
    for (const char* c : kComparisons) ComboBox2->addItem(QString::fromUtf8(c));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    search->addWidget(ComboBox1, 0, 0);
    search->addWidget(ComboBox2, 0, 1);
    search->addWidget(Word_Search, 0, 2);
    search->setColumnStretch(2, 1);
    auto* cases = new QHBoxLayout();
    cases->setSpacing(12);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    // The group makes the three buttons exclusive; with Maiúsculas checked by default, a search
    // compares both sides in upper case unless the user picks another mode.
    auto* caseGroup = new QButtonGroup(this);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) {
        caseGroup->addButton(r);
        cases->addWidget(r);
    }
    cases->addStretch(1);
    RadioMaiuscula->setChecked(true);
    search->addLayout(cases, 1, 0, 1, 3);
    root->addWidget(Panel1);

    // The rows.
    query = new Query(nullptr, this);
    query->setObjectName(QStringLiteral("query"));
    cdsMain = new Query(nullptr, this);
    cdsMain->setObjectName(QStringLiteral("cdsMain"));
    DataSource1 = new platform::data::DataSource(cdsMain, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    // With auto-edit off and a read-only grid, the rows can be browsed and chosen but not changed.
    DataSource1->setAutoEdit(false);
    DBGrid1 = new platform::ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    root->addWidget(DBGrid1, 1);

    // Pop-up of the window and the grid; Enter chooses only in the grid.
    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    PopupMenu1->attachTo(this, Qt::WindowShortcut);
    // OK1 leaves the window and is attached to the grid with a widget-with-children context, so
    // Return or keypad Enter accepts only while the grid has the focus.
    removeAction(OK1);
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    OK1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid1->addAction(OK1);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });

    // Pop-up of the search field: Enter searches.
    PopupMenu2 = new PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("Localizar"), QKeySequence(Qt::Key_Return));
    // A widget shortcut on the search field: Return there runs the search instead of accepting a
    // row.
    PopupMenu2->attachTo(Word_Search, Qt::WidgetShortcut);
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});

    connect(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(); });
    connect(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(); });
    // The search handlers pass through runHandler, so a statement the database refuses shows an
    // error box and the dialog stays open; OK and Cancela are called directly.
    connect(B_Localiza, &QAbstractButton::clicked, this, [this] { runHandler([this] { B_LocalizaClick(); }); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { runHandler([this] { B_LocalizaClick(); }); });
    connect(OK1, &QAction::triggered, this, [this] { B_OKClick(); });
    connect(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    connect(Localizar1, &QAction::triggered, this, [this] { runHandler([this] { Localizar1Click(); }); });
    // Any text enables the button, also spaces only; the value is trimmed when the search is
    // built.
    connect(Word_Search, &QLineEdit::textChanged, this, [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(DBGrid1, &platform::ui::DBGrid::titleClicked, this,
            [this](int, const QString& fieldName) { runHandler([this, fieldName] { DBGrid1TitleClick(fieldName); }); });
    // A double-click accepts the row under the cursor, like OK.
    connect(DBGrid1, &platform::ui::DBGrid::recordDoubleClicked, this, [this] { B_OKClick(); });
}

TF_PesquisaGlobalXE::~TF_PesquisaGlobalXE()
{
    if (F_PesquisaGlobalXE == this) F_PesquisaGlobalXE = nullptr;
}

platform::data::Connection* TF_PesquisaGlobalXE::connection() const
{
    // Read at each call, so a connection set with setConnection between calls is used by the next
    // Open.
    return connection_ ? connection_ : libraryConnection();
}

QVariant TF_PesquisaGlobalXE::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style, const QString& OrderField)
{
    // Rows of the previous call are closed before the connection changes under them.
    cdsMain->close();
    query->setConnection(connection());
    cdsMain->setConnection(connection());
    // Wrapped, so that conditions and sorts work on the caller's column aliases (a
    // subquery in FROM carries a name: some engines require one).
    QStringList lines;
    // For "SELECT CODIGO, NOME\nFROM CLIENTE" the lines are "SELECT * FROM (", the two lines of
    // SQL, ") PESQUISA", the WHERE marker, the ORDER BY marker and, when OrderField is given, the
    // ORDER BY line.
    lines << QStringLiteral("SELECT * FROM (") << SQL.split(QLatin1Char('\n')) << QStringLiteral(") PESQUISA") << kWhereMarker
          << kOrderByMarker;
    if (!OrderField.isEmpty()) lines << QStringLiteral("ORDER BY ") + quotedIdentifier(OrderField.trimmed());
    query->setSqlLines(lines);
    // A refused statement throws from here, before the window is shown, and leaves Open.
    reopen();
    // Rebuilt on each call from the fields just read, so types of an earlier statement never leak
    // into this one.
    nonTextColumns_.clear();
    for (const platform::data::Field* f : cdsMain->fields())
        if (!isText(f->type())) nonTextColumns_ << f->name();

    if (Style == pgWordSearch) {
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        for (const platform::data::Field* f : cdsMain->fields()) ComboBox1->addItem(f->name());
        // DefaultField counts from 1: 2 selects the second column, 0 selects none; ROWID entries
        // are removed only after this choice.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (isRowId(ComboBox1->itemText(i))) ComboBox1->removeItem(i);
        // DefaultOperator 3 gives index 2, Contendo, so the search looks for the value anywhere in
        // the column.
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // showEvent reads Tag to put the focus on the search field or on the grid.
        Tag = 1;
    } else {
        B_Localiza->hide();
        Panel1->hide();
        Pesquisar1->setEnabled(false);
        Tag = 0;
    }

    QVariant result;
    // Only OK yields a value; Cancel, Escape or a null field give a null QVariant. ResultField 1
    // reads the first column of the current row.
    if (platform::ui::showModal(*this) == platform::ui::mrOk) {
        const platform::data::Field* f = cdsMain->isActive() ? cdsMain->field(ResultField - 1) : nullptr;
        if (f && !f->isNull()) result = f->value();
    }
    // The rows are closed after the value is read, so none are kept between calls.
    cdsMain->close();
    return result;
}

void TF_PesquisaGlobalXE::reopen()
{
    cdsMain->close();
    // Each parameter of `query` is copied only when cdsMain has one of the same name; a parameter
    // it does not have is skipped.
    cdsMain->setSqlLines(query->sqlLines());
    for (const platform::data::QueryParam& p : query->params())
        if (platform::data::QueryParam* mine = cdsMain->findParam(p.name())) *mine = p;
    cdsMain->open();
    for (const platform::data::Field* f : cdsMain->fields())
        if (isRowId(f->name())) DBGrid1->setColumnVisible(DBGrid1->columnOfField(f->name()), false);
}

void TF_PesquisaGlobalXE::B_LocalizaClick()
{
    // The wait cursor lasts until this handler returns, also when a statement fails.
    const WaitCursor wait;
    QStringList lines = query->sqlLines();
    // The previous condition goes: from the WHERE marker up to the ORDER BY marker.
    int orderAt = lastLineContaining(lines, kOrderByMarker);
    if (orderAt < 0) orderAt = int(lines.size());
    int whereAt = lastLineContaining(lines, kWhereMarker);
    if (whereAt < 0 || whereAt > orderAt) whereAt = orderAt;
    lines.erase(lines.begin() + whereAt, lines.begin() + orderAt);

    // Only a name of the dialog's own column list goes into the text; the value is bound.
    const QString name = ComboBox1->currentText();
    // The column is taken from the dialog's own list and quoted, so typed text never becomes part
    // of the statement.
    QString column = quotedIdentifier(name);
    const int comparison = ComboBox2->currentIndex();
    // Upper and Lower, and every LIKE, need text, so a number or date column is converted by the
    // dialect; "=" with Idêntico on a number column compares it as a number.
    const bool comparedAsText = !RadioIdentico->isChecked() || comparison == Iniciado || comparison == Finalizado || comparison == Contendo;
    if (comparedAsText && nonTextColumns_.contains(name)) column = connection()->dialect().asText(column);
    QString expression = column;
    QString value = Word_Search->text().trimmed();
    // With Maiúsculas, "silva" becomes "SILVA" and is compared to Upper(column), so "Silva" in the
    // data matches; Idêntico leaves both sides as they are.
    if (RadioMaiuscula->isChecked()) {
        expression = QStringLiteral("Upper(%1)").arg(column);
        value = value.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expression = QStringLiteral("Lower(%1)").arg(column);
        value = value.toLower();
    }
    const QString param = QLatin1Char(':') + searchParamName();
    QString condition;
    switch (comparison) {
    case Iniciado:
        condition = QStringLiteral("LIKE ") + param;
        // Iniciado turns "ab" into "ab%", matching values that start with "ab"; Finalizado and
        // Contendo put the % before, or on both sides.
        value = value + QLatin1Char('%');
        break;
    case Finalizado:
        condition = QStringLiteral("LIKE ") + param;
        value = QLatin1Char('%') + value;
        break;
    case Contendo:
        condition = QStringLiteral("LIKE ") + param;
        value = QLatin1Char('%') + value + QLatin1Char('%');
        break;
    default: {
        // Any other index is clamped into the operators: no selection, index -1, falls here and
        // gives 3, so "=".
        const int op = qBound(int(Igual), comparison, int(Diferente));
        condition = QString::fromLatin1(kComparisons[op]) + QLatin1Char(' ') + param;
        break;
    }
    }
    // The marker goes back above the new condition, so the next search finds and replaces this
    // one; the result reads like "WHERE Upper(<quoted NOME>) LIKE :VALOR_PESQUISA".
    lines.insert(whereAt, kWhereMarker);
    lines.insert(whereAt + 1, QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + condition);
    query->setSqlLines(lines);
    // The parameter is bound only after setSqlLines has taken the new text, and before reopen
    // copies it into cdsMain.
    query->paramByName(searchParamName()).setAsString(value);
    reopen();

    // A single row is accepted at once and closes the dialog; no row or several rows put the
    // cursor on the first.
    if (cdsMain->recordCount() == 1) B_OKClick();
    else cdsMain->first();
}

void TF_PesquisaGlobalXE::Localizar1Click()
{
    B_LocalizaClick();
    // A search that found exactly one row has already closed the dialog, so the focus is left
    // alone.
    if (!isVisible()) return;
    // With rows to choose from the grid takes the focus; without, the search field keeps it.
    if (cdsMain->isActive() && cdsMain->recordCount() > 0) {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    } else {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    }
}

void TF_PesquisaGlobalXE::DBGrid1TitleClick(const QString& fieldName)
{
    const WaitCursor wait;
    // The sort is rewritten on `query`, whose WHERE lines stay, so the rows keep the current
    // search.
    query->setSqlLines(withOrderBy(query->sqlLines(), fieldName, false));
    reopen();
}

void TF_PesquisaGlobalXE::B_OKClick()
{
    // Open compares the modal result with mrOk to decide whether to read a value.
    done(platform::ui::mrOk);
}

void TF_PesquisaGlobalXE::B_CancelaClick()
{
    done(platform::ui::mrCancel);
}

// Escape and the window's close button end here, like Cancela, so Open answers null.
void TF_PesquisaGlobalXE::reject()
{
    done(platform::ui::mrCancel);
}

void TF_PesquisaGlobalXE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Tag has been set by Open before the modal loop shows the window.
    if (Tag == 1) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace framework
