/*
 * Implements a dataset over one SQL statement: it binds named parameters, reads every row of the
 * result into memory, and lets callers browse, edit, insert and delete rows. Reading goes through
 * the connection's dialect to name and type columns, then readValue and toFieldValue store each
 * value in its field type; date texts are converted lazily by storedValue. Edits go into buffer_
 * and reach rows_ through postRecord, which either writes the row at once or, with cached updates,
 * logs a Change that applyUpdates writes later and cancelUpdates undoes. Navigation and editing
 * calls need an active query and first post or cancel a pending edit through checkBrowseMode.
 */
#include "platform/data/Query.h"

#include "platform/data/Dialect.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <utility>

namespace platform::data {

namespace {

// Two nulls are equal and a null never equals a non-null, whatever their types; otherwise QVariant
// equality decides.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn) return an == bn;
    return a == b;
}

// Returns the decimal value of n characters, or -1 as soon as one is not 0-9: "0712" gives 712,
// "07a2" gives -1.
int digits(const QChar* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The embedded engine keeps dates as "yyyy-MM-dd HH:mm:ss" text; reading them digit by
// digit spares the general parser on every date of every row.
bool readDateText(const QString& s, QVariant& out)
{
    const qsizetype n = s.size();
    // Only the lengths of "yyyy-MM-dd" (10) and "yyyy-MM-dd HH:mm:ss" (19) are read here; anything
    // else goes to the general conversion.
    if (n != 10 && n != 19) return false;
    const QChar* p = s.constData();
    if (p[4] != QLatin1Char('-') || p[7] != QLatin1Char('-')) return false;
    const int y = digits(p, 4), mo = digits(p + 5, 2), d = digits(p + 8, 2);
    int h = 0, mi = 0, se = 0;
    if (n == 19) {
        if (p[10] != QLatin1Char(' ') || p[13] != QLatin1Char(':') || p[16] != QLatin1Char(':')) return false;
        h = digits(p + 11, 2), mi = digits(p + 14, 2), se = digits(p + 17, 2);
    }
    const QDate date(y, mo, d);
    const QTime time(h, mi, se);
    // A -1 from digits marks a non-digit, and QDate and QTime validity rejects values such as
    // month 13 or hour 25.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || se < 0 || !date.isValid() || !time.isValid()) return false;
    out = QVariant(QDateTime(date, time));
    return true;
}

QVariant cookDate(const QVariant& raw)
{
    QVariant v;
    // When the fast reader rejects the text, toFieldValue tries the other date formats.
    if (readDateText(raw.toString(), v)) return v;
    return toFieldValue(raw, FieldType::DateTime);
}

bool isRawDate(const QVariant& v, FieldType type)
{
    // A DateTime field whose value is still a non-null string has not yet been converted.
    return type == FieldType::DateTime && v.metaType().id() == QMetaType::QString && !v.isNull();
}

template <typename T>
T stored(const QVariant& v)
{
    // Reads the payload in place without conversion, so callers must have checked the metatype id
    // first.
    return *static_cast<const T*>(v.constData());
}

// A value as read into a row: in the field's type, moved when it already is. Date texts
// of the embedded engine stay text until a date is first asked for (see storedValue).
QVariant readValue(QVariant&& raw, FieldType type, const QVariant& typedNull)
{
    // Nulls take the column's prebuilt typed null instead of building one per value.
    if (raw.isNull()) return typedNull;
    const int id = raw.metaType().id();
    switch (type) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
        if (id == QMetaType::Int) return std::move(raw);
        // A 64-bit integer in a narrow integer field is cast straight to int.
        if (id == QMetaType::LongLong) return QVariant(int(stored<qlonglong>(raw)));
        break;
    case FieldType::Int64:
        if (id == QMetaType::LongLong) return std::move(raw);
        break;
    case FieldType::Float:
        if (id == QMetaType::Double) return std::move(raw);
        if (id == QMetaType::LongLong) return QVariant(double(stored<qlonglong>(raw)));
        break;
    case FieldType::String:
    case FieldType::Memo:
        if (id == QMetaType::QString) return std::move(raw);
        break;
    case FieldType::DateTime:
        // Date texts are kept as text here; storedValue and currentValue convert them on first
        // use.
        if (id == QMetaType::QString || id == QMetaType::QDateTime) return std::move(raw);
        break;
    case FieldType::Unknown: return std::move(raw);
    case FieldType::Blob: break;
    }
    // Every case not returned above, Blob included, goes through the general conversion.
    return toFieldValue(raw, type);
}

QStringList splitNames(const QString& names)
{
    // Either ';' or ',' separates names, and spaces and empty entries are dropped, so "ID; ,NAME"
    // gives ID and NAME.
    static const QRegularExpression sep(QStringLiteral("[;,]"));
    QStringList out;
    for (const QString& n : names.split(sep, Qt::SkipEmptyParts)) {
        const QString t = n.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

}  // namespace

// ---- QueryParam ----

QVariant QueryParam::boundValue() const
{
    // An untyped parameter is bound as given.
    if (type_ == FieldType::Unknown) return value_;
    // Text given to a numeric or blob parameter is first passed to parseNumber and, when that
    // succeeds, converted from the resulting double.
    if (!value_.isNull() && value_.metaType().id() == QMetaType::QString && type_ != FieldType::String
        && type_ != FieldType::Memo && type_ != FieldType::DateTime) {
        double d = 0;
        if (parseNumber(value_.toString(), d)) return toFieldValue(QVariant(d), type_);
    }
    return toFieldValue(value_, type_);
}

// ---- Query ----

Query::Query(Connection* connection, QObject* parent) : QObject(parent), connection_(connection) {}

Query::~Query() = default;

QString Query::objectLabel() const
{
    // Names the query in error messages, falling back to "Query" when it has no object name.
    return objectName().isEmpty() ? QStringLiteral("Query") : objectName();
}

Connection& Query::requireConnection() const
{
    if (!connection_) throw DatabaseError(QStringLiteral("%1: nenhuma conexão foi atribuída.").arg(objectLabel()));
    return *connection_;
}

void Query::requireActive() const
{
    if (state_ == DataSetState::Inactive)
        throw DatabaseError(QStringLiteral("%1: a consulta não está aberta.").arg(objectLabel()));
}

void Query::setConnection(Connection* connection)
{
    // Assigning the same connection keeps the query open; a different one closes it first.
    if (connection == connection_) return;
    close();
    connection_ = connection;
}

// ---- statement and parameters ----

QString Query::sql() const
{
    return lines_.join(QLatin1Char('\n'));
}

void Query::setSql(const QString& sql)
{
    // Lines ending in CR LF lose the CR, so the stored lines join back with plain newlines.
    QStringList lines = sql.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    setSqlLines(lines);
}

void Query::setSqlLines(const QStringList& lines)
{
    // Changing the statement always closes the query and rebuilds the parameter list.
    close();
    lines_ = lines;
    reparseParams();
}

void Query::reparseParams()
{
    // Keeps one parameter per placeholder name, compared case-insensitively, in order of first
    // appearance; a parameter that existed before keeps its value and settings.
    QVector<QueryParam> next;
    for (const QString& name : placeholderNames(sql())) {
        bool seen = false;
        for (const QueryParam& p : next) seen = seen || p.name().compare(name, Qt::CaseInsensitive) == 0;
        if (seen) continue;
        const QueryParam* old = findParam(name);
        next.append(old ? *old : QueryParam(name));
    }
    params_ = std::move(next);
}

QueryParam* Query::findParam(const QString& name)
{
    for (QueryParam& p : params_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

QueryParam& Query::paramByName(const QString& name)
{
    QueryParam* p = findParam(name);
    if (!p) throw DatabaseError(QStringLiteral("%1: parâmetro '%2' não encontrado.").arg(objectLabel(), name));
    return *p;
}

Params Query::boundParams() const
{
    Params ps;
    ps.reserve(params_.size());
    // Each parameter is converted to its field type through boundValue and keeps its secret mark.
    for (const QueryParam& p : params_) ps.append(Param{p.name(), p.boundValue(), p.isSecret()});
    return ps;
}

// ---- open, close, refresh ----

void Query::buildFields(const QStringList& names, const QVector<FieldType>& types, const QVector<int>& sizes)
{
    fieldStore_.clear();
    fields_.clear();
    fieldIndex_.clear();
    // Key flags come from keyFields_, matched case-insensitively against each final field name.
    const QStringList keys = keyFields_;
    for (int i = 0; i < names.size(); ++i) {
        QString name = names[i];
        const bool duplicate = fieldIndex_.contains(name.toUpper());
        // A column selected twice is an alias of the first: it gets a name of its own and is never written.
        for (int k = 1; fieldIndex_.contains(name.toUpper()); ++k) name = names[i] + QLatin1Char('_') + QString::number(k);
        auto f = std::make_unique<Field>(this, i, name, types[i], sizes[i]);
        // With no update flags the alias stays out of the column and where lists that write
        // builds.
        if (duplicate) f->setUpdateFlags({});
        for (const QString& k : keys)
            if (k.compare(name, Qt::CaseInsensitive) == 0) f->setFlag(UpdateFlag::Key);
        fields_.append(f.get());
        fieldIndex_.insert(name, i);
        // Both the name as given and its upper-case form are indexed, so findField finds it under
        // either spelling.
        fieldIndex_.insert(name.toUpper(), i);
        fieldStore_.push_back(std::move(f));
    }
}

void Query::readRows(bool keepFields)
{
    Connection& c = requireConnection();
    // Read whole inside the call, so that the connection keeps the statement prepared.
    c.read(sql(), boundParams(), [&](QSqlQuery& q) { readRows(q, keepFields); }, true);
}

void Query::readRows(QSqlQuery& q, bool keepFields)
{
    Connection& c = requireConnection();
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    // A statement with no result columns cannot be opened as a dataset.
    if (n == 0) throw DatabaseError(QStringLiteral("%1: o comando não retorna registros.").arg(objectLabel()));
    const Dialect& dialect = c.dialect();

    QStringList names;
    QVector<FieldType> types(n);
    QVector<int> sizes(n, 0);
    QVector<ColumnInfo> infos(n);
    for (int i = 0; i < n; ++i) {
        names << dialect.resultName(rec.fieldName(i));
        const ColumnInfo info = dialect.columnInfo(q, rec, i);
        infos[i] = info;
        types[i] = mapFieldType(info);
        // Only varchar columns carry a size; other fields get 0.
        if (info.known && info.type.base == SqlType::Base::Varchar) sizes[i] = info.type.precision;
    }
    // A re-read with the same column names keeps the existing Field objects, and untyped columns
    // reuse the type their field already has, so a refresh does not retype them.
    const bool sameFields = keepFields && names == columns_;
    for (int i = 0; sameFields && i < n; ++i)
        if (types[i] == FieldType::Unknown) types[i] = fields_[i]->type();

    // One typed null per column, built once and copied for each null read.
    QVector<QVariant> nulls;
    for (FieldType t : std::as_const(types)) nulls.append(QVariant(metaTypeOf(t)));
    const FieldType* type = types.constData();
    const QVariant* null = nulls.constData();
    QVector<Row> rows;
    while (q.next()) {
        QVector<QVariant> v;
        v.reserve(n);
        for (int i = 0; i < n; ++i)
            v.append(readValue(type[i] == FieldType::Unknown ? dialect.untypedValue(infos[i], q.value(i)) : q.value(i), type[i], null[i]));
        // Every row gets a new id from nextRowId_; the change log finds rows by this id after
        // inserts and deletes shift their positions.
        rows.append(Row{std::move(v), ++nextRowId_});
    }

    // Columns without a declared type take the type of their first non-null value.
    for (int i = 0; i < n; ++i) {
        if (types[i] != FieldType::Unknown) continue;
        for (const Row& r : rows) {
            if (r.values[i].isNull()) continue;
            // A column whose first non-null value is a qlonglong becomes Int64, and every value in
            // it, later ones of other types included, is then converted to Int64.
            types[i] = fieldTypeOfValue(r.values[i]);
            break;
        }
        // An all-null column stays Unknown and its values are left as read.
        if (types[i] == FieldType::Unknown) continue;
        for (Row& r : rows) r.values[i] = toFieldValue(r.values[i], types[i]);
    }

    if (sameFields) {
        // Types are updated in place, leaving the Field objects themselves as they were.
        for (int i = 0; i < n; ++i) fields_[i]->type_ = types[i];
    } else {
        buildFields(names, types, sizes);
        columns_ = names;
    }
    rows_ = std::move(rows);
}

void Query::open()
{
    // Opening an active query does nothing; it must be closed to run the statement again.
    if (isActive()) return;
    requireConnection();
    if (onBeforeOpen) onBeforeOpen(*this);
    readRows(false);
    log_.clear();
    // Opens on the first row, or at -1 with eof set when there are none; bof is set either way.
    cur_ = rows_.isEmpty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.isEmpty();
    setState(DataSetState::Browse);
    notifyRecord(true);
    if (onAfterOpen) onAfterOpen(*this);
    if (onAfterScroll) onAfterScroll(*this);
}

void Query::close()
{
    // Closing an inactive query does nothing, so the close handlers fire once per open.
    if (!isActive()) return;
    if (onBeforeClose) onBeforeClose(*this);
    rows_.clear();
    buffer_.clear();
    modifiedFields_.clear();
    modified_ = false;
    insertPos_ = -1;
    log_.clear();
    cur_ = -1;
    bof_ = eof_ = true;
    // The fields are destroyed here, so Field pointers taken while open must not be used after
    // close.
    fieldStore_.clear();
    fields_.clear();
    fieldIndex_.clear();
    columns_.clear();
    setState(DataSetState::Inactive);
    notifyRecord(true);
    if (onAfterClose) onAfterClose(*this);
}

QStringList Query::keyNames() const
{
    QStringList keys;
    for (const Field* f : fields_)
        if (f->hasFlag(UpdateFlag::Key)) keys << f->name();
    // Fields flagged Key win; without any, the names given to setKeyFields are returned even if no
    // field carries them.
    return keys.isEmpty() ? keyFields_ : keys;
}

void Query::refresh()
{
    requireActive();
    checkBrowseMode();
    // Refuses while updatesPending reports changes, since the re-read replaces rows_.
    if (updatesPending())
        throw DatabaseError(
            QStringLiteral("%1: há alterações pendentes; aplique-as ou cancele-as antes de reler os registros.").arg(objectLabel()));
    if (onBeforeRefresh) onBeforeRefresh(*this);

    QVector<int> keyIdx;
    QVariantList keyVals;
    // Remembers the current row's key values to find the same record again after the re-read.
    if (cur_ >= 0) {
        for (const QString& k : keyNames()) {
            const Field* f = findField(k);
            if (!f) continue;
            keyIdx << f->index();
            keyVals << storedValue(cur_, f->index());
        }
    }
    const int oldPos = cur_;
    readRows(true);
    // Without a key match the old index is kept, clamped to the new row count: old row 7 with 5
    // new rows becomes 4.
    cur_ = rows_.isEmpty() ? -1 : qBound(0, oldPos, int(rows_.size()) - 1);
    // The search runs only when every key name resolved to a field, so a partial key never picks
    // the row.
    if (!keyIdx.isEmpty() && keyIdx.size() == keyNames().size()) {
        for (int r = 0; r < rows_.size(); ++r) {
            bool match = true;
            for (int k = 0; match && k < keyIdx.size(); ++k) match = sameValue(storedValue(r, keyIdx[k]), keyVals[k]);
            if (match) {
                cur_ = r;
                break;
            }
        }
    }
    bof_ = eof_ = rows_.isEmpty();
    notifyRecord(true);
    if (onAfterRefresh) onAfterRefresh(*this);
}

int Query::execSql()
{
    // Runs the statement with its bound parameters without reading rows and returns the driver's
    // affected-row count.
    QSqlQuery q = requireConnection().exec(sql(), boundParams());
    return q.numRowsAffected();
}

// ---- state and navigation ----

void Query::setState(DataSetState state)
{
    // stateChanged is emitted only on an actual change.
    if (state_ == state) return;
    state_ = state;
    emit stateChanged(state);
}

void Query::notifyRecord(bool dataSet)
{
    // dataSetChanged is emitted only when rows or fields may differ; recordChanged follows in
    // every case.
    if (dataSet) emit dataSetChanged();
    emit recordChanged();
}

void Query::scrollTo(int index, bool bof, bool eof)
{
    // Scroll handlers and recordChanged fire only when the index differs, while bof and eof are
    // updated regardless.
    const bool moves = index != cur_;
    if (moves && onBeforeScroll) onBeforeScroll(*this);
    cur_ = index;
    bof_ = bof;
    eof_ = eof;
    if (!moves) return;
    notifyRecord(false);
    if (onAfterScroll) onAfterScroll(*this);
}

void Query::moveTo(int index)
{
    requireActive();
    checkBrowseMode();
    if (index < 0 || index >= rows_.size())
        throw DatabaseError(QStringLiteral("%1: registro %2 fora do intervalo.").arg(objectLabel()).arg(index));
    scrollTo(index, false, false);
}

void Query::first()
{
    requireActive();
    checkBrowseMode();
    // An empty dataset only sets both flags, without scroll handlers.
    if (rows_.isEmpty()) bof_ = eof_ = true;
    else scrollTo(0, true, false);
}

void Query::last()
{
    requireActive();
    checkBrowseMode();
    if (rows_.isEmpty()) bof_ = eof_ = true;
    else scrollTo(int(rows_.size()) - 1, false, true);
}

void Query::next()
{
    requireActive();
    checkBrowseMode();
    // At the last row the position stays and only eof is set.
    if (cur_ + 1 < rows_.size()) scrollTo(cur_ + 1, false, false);
    else eof_ = true;
}

void Query::prior()
{
    requireActive();
    checkBrowseMode();
    // At the first row the position stays and only bof is set.
    if (cur_ > 0) scrollTo(cur_ - 1, false, false);
    else bof_ = true;
}

bool Query::locate(const QStringList& fieldNames, const QVariantList& values)
{
    requireActive();
    checkBrowseMode();
    if (fieldNames.size() != values.size())
        throw DatabaseError(QStringLiteral("%1: número de campos e de valores diferentes.").arg(objectLabel()));
    QVector<int> idx;
    QVariantList wanted;
    for (int i = 0; i < fieldNames.size(); ++i) {
        const Field& f = fieldByName(fieldNames[i]);
        idx << f.index();
        // Search values are converted with each field's convert so they compare in the stored
        // type.
        wanted << f.convert(values[i]);
    }
    for (int r = 0; r < rows_.size(); ++r) {
        bool match = true;
        // Rows are tested in order and the first full match becomes current; with no match the
        // position stays and false is returned.
        for (int k = 0; match && k < idx.size(); ++k) match = sameValue(storedValue(r, idx[k]), wanted[k]);
        if (!match) continue;
        scrollTo(r, false, false);
        return true;
    }
    return false;
}

// ---- fields ----

Field* Query::findField(const QString& name) const
{
    auto it = fieldIndex_.constFind(name);
    // The exact name is tried first, then its upper-case form.
    if (it == fieldIndex_.constEnd()) it = fieldIndex_.constFind(name.toUpper());
    return it == fieldIndex_.constEnd() ? nullptr : fields_[*it];
}

Field& Query::fieldByName(const QString& name) const
{
    Field* f = findField(name);
    if (!f) throw DatabaseError(QStringLiteral("%1: campo '%2' não encontrado.").arg(objectLabel(), name));
    return *f;
}

const QVariant& Query::storedValue(int row, int index) const
{
    QVariant& v = rows_[row].values[index];
    // A raw date text is converted once and written back into the row, so later reads find it
    // converted.
    if (isRawDate(v, fields_[index]->type())) v = cookDate(v);
    return v;
}

bool Query::sameStored(const QVariant& a, const QVariant& b, int index) const
{
    const FieldType t = fields_[index]->type();
    const bool rawA = isRawDate(a, t), rawB = isRawDate(b, t);
    // Pairs that are both raw or both converted compare directly; only a mixed pair converts its
    // raw side first.
    if (rawA == rawB) return sameValue(a, b);
    return sameValue(rawA ? cookDate(a) : a, rawB ? cookDate(b) : b);
}

QVariant Query::valueAt(int row, int fieldIndex) const
{
    // Out-of-range rows or fields give an invalid QVariant rather than an error.
    if (row < 0 || row >= rows_.size() || fieldIndex < 0 || fieldIndex >= fields_.size()) return {};
    return storedValue(row, fieldIndex);
}

QVariant Query::currentValue(int index) const
{
    // While editing or inserting the value comes from the edit buffer, which is also converted
    // from raw date text on first read.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        QVariant& v = buffer_[index];
        if (isRawDate(v, fields_[index]->type())) v = cookDate(v);
        return v;
    }
    if (cur_ >= 0 && cur_ < rows_.size()) return storedValue(cur_, index);
    // With no current row the field's typed null is returned.
    return QVariant(metaTypeOf(fields_[index]->type()));
}

QVariant Query::currentOldValue(int index) const
{
    // A row being inserted has no old value, only a typed null.
    if (state_ == DataSetState::Insert) return QVariant(metaTypeOf(fields_[index]->type()));
    if (cur_ >= 0 && cur_ < rows_.size()) return storedValue(cur_, index);
    return QVariant(metaTypeOf(fields_[index]->type()));
}

bool Query::currentModified(int index) const
{
    return (state_ == DataSetState::Edit || state_ == DataSetState::Insert) && modifiedFields_.value(index);
}

void Query::setFieldValue(Field& field, const QVariant& value)
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DatabaseError(QStringLiteral("%1: a consulta não está em modo de edição ou inserção.").arg(objectLabel()));
    if (field.isReadOnly()) throw DatabaseError(QStringLiteral("O campo '%1' não pode ser modificado.").arg(field.name()));
    const QVariant v = field.convert(value);
    // An untyped field takes the type of the first non-null value assigned to it.
    if (field.type_ == FieldType::Unknown && !v.isNull()) field.type_ = fieldTypeOfValue(v);
    buffer_[field.index()] = v;
    modifiedFields_[field.index()] = true;
    modified_ = true;
    // fieldChanged is emitted even when onFieldChange throws; the exception then propagates and
    // the new value stays in the buffer.
    try {
        if (onFieldChange) onFieldChange(field);
    } catch (...) {
        emit fieldChanged(&field);
        throw;
    }
    emit fieldChanged(&field);
}

// ---- editing ----

void Query::insert()
{
    requireActive();
    checkBrowseMode();
    // Inserts before the current row, or at 0 in an empty dataset.
    beginInsert(rows_.isEmpty() ? 0 : cur_);
}

void Query::append()
{
    requireActive();
    checkBrowseMode();
    // Appends after the last row.
    beginInsert(int(rows_.size()));
}

void Query::beginInsert(int position)
{
    if (onBeforeInsert) onBeforeInsert(*this);
    const int previous = cur_;
    buffer_.clear();
    buffer_.reserve(fields_.size());
    // The buffer starts as typed nulls, one per field.
    for (const Field* f : fields_) buffer_.append(QVariant(metaTypeOf(f->type())));
    modifiedFields_.fill(false, fields_.size());
    insertPos_ = position;
    cur_ = position;
    // state_ is set directly so stateChanged waits for onNewRecord; if that handler throws, all
    // insert state is undone and the query is back in Browse at the previous row.
    state_ = DataSetState::Insert;
    try {
        if (onNewRecord) onNewRecord(*this);
    } catch (...) {
        buffer_.clear();
        modifiedFields_.clear();
        modified_ = false;
        insertPos_ = -1;
        cur_ = previous;
        state_ = DataSetState::Browse;
        throw;
    }
    // Values set by onNewRecord count as defaults, not edits, so checkBrowseMode cancels an
    // untouched new row instead of posting it.
    modifiedFields_.fill(false, fields_.size());
    modified_ = false;
    emit stateChanged(state_);
    notifyRecord(true);
    if (onAfterInsert) onAfterInsert(*this);
}

void Query::edit()
{
    requireActive();
    // Already editing or inserting: nothing happens.
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
    if (rows_.isEmpty())
        throw DatabaseError(QStringLiteral("%1: não há registro para alterar.").arg(objectLabel()));
    if (onBeforeEdit) onBeforeEdit(*this);
    // The buffer starts as a copy of the current row.
    buffer_ = rows_[cur_].values;
    modifiedFields_.fill(false, fields_.size());
    modified_ = false;
    setState(DataSetState::Edit);
    if (onAfterEdit) onAfterEdit(*this);
}

void Query::post()
{
    requireActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    // updateData is emitted before posting, so values its receivers set go into the posted row.
    emit updateData();
    postRecord();
}

void Query::postRecord()
{
    if (onBeforePost) onBeforePost(*this);
    // Required fields are checked only when checkRequired_ is set; a null one throws and leaves
    // the query in its edit or insert state.
    if (checkRequired_) {
        for (const Field* f : fields_)
            if (f->isRequired() && buffer_[f->index()].isNull())
                throw DatabaseError(QStringLiteral("O campo '%1' deve ser preenchido.").arg(f->displayLabel()));
    }
    if (state_ == DataSetState::Insert) {
        Row row{buffer_, ++nextRowId_};
        // Without cached updates the row is written before it joins rows_, so a failed write
        // leaves the dataset unchanged and still inserting.
        if (!cached_) write(Change{RowStatus::Inserted, row.id, {}, 0, false}, row.values);
        // insertPos_ is clamped to the valid range of positions before inserting.
        const int pos = qBound(0, insertPos_, int(rows_.size()));
        rows_.insert(pos, row);
        cur_ = pos;
        if (cached_) log_.append(Change{RowStatus::Inserted, row.id, {}, 0, false});
    } else {
        Row& row = rows_[cur_];
        if (!cached_) {
            write(Change{RowStatus::Modified, row.id, row.values, 0, false}, buffer_);
        } else {
            // A row already in the log keeps its first original values and is only marked due
            // again.
            const int ci = changeIndexOf(row.id);
            if (ci >= 0) {
                log_[ci].applied = false;
            } else {
                bool changed = false;
                // A row edited back to its original values is not logged.
                for (int i = 0; !changed && i < buffer_.size(); ++i) changed = !sameStored(buffer_[i], row.values[i], i);
                if (changed) log_.append(Change{RowStatus::Modified, row.id, row.values, 0, false});
            }
        }
        row.values = buffer_;
    }
    buffer_.clear();
    modifiedFields_.clear();
    modified_ = false;
    insertPos_ = -1;
    // After a post the dataset is at neither bof nor eof.
    bof_ = eof_ = false;
    setState(DataSetState::Browse);
    notifyRecord(true);
    if (onAfterPost) onAfterPost(*this);
}

void Query::cancel()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    if (onBeforeCancel) onBeforeCancel(*this);
    // After a cancelled insert the position is the insert position clamped to the existing rows,
    // so a cancelled append returns to the last row.
    if (state_ == DataSetState::Insert) cur_ = rows_.isEmpty() ? -1 : qBound(0, insertPos_, int(rows_.size()) - 1);
    buffer_.clear();
    modifiedFields_.clear();
    modified_ = false;
    insertPos_ = -1;
    setState(DataSetState::Browse);
    notifyRecord(true);
    if (onAfterCancel) onAfterCancel(*this);
}

void Query::checkBrowseMode()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    emit updateData();
    // A modified buffer is posted, an untouched one cancelled.
    if (modified_) postRecord();
    else cancel();
}

