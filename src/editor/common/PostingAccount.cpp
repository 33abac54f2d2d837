#include "editor/common/PostingAccount.h"

#include "editor/shell/TabHost.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

namespace editor {

namespace {

// Zero or empty, as a code typed into a number field reads.
bool zeroOrEmpty(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

}  // namespace

std::optional<PostingAccount> ContaContabilLancamento(platform::data::Connection& c, const QVariant& conta)
{
    platform::data::Query q(&c);
    q.setSql(QStringLiteral("SELECT CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL\n"
                            "  FROM KORVA_FIS.CONTA_CONTABIL CC\n"
                            " WHERE CC.ATIVA = 1\n"
                            "   AND CC.VISIVEL_FINANCEIRO = 1\n"
                            "   AND (CC.CODIGO_EMPRESA = :EMPRESA\n"
                            "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F\n"
                            "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                            "   AND %1 = 0\n"
                            "   AND CC.CONTA = :CONTA")
                 .arg(c.dialect().functionCall(QStringLiteral("KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"),
                                               {QStringLiteral("CC.CODIGO_CONTA_CONTABIL")})));
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(session::EmpresaAtual());
    q.paramByName(QStringLiteral("CONTA")).setValue(conta);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return PostingAccount{q.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInt(),
                          q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()};
}

bool checkPostingAccount(TabHost& host, const char* flag, const char* account, const char* costObject,
                         const QString& missingAccount, const QString& missingCostObject, const QString& tabPath)
{
    if (host.rowValue(QString::fromLatin1(flag)).toInt() != 1) return true;
    const QString accountColumn = QString::fromLatin1(account), objectColumn = QString::fromLatin1(costObject);
    if (zeroOrEmpty(host.rowValue(accountColumn)) || host.shownText(accountColumn).isEmpty()) {
        platform::ui::showWarning(missingAccount);
        return false;
    }
    const std::optional<PostingAccount> found = ContaContabilLancamento(host.connection(), host.rowValue(accountColumn));
    if (found && found->possuiCentroCusto == 1 && (zeroOrEmpty(host.rowValue(objectColumn)) || host.shownText(objectColumn).isEmpty())) {
        platform::ui::showWarning(missingCostObject.arg(tabPath));
        return false;
    }
    return true;
}

}  // namespace editor
