// One program per desktop session: a second start of the real program hands its
// plans to the one listening and ends; jobs without windows never hand over; a
// socket left by a crashed program is taken over, a live one never.
#include "ui/app/einzelinstanz.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// A socket file whose program is gone: bound, never listened on, never removed.
void verwaistenSocketAnlegen(const QString &pfad)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    QVERIFY(size_t(name.size()) < sizeof adresse.sun_path);
    std::copy(name.begin(), name.end(), adresse.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse), 0);
    ::close(fd);
    QVERIFY(QFile::exists(pfad));
}

} // namespace

class TestEinzelinstanz : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString plan_;

    // Starts the real program in the test's folder, with the test's runtime
    // folder, and waits for its end while this process answers on its socket;
    // its exit code, -1 when it did not end by itself.
    int programm(const QStringList &argumente)
    {
        QProcess prozess;
        prozess.setWorkingDirectory(ordner_.path());
        QSignalSpy fertig(&prozess, &QProcess::finished);
        prozess.start(QStringLiteral(KOB_PROGRAMM), argumente);
        if (!fertig.wait(20000)) {
            prozess.kill();
            prozess.waitForFinished();
            return -1;
        }
        return prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        // The program started by the tests sees the same runtime folder and
        // no display but the offscreen one, and settings of its own.
        qputenv("XDG_RUNTIME_DIR", ordner_.path().toLocal8Bit());
        qputenv("KOB_EINSTELLUNGEN", ordner_.filePath(u"KOB.conf"_s).toLocal8Bit());
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        plan_ = ordner_.filePath(u"Kurs.xml"_s);
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), plan_));
    }

    void init() { QFile::remove(Einzelinstanz::sitzungsName()); }

    void zweiterStartUebergibtSeinePlaene_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("ein Plan, relativ benannt") << QStringList{u"Kurs.xml"_s} << QStringList{plan_};
        QTest::newRow("ohne Plan: nur nach vorn") << QStringList{} << QStringList{};
    }
    void zweiterStartUebergibtSeinePlaene()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, erwartet);
        Einzelinstanz laufend(Einzelinstanz::sitzungsName());
        QVERIFY(laufend.lauschen());
        QSignalSpy erhalten(&laufend, &Einzelinstanz::plaeneErhalten);
        QCOMPARE(programm(argumente), 0);
        QVERIFY(erhalten.count() == 1 || erhalten.wait(5000));
        QCOMPARE(erhalten.first().first().toStringList(), erwartet);
    }

    void auftraegeOhneFensterUebergebenNie()
    {
        Einzelinstanz laufend(Einzelinstanz::sitzungsName());
        QVERIFY(laufend.lauschen());
        QSignalSpy erhalten(&laufend, &Einzelinstanz::plaeneErhalten);
        const QString csv = ordner_.filePath(u"Kurs.csv"_s);
        QCOMPARE(programm({u"--csv"_s, csv, plan_}), 0);
        QVERIFY(QFile::exists(csv));
        QTest::qWait(200);
        QCOMPARE(erhalten.count(), 0);
    }

    void verwaisterSocketWirdUebernommen()
    {
        verwaistenSocketAnlegen(Einzelinstanz::sitzungsName());
        Einzelinstanz laufend(Einzelinstanz::sitzungsName());
        QVERIFY(laufend.lauschen());
        QSignalSpy erhalten(&laufend, &Einzelinstanz::plaeneErhalten);
        QCOMPARE(programm({plan_}), 0);
        QVERIFY(erhalten.count() == 1 || erhalten.wait(5000));
    }

    void lebenderSocketBleibtSeinem()
    {
        Einzelinstanz erster(Einzelinstanz::sitzungsName());
        QVERIFY(erster.lauschen());
        Einzelinstanz zweiter(Einzelinstanz::sitzungsName());
        QVERIFY(!zweiter.lauschen());
        QSignalSpy erhalten(&erster, &Einzelinstanz::plaeneErhalten);
        QCOMPARE(programm({plan_}), 0);
        QVERIFY(erhalten.count() == 1 || erhalten.wait(5000));
    }

    void ohneLaufendesProgrammKeineUebergabe()
    {
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!Einzelinstanz::uebergeben(Einzelinstanz::sitzungsName(), {plan_}));
        verwaistenSocketAnlegen(Einzelinstanz::sitzungsName());
        QVERIFY(!Einzelinstanz::uebergeben(Einzelinstanz::sitzungsName(), {plan_}));
        QVERIFY2(uhr.elapsed() < 2000, "no program there is known at once, not after a wait");
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestEinzelinstanz)
#include "tst_einzelinstanz.moc"
