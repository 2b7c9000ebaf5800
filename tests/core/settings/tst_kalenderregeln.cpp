// The calendar choices beyond the 23 values: reading free days as typed, the
// group of their own beside the 23 values, and damaged stored values.

#include "core/settings/appsettings.h"
#include "core/settings/kalenderregeln.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestKalenderRegeln : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    QString datei() const { return tmp_.filePath(u"KOB.conf"_s); }

private slots:
    void init() { QFile::remove(datei()); }

    void freieTageLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iso"); // as stored; empty: refused
        QTest::addColumn<QString>("fehler");

        QTest::newRow("empty") << u""_s << u""_s << QString();
        QTest::newRow("only separators") << u" , ;"_s << u""_s << QString();
        QTest::newRow("one day") << u"2024-11-04"_s << u"2024-11-04"_s << QString();
        QTest::newRow("German form") << u"4.11.2024"_s << u"2024-11-04"_s << QString();
        QTest::newRow("range and day, spaces")
            << u" 20.12.2024 .. 23.12.2024 ;2025-01-07"_s << u"2024-12-20..2024-12-23, 2025-01-07"_s
            << QString();
        QTest::newRow("range of one day") << u"2024-11-04..2024-11-04"_s << u"2024-11-04"_s
                                          << QString();
        QTest::newRow("reversed") << u"2024-11-04, 2024-12-23..2024-12-20"_s << u""_s
                                  << u"endet vor seinem Anfang"_s;
        QTest::newRow("no such day") << u"2025-02-29"_s << u""_s << u"Ungültiger freier Tag"_s;
        QTest::newRow("two-digit year") << u"4.11.24"_s << u""_s << u"Ungültiger freier Tag"_s;
        QTest::newRow("dash range") << u"2024-11-04-2024-11-05"_s << u""_s
                                    << u"Ungültiger freier Tag"_s;
        QTest::newRow("three dots") << u"2024-11-04...2024-11-05"_s << u""_s
                                    << u"Ungültiger freier Tag"_s;
    }

    void freieTageLesen()
    {
        QFETCH(QString, text);
        QFETCH(QString, iso);
        QFETCH(QString, fehler);
        const ErgebnisMit<QList<FreierZeitraum>> e = FreieTageLesen(text);
        if (fehler.isNull()) {
            QVERIFY2(e.ok(), qPrintable(e.meldung));
            QCOMPARE(FreieTageText(e.wert, true), iso);
            // What the dialog shows reads back to the same list.
            QCOMPARE(FreieTageLesen(FreieTageText(e.wert, false)).wert, e.wert);
        } else {
            QVERIFY2(e.meldung.contains(fehler), qPrintable(e.meldung));
            QVERIFY(e.wert.isEmpty());
        }
    }

    void bundeslandNamen()
    {
        QCOMPARE(Bundeslaender().size(), 10);
        for (const BundeslandEintrag &e : Bundeslaender()) {
            QCOMPARE(BundeslandAusName(e.kennung), std::optional(e.land));
            QCOMPARE(BundeslandAusName(e.name.toUpper()), std::optional(e.land));
            QCOMPARE(BundeslandDaten(e.land).kennung, e.kennung);
        }
        QCOMPARE(BundeslandAusName(u"Bayern"_s), std::nullopt);
        QCOMPARE(BundeslandAusName(u""_s), std::nullopt);
    }

    void hinUndZurueck()
    {
        KalenderRegelEinstellungen r;
        r.bundesland = Bundesland::Niederoesterreich;
        r.herbstferien = true;
        r.freieTage = {{{2024, 11, 4}, {2024, 11, 4}}, {{2024, 12, 20}, {2024, 12, 23}}};
        {
            QSettings speicher(datei(), QSettings::IniFormat);
            KalenderRegelnSchreiben(speicher, r);
        }
        QSettings speicher(datei(), QSettings::IniFormat);
        const ErgebnisMit<KalenderRegelEinstellungen> gelesen = KalenderRegelnLesen(speicher);
        QVERIFY2(gelesen.ok(), qPrintable(gelesen.meldung));
        QCOMPARE(int(gelesen.wert.bundesland), int(r.bundesland));
        QCOMPARE(gelesen.wert.herbstferien, true);
        QCOMPARE(gelesen.wert.freieTage, r.freieTage);
    }

    void ohneGruppeDieStandardwerte()
    {
        QSettings speicher(datei(), QSettings::IniFormat);
        const ErgebnisMit<KalenderRegelEinstellungen> gelesen = KalenderRegelnLesen(speicher);
        QVERIFY(gelesen.ok());
        QCOMPARE(int(gelesen.wert.bundesland), int(Bundesland::Allgemein));
        QCOMPARE(gelesen.wert.herbstferien, false);
        QVERIFY(gelesen.wert.freieTage.isEmpty());
    }

    void die23WerteBleibenUnberuehrt()
    {
        // Written in either order, the group neither counts among the 23
        // values nor is removed with the stray ones. (Of the 23, the file
        // holds the window's and what differs from the defaults.)
        AppSettingsRecord e = StandardEinstellungen(u"/tmp/Kalender.str"_s);
        e.Schule = u"Landesberufsschule"_s;
        KalenderRegelEinstellungen r;
        r.bundesland = Bundesland::Tirol;
        {
            QSettings speicher(datei(), QSettings::IniFormat);
            KalenderRegelnSchreiben(speicher, r);
            SchreibeRegister(speicher, e, {100, 100, 800, 600});
        }
        QSettings speicher(datei(), QSettings::IniFormat);
        for (const QString &name : speicher.childKeys())
            QVERIFY2(EinstellungsNamen().contains(name), qPrintable(name));
        QVERIFY(speicher.childKeys().contains(u"Schule"_s));
        AppSettingsRecord gelesen;
        QVERIFY(LeseRegister(speicher, gelesen, u"anders"_s).ok());
        QCOMPARE(gelesen.Schule, e.Schule);
        QCOMPARE(int(KalenderRegelnLesen(speicher).wert.bundesland), int(Bundesland::Tirol));
    }

    // Every value is read on its own, and each entry of a list too: what is
    // damaged is named and dropped, the rest stays as written.
    void beschaedigteWerte_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("freieTage"); // as stored after reading
        QTest::addColumn<QString>("schultage");
        QTest::addColumn<QDate>("semesterferienAb");
        const QString frei = u"2024-11-04"_s;
        const QString schul = u"2025-04-22"_s;
        const QDate montag(2025, 2, 17);
        QTest::newRow("unknown state") << u"Bundesland"_s << QVariant(u"bayern"_s)
                                       << u"Unbekanntes Bundesland „bayern“"_s << frei << schul
                                       << montag;
        QTest::newRow("autumn break not a number")
            << u"Herbstferien"_s << QVariant(u"ja"_s) << u"Herbstferien"_s << frei << schul
            << montag;
        QTest::newRow("the only free day damaged")
            << u"FreieTage"_s << QVariant(u"2024-13-01"_s) << u"„2024-13-01“"_s << QString()
            << schul << montag;
        QTest::newRow("one bad free day among good ones")
            << u"FreieTage"_s << QVariant(u"2024-11-04, 31.02.2025, 2024-12-20..2024-12-23"_s)
            << u"„31.02.2025“"_s << u"2024-11-04, 2024-12-20..2024-12-23"_s << schul << montag;
        QTest::newRow("a reversed free range among good ones")
            << u"FreieTage"_s << QVariant(u"2024-12-23..2024-12-20; 2024-11-04"_s)
            << u"endet vor seinem Anfang"_s << frei << schul << montag;
        QTest::newRow("one bad school day among good ones")
            << u"Schultage"_s << QVariant(u"gestern, 2025-04-22, 2025-06-10"_s) << u"„gestern“"_s
            << frei << u"2025-04-22, 2025-06-10"_s << montag;
        QTest::newRow("semester start not a Monday")
            << u"SemesterferienAb"_s << QVariant(u"2025-02-18"_s) << u"keiner"_s << frei << schul
            << QDate();
        QTest::newRow("semester start no date")
            << u"SemesterferienAb"_s << QVariant(u"Februar"_s) << u"„Februar“"_s << frei << schul
            << QDate();
    }

    void beschaedigteWerte()
    {
        QFETCH(QString, schluessel);
        QFETCH(QVariant, wert);
        QFETCH(QString, meldung);
        QFETCH(QString, freieTage);
        QFETCH(QString, schultage);
        QFETCH(QDate, semesterferienAb);
        KalenderRegelEinstellungen r;
        r.bundesland = Bundesland::Wien;
        r.herbstferien = true;
        r.freieTage = {{{2024, 11, 4}, {2024, 11, 4}}};
        r.schultage = {{{2025, 4, 22}, {2025, 4, 22}}};
        r.semesterferienAb = QDate(2025, 2, 17);
        QSettings speicher(datei(), QSettings::IniFormat);
        KalenderRegelnSchreiben(speicher, r);
        speicher.setValue(u"Kalenderregeln/"_s + schluessel, wert);
        const ErgebnisMit<KalenderRegelEinstellungen> gelesen = KalenderRegelnLesen(speicher);
        QVERIFY(!gelesen.ok());
        QVERIFY2(gelesen.meldung.contains(meldung), qPrintable(gelesen.meldung));
        // One message line per damaged value or entry.
        QCOMPARE(gelesen.meldung.count(u'\n'), 0);
        const KalenderRegelEinstellungen standard;
        QCOMPARE(int(gelesen.wert.bundesland),
                 int(schluessel == u"Bundesland"_s ? standard.bundesland : r.bundesland));
        QCOMPARE(gelesen.wert.herbstferien,
                 schluessel == u"Herbstferien"_s ? standard.herbstferien : r.herbstferien);
        QCOMPARE(FreieTageText(gelesen.wert.freieTage, true), freieTage);
        QCOMPARE(FreieTageText(gelesen.wert.schultage, true), schultage);
        QCOMPARE(gelesen.wert.semesterferienAb, semesterferienAb);
    }

    void korrekturenUeberlebenSchreibenUndLesen()
    {
        KalenderRegelEinstellungen r;
        r.bundesland = Bundesland::Vorarlberg;
        r.schultage = {{{2027, 3, 30}, {2027, 3, 30}}, {{2027, 5, 14}, {2027, 5, 15}}};
        r.semesterferienAb = QDate(2027, 2, 22);
        QSettings speicher(datei(), QSettings::IniFormat);
        KalenderRegelnSchreiben(speicher, r);
        const ErgebnisMit<KalenderRegelEinstellungen> gelesen = KalenderRegelnLesen(speicher);
        QVERIFY2(gelesen.ok(), qPrintable(gelesen.meldung));
        QCOMPARE(gelesen.wert.schultage, r.schultage);
        QCOMPARE(gelesen.wert.semesterferienAb, r.semesterferienAb);
        // Cleared again: no date and an empty list, not the old values.
        KalenderRegelnSchreiben(speicher, KalenderRegelEinstellungen{});
        const KalenderRegelEinstellungen leer = KalenderRegelnLesen(speicher).wert;
        QVERIFY(!leer.semesterferienAb.isValid());
        QVERIFY(leer.schultage.isEmpty());
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderRegeln)
#include "tst_kalenderregeln.moc"
