// The creation dialog: today's date, dates typed with real key presses taken
// as typed, and what OK writes or refuses.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendererstellung.h"
#include "ui/calendar/datumsfeld.h"
#include "ui/calendar/kalendererstellendialog.h"
#include "dialoganzeige.h"
#include "scriptedprompts.h"
#include "testdateien.h"
#include "core/settings/appsettings.h"
#include "kalendereinstellungen.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QDate heute(2009, 9, 7);

// Empties the field and types text into it key by key, then leaves it with Tab.
void tippen(DatumsFeld *feld, const QString &text)
{
    feld->eingabe->setFocus();
    QTest::keyClick(feld->eingabe, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld->eingabe, Qt::Key_Backspace);
    QTest::keyClicks(feld->eingabe, text);
    QTest::keyClick(feld->eingabe, Qt::Key_Tab);
}

// Opens the dialog as on the day heute and types both dates into it.
void datenTippen(KalenderErstellenDialog &d, const QString &beginn, const QString &ende)
{
    d.DialogSetup(heute);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    tippen(d.beginnWahl, beginn);
    tippen(d.endeWahl, ende);
}
// The rules of a first start: no state, no autumn break, no extra free days.
const KalenderRegelEinstellungen allgemeineRegeln{};

} // namespace

class TestKalenderErstellen : public QObject {
    Q_OBJECT
private slots:
    void aufbau();
    void okOhneAenderungSchreibtHeute();
    void getippteDaten_data();
    void getippteDaten();
    void falscheEingabenWerdenAbgelehnt_data();
    void falscheEingabenWerdenAbgelehnt();
    void aufklappKalenderSetztDatum();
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
    const AppSettingsRecord s = kalenderStandard({});
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    QCOMPARE(d.windowTitle(), u"Kalender erstellen"_s);
    QCOMPARE(abweichungVomKlassischen(d.size(), QSize(283, 194)), QString());
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.hinweis->text(), u"Anfang und Ende des Lehrganges auswählen!"_s);
    QCOMPARE(sichtbarerText(d.beginnBeschriftung->text()), u"Beginn:"_s);
    QCOMPARE(sichtbarerText(d.endeBeschriftung->text()), u"Ende:"_s);
    QVERIFY(d.beginnWahl->kalenderKnopf->isVisibleTo(&d));
    QVERIFY(d.endeWahl->kalenderKnopf->isVisibleTo(&d));
    // Before DialogSetup is told otherwise, both fields show the real today.
    const QString heuteText = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    QCOMPARE(d.beginnWahl->text(), heuteText);
    QCOMPARE(d.endeWahl->text(), heuteText);
}

void TestKalenderErstellen::okOhneAenderungSchreibtHeute()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"heute.str"_s);
    const AppSettingsRecord s = kalenderStandard(pfad);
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

void TestKalenderErstellen::getippteDaten_data()
{
    QTest::addColumn<QString>("beginn");
    QTest::addColumn<QString>("ende");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    // The texts of the report that the old pickers changed.
    QTest::newRow("full dates") << u"11.01.2027"_s << u"20.03.2027"_s << QDate(2027, 1, 11)
                                << QDate(2027, 3, 20);
    QTest::newRow("short, two-digit year") << u"1.1.27"_s << u"5.2.27"_s << QDate(2027, 1, 1)
                                           << QDate(2027, 2, 5);
    QTest::newRow("mixed zeros") << u"07.9.2009"_s << u"7.09.09"_s << QDate(2009, 9, 7)
                                 << QDate(2009, 9, 7);
    QTest::newRow("before today is fine") << u"1.9.2008"_s << u"26.6.2009"_s
                                          << QDate(2008, 9, 1) << QDate(2009, 6, 26);
    QTest::newRow("exactly the longest course") << u"7.9.2009"_s << u"4.7.2010"_s
                                                << QDate(2009, 9, 7) << QDate(2010, 7, 4);
}

void TestKalenderErstellen::getippteDaten()
{
    QFETCH(QString, beginn);
    QFETCH(QString, ende);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"getippt.str"_s);
    QFile::remove(pfad);
    const AppSettingsRecord s = kalenderStandard(pfad);
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    datenTippen(d, beginn, ende);
    // Leaving a field changes nothing in it.
    QCOMPARE(d.beginnWahl->text(), beginn);
    QCOMPARE(d.endeWahl->text(), ende);
    d.okKnopf->click();
    QVERIFY(prompts.meldungen.empty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(dateiInhalt(pfad), KalenderBytes(KalenderErstellen(von, bis, s)));
}

