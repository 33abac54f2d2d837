#include "editor/common/CompanyList.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

namespace editor {

using platform::data::FieldType;
using platform::data::Query;
using platform::data::UpdateFlag;

namespace {

const QString kCompanyParam = QStringLiteral("CODIGO_EMPRESA");

}  // namespace

CompanyList::CompanyList(const CompanyListSpec& spec, platform::data::Connection* connection, QObject* parent)
    : QObject(parent), spec_(spec), query_(new Query(connection, this)), source_(new platform::data::DataSource(query_, this))
{
    query_->setObjectName(spec_.queryName);
    query_->setSql(spec_.selectSql);
    query_->paramByName(kCompanyParam).setDataType(FieldType::Float);
    query_->setCachedUpdates(true);
    query_->setUpdateTable(spec_.table);
    query_->setKeyFields(spec_.keyColumn);
    // Rows change only through add and remove, each applied at once: a grid that edited
    // a row in place would leave a change that nothing sends.
    source_->setAutoEdit(false);

    query_->onBeforeOpen = [this](Query& q) { q.paramByName(kCompanyParam).setValue(company_); };
    // The statement may read joined columns: only the table's own are written, and the key finds the row.
    query_->onAfterOpen = [this](Query& q) {
        for (platform::data::Field* f : q.fields()) {
            const bool key = f->name().compare(spec_.keyColumn, Qt::CaseInsensitive) == 0;
            f->setFlag(UpdateFlag::Where, key);
            if (spec_.shownOnly.contains(f->name(), Qt::CaseInsensitive)) f->setFlag(UpdateFlag::Update, false);
        }
    };
    query_->onAfterInsert = [this](Query& q) {
        q.fieldByName(spec_.keyColumn).setValue(session::ProximaSequencia(spec_.sequence));
        q.fieldByName(spec_.companyColumn).setValue(company_);
    };
}

void CompanyList::reopen(const QVariant& company)
{
    company_ = company;
    query_->close();
    query_->open();
}

void CompanyList::add(const QVector<QPair<QString, QVariant>>& values)
{
    if (!query_->isActive()) query_->open();
    try {
        // The new row's key comes from the sequence as it is inserted, which may fail.
        query_->append();
        for (const auto& [column, value] : values) query_->fieldByName(column).setValue(value);
        query_->post();
    } catch (...) {
        if (query_->state() == platform::data::DataSetState::Insert) query_->cancel();
        throw;
    }
    applyNow();
}

void CompanyList::applyNow()
{
    // A change the database refuses is taken back, so the list keeps showing what is stored.
    try {
        query_->applyUpdates();
    } catch (...) {
        query_->cancelUpdates();
        throw;
    }
    reopen(company_);
}

bool CompanyList::removeCurrent()
{
    if (!query_->isActive() || query_->isEmpty()) return false;
    if (query_->fieldByName(spec_.keyColumn).isNull()) return false;
    if (!spec_.removeQuestion.isEmpty()) {
        const int answer = platform::ui::messageBox({spec_.removeQuestionKind, {}, spec_.removeQuestion, platform::ui::MessageButtons::YesNo});
        if (answer != platform::ui::mrYes) return false;
    }
    query_->remove();
    applyNow();
    return true;
}

}  // namespace editor
