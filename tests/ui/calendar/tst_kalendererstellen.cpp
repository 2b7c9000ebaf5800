// The creation dialog: today's date, the end picker's bounds, and what OK
// writes or refuses.

#include "calendar/kalenderdatei.h"
#include "calendar/kalendererstellung.h"
#include "calendar/kalendererstellendialog.h"
#include "scriptedprompts.h"
#include "settings/appsettings.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

AppSettingsRecord einstellungen(const QString &kalender)
{
    AppSettingsRecord s;
    s.Kalender = kalender;
    s.Semester = s.Josef = s.Samstag = true;
    s.Semesterwoche = 3;
    s.Lehrgaenge = 4;
    return s;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QDate heute(2009, 9, 7);
// The rules of a first start: no state, no autumn break, no extra free days.
const KalenderRegelEinstellungen allgemeineRegeln{};

} // namespace

class TestKalenderErstellen : public QObject {
    Q_OBJECT
private slots:
    void aufbau();
    void okOhneAenderungSchreibtHeute();
    void grenzenDesEndes_data();
    void grenzenDesEndes();
    void okSchreibtLehrgang();
    void endeVorAnfangWirdAbgelehnt();
    void dateifehlerWirdGemeldet();
    void zeigtDieRegeln_data();
    void zeigtDieRegeln();
    void okSchreibtNachDenRegeln();

private:
    QTemporaryDir tmp_;
};

void TestKalenderErstellen::aufbau()
{
    ScriptedPrompts prompts;
    const AppSettingsRecord s = einstellungen({});
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    QCOMPARE(d.windowTitle(), u"Kalender erstellen"_s);
    QCOMPARE(d.size(), QSize(283, 194));
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.hinweis->text(), u"Anfang und Ende des Lehrganges auswählen!"_s);
    QCOMPARE(d.beginnBeschriftung->text(), u"Beginn:"_s);
    QCOMPARE(d.endeBeschriftung->text(), u"Ende:"_s);
    QVERIFY(d.beginnWahl->calendarPopup());
    QVERIFY(d.endeWahl->calendarPopup());
    // Before DialogSetup is told otherwise, both pickers show the real today.
    QCOMPARE(d.beginnWahl->date(), QDate::currentDate());
    QCOMPARE(d.endeWahl->date(), QDate::currentDate());
}

void TestKalenderErstellen::okOhneAenderungSchreibtHeute()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"heute.str"_s);
    const AppSettingsRecord s = einstellungen(pfad);
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    d.show();
    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(prompts.meldungen.empty());
    const auto tage = KalenderLesen(pfad).wert;
    QCOMPARE(tage.size(), size_t(1));
    QCOMPARE(tage[0], KalenderErstellen(heute, heute, s)[0]);
}

void TestKalenderErstellen::grenzenDesEndes_data()
{
    QTest::addColumn<QDate>("anfang");
    QTest::addColumn<QDate>("ende");
    QTest::addColumn<QDate>("erwartet");
    QTest::newRow("inside") << QDate(2009, 9, 7) << QDate(2009, 11, 27) << QDate(2009, 11, 27);
    QTest::newRow("same day moves to +1") << QDate(2009, 9, 10) << QDate(2009, 9, 10)
                                          << QDate(2009, 9, 11);
    QTest::newRow("before the start moves to +1") << QDate(2009, 9, 7) << QDate(2009, 8, 1)
                                                  << QDate(2009, 9, 8);
    QTest::newRow("+300 stays") << QDate(2009, 9, 7) << QDate(2010, 7, 4) << QDate(2010, 7, 4);
    QTest::newRow("+301 moves to +300") << QDate(2009, 9, 7) << QDate(2010, 7, 5)
                                        << QDate(2010, 7, 4);
}

void TestKalenderErstellen::grenzenDesEndes()
{
    QFETCH(QDate, anfang);
    QFETCH(QDate, ende);
    QFETCH(QDate, erwartet);
    ScriptedPrompts prompts;
    const AppSettingsRecord s = einstellungen({});
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    d.beginnWahl->setDate(anfang);
    d.endeWahl->setDate(ende);
    QCOMPARE(d.endeWahl->date(), erwartet);
    QCOMPARE(d.endeWahl->minimumDate(), anfang.addDays(1));
    QCOMPARE(d.endeWahl->maximumDate(), anfang.addDays(300));

    // A later start drags the end along to its new earliest day.
    d.beginnWahl->setDate(erwartet.addDays(10));
    QCOMPARE(d.endeWahl->date(), erwartet.addDays(11));
}

