// The lock beside an open plan: its line, live and stale locks, garbage, a
// folder that takes no lock, and giving the lock up.
#include "core/plan/sperrdatei.h"
#include "testdateien.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime Jetzt(QDate(2026, 3, 2), QTime(7, 45, 12, 345), Qt::OffsetFromUTC, 3600);

// The process number of a program that has ended.
qint64 beendeterProzess()
{
    QProcess p;
    p.start(u"true"_s, {});
    if (!p.waitForFinished())
        return 0;
    return p.processId() > 0 ? p.processId() : 0;
}

// A process of this host that surely runs: init.
constexpr qint64 LaufenderProzess = 1;

// The login name of this process's account, as the system's own tool says it.
QString kontoNachId()
{
    QProcess p;
    p.start(u"id"_s, {u"-un"_s});
    if (!p.waitForFinished())
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Sets the variables that name the session's user for one test and puts the
// old values back afterwards; an empty value unsets the variable.
class BenutzerUmgebung {
public:
    BenutzerUmgebung(const QString &user, const QString &logname)
    {
        for (const char *name : Namen)
            alt_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        setzen("USER", user);
        setzen("LOGNAME", logname);
        qunsetenv("USERNAME");
    }
    ~BenutzerUmgebung()
    {
        for (const Wert &w : alt_)
            w.gesetzt ? qputenv(w.name, w.inhalt) : qunsetenv(w.name);
    }

private:
    static constexpr const char *Namen[] = {"USER", "LOGNAME", "USERNAME"};
    struct Wert {
        const char *name;
        bool gesetzt;
        QByteArray inhalt;
    };
    static void setzen(const char *name, const QString &wert)
    {
        wert.isEmpty() ? qunsetenv(name) : qputenv(name, wert.toLocal8Bit());
    }
    std::vector<Wert> alt_;
};

SperrAngaben angaben(const QString &rechner, qint64 prozess)
{
    return {u"anna"_s, rechner, prozess, Jetzt.addMSecs(-345)};
}

} // namespace

class TestSperrdatei : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    QString plan() const { return ordner.filePath(u"Kurs.xml"_s); }
    QString sperre() const { return ordner.filePath(u".~lock.Kurs.xml#"_s); }

