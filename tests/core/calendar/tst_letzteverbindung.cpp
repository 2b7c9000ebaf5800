// The lessons of the last linking in the settings store: kept and read back,
// and damaged values that read as 0 one by one.

#include "core/calendar/letzteverbindung.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QString alsText(const WochenStunden &w)
{
    return u"%1%2%3%4%5%6/%7"_s.arg(w.Mo).arg(w.Di).arg(w.Mi).arg(w.Do).arg(w.Fr).arg(w.Sa).arg(
        w.Modus);
}

} // namespace

class TestLetzteVerbindung : public QObject {
    Q_OBJECT
private slots:
    void hinUndZurueck_data();
    void hinUndZurueck();
    void beschaedigteWerte_data();
    void beschaedigteWerte();
    void die23WerteBleibenUnberuehrt();

private:
    QTemporaryDir tmp_;
};

void TestLetzteVerbindung::hinUndZurueck_data()
{
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("a week of two-hour days, combined") << u"222220/1"_s;
    QTest::newRow("Monday and Saturday, blocked") << u"900009/2"_s;
    QTest::newRow("all zero, single") << u"000000/0"_s;
    QTest::newRow("every weekday differs") << u"123456/1"_s;
}

void TestLetzteVerbindung::hinUndZurueck()
{
    QFETCH(QString, erwartet);
    WochenStunden w;
    quint16 *felder[] = {&w.Mo, &w.Di, &w.Mi, &w.Do, &w.Fr, &w.Sa};
    for (int i = 0; i < 6; ++i)
        *felder[i] = quint16(erwartet[i].digitValue());
    w.Modus = erwartet.back().digitValue();
    const QString datei = QString::fromLatin1(QTest::currentDataTag()) + u".conf"_s;
    {
        QSettings s(tmp_.filePath(datei), QSettings::IniFormat);
        LetzteVerbindungSchreiben(s, w);
    }
    QSettings s(tmp_.filePath(datei), QSettings::IniFormat);
    QCOMPARE(alsText(LetzteVerbindungLesen(s)), erwartet);
}

void TestLetzteVerbindung::beschaedigteWerte_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("erwartet");
    // Stored before: 3 on every weekday, "zusammengefasst".
    QTest::newRow("missing group") << QString() << QString() << u"000000/0"_s;
    QTest::newRow("two digits") << u"Mo"_s << u"10"_s << u"033333/1"_s;
    QTest::newRow("negative") << u"Mi"_s << u"-1"_s << u"330333/1"_s;
    QTest::newRow("no number") << u"Sa"_s << u"drei"_s << u"333330/1"_s;
    QTest::newRow("layout out of range") << u"Anordnung"_s << u"3"_s << u"333333/0"_s;
}

void TestLetzteVerbindung::beschaedigteWerte()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    QFETCH(QString, erwartet);
    QSettings s(tmp_.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".conf"_s),
                QSettings::IniFormat);
    if (!schluessel.isEmpty()) {
        LetzteVerbindungSchreiben(s, WochenStunden{3, 3, 3, 3, 3, 3, 1});
        s.setValue(u"Kalenderverbindung/"_s + schluessel, wert);
    }
    QCOMPARE(alsText(LetzteVerbindungLesen(s)), erwartet);
}

// Only the group of its own is written.
void TestLetzteVerbindung::die23WerteBleibenUnberuehrt()
{
    QSettings s(tmp_.filePath(u"gruppe.conf"_s), QSettings::IniFormat);
    s.setValue(u"Schule"_s, u"BS"_s);
    LetzteVerbindungSchreiben(s, WochenStunden{1, 2, 3, 4, 5, 6, 2});
    QCOMPARE(s.childKeys(), QStringList{u"Schule"_s});
    QCOMPARE(s.childGroups(), QStringList{u"Kalenderverbindung"_s});
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestLetzteVerbindung)
#include "tst_letzteverbindung.moc"