void TestKalenderErstellen::okSchreibtLehrgang()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"herbst.str"_s);
    AppSettingsRecord s = einstellungen(pfad);
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    // Options changed after the dialog was made count at OK.
    s.Samstag = false;
    d.endeWahl->setDate({2009, 11, 27});
    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(inhalt(pfad), KalenderBytes(KalenderErstellen(heute, {2009, 11, 27}, s)));
    QCOMPARE(KalenderLesen(pfad).wert[5].Unterricht, quint16(1)); // Saturday 12 September
}

void TestKalenderErstellen::endeVorAnfangWirdAbgelehnt()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"alt.str"_s);
    const AppSettingsRecord s = einstellungen(pfad);
    QVERIFY(Kalender_speichern(heute, heute.addDays(20), s).ok());
    const QByteArray alt = inhalt(pfad);

    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    d.show();
    {
        // The pickers themselves never allow it; force it as a stale state would.
        const QSignalBlocker b(d.endeWahl);
        d.endeWahl->setDate(heute.addDays(-1));
    }
    d.okKnopf->click();
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QVERIFY(prompts.meldungen[0].text.contains(u"vor seinem Anfang"_s));
    QVERIFY(d.isVisible());
    QCOMPARE(inhalt(pfad), alt);
}

void TestKalenderErstellen::dateifehlerWirdGemeldet()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"fehlt/k.str"_s);
    const AppSettingsRecord s = einstellungen(pfad);
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    d.show();
    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].titel, u"Fehler"_s);
    QVERIFY(prompts.meldungen[0].istFehler);
    QVERIFY(!QFileInfo::exists(pfad));
}

void TestKalenderErstellen::zeigtDieRegeln_data()
{
    QTest::addColumn<int>("land");
    QTest::addColumn<bool>("herbst");
    QTest::addColumn<int>("freie");
    QTest::addColumn<QString>("text");
    QTest::newRow("general rules") << int(Bundesland::Allgemein) << false << 0
                                   << u"Regeln: Allgemein (bisherige Regeln)"_s;
    // The autumn break asked for where the law knows none is not named.
    QTest::newRow("Steiermark, checked, no autumn break")
        << int(Bundesland::Steiermark) << true << 1
        << u"Regeln: Steiermark (geprüft), 1 schulautonomer Zeitraum"_s;
    QTest::newRow("Wien, with the autumn break")
        << int(Bundesland::Wien) << true << 0
        << u"Regeln: Wien (22 Regeln ungeprüft), mit Herbstferien"_s;
    QTest::newRow("Tirol, all unchecked") << int(Bundesland::Tirol) << false << 2
                                          << u"Regeln: Tirol (23 Regeln ungeprüft), "
                                             "2 schulautonome Zeiträume"_s;
}

void TestKalenderErstellen::zeigtDieRegeln()
{
    QFETCH(int, land);
    QFETCH(bool, herbst);
    QFETCH(int, freie);
    QFETCH(QString, text);
    ScriptedPrompts prompts;
    const AppSettingsRecord s = einstellungen({});
    KalenderRegelEinstellungen regeln;
    KalenderErstellenDialog d(prompts, s, regeln);
    QCOMPARE(d.RegelAnzeige->text(), u"Regeln: Allgemein (bisherige Regeln)"_s);
    // Changed in the settings after the dialog was made: shown at the next showing.
    regeln.bundesland = Bundesland(land);
    regeln.herbstferien = herbst;
    for (int i = 0; i < freie; ++i)
        regeln.freieTage.append({heute.addDays(i), heute.addDays(i)});
    d.show();
    QCOMPARE(d.RegelAnzeige->text(), text);
    QVERIFY(d.RegelAnzeige->geometry().bottom() < d.okKnopf->geometry().top());
}

void TestKalenderErstellen::okSchreibtNachDenRegeln()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"land.str"_s);
    const AppSettingsRecord s = einstellungen(pfad);
    KalenderRegelEinstellungen regeln;
    regeln.bundesland = Bundesland::Wien;
    regeln.freieTage = {{{2024, 11, 8}, {2024, 11, 8}}};
    KalenderErstellenDialog d(prompts, s, regeln);
    d.DialogSetup({2024, 10, 21});
    d.endeWahl->setDate({2024, 11, 22});
    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const QByteArray erwartet =
        KalenderBytes(KalenderErstellen({2024, 10, 21}, {2024, 11, 22}, s, regeln));
    QCOMPARE(inhalt(pfad), erwartet);
    // Leopoldstag and the extra day make it differ from the general rules.
    QVERIFY(erwartet != KalenderBytes(KalenderErstellen({2024, 10, 21}, {2024, 11, 22}, s)));
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestKalenderErstellen)
#include "tst_kalendererstellen.moc"