private slots:
    void init()
    {
        QFile::remove(sperre());
        QDir(sperre()).removeRecursively();
    }

    void dateiName()
    {
        QCOMPARE(SperrDateiName(plan()), sperre());
        QCOMPARE(SperrDateiName(u"/a/b/Plan 2.XML"_s), u"/a/b/.~lock.Plan 2.XML#"_s);
    }

    void zeile_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QString>("rechner");
        QTest::addColumn<qint64>("prozess");
        QTest::newRow("einfach") << QByteArray("anna,pc12,4711,2026-03-02T07:45:12+01:00\n")
                                 << true << u"anna"_s << u"pc12"_s << qint64(4711);
        QTest::newRow("CR LF") << QByteArray("anna,pc12,4711,2026-03-02T07:45:12+01:00\r\n")
                               << true << u"anna"_s << u"pc12"_s << qint64(4711);
        QTest::newRow("Komma im Namen") << QByteArray("Huber, Anna,pc12,9,2026-03-02T07:45:12+01:00")
                                        << true << u"Huber, Anna"_s << u"pc12"_s << qint64(9);
        QTest::newRow("Umlaut") << QByteArray("jürgen,pc12,9,2026-03-02T07:45:12+01:00") << true
                                << u"jürgen"_s << u"pc12"_s << qint64(9);
        QTest::newRow("leer") << QByteArray() << false << QString() << QString() << qint64(0);
        QTest::newRow("nur Zeilenende") << QByteArray("\n") << false << QString() << QString() << qint64(0);
        QTest::newRow("Müll") << QByteArray("\x00\xff garbage", 10) << false << QString() << QString() << qint64(0);
        QTest::newRow("Prozess keine Zahl") << QByteArray("anna,pc12,x1,2026-03-02T07:45:12Z")
                                            << false << QString() << QString() << qint64(0);
        QTest::newRow("Prozess 0") << QByteArray("anna,pc12,0,2026-03-02T07:45:12Z") << false
                                   << QString() << QString() << qint64(0);
        QTest::newRow("keine Zeit") << QByteArray("anna,pc12,4711,gestern") << false
                                    << QString() << QString() << qint64(0);
        QTest::newRow("kein Rechner") << QByteArray("anna,,4711,2026-03-02T07:45:12Z") << false
                                      << QString() << QString() << qint64(0);
        QTest::newRow("zwei Zeilen") << QByteArray("anna,pc12,4711,2026-03-02T07:45:12Z\nx,y,1,2026-03-02T07:45:12Z")
                                     << false << QString() << QString() << qint64(0);
        QTest::newRow("andere Form") << QByteArray(",Anna,pc12,02.03.2026 07:45,file:///a/Kurs.xml;")
                                     << false << QString() << QString() << qint64(0);
    }
    void zeile()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(bool, gueltig);
        const std::optional<SperrAngaben> gelesen = SperrAngaben::ausZeile(zeile);
        QCOMPARE(gelesen.has_value(), gueltig);
        if (!gueltig)
            return;
        QTEST(gelesen->benutzer, "benutzer");
        QTEST(gelesen->rechner, "rechner");
        QTEST(gelesen->prozess, "prozess");
        QCOMPARE(gelesen->seit, QDateTime(QDate(2026, 3, 2), QTime(6, 45, 12), Qt::UTC));
    }

    void eigeneZeileHinUndZurueck()
    {
        const SperrAngaben eigene = SperrAngaben::eigene(Jetzt);
        QCOMPARE(eigene.prozess, QCoreApplication::applicationPid());
        QCOMPARE(eigene.rechner, QSysInfo::machineHostName());
        QVERIFY(!eigene.benutzer.isEmpty());
        QCOMPARE(eigene.alsZeile().count('\n'), 1);
        QVERIFY(eigene.alsZeile().contains("2026-03-02T07:45:12+01:00"));
        QCOMPARE(SperrAngaben::ausZeile(eigene.alsZeile()), std::optional<SperrAngaben>(eigene));
    }

    // The lock names the session's user; without one in the environment the
    // account's login name, never „unbekannt“ on a system that knows the user.
    void benutzerDerSperre_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("logname");
        QTest::addColumn<QString>("erwartet"); // empty: the account's name
        QTest::newRow("USER") << u"anna"_s << u"berta"_s << u"anna"_s;
        QTest::newRow("only LOGNAME") << QString() << u"berta"_s << u"berta"_s;
        QTest::newRow("neither: the account") << QString() << QString() << QString();
    }

    void benutzerDerSperre()
    {
        QFETCH(QString, user);
        QFETCH(QString, logname);
        QFETCH(QString, erwartet);
        if (erwartet.isEmpty()) {
            erwartet = kontoNachId();
            if (erwartet.isEmpty())
                QSKIP("id -un names no account here");
        }
        const BenutzerUmgebung umgebung(user, logname);
        QCOMPARE(SperrAngaben::eigene(Jetzt).benutzer, erwartet);
    }

    // What another program finds beside the plan.
    void fremdeSperre_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("gehalten");
        const QString hier = QSysInfo::machineHostName();
        QTest::newRow("keine") << QByteArray() << false;
        QTest::newRow("lebender Prozess") << angaben(hier, LaufenderProzess).alsZeile() << true;
        QTest::newRow("toter Prozess") << angaben(hier, beendeterProzess()).alsZeile() << false;
        QTest::newRow("anderer Rechner") << angaben(hier + u"-nebenan"_s, 1234567).alsZeile() << true;
        QTest::newRow("eigener Prozess") << angaben(hier, QCoreApplication::applicationPid()).alsZeile() << false;
        QTest::newRow("leere Datei") << QByteArray("") << false;
        QTest::newRow("Müll") << QByteArray("\x01\x02 lock \xfe", 10) << false;
    }
    void fremdeSperre()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, gehalten);
        if (QTest::currentDataTag() != QByteArray("keine"))
            dateiSchreiben(sperre(), inhalt);
        const std::optional<SperrAngaben> gefunden = FremdeSperre(plan());
        QCOMPARE(gefunden.has_value(), gehalten);
        if (gehalten)
            QCOMPARE(gefunden->alsZeile(), inhalt);
    }

    void nehmenUndFreigeben()
    {
        {
            Sperrdatei eigene;
            QVERIFY(eigene.nehmen(plan(), Jetzt));
            QVERIFY(eigene.gehalten());
            QCOMPARE(dateiInhalt(sperre()), SperrAngaben::eigene(Jetzt).alsZeile());
        }
        QVERIFY(!QFile::exists(sperre()));
    }

    // A stale lock is overwritten; a lock another program wrote over ours is
    // not removed with ours.
    void uebernehmenUndFremdeLassen()
    {
        dateiSchreiben(sperre(), angaben(QSysInfo::machineHostName(), beendeterProzess()).alsZeile());
        Sperrdatei eigene;
        QVERIFY(eigene.nehmen(plan(), Jetzt));
        QCOMPARE(dateiInhalt(sperre()), SperrAngaben::eigene(Jetzt).alsZeile());
        const QByteArray fremd = angaben(u"pc-nebenan"_s, 99).alsZeile();
        dateiSchreiben(sperre(), fremd);
        eigene.freigeben();
        QVERIFY(!eigene.gehalten());
        QCOMPARE(dateiInhalt(sperre()), fremd);
    }

    // A folder that takes no lock: the lock is not held, nothing breaks.
    void nichtSchreibbar_data()
    {
        QTest::addColumn<bool>("ordnerSchuetzen");
        QTest::newRow("Ordner ohne Schreibrecht") << true;
        QTest::newRow("ein Ordner an der Stelle der Sperre") << false;
    }
    void nichtSchreibbar()
    {
        QFETCH(bool, ordnerSchuetzen);
        QTemporaryDir geschuetzt;
        const QString planDatei = geschuetzt.filePath(u"Kurs.xml"_s);
        if (ordnerSchuetzen) {
            QVERIFY(QFile::setPermissions(geschuetzt.path(), QFile::ReadOwner | QFile::ExeOwner));
            QFile probe(geschuetzt.filePath(u"probe"_s));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(geschuetzt.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("This user writes into folders without write permission.");
            }
        } else {
            QVERIFY(QDir(geschuetzt.path()).mkdir(u".~lock.Kurs.xml#"_s));
        }
        Sperrdatei eigene;
        QVERIFY(!eigene.nehmen(planDatei, Jetzt));
        QVERIFY(!eigene.gehalten());
        eigene.freigeben();
        QFile::setPermissions(geschuetzt.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QFileInfo(SperrDateiName(planDatei)).isDir(), !ordnerSchuetzen);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestSperrdatei)
#include "tst_sperrdatei.moc"
