// Settings files the fuzzer found troublesome, replayed: each is read as the
// store file, and the reading must end with a usable record.

#include "settings/appsettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QString fund(const QString &name)
{
    return QStringLiteral(KOB_FIXTURES "/fuzz/fuzz_einstellungen/") + name;
}

} // namespace

class TestEinstellungsFuzzFunde : public QObject {
    Q_OBJECT

private slots:
    // A value "@Variant(...)" is a serialized value to the settings class;
    // this one claims a list of nearly two thousand million strings, and
    // reading it asked for 47 GB at once. The text value it stands in for
    // must count as unreadable: the values before it stay, the logo name is
    // no garbage.
    void riesigeListeImLogoNamen()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(u"KOB.conf"_s);
        QVERIFY(QFile::copy(fund(u"variant-riesenliste.conf"_s), name));
        AppSettingsRecord e;
        LeseErgebnis ergebnis;
        {
            QSettings speicher(name, QSettings::IniFormat);
            ergebnis = LeseRegister(speicher, e, u"/standard/Kalender.str"_s);
        }
        QCOMPARE(e.Schule, u"Berufsschule Nord"_s);
        QCOMPARE(e.Linienstaerke, 2);
        QVERIFY(e.LogoName.isEmpty());
        QVERIFY(ergebnis.fehler.contains(u"LogoName"_s));
    }
};

QTEST_GUILESS_MAIN(TestEinstellungsFuzzFunde)
#include "tst_einstellungsfuzzfunde.moc"
