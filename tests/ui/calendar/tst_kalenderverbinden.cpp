// Linking from the plan window's command: the lessons dialog driven through
// the scripted prompts, Abbrechen, and calendars that cannot serve.

#include "core/calendar/kalendererstellung.h"
#include "ui/calendar/kalenderverbindendialog.h"
#include "core/plan/plandokument.h"
#include "dialoganzeige.h"
#include "scriptedprompts.h"
#include "core/settings/appsettings.h"
#include "uitestumgebung.h"
#include "verbindungsmodi.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// Types the lessons (Monday to Saturday), picks a layout and clicks a button.
std::function<int(QDialog &)> antwort(const QString &stunden, int modus, bool ok,
                                      WochenStunden *gesehen = nullptr)
{
    return [=](QDialog &dialog) {
        auto &d = dynamic_cast<KalenderVerbindenDialog &>(dialog);
        const QList<QLineEdit *> felder = {d.EMo, d.EDi, d.EMi, d.EDo, d.EFr, d.ESa};
        for (int i = 0; i < felder.size(); ++i) {
            if (stunden[i] == u' ')
                continue;
            felder[i]->setFocus();
            felder[i]->selectAll();
            QTest::keyClicks(felder[i], QString(stunden[i]));
        }
        QList<QRadioButton *>{d.Einzeln, d.Zusammengefasst, d.Geblockt}[modus]->click();
        if (gesehen)
            *gesehen = d.Stunden();
        (ok ? d.okKnopf : d.abbrechenKnopf)->click();
        return d.result();
    };
}

} // namespace

class TestKalenderVerbinden : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dialogAufbau();
    void dieZugriffstasteEinesTagesFuehrtZuSeinemFeld_data();
    void dieZugriffstasteEinesTagesFuehrtZuSeinemFeld();
    void aClickAnywhereInADigitFieldLetsTheNextDigitReplaceIt_data();
    void aClickAnywhereInADigitFieldLetsTheNextDigitReplaceIt();
    void verbindenUeberDialog_data();
    void verbindenUeberDialog();
    void abbrechenAendertNichts();
    void fehlenderKalender();
    void leererKalender();

private:
    QTemporaryDir tmp_;
    AppSettingsRecord s_;
    // A settings store of its own for every test: the last linking's lessons
    // are kept there.
    std::optional<UiTestUmgebung> umgebung_;
};

void TestKalenderVerbinden::init()
{
    umgebung_.reset();
    umgebung_.emplace();
    s_ = AppSettingsRecord{};
    s_.Kalender = tmp_.filePath(u"Kalender.str"_s);
    s_.Semester = s_.JosefFeiertag = s_.Samstag = true;
    s_.Semesterwoche = 3;
    s_.Lehrgaenge = 4;
    // Monday 7 to Sunday 13 September 2009: five school days.
    QVERIFY(KalenderErstellenUndSpeichern({2009, 9, 7}, {2009, 9, 13}, s_).ok());
}

void TestKalenderVerbinden::dialogAufbau()
{
    KalenderVerbindenDialog d;
    QCOMPARE(d.windowTitle(), u"Kalender verbinden"_s);
    QCOMPARE(abweichungVomKlassischen(d.size(), QSize(287, 259)), QString());
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(sichtbarerText(d.Montag->text()), u"Montag"_s);
    QCOMPARE(sichtbarerText(d.Samstag->text()), u"Samstag"_s);
    QCOMPARE(d.hinweis->text(), u"Anzahl der Stunden je Wochentag"_s);
    QCOMPARE(d.anordnungRahmen->title(), u"Stunden"_s);
    QVERIFY(d.Einzeln->isChecked());
    // An empty edit shows 0 and means no lessons; only one digit fits.
    QCOMPARE(d.EMo->displayText(), u"0"_s);
    d.EDi->setFocus();
    d.EDi->selectAll();
    QTest::keyClicks(d.EDi, u"x47"_s);
    QCOMPARE(d.EDi->displayText(), u"4"_s);
    const WochenStunden w = d.Stunden();
    QCOMPARE(w.Mo, quint16(0));
    QCOMPARE(w.Di, quint16(4));
    QCOMPARE(w.Modus, qint32(Einzeln));
}

void TestKalenderVerbinden::dieZugriffstasteEinesTagesFuehrtZuSeinemFeld_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("tag"); // 0 Monday .. 5 Saturday
    QTest::newRow("Alt+M Montag") << int(Qt::Key_M) << 0;
    QTest::newRow("Alt+I Mittwoch") << int(Qt::Key_I) << 2;
    QTest::newRow("Alt+N Donnerstag") << int(Qt::Key_N) << 3;
    QTest::newRow("Alt+S Samstag") << int(Qt::Key_S) << 5;
}