void Query::remove()
{
    requireActive();
    // Deleting an unposted insert only discards it.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DataSetState::Edit) cancel();
    if (rows_.isEmpty())
        throw DatabaseError(QStringLiteral("%1: não há registro para excluir.").arg(objectLabel()));
    if (onBeforeDelete) onBeforeDelete(*this);
    if (cached_) {
        // In cached mode the delete is logged; otherwise it is written at once, before the row
        // leaves rows_.
        logDelete(cur_);
    } else {
        const Row& row = rows_[cur_];
        write(Change{RowStatus::Deleted, row.id, row.values, 0, false}, {});
    }
    rows_.remove(cur_);
    // Deleting the last row moves to the new last row; an empty dataset ends at -1.
    if (cur_ >= rows_.size()) cur_ = int(rows_.size()) - 1;
    bof_ = eof_ = rows_.isEmpty();
    notifyRecord(true);
    if (onAfterDelete) onAfterDelete(*this);
    if (onAfterScroll) onAfterScroll(*this);
}

// ---- cached changes ----

void Query::setCachedUpdates(bool cached)
{
    if (cached == cached_) return;
    // Switching mode is refused while changes are pending.
    if (updatesPending())
        throw DatabaseError(QStringLiteral("%1: há alterações pendentes.").arg(objectLabel()));
    cached_ = cached;
}