void TestKalenderErstellen::falscheEingabenWerdenAbgelehnt_data()
{
    QTest::addColumn<QString>("beginn");
    QTest::addColumn<QString>("ende");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("endeZuBessern");
    QTest::newRow("end before start")
        << u"20.03.2027"_s << u"11.01.2027"_s
        << u"Das Ende des Lehrganges (11.01.2027) liegt vor seinem Anfang (20.03.2027). "
           "Der bisherige Kalender bleibt erhalten."_s
        << true;
    QTest::newRow("one day too long")
        << u"7.9.2009"_s << u"5.7.2010"_s
        << u"Das Ende des Lehrganges darf höchstens 300 Tage nach seinem Anfang liegen; vom "
           "07.09.2009 bis zum 05.07.2010 sind es 301 Tage (spätestens möglich: 04.07.2010). "
           "Der bisherige Kalender bleibt erhalten."_s
        << true;
    QTest::newRow("no day 31 in April")
        << u"31.4.2027"_s << u"1.5.2027"_s
        << u"Beginn: „31.4.2027“ ist kein gültiges Datum. Erwartet wird Tag.Monat.Jahr, zum "
           "Beispiel 11.01.2027 oder 1.1.27. Der bisherige Kalender bleibt erhalten."_s
        << false;
    QTest::newRow("end without year")
        << u"11.01.2027"_s << u"20.03."_s
        << u"Ende: „20.03.“ ist kein gültiges Datum. Erwartet wird Tag.Monat.Jahr, zum "
           "Beispiel 11.01.2027 oder 1.1.27. Der bisherige Kalender bleibt erhalten."_s
        << true;
}

// The calendar the teacher has stays, the dialog stays open, the message says
// why and the field to mend has the focus with its text as typed.
void TestKalenderErstellen::falscheEingabenWerdenAbgelehnt()
{
    QFETCH(QString, beginn);
    QFETCH(QString, ende);
    QFETCH(QString, meldung);
    QFETCH(bool, endeZuBessern);
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"alt.str"_s);
    const AppSettingsRecord s = kalenderStandard(pfad);
    QVERIFY(KalenderErstellenUndSpeichern(heute, heute.addDays(20), s).ok());
    const QByteArray alt = dateiInhalt(pfad);

    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    datenTippen(d, beginn, ende);
    QTest::keyClick(d.endeWahl->eingabe, Qt::Key_Return);
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].titel, u"Meldung"_s);
    QCOMPARE(prompts.meldungen[0].text, meldung);
    QVERIFY(d.isVisible());
    QCOMPARE(dateiInhalt(pfad), alt);
    QCOMPARE(d.beginnWahl->text(), beginn);
    QCOMPARE(d.endeWahl->text(), ende);
    QVERIFY((endeZuBessern ? d.endeWahl : d.beginnWahl)->eingabe->hasFocus());
}

void TestKalenderErstellen::aufklappKalenderSetztDatum()
{
    ScriptedPrompts prompts;
    const AppSettingsRecord s = kalenderStandard({});
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    tippen(d.endeWahl, u"20.3.27"_s);
    // The pop-up opens at the typed date, and a click on a day writes it.
    d.endeWahl->kalenderKnopf->click();
    QCOMPARE(d.endeWahl->kalender->selectedDate(), QDate(2027, 3, 20));
    emit d.endeWahl->kalender->clicked(QDate(2027, 3, 26));
    QCOMPARE(d.endeWahl->text(), u"26.03.2027"_s);
    QVERIFY(!d.endeWahl->kalender->isVisible());
}

void TestKalenderErstellen::okSchreibtLehrgang()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"herbst.str"_s);
    AppSettingsRecord s = kalenderStandard(pfad);
    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    // Options changed after the dialog was made count at OK.
    s.Samstag = false;
    d.show();
    tippen(d.endeWahl, u"27.11.2009"_s);
    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(dateiInhalt(pfad), KalenderBytes(KalenderErstellen(heute, {2009, 11, 27}, s)));
    QCOMPARE(KalenderLesen(pfad).wert[5].Unterricht, quint16(1)); // Saturday 12 September
}

void TestKalenderErstellen::endeVorAnfangWirdAbgelehnt()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"alt.str"_s);
    const AppSettingsRecord s = kalenderStandard(pfad);
    QVERIFY(KalenderErstellenUndSpeichern(heute, heute.addDays(20), s).ok());
    const QByteArray alt = dateiInhalt(pfad);

    KalenderErstellenDialog d(prompts, s, allgemeineRegeln);
    d.DialogSetup(heute);
    d.show();
    d.endeWahl->setDatum(heute.addDays(-1));
    d.okKnopf->click();
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QVERIFY(prompts.meldungen[0].text.contains(u"vor seinem Anfang"_s));
    QVERIFY(d.isVisible());
    QCOMPARE(dateiInhalt(pfad), alt);
}

void TestKalenderErstellen::dateifehlerWirdGemeldet()
{
    ScriptedPrompts prompts;
    const QString pfad = tmp_.filePath(u"fehlt/k.str"_s);
    const AppSettingsRecord s = kalenderStandard(pfad);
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
    const AppSettingsRecord s = kalenderStandard({});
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
    const AppSettingsRecord s = kalenderStandard(pfad);
    KalenderRegelEinstellungen regeln;
    regeln.bundesland = Bundesland::Wien;
    regeln.freieTage = {{{2024, 11, 8}, {2024, 11, 8}}};
    KalenderErstellenDialog d(prompts, s, regeln);
    d.DialogSetup({2024, 10, 21});
    d.endeWahl->setDatum({2024, 11, 22});
    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const QByteArray erwartet =
        KalenderBytes(KalenderErstellen({2024, 10, 21}, {2024, 11, 22}, s, regeln));
    QCOMPARE(dateiInhalt(pfad), erwartet);
    // Leopoldstag and the extra day make it differ from the general rules.
    QVERIFY(erwartet != KalenderBytes(KalenderErstellen({2024, 10, 21}, {2024, 11, 22}, s)));
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestKalenderErstellen)
#include "tst_kalendererstellen.moc"
