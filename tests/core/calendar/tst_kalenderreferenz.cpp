// The general rules ("Allgemein (bisherige Regeln)") must keep giving, byte
// for byte, the calendars this program has always written. The fixture holds
// one checksum per combination of the four calendar settings over courses
// that start on every fourth day of forty years and run 0, 60 and 300 days;
// it was written by the creation as it stood before rule sets by state came.
// KOB_REFERENZ_SCHREIBEN=1 writes it anew (only ever from a trusted build).

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendererstellung.h"
#include "core/settings/appsettings.h"
#include "core/settings/kalenderregeln.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString referenzDatei = QStringLiteral(KOB_FIXTURES "/kalender/allgemein-referenz.txt");

struct Einstellung {
    bool samstag, semester, josef;
    int woche;
    QString schluessel() const
    {
        return u"%1 %2 %3 %4"_s.arg(int(samstag)).arg(int(semester)).arg(int(josef)).arg(woche);
    }
};

QList<Einstellung> alleEinstellungen()
{
    QList<Einstellung> liste;
    for (int bits = 0; bits < 8; ++bits)
        for (int woche = 0; woche <= 4; ++woche) // 0 and 4 name no week at all
            liste.append({bool(bits & 1), bool(bits & 2), bool(bits & 4), woche});
    return liste;
}

QByteArray pruefsumme(const Einstellung &e)
{
    AppSettingsRecord s;
    s.Samstag = e.samstag;
    s.Semester = e.semester;
    s.JosefFeiertag = e.josef;
    s.Semesterwoche = e.woche;
    KalenderRegelEinstellungen allgemein;
    allgemein.bundesland = Bundesland::Allgemein;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (QDate von(2000, 1, 1); von.year() < 2040; von = von.addDays(4))
        for (int laenge : {0, 60, 300})
            hash.addData(KalenderBytes(KalenderErstellen(von, von.addDays(laenge), s, allgemein)));
    return hash.result().toHex();
}

QMap<QString, QByteArray> gespeicherteSummen()
{
    QMap<QString, QByteArray> summen;
    QFile datei(referenzDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return summen;
    while (!datei.atEnd()) {
        const QByteArray zeile = datei.readLine().trimmed();
        const int trenner = zeile.lastIndexOf(' ');
        if (trenner > 0)
            summen.insert(QString::fromLatin1(zeile.left(trenner)), zeile.mid(trenner + 1));
    }
    return summen;
}

} // namespace

class TestKalenderReferenz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gleicheBytesWieBisher_data();
    void gleicheBytesWieBisher();
};

void TestKalenderReferenz::initTestCase()
{
    if (!qEnvironmentVariableIsSet("KOB_REFERENZ_SCHREIBEN"))
        return;
    QFile datei(referenzDatei);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const Einstellung &e : alleEinstellungen())
        datei.write(e.schluessel().toLatin1() + ' ' + pruefsumme(e) + '\n');
}

void TestKalenderReferenz::gleicheBytesWieBisher_data()
{
    QTest::addColumn<int>("nummer");
    const QList<Einstellung> liste = alleEinstellungen();
    for (int i = 0; i < liste.size(); ++i)
        QTest::newRow(qPrintable(u"Samstag Semester Josef Woche = "_s + liste[i].schluessel()))
            << i;
}

void TestKalenderReferenz::gleicheBytesWieBisher()
{
    QFETCH(int, nummer);
    static const QMap<QString, QByteArray> summen = gespeicherteSummen();
    const Einstellung e = alleEinstellungen().at(nummer);
    QVERIFY2(summen.contains(e.schluessel()), "the fixture lacks this combination");
    QCOMPARE(pruefsumme(e), summen.value(e.schluessel()));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderReferenz)
#include "tst_kalenderreferenz.moc"