void Query::setKeyFields(const QString& names)
{
    keyFields_ = splitNames(names);
    // Existing fields get the Key flag set or cleared to match the new list.
    for (Field* f : fields_) {
        bool key = false;
        for (const QString& k : keyFields_) key = key || k.compare(f->name(), Qt::CaseInsensitive) == 0;
        f->setFlag(UpdateFlag::Key, key);
    }
}

int Query::rowIndexOf(quint64 id) const
{
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) return i;
    return -1;
}

int Query::changeIndexOf(quint64 id) const
{
    for (int i = 0; i < log_.size(); ++i)
        if (log_[i].rowId == id) return i;
    return -1;
}

void Query::logDelete(int rowIndex)
{
    const Row& row = rows_[rowIndex];
    // The following row's id, or 0 at the end, tells cancelUpdates where to put the row back.
    const quint64 next = rowIndex + 1 < rows_.size() ? rows_[rowIndex + 1].id : 0;
    const int ci = changeIndexOf(row.id);
    const bool inserted = ci >= 0 && log_[ci].kind == RowStatus::Inserted;
    if (inserted) {
        // The row will never come back: rows deleted before it come back before its successor.
        for (Change& c : log_)
            if (c.kind == RowStatus::Deleted && c.nextRowId == row.id) c.nextRowId = next;
    }
    // An insert not yet applied is simply dropped, with no delete logged.
    if (inserted && !log_[ci].applied) {
        log_.remove(ci);  // the database never saw it
        return;
    }
    Change del{RowStatus::Deleted, row.id, row.values, next, false};
    // A modified row is deleted by its original values, the ones the database still holds.
    if (ci >= 0 && log_[ci].kind == RowStatus::Modified) del.original = log_[ci].original;
    if (inserted) del.rowId = 0;  // sent as an insert already: delete it there, never restore it here
    // The earlier entry for the row is replaced, so the row keeps a single entry in the log.
    if (ci >= 0) log_.remove(ci);
    log_.append(del);
}

