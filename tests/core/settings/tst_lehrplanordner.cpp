// The curriculum folder: a group of its own beside the 23 values, the
// school's folder below the user's, and written only when the user chose one.
#include "core/settings/appsettings.h"
#include "core/settings/lehrplanordner.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestLehrplanordner : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QString datei() const { return tmp_.filePath(u"KOB.conf"_s); }

    // The school's settings file, in a configuration folder of its own.
    void schule(const QString &ordner)
    {
        QDir().mkpath(tmp_.filePath(u"xdg/KOB"_s));
        QSettings s(tmp_.filePath(u"xdg/KOB/KOB.conf"_s), QSettings::IniFormat);
        s.setValue(u"Lehrplan/Ordner"_s, ordner);
        s.sync();
        qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"xdg"_s).toLocal8Bit());
    }

private slots:
    void init()
    {
        QFile::remove(datei());
        QFile::remove(tmp_.filePath(u"xdg/KOB/KOB.conf"_s));
        qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"keine-schule"_s).toLocal8Bit());
    }

    void ohneWertKeinOrdner()
    {
        QSettings s(datei(), QSettings::IniFormat);
        QCOMPARE(LehrplanordnerLesen(s), QString());
    }

    void eigeneGruppe()
    {
        {
            QSettings s(datei(), QSettings::IniFormat);
            SchreibeRegister(s, StandardEinstellungen(u"Kalender.str"_s), FensterGeometrie{1, 2, 640, 480});
            LehrplanordnerSchreiben(s, u"/srv/lehrplaene"_s);
        }
        QSettings s(datei(), QSettings::IniFormat);
        QCOMPARE(LehrplanordnerLesen(s), u"/srv/lehrplaene"_s);
        QCOMPARE(s.value(u"Lehrplan/Ordner"_s).toString(), u"/srv/lehrplaene"_s);
        // The 23 values stay as they are, and nothing joins them.
        for (const QString &name : s.childKeys())
            QVERIFY2(EinstellungsNamen().contains(name), qPrintable(name));
        QCOMPARE(s.childGroups(), QStringList{u"Lehrplan"_s});
        QVERIFY(EinstellungenVollstaendigLesbar(s));
    }

    void schuleDarunter()
    {
        schule(u"/srv/schule/lehrplaene"_s);
        QSettings s(datei(), QSettings::IniFormat);
        QCOMPARE(LehrplanordnerLesen(s), u"/srv/schule/lehrplaene"_s);
        // Taking the school's folder writes nothing: a later change by the school reaches the user.
        LehrplanordnerSchreiben(s, u"/srv/schule/lehrplaene"_s);
        QVERIFY(!s.contains(u"Lehrplan/Ordner"_s));
        // The user's own choice wins, also a choice of none.
        LehrplanordnerSchreiben(s, u"/home/lehrer/lp"_s);
        QCOMPARE(LehrplanordnerLesen(s), u"/home/lehrer/lp"_s);
        LehrplanordnerSchreiben(s, QString());
        QCOMPARE(LehrplanordnerLesen(s), QString());
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestLehrplanordner)
#include "tst_lehrplanordner.moc"
