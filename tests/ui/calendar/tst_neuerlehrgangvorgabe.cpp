// A new course from a plan starts from the lessons of the last linking and
// names the calendar it links before it runs; the lessons typed there are
// kept for the next one.

#include "ui/app/hauptfenster.h"
#include "core/calendar/kalendererstellung.h"
#include "ui/calendar/kalenderverbindendialog.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "hauptfenstertest.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// What the lessons dialog showed when it came up.
struct Gesehen {
    QString stunden; // Monday to Saturday, then "/" and the layout
    QString kalender;
};

QString alsText(const WochenStunden &w)
{
    return u"%1%2%3%4%5%6/%7"_s.arg(w.Mo).arg(w.Di).arg(w.Mi).arg(w.Do).arg(w.Fr).arg(w.Sa).arg(
        w.Modus);
}

// Notes what the dialog shows, types the given lessons with real keys (a
// space leaves a field as it is), picks the layout (-1: as it is) and clicks OK.
std::function<int(QDialog &)> antwort(Gesehen &gesehen, const QString &tippen, int modus)
{
    return [&gesehen, tippen, modus](QDialog &dialog) {
        auto &d = dynamic_cast<KalenderVerbindenDialog &>(dialog);
        gesehen = {alsText(d.Stunden()), d.kalenderAnzeige->text()};
        const QList<QLineEdit *> felder = {d.EMo, d.EDi, d.EMi, d.EDo, d.EFr, d.ESa};
        for (int i = 0; i < tippen.size(); ++i) {
            if (tippen[i] == u' ')
                continue;
            felder[i]->setFocus();
            felder[i]->selectAll();
            QTest::keyClicks(felder[i], QString(tippen[i]));
        }
        if (modus >= 0)
            QList<QRadioButton *>{d.Einzeln, d.Zusammengefasst, d.Geblockt}[modus]->click();
        d.okKnopf->click();
        return d.result();
    };
}

} // namespace

class TestNeuerLehrgangVorgabe : public HauptfensterTest {
    Q_OBJECT

private slots:
    void init()
    {
        anlegen();
        form->show();
        AppSettingsRecord &werte = form->einstellungen().werte;
        werte.Kalender = umgebung->pfad(u"Kalender.str"_s);
        // Monday 11 to Sunday 17 January 2010: five school days.
        QVERIFY(KalenderErstellenUndSpeichern({2010, 1, 11}, {2010, 1, 17}, werte).ok());
    }
    void cleanup() { abbauen(); }

    void ersteVerbindungBeginntBeiNull();
    void neuerLehrgangNimmtDieLetzteVerbindung_data();
    void neuerLehrgangNimmtDieLetzteVerbindung();
    void abbrechenMerktNichts();
};

void TestNeuerLehrgangVorgabe::ersteVerbindungBeginntBeiNull()
{
    form->neuerPlan();
    Gesehen gesehen;
    prompts->dialogAntworten.push_back(antwort(gesehen, u"1"_s, -1));
    QVERIFY(form->aktivesFenster()->KalenderVerbinden());
    QCOMPARE(gesehen.stunden, u"000000/0"_s);
    QCOMPARE(gesehen.kalender, u"Kalender: Kalender.str, 11.01.2010 bis 17.01.2010, 5 Schultage"_s);
}

void TestNeuerLehrgangVorgabe::neuerLehrgangNimmtDieLetzteVerbindung_data()
{
    QTest::addColumn<QString>("tippen");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("gemerkt");
    QTest::addColumn<QStringList>("stunden"); // column "Std" of the new plan's first rows
    QTest::newRow("two a day, combined")
        << u"22222 "_s << 1 << u"222220/1"_s
        << QStringList{u"2"_s, u""_s, u"2"_s, u""_s, u"2"_s};
    QTest::newRow("Monday and Wednesday, single")
        << u"3 1   "_s << 0 << u"301000/0"_s
        << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s, u""_s};
}

void TestNeuerLehrgangVorgabe::neuerLehrgangNimmtDieLetzteVerbindung()
{
    QFETCH(QString, tippen);
    QFETCH(int, modus);
    QFETCH(QString, gemerkt);
    QFETCH(QStringList, stunden);
    // The plan is linked once, by the plan window's command.
    form->neuerPlan();
    PlanDokument &alt = form->aktivesFenster()->plan();
    alt.setKopf(KfGegenstand, u"Fachkunde"_s);
    alt.setZeilenZahl(6);
    for (int z = 1; z <= 5; ++z)
        alt.setZelle(z, SpLehrstoff, u"Stoff %1"_s.arg(z));
    Gesehen erstes;
    prompts->dialogAntworten.push_back(antwort(erstes, tippen, modus));
    QVERIFY(form->aktivesFenster()->KalenderVerbinden());
    alt.setGeaendert(false);

    // The next course: nothing typed, the dialog starts from the last linking.
    Gesehen zweites;
    prompts->dialogAntworten.push_back(antwort(zweites, QString(), -1));
    form->neuerLehrgangAusPlan();
    QCOMPARE(zweites.stunden, gemerkt);
    QCOMPARE(zweites.kalender, u"Kalender: Kalender.str, 11.01.2010 bis 17.01.2010, 5 Schultage"_s);
    const PlanDokument &neu = form->aktivesFenster()->plan();
    QVERIFY(&neu != &alt);
    QCOMPARE(neu.kopf(KfGegenstand), u"Fachkunde"_s);
    QStringList gelesen;
    for (int z = 1; z <= stunden.size(); ++z)
        gelesen << neu.zelle(z, SpStd);
    QCOMPARE(gelesen, stunden);
}

// Lessons typed and then abandoned are not the next linking's start.
void TestNeuerLehrgangVorgabe::abbrechenMerktNichts()
{
    form->neuerPlan();
    Gesehen gesehen;
    prompts->dialogAntworten.push_back(antwort(gesehen, u"11111 "_s, 2));
    QVERIFY(form->aktivesFenster()->KalenderVerbinden());
    prompts->dialogAntworten.push_back([](QDialog &dialog) {
        auto &d = dynamic_cast<KalenderVerbindenDialog &>(dialog);
        d.EMo->setFocus();
        d.EMo->selectAll();
        QTest::keyClicks(d.EMo, u"7"_s);
        d.abbrechenKnopf->click();
        return d.result();
    });
    QVERIFY(!form->aktivesFenster()->KalenderVerbinden());
    prompts->dialogAntworten.push_back(antwort(gesehen, QString(), -1));
    QVERIFY(form->aktivesFenster()->KalenderVerbinden());
    QCOMPARE(gesehen.stunden, u"111110/2"_s);
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestNeuerLehrgangVorgabe)
#include "tst_neuerlehrgangvorgabe.moc"