RowStatus Query::rowStatus() const
{
    if (state_ == DataSetState::Insert) return RowStatus::Inserted;
    if (cur_ < 0 || cur_ >= rows_.size()) return RowStatus::Unmodified;
    const int ci = changeIndexOf(rows_[cur_].id);
    // A row with no log entry is Unmodified; otherwise its logged kind is returned.
    return ci < 0 ? RowStatus::Unmodified : log_[ci].kind;
}

void Query::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    if (log_.isEmpty()) return;
    Connection& c = requireConnection();
    // A transaction is opened only when the caller has none; a caller's transaction is left for
    // the caller to end.
    const bool own = !c.inTransaction();
    if (own) c.startTransaction();
    try {
        for (const Change& ch : log_) {
            // Changes applied by an earlier call inside the caller's transaction are skipped.
            if (ch.applied) continue;
            if (ch.kind == RowStatus::Deleted) {
                write(ch, {});
            } else {
                const int ri = rowIndexOf(ch.rowId);
                // Inserted and modified changes are written with the row's current values; a row
                // no longer in rows_ is skipped.
                if (ri >= 0) write(ch, rows_[ri].values);
            }
        }
        if (own) c.commit();
    } catch (...) {
        // Only the query's own transaction is rolled back.
        if (own) {
            try {
                c.rollback();
            } catch (const DatabaseError&) {
                // the first error is the one to report
            }
        }
        throw;
    }
    // In a transaction of its own the changes are final; in the caller's they wait for its
    // commit (commitUpdates) or rollback (posting the row again makes it due again).
    if (own) log_.clear();
    else
        for (Change& ch : log_) ch.applied = true;
}

