// Settings files the fuzzer found troublesome, replayed: each is read as the
// store file, and the reading must end with a usable record. Every file under
// fixtures/fuzz/fuzz_einstellungen/ is a case of its own.

#include "core/settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

// Under AddressSanitizer a giant allocation ends the program instead of
// failing as malloc does; let it fail, so these cases test our reading, not
// the sanitizer's allocator.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

namespace {

QString fund(const QString &name)
{
    return QStringLiteral(KOB_FIXTURES "/fuzz/fuzz_einstellungen/") + name;
}

ErgebnisMit<std::optional<FensterGeometrie>> lesen(const QString &datei, AppSettingsRecord &e)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(u"KOB.conf"_s);
    if (!QFile::copy(datei, name))
        qFatal("cannot copy %s", qPrintable(datei));
    QSettings speicher(name, QSettings::IniFormat);
    return LeseRegister(speicher, e, u"/standard/Kalender.str"_s);
}

} // namespace

class TestEinstellungsFuzzFunde : public QObject {
    Q_OBJECT

private slots:
    void alleFunde_data()
    {
        QTest::addColumn<QString>("datei");
        const QDir funde(fund(QString()));
        for (const QString &name : funde.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << funde.filePath(name);
    }

    // The reading ends with a record of possible values; the message names
    // each value it reset, one a line; window values come with a size a
    // screen can have.
    void alleFunde()
    {
        QFETCH(QString, datei);
        AppSettingsRecord e;
        const ErgebnisMit<std::optional<FensterGeometrie>> ergebnis = lesen(datei, e);
        QVERIFY(e.Lehrgaenge == 4 || e.Lehrgaenge == 5);
        QVERIFY(e.Semesterwoche >= 1 && e.Semesterwoche <= 3);
        QVERIFY(e.Linienstaerke >= 1 && e.Linienstaerke <= 3);
        const QStringList zeilen = ergebnis.meldung.split(u'\n');
        if (!ergebnis.meldung.isEmpty()) {
            QVERIFY2(zeilen.first().startsWith(u"Diese Einstellungen aus „"_s),
                     qPrintable(ergebnis.meldung));
            for (const QString &zeile : zeilen.mid(1))
                QVERIFY2(EinstellungsNamen().contains(zeile.section(u':', 0, 0).trimmed())
                             || zeile.contains(u"beschädigt"_s),
                         qPrintable(zeile));
        }
        if (ergebnis.wert.has_value()) {
            QVERIFY(e.FensterplatzMerken);
            QCOMPARE(ergebnis.wert->top, e.Top);
            QCOMPARE(ergebnis.wert->left, e.Left);
            QVERIFY(ergebnis.wert->width >= 1 && ergebnis.wert->width <= 32767);
            QVERIFY(ergebnis.wert->height >= 1 && ergebnis.wert->height <= 32767);
        }
    }

    // A value "@Variant(...)" is a serialized value to the settings class;
    // this one claims a list of nearly two thousand million strings, and
    // reading it asked for 47 GB at once. The text value it stands in for
    // must count as unreadable: the other values stay, the logo name is no
    // garbage.
    void riesigeListeImLogoNamen()
    {
        AppSettingsRecord e;
        const ErgebnisMit<std::optional<FensterGeometrie>> ergebnis = lesen(fund(u"variant-riesenliste.conf"_s), e);
        QCOMPARE(e.Schule, u"Berufsschule Nord"_s);
        QCOMPARE(e.Linienstaerke, 2);
        QVERIFY(e.LogoName.isEmpty());
        QVERIFY(ergebnis.meldung.contains(u"    LogoName: ist kein Text"_s));
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestEinstellungsFuzzFunde)
#include "tst_einstellungsfuzzfunde.moc"
