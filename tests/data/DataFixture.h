#pragma once
// A scratch embedded database with one parameter-like table and a lookup table.

#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace data_test {

using namespace platform::data;

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        c.settings().serverName = QStringLiteral("sqlite:") + dir.path() + QStringLiteral("/main.db");
        c.open();
        c.exec(QStringLiteral("CREATE TABLE KORVA_VEN.PARAM_T (CODIGO_EMPRESA NUMBER(8) PRIMARY KEY, ATIVO NUMBER(1), "
                              "VALOR NUMBER(15,2), NOME VARCHAR2(100), DATA DATE, OBS CLOB)"));
        c.exec(QStringLiteral("CREATE TABLE KORVA.EMPRESA_T (CODIGO_EMPRESA NUMBER(8), RAZAO_SOCIAL VARCHAR2(100))"));
        addRow(1, 1, 10.5, QStringLiteral("Um"), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
        addRow(2, 0, 20, QStringLiteral("Dois"), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
        addRow(3, QVariant(), QVariant(), QStringLiteral("Tres"), QVariant());
        for (int k = 1; k <= 3; ++k)
            c.exec(QStringLiteral("INSERT INTO KORVA.EMPRESA_T VALUES (:1, :2)"),
                   {{QStringLiteral("1"), k}, {QStringLiteral("2"), QStringLiteral("Empresa %1").arg(k)}});
        c.setLogSink([this](const QString& line) { log << line; });
    }

    void addRow(int key, const QVariant& ativo, const QVariant& valor, const QVariant& nome, const QVariant& data)
    {
        c.exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAM_T (CODIGO_EMPRESA, ATIVO, VALOR, NOME, DATA) "
                              "VALUES (:k, :a, :v, :n, :d)"),
               {{QStringLiteral("k"), key}, {QStringLiteral("a"), ativo}, {QStringLiteral("v"), valor},
                {QStringLiteral("n"), nome}, {QStringLiteral("d"), data}});
    }

    // The table joined with its lookup, as the screens read it; flags as the screens set them.
    std::unique_ptr<Query> joinedQuery(bool cached = true)
    {
        auto q = std::make_unique<Query>(&c);
        q->setObjectName(QStringLiteral("MainTable"));
        q->setSql(QStringLiteral("SELECT P.*, E.RAZAO_SOCIAL\nFROM KORVA_VEN.PARAM_T P, KORVA.EMPRESA_T E\n"
                                 "WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n/* Clausula ORDER BY */\nORDER BY P.CODIGO_EMPRESA"));
        q->setCachedUpdates(cached);
        q->setUpdateTable(QStringLiteral("korva_ven.param_t"));
        q->setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
        q->onAfterOpen = [](Query& self) {
            for (Field* f : self.fields()) f->setFlag(UpdateFlag::Where, f->hasFlag(UpdateFlag::Key));
            self.fieldByName(QStringLiteral("CODIGO_EMPRESA"))
                .setUpdateFlags(UpdateFlag::Update | UpdateFlag::Where | UpdateFlag::Key);
            self.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setUpdateFlags({});
        };
        return q;
    }

    std::unique_ptr<Query> tableQuery(const QString& where = {})
    {
        auto q = std::make_unique<Query>(&c);
        q->setSql(QStringLiteral("SELECT * FROM KORVA_VEN.PARAM_T ") + where + QStringLiteral(" ORDER BY CODIGO_EMPRESA"));
        return q;
    }

    QVariant db(const QString& sql) { return c.scalar(sql); }

    QStringList keys(Query& q)
    {
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r) out << q.valueAt(r, q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).index()).toString();
        return out;
    }

    QTemporaryDir dir;
    Connection c;
    QStringList log;
};

}  // namespace data_test