void Query::commitUpdates()
{
    // Only empties the log; nothing is sent to the server.
    log_.clear();
}

void Query::cancelUpdates()
{
    requireActive();
    // A pending edit or insert is discarded first.
    cancel();
    if (log_.isEmpty()) return;
    const quint64 currentId = cur_ >= 0 && cur_ < rows_.size() ? rows_[cur_].id : 0;
    // The log is undone from the newest entry back, so each change finds the rows as they were
    // when it was logged.
    for (qsizetype i = log_.size() - 1; i >= 0; --i) {
        const Change& ch = log_[i];
        switch (ch.kind) {
        case RowStatus::Inserted: {
            const int ri = rowIndexOf(ch.rowId);
            if (ri >= 0) rows_.remove(ri);
            break;
        }
        case RowStatus::Modified: {
            const int ri = rowIndexOf(ch.rowId);
            if (ri >= 0) rows_[ri].values = ch.original;
            break;
        }
        case RowStatus::Deleted: {
            // A delete with rowId 0 removed a row already sent as an insert, and that row is not
            // restored.
            if (ch.rowId == 0) break;
            int pos = ch.nextRowId ? rowIndexOf(ch.nextRowId) : -1;
            // Without a successor still present, the row goes back at the end.
            if (pos < 0) pos = int(rows_.size());
            rows_.insert(pos, Row{ch.original, ch.rowId});
            break;
        }
        case RowStatus::Unmodified: break;
        }
    }
    log_.clear();
    const int back = currentId ? rowIndexOf(currentId) : -1;
    // The row that was current stays current if it still exists; otherwise the old index is
    // clamped.
    cur_ = rows_.isEmpty() ? -1 : (back >= 0 ? back : qBound(0, cur_, int(rows_.size()) - 1));
    bof_ = eof_ = rows_.isEmpty();
    notifyRecord(true);
}

