// Where an output may go: a new file or an earlier export, never the job's
// own input (by whatever name), another plan, a calendar, the reasons beside
// it, a recovery copy, a file of KOB's own, a folder or a device, and not
// through a symbolic link onto one of them.

#include "core/util/ausgabeziel.h"
#include "testdateien.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// A calendar file of `tage` days from the first of September 2024: per day a
// little-endian record of the date (days since 30 December 1899, a double),
// the weekday, lessons and holiday.
QByteArray kalender(int tage)
{
    QByteArray bytes;
    const QDate erster(2024, 9, 2);
    for (int i = 0; i < tage; ++i) {
        const QDate tag = erster.addDays(i);
        const double wert = double(QDate(1899, 12, 30).daysTo(tag));
        char satz[14];
        quint64 bits;
        std::memcpy(&bits, &wert, sizeof bits);
        qToLittleEndian(bits, satz);
        qToLittleEndian(quint16(tag.dayOfWeek() - 1), satz + 8);
        qToLittleEndian(quint16(tag.dayOfWeek() < 6 ? 1 : 0), satz + 10);
        qToLittleEndian(quint16(tag.dayOfWeek() == 7 ? 1 : 0), satz + 12);
        bytes.append(satz, sizeof satz);
    }
    return bytes;
}

QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(); }

} // namespace

class TestAusgabeziel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ziel_data();
    void ziel();

private:
    QString pfad(const QString &name) const { return ordner_->filePath(name); }
    // KOB's own: the calendar the settings name (not created yet), its
    // reasons, the folder of the recovery copies.
    QStringList eigene() const
    {
        return {pfad(u"Einstellungen.str"_s), pfad(u"Einstellungen.str.regeln"_s),
                pfad(u"Daten/Wiederherstellung"_s)};
    }
    std::unique_ptr<QTemporaryDir> ordner_;
};

// Every case finds the same folder: the job's plan, another plan with a byte
// order mark, an earlier export, a folder, links and a pipe.
void TestAusgabeziel::init()
{
    ordner_ = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner_->isValid());
    const QByteArray plan = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                            "<!DOCTYPE KOBPLANUNG SYSTEM \"KOB.DTD\">\r\n<KOBPLANUNG><KOPF>";
    dateiSchreiben(pfad(u"Kurs.xml"_s), plan + "</KOPF></KOBPLANUNG>\r\n");
    dateiSchreiben(pfad(u"Anderer.xml"_s), "\xEF\xBB\xBF \r\n" + plan);
    dateiSchreiben(pfad(u"Kurs.csv"_s), "\"<KOBPLANUNG> erklärt\";\"\"\r\n");
    QVERIFY(QDir(ordner_->path()).mkdir(u"Ordner"_s));
    QVERIFY(QDir(ordner_->path()).mkdir(u"unter"_s));
    QVERIFY(QFile::link(pfad(u"Kurs.xml"_s), pfad(u"Verweis.xml"_s)));
    QVERIFY(QFile::link(pfad(u"Ordner"_s), pfad(u"OrdnerVerweis"_s)));
    QVERIFY(QFile::link(u"/dev/null"_s, pfad(u"NullVerweis"_s)));
    QCOMPARE(::link(QFile::encodeName(pfad(u"Kurs.xml"_s)).constData(),
                    QFile::encodeName(pfad(u"Hart.xml"_s)).constData()), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(pfad(u"Rohr"_s)).constData(), 0600), 0);
    // Calendars by any name, their reasons, recovery copies and their records.
    dateiSchreiben(pfad(u"Kalender.str"_s), kalender(70));
    dateiSchreiben(pfad(u"Eintag.dat"_s), kalender(1));
    const QJsonObject gruende{{u"regeln"_s, u"Steiermark"_s}, {u"von"_s, u"2024-09-02"_s},
                              {u"gruende"_s, QJsonObject{{u"2024-10-26"_s, u"Nationalfeiertag"_s}}}};
    dateiSchreiben(pfad(u"Kalender.str.regeln"_s), json(gruende));
    dateiSchreiben(pfad(u"Gruende.txt"_s), json(gruende));
    dateiSchreiben(pfad(u"Bericht.json"_s), json({{u"gruende"_s, u"keine"_s}}));
    QVERIFY(QDir(ordner_->path()).mkpath(u"Daten/Wiederherstellung/Sitzung-1-2"_s));
    const QString sitzung = u"Daten/Wiederherstellung/Sitzung-1-2/"_s;
    dateiSchreiben(pfad(sitzung + u"Plan1.json"_s),
                   json({{u"plan"_s, u"/home/lehrer/Kurs.xml"_s}, {u"neu"_s, false},
                         {u"zeit"_s, u"2024-09-02T08:00:00.000Z"_s},
                         {u"datei"_s, QJsonObject{{u"vorhanden"_s, true}}}}));
    QVERIFY(QFile::copy(pfad(sitzung + u"Plan1.json"_s), pfad(u"Angaben.json"_s)));
    dateiSchreiben(pfad(sitzung + u"sperre"_s), "4711\nkob\nrechner\n");
    // Earlier exports that hold zero bytes or nothing: no calendar for that.
    dateiSchreiben(pfad(u"Alt.pdf"_s), QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n").leftJustified(28, '\0'));
    dateiSchreiben(pfad(u"Nullen.bin"_s), QByteArray(28, '\0'));
    dateiSchreiben(pfad(u"Leer.csv"_s), {});
}