// Alt and the underlined letter of a weekday: the digit typed next is that day's.
void TestKalenderVerbinden::dieZugriffstasteEinesTagesFuehrtZuSeinemFeld()
{
    QFETCH(int, taste);
    QFETCH(int, tag);
    KalenderVerbindenDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(&d, Qt::Key(taste), Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
    const WochenStunden w = d.Stunden();
    const QList<quint16> stunden = {w.Mo, w.Di, w.Mi, w.Do, w.Fr, w.Sa};
    for (int i = 0; i < stunden.size(); ++i)
        QCOMPARE(stunden[i], quint16(i == tag ? 7 : 0));
}

void TestKalenderVerbinden::aClickAnywhereInADigitFieldLetsTheNextDigitReplaceIt_data()
{
    QTest::addColumn<double>("anteil");
    QTest::newRow("left half") << 0.2;
    QTest::newRow("right half") << 0.9;
}

void TestKalenderVerbinden::aClickAnywhereInADigitFieldLetsTheNextDigitReplaceIt()
{
    QFETCH(double, anteil);
    KalenderVerbindenDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (QLineEdit *feld : {d.EMo, d.EMo}) { // the second click lands on a field with a digit
        const QPoint punkt(int(feld->width() * anteil), feld->height() / 2);
        QTest::mouseClick(feld, Qt::LeftButton, {}, punkt);
        QTest::keyClicks(feld, feld->text() == u"3"_s ? u"5"_s : u"3"_s);
    }
    QCOMPARE(d.Stunden().Mo, quint16(5));
}

void TestKalenderVerbinden::verbindenUeberDialog_data()
{
    verbindungsModiTabelle();
}

void TestKalenderVerbinden::verbindenUeberDialog()
{
    QFETCH(int, modus);
    QFETCH(QStringList, zeilen);
    ScriptedPrompts prompts;
    WochenStunden gesehen;
    prompts.dialogAntworten.push_back(antwort(u"2 3   "_s, modus, true, &gesehen));
    PlanDokument plan;
    plan.NeuerPlan();

    QVERIFY(KalenderVerbindenImDialog(nullptr, plan, prompts, s_));
    QVERIFY(prompts.dialogAntworten.empty());
    QVERIFY(prompts.meldungen.empty());
    QCOMPARE(gesehen.Mo, quint16(2));
    QCOMPARE(gesehen.Di, quint16(0));
    QCOMPARE(gesehen.Mi, quint16(3));
    QCOMPARE(gesehen.Modus, qint32(modus));
    QCOMPARE(platzSpalten(plan), zeilen);
    QCOMPARE(plan.kopf(KfSchuljahr), u"2009/10"_s);
    QCOMPARE(plan.kopf(KfLehrgang), u"1"_s);
    QVERIFY(plan.Geaendert());
}

void TestKalenderVerbinden::abbrechenAendertNichts()
{
    ScriptedPrompts prompts;
    prompts.dialogAntworten.push_back(antwort(u"222222"_s, Einzeln, false));
    PlanDokument plan;
    plan.NeuerPlan();
    plan.setZelle(1, SpDatum, u"01.02.03"_s);
    plan.setKopf(KfSchuljahr, u"2002/03"_s);
    plan.setGeaendert(false);

    QVERIFY(!KalenderVerbindenImDialog(nullptr, plan, prompts, s_));
    QVERIFY(prompts.dialogAntworten.empty());
    QCOMPARE(platzSpalten(plan), QStringList{u"01.02.03||"_s});
    QCOMPARE(plan.kopf(KfSchuljahr), u"2002/03"_s);
    QVERIFY(!plan.Geaendert());
}

void TestKalenderVerbinden::fehlenderKalender()
{
    ScriptedPrompts prompts;
    prompts.dialogAntworten.push_back(antwort(u"222222"_s, Einzeln, true));
    s_.Kalender = tmp_.filePath(u"fehlt.str"_s);
    PlanDokument plan;
    plan.NeuerPlan();

    QVERIFY(!KalenderVerbindenImDialog(nullptr, plan, prompts, s_));
    QCOMPARE(prompts.dialogAntworten.size(), size_t(1)); // never asked
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].titel, u"Fehler"_s);
    QCOMPARE(prompts.meldungen[0].text, u"Kann den Kalender nicht finden!"_s);
    QVERIFY(!plan.Geaendert());
}

void TestKalenderVerbinden::leererKalender()
{
    {
        QFile f(s_.Kalender);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    ScriptedPrompts prompts;
    prompts.dialogAntworten.push_back(antwort(u"222222"_s, Einzeln, true));
    PlanDokument plan;
    plan.NeuerPlan();
    plan.setZelle(1, SpDatum, u"01.02.03"_s);
    plan.setGeaendert(false);

    QVERIFY(!KalenderVerbindenImDialog(nullptr, plan, prompts, s_));
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].text, u"Der Kalender enthält keine Tage!"_s);
    QCOMPARE(platzSpalten(plan), QStringList{u"01.02.03||"_s});
    QVERIFY(!plan.Geaendert());
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestKalenderVerbinden)
#include "tst_kalenderverbinden.moc"