// ---- statements ----

QString Query::targetTable() const
{
    // An explicit update table wins; otherwise the first name after FROM, comments removed, with
    // an optional schema: "select * from S.T x" gives S.T.
    if (!updateTable_.trimmed().isEmpty()) return updateTable_.trimmed();
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/|--[^\\n]*"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([A-Za-z_][\\w$#]*(?:\\.[A-Za-z_][\\w$#]*)?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(QString(sql()).remove(comments));
    if (!m.hasMatch())
        throw DatabaseError(QStringLiteral("%1: a tabela de atualização não foi definida.").arg(objectLabel()));
    return m.captured(1);
}

void Query::write(const Change& change, const QVector<QVariant>& values)
{
    const QString table = targetTable();
    Params ps;
    // The parameters are numbered, not named after their columns: a secret column's value
    // is marked here so that the log masks it.
    auto bind = [&ps](const Field& f, const QVariant& v) {
        // Parameters are named P1, P2 and so on in the order they are bound.
        const QString name = QStringLiteral("P") + QString::number(ps.size() + 1);
        ps.append(Param{name, v, f.isSecret()});
        return QLatin1Char(':') + name;
    };
    auto where = [&](const QVector<QVariant>& original) {
        QStringList conds;
        for (const Field* f : fields_) {
            // Memo and Blob fields never join the where clause, and a null original is matched
            // with IS NULL, since = never matches a null.
            if (!f->hasFlag(UpdateFlag::Where) || f->type() == FieldType::Memo || f->type() == FieldType::Blob) continue;
            const QVariant& v = original[f->index()];
            conds << (v.isNull() ? f->name() + QStringLiteral(" IS NULL") : f->name() + QStringLiteral(" = ") + bind(*f, v));
        }
        if (conds.isEmpty())
            throw DatabaseError(QStringLiteral("%1: nenhum campo identifica o registro em %2.").arg(objectLabel(), table));
        return QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    };

    QString sql;
    switch (change.kind) {
    case RowStatus::Inserted: {
        QStringList cols, vals;
        for (const Field* f : fields_) {
            // Only fields with the Update flag are inserted.
            if (!f->hasFlag(UpdateFlag::Update)) continue;
            cols << f->name();
            vals << bind(*f, values[f->index()]);
        }
        if (cols.isEmpty())
            throw DatabaseError(QStringLiteral("%1: nenhum campo a gravar em %2.").arg(objectLabel(), table));
        sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(QStringLiteral(", "))
              + QStringLiteral(") VALUES (") + vals.join(QStringLiteral(", ")) + QLatin1Char(')');
        break;
    }
    case RowStatus::Modified: {
        QStringList sets;
        for (const Field* f : fields_) {
            // Only updatable fields whose value differs from the original are set.
            if (!f->hasFlag(UpdateFlag::Update) || sameStored(values[f->index()], change.original[f->index()], f->index()))
                continue;
            sets << f->name() + QStringLiteral(" = ") + bind(*f, values[f->index()]);
        }
        if (sets.isEmpty()) return;  // nothing written changed
        sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
              + where(change.original);
        break;
    }
    case RowStatus::Deleted: sql = QStringLiteral("DELETE FROM ") + table + where(change.original); break;
    case RowStatus::Unmodified: return;
    }

    QSqlQuery q = requireConnection().exec(sql, ps);
    // An update or delete that touches no row throws, so a record changed or removed by another
    // session since it was read is reported.
    if (change.kind != RowStatus::Inserted && q.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("%1: o registro não foi encontrado em %2 (alterado ou excluído por outro usuário).")
                                .arg(objectLabel(), table));
}

}  // namespace platform::data