void TestAusgabeziel::ziel_data()
{
    QTest::addColumn<QString>("ziel");    // in the folder, unless absolute
    QTest::addColumn<QString>("meldung"); // part of the refusal; empty: allowed
    const QString eingabe = u"ist zugleich die Eingabe"_s;
    const QString plan = u"ist ein KOB-Plan"_s;
    const QString geraet = u"ist keine gewöhnliche Datei"_s;
    QTest::newRow("a new file") << u"Kurs.ics"_s << QString();
    QTest::newRow("an earlier export naming the root") << u"Kurs.csv"_s << QString();
    QTest::newRow("the input") << u"Kurs.xml"_s << eingabe;
    QTest::newRow("the input by a longer path") << u"unter/../Kurs.xml"_s << eingabe;
    QTest::newRow("the input through a link") << u"Verweis.xml"_s << eingabe;
    QTest::newRow("the input by a hard link") << u"Hart.xml"_s << eingabe;
    QTest::newRow("another plan behind a byte order mark") << u"Anderer.xml"_s << plan;
    QTest::newRow("a folder") << u"Ordner"_s << u"ist ein Ordner"_s;
    QTest::newRow("a link onto a folder") << u"OrdnerVerweis"_s << u"ist ein Ordner"_s;
    QTest::newRow("a device") << u"/dev/null"_s << geraet;
    QTest::newRow("a link onto a device") << u"NullVerweis"_s << geraet;
    QTest::newRow("a pipe") << u"Rohr"_s << geraet;
    const QString kalender = u"ist ein KOB-Kalender"_s;
    const QString gruende = u"Gründe der freien Tage"_s;
    const QString kopie = u"Wiederherstellung"_s;
    const QString eigene = u"gehört zu KOB"_s;
    QTest::newRow("a calendar") << u"Kalender.str"_s << kalender;
    QTest::newRow("a calendar of one day by another name") << u"Eintag.dat"_s << kalender;
    QTest::newRow("the reasons beside a calendar") << u"Kalender.str.regeln"_s << gruende;
    QTest::newRow("reasons by another name") << u"Gruende.txt"_s << gruende;
    QTest::newRow("a recovery record") << u"Daten/Wiederherstellung/Sitzung-1-2/Plan1.json"_s << kopie;
    QTest::newRow("a recovery record elsewhere") << u"Angaben.json"_s << kopie;
    QTest::newRow("the lock of a recovery session")
        << u"Daten/Wiederherstellung/Sitzung-1-2/sperre"_s << eigene;
    QTest::newRow("a new file among the recovery copies")
        << u"Daten/Wiederherstellung/Sitzung-1-2/Plan2.xml"_s << eigene;
    QTest::newRow("the settings' calendar before it exists") << u"Einstellungen.str"_s << eigene;
    QTest::newRow("the settings' calendar by a longer path")
        << u"unter/../Einstellungen.str"_s << eigene;
    QTest::newRow("the reasons of the settings' calendar") << u"Einstellungen.str.regeln"_s << eigene;
    QTest::newRow("an earlier PDF") << u"Alt.pdf"_s << QString();
    QTest::newRow("zero bytes") << u"Nullen.bin"_s << QString();
    QTest::newRow("an empty file") << u"Leer.csv"_s << QString();
    QTest::newRow("other JSON") << u"Bericht.json"_s << QString();
    QTest::newRow("beside the recovery folder") << u"Daten/Wiederherstellung.csv"_s << QString();
}

void TestAusgabeziel::ziel()
{
    QFETCH(QString, ziel);
    QFETCH(QString, meldung);
    const QString name = ziel.startsWith(u'/') ? ziel : pfad(ziel);
    const Ergebnis e = AusgabeZielPruefen(name, {pfad(u"Kurs.xml"_s)}, eigene());
    if (meldung.isEmpty()) {
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        return;
    }
    QVERIFY(!e.ok());
    QVERIFY2(e.meldung.contains(meldung), qPrintable(e.meldung));
    QVERIFY2(e.meldung.startsWith(u"„%1“"_s.arg(name)), qPrintable(e.meldung));
    QVERIFY2(e.meldung.endsWith(u"Es wurde nichts geschrieben."_s), qPrintable(e.meldung));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestAusgabeziel)
#include "tst_ausgabeziel.moc"
