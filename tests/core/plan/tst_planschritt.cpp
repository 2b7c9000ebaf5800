// The steps of the undo history: each kind of change undone and redone on its
// own, a long random sequence undone to the start and redone to the end, and
// the size of what a step keeps.
#include "planvergleich.h"

#include "core/calendar/kalenderverbindung.h"
#include "core/calendar/neuerlehrgang.h"
#include "core/plan/austausch.h"
#include "core/plan/plandokument.h"
#include "core/plan/planschritt.h"
#include "core/util/fehler.h"

#include <QTest>

#include <functional>
#include <memory>
#include <random>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

using Aenderung = std::function<void(PlanDokument &)>;
Q_DECLARE_METATYPE(Aenderung)

namespace {

const QString LangerText
    = u"Aufbau und Wirkungsweise von Schützen, Relais und Zeitrelais in der Steuerungstechnik "
      "mit Übungen am Schaltbrett und Fehlersuche in vorbereiteten Schaltungen"_s;

// Data rows 1..n with dates, lessons, weeks, ticks, material, line counts
// and linked competence areas that differ row by row, and a full header
// linked to a curriculum.
void fuelle(PlanDokument &plan, int zeilen)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(zeilen + 1);
    for (int z = 1; z <= zeilen; ++z) {
        plan.setZelle(z, SpDatum, u"%1.10.09"_s.arg(z % 28 + 1));
        plan.setZelle(z, SpStd, QString::number(z % 3 + 1));
        plan.setZelle(z, SpWo, QString::number(z / 5 + 1));
        plan.setZelle(z, SpKS, z % 4 ? u"0"_s : u"1"_s);
        plan.setZelle(z, SpLehrstoff, u"Stoff %1"_s.arg(z));
        plan.setZelle(z, SpKernstoff, z % 2 ? u"Kern %1\r\nzweite Zeile"_s.arg(z) : QString());
        plan.ZeilenHoehe(z);
        if (z % 3 == 0)
            plan.setKompetenzbereiche(z, {u"KB%1"_s.arg(z % 7), u"KB9"_s});
    }
    plan.setLehrplanVerweis({u"Lehrpläne/Elektrotechnik.xml"_s, u"FK"_s, u"1"_s});
    const QStringList kopf{u"2009/10"_s,    u"2"_s, u"2AEL"_s, u"Elektrotechnik"_s,
                           u"Grundlagen"_s, u"B"_s, u"E12"_s};
    for (int f = 0; f < KopfFelder; ++f)
        plan.setKopf(KopfFeld(f), kopf[f]);
    plan.setGeaendert(false);
}

// School days from Monday 7 September 2009 on: Monday to Friday with lessons.
std::vector<TDtm> schultage(int tage, int versatz = 0)
{
    constexpr double Montag = 40063; // 7 September 2009
    std::vector<TDtm> kalender;
    for (int i = 0; i < tage; ++i) {
        TDtm tag;
        tag.Datum = Montag + versatz + i;
        tag.Wochentag = quint16((versatz + i) % 7);
        tag.Unterricht = tag.Wochentag < 5 ? 1 : 0;
        tag.Feiertag = tag.Wochentag == 6 ? 1 : 0;
        kalender.push_back(tag);
    }
    return kalender;
}

WochenStunden stundenplan(int modus)
{
    WochenStunden w;
    w.Mo = 2;
    w.Di = 3;
    w.Do = 1;
    w.Fr = 4;
    w.Modus = modus;
    return w;
}

void postEdit(PlanDokument &plan, int zeile, int spalte, const QString &text)
{
    plan.setZelle(zeile, spalte, text);
    plan.ZelleNachbearbeiten(zeile, spalte);
}

// One change recorded as the history records it: the state before, the
// change, the step from the state after it.
std::unique_ptr<PlanSchritt> aufzeichnen(PlanDokument &plan, const Aenderung &aenderung)
{
    const PlanStand vorher = plan.stand();
    aenderung(plan);
    auto schritt = std::make_unique<PlanSchritt>(vorher, plan.stand());
    if (schritt->leer())
        schritt.reset();
    return schritt;
}

// A random change of any kind the history records, on a plan of any length.
class ZufallsAenderung {
public:
    explicit ZufallsAenderung(unsigned saat)
        : zufall_(saat)
    {
    }

    Aenderung naechste(const PlanDokument &plan)
    {
        const int n = plan.zeilenZahl();
        const int a = wuerfel(1, std::max(1, n - 1));
        const int b = wuerfel(1, std::max(1, n - 1));
        const int anzahl = wuerfel(1, 4);
        switch (wuerfel(0, 18)) {
        case 0:
        case 1: {
            const int spalte = wuerfel(SpLehrstoff, SpKompetenzen);
            return [=, text = text()](PlanDokument &p) { postEdit(p, a, spalte, text); };
        }
        case 2: {
            const int spalte = wuerfel(SpDatum, SpWo);
            const QString text = wuerfel(0, 1) ? u"0"_s : u"12.10.09"_s;
            return [=](PlanDokument &p) { postEdit(p, a, spalte, text); };
        }
        case 3:
            return
                [=, text = text()](PlanDokument &p) { p.setKopf(KopfFeld(a % KopfFelder), text); };
        case 4: return [=](PlanDokument &p) { p.KSUmschalten(a); };
        case 5: return [=](PlanDokument &p) { p.FeldEinfuegen(a); };
        case 6: return [=](PlanDokument &p) { p.FeldLoeschen(a); };
        case 7: return [=](PlanDokument &p) { p.FeldVerschieben(a, b); };
        case 8: return [=](PlanDokument &p) { p.FeldKopieren(a, b); };
        case 9: return [](PlanDokument &p) { p.FeldLoeschen(p.zeilenZahl() - 1); };
        case 10:
            return [](PlanDokument &p) {
                TextImportDaten(p, "Ohm\r\nKirchhoff\r\n\r\n\r\nLeistung\r\n");
            };
        case 11:
            return [](PlanDokument &p) {
                CSVImportDaten(p, "Messen;Prüfen;;Kompetenz;mehr\r\n\"zwei\r\nZeilen\";x\r\n");
            };
        case 12: {
            const auto tage = schultage(wuerfel(1, 40), wuerfel(0, 6));
            const WochenStunden w = stundenplan(wuerfel(0, 2));
            const int lehrgaenge = wuerfel(1, 4);
            return [=](PlanDokument &p) { KalenderVerbinden(p, tage, w, lehrgaenge); };
        }
        case 13: {
            auto vorlage = std::make_shared<PlanDokument>();
            fuelle(*vorlage, wuerfel(1, 12));
            return [=](PlanDokument &p) { NeuerLehrgangAus(*vorlage, p); };
        }
        case 14: return [=](PlanDokument &p) { p.FeldVerschieben(a, anzahl, b); };
        case 15: return [=](PlanDokument &p) { p.FeldKopieren(a, anzahl, b); };
        case 16: {
            const QStringList ids = QStringList{u"KB1"_s, u"KB2"_s, u"KB3"_s}.mid(0, anzahl - 1);
            return [=](PlanDokument &p) { p.setKompetenzbereiche(a, ids); };
        }
        case 17: {
            const LehrplanVerweis v{text(), u"FK"_s, QString::number(anzahl)};
            return [=](PlanDokument &p) { p.setLehrplanVerweis(v); };
        }
        default: return [=](PlanDokument &p) { p.FeldLoeschen(a); };
        }
    }

private:
    int wuerfel(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }
    QString text()
    {
        static const QStringList texte{QString(), u"Ohmsches Gesetz"_s, LangerText,
                                       u"erste\r\nzweite\r\ndritte"_s, u"Übung  "_s};
        return texte[wuerfel(0, int(texte.size()) - 1)];
    }

    std::mt19937 zufall_;
};

} // namespace

class TestPlanSchritt : public QObject {
    Q_OBJECT
private slots:
    void jedeArtAllein_data();
    void jedeArtAllein();
    void ohneAenderungKeinSchritt_data();
    void ohneAenderungKeinSchritt();
    void zufaelligeFolge_data();
    void zufaelligeFolge();
    void schrittHaeltNurDasGeaenderte_data();
    void schrittHaeltNurDasGeaenderte();
};

void TestPlanSchritt::jedeArtAllein_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    const auto vorlage = std::make_shared<PlanDokument>();
    fuelle(*vorlage, 3);
    vorlage->setZelle(2, SpErweitert, LangerText);
    vorlage->setKopf(KfGegenstand, u"Mechatronik"_s);

    QTest::newRow("Lehrstoff, umbrochen")
        << Aenderung([](PlanDokument &p) { postEdit(p, 3, SpLehrstoff, LangerText); });
    QTest::newRow("Datum geleert")
        << Aenderung([](PlanDokument &p) { postEdit(p, 2, SpDatum, u"x"_s); });
    QTest::newRow("Kopffeld") << Aenderung([](PlanDokument &p) { p.setKopf(KfKlasse, u"3BEL"_s); });
    QTest::newRow("Kompetenzbereich verknüpft")
        << Aenderung([](PlanDokument &p) { p.setKompetenzbereiche(2, {u"KB4"_s}); });
    QTest::newRow("Kompetenzbereiche gelöst")
        << Aenderung([](PlanDokument &p) { p.setKompetenzbereiche(3, {}); });
    QTest::newRow("Lehrplan verknüpft") << Aenderung([](PlanDokument &p) {
        p.setLehrplanVerweis({u"Lehrpläne/Mechatronik.xml"_s, u"AT"_s, u"2"_s});
    });
    QTest::newRow("Lehrplan gelöst")
        << Aenderung([](PlanDokument &p) { p.setLehrplanVerweis({}); });
    QTest::newRow("KS") << Aenderung([](PlanDokument &p) { p.KSUmschalten(4); });
    QTest::newRow("einfügen Zeile 1")
        << Aenderung([](PlanDokument &p) { p.FeldEinfuegen(1); });
    QTest::newRow("einfügen Mitte")
        << Aenderung([](PlanDokument &p) { p.FeldEinfuegen(5); });
    QTest::newRow("einfügen hinter der letzten")
        << Aenderung([](PlanDokument &p) { p.FeldEinfuegen(p.zeilenZahl()); });
    QTest::newRow("löschen Zeile 1") << Aenderung([](PlanDokument &p) { p.FeldLoeschen(1); });
    QTest::newRow("löschen der letzten Zeile")
        << Aenderung([](PlanDokument &p) { p.FeldLoeschen(p.zeilenZahl() - 1); });
    QTest::newRow("verschieben abwärts")
        << Aenderung([](PlanDokument &p) { p.FeldVerschieben(2, 7); });
    QTest::newRow("verschieben aufwärts")
        << Aenderung([](PlanDokument &p) { p.FeldVerschieben(8, 1); });
    QTest::newRow("kopieren aufwärts") << Aenderung([](PlanDokument &p) { p.FeldKopieren(6, 2); });
    QTest::newRow("kopieren abwärts") << Aenderung([](PlanDokument &p) { p.FeldKopieren(1, 8); });
    QTest::newRow("Block verschieben abwärts")
        << Aenderung([](PlanDokument &p) { p.FeldVerschieben(2, 3, 6); });
    QTest::newRow("Block kopieren aufwärts")
        << Aenderung([](PlanDokument &p) { p.FeldKopieren(5, 3, 1); });
    QTest::newRow("Ausschneiden und Einfügen") << Aenderung([](PlanDokument &p) {
        const Feld feld = p.feld(3);
        p.FeldLoeschen(3);
        p.FeldEinfuegen(6);
        for (int s = SpKS; s < SpaltenZahl; ++s)
            p.setZelle(6, s, feld[size_t(s - SpKS)]);
    });
    QTest::newRow("Textimport") << Aenderung(
        [](PlanDokument &p) { TextImportDaten(p, "a\r\nb\r\n\r\nc\r\nd\r\ne\r\nf\r\ng"); });
    QTest::newRow("CSV-Import") << Aenderung(
        [](PlanDokument &p) { CSVImportDaten(p, "a;b;c;d;e\r\n;\"x;y\"\r\n"); });
    QTest::newRow("Kalender, mehr Tage als Zeilen") << Aenderung(
        [](PlanDokument &p) { KalenderVerbinden(p, schultage(30), stundenplan(Einzeln), 1); });
    QTest::newRow("Kalender, weniger Tage als Zeilen") << Aenderung(
        [](PlanDokument &p) { KalenderVerbinden(p, schultage(3, 2), stundenplan(Geblockt), 2); });
    QTest::newRow("neuer Lehrgang")
        << Aenderung([=](PlanDokument &p) { NeuerLehrgangAus(*vorlage, p); });
}

// Undo brings back exactly the plan before the change, redo exactly the plan
// after it, and again on a second round; a view following the signals shows
// the same all along.
void TestPlanSchritt::jedeArtAllein()
{
    QFETCH(Aenderung, aenderung);
    PlanDokument plan, vorher;
    fuelle(plan, 8);
    fuelle(vorher, 8);
    PlanSpiegel spiegel(plan);
    const auto schritt = aufzeichnen(plan, aenderung);
    QVERIFY(schritt);
    const PlanInhalt nachher = PlanInhalt::von(plan);
    QVERIFY(!planUnterschied(plan, vorher).isEmpty());
    for (int runde = 0; runde < 2; ++runde) {
        schritt->undo(plan);
        QCOMPARE(planUnterschied(plan, vorher), QString());
        QCOMPARE(spiegel.unterschied(), QString());
        schritt->redo(plan);
        QCOMPARE(planUnterschied(plan, nachher), QString());
        QCOMPARE(spiegel.unterschied(), QString());
    }
}

void TestPlanSchritt::ohneAenderungKeinSchritt_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::newRow("gleicher Text")
        << Aenderung([](PlanDokument &p) { postEdit(p, 2, SpLehrstoff, p.zelle(2, SpLehrstoff)); });
    QTest::newRow("KS hin und zurück") << Aenderung([](PlanDokument &p) {
        p.KSUmschalten(1);
        p.KSUmschalten(1);
    });
    QTest::newRow("verschieben auf sich selbst")
        << Aenderung([](PlanDokument &p) { p.FeldVerschieben(3, 3); });
    QTest::newRow("gleiche Kompetenzbereiche") << Aenderung([](PlanDokument &p) {
        p.setKompetenzbereiche(3, QStringList(p.kompetenzbereiche(3)));
    });
    QTest::newRow("gleicher Lehrplan") << Aenderung([](PlanDokument &p) {
        p.setLehrplanVerweis(LehrplanVerweis(p.lehrplanVerweis()));
    });
    QTest::newRow("leerer Import")
        << Aenderung([](PlanDokument &p) { CSVImportDaten(p, "\r\n\r\n"); });
    QTest::newRow("Kalender ohne Tage") << Aenderung([](PlanDokument &p) {
        try {
            KalenderVerbinden(p, {}, stundenplan(Einzeln), 1);
        } catch (const Fehler &) {
        }
    });
}

void TestPlanSchritt::ohneAenderungKeinSchritt()
{
    QFETCH(Aenderung, aenderung);
    PlanDokument plan;
    fuelle(plan, 4);
    QVERIFY(!aufzeichnen(plan, aenderung));
}

void TestPlanSchritt::zufaelligeFolge_data()
{
    QTest::addColumn<unsigned>("saat");
    QTest::addColumn<int>("zeilen");
    // Long plans as well, where a delete or a move shifts a block of rows
    // long enough to be left out of the step.
    const std::array<std::pair<unsigned, int>, 4> laeufe{{{1, 1}, {2, 8}, {3, 40}, {4, 150}}};
    for (const auto &[saat, zeilen] : laeufe)
        QTest::addRow("Saat %u, %d Zeilen", saat, zeilen) << saat << zeilen;
}

// A few hundred mixed changes, each state kept; undone one by one back to the
// plan as it was opened, then redone one by one to the plan before undoing.
void TestPlanSchritt::zufaelligeFolge()
{
    QFETCH(unsigned, saat);
    QFETCH(int, zeilen);
    PlanDokument plan, geoeffnet;
    fuelle(plan, zeilen);
    fuelle(geoeffnet, zeilen);
    PlanSpiegel spiegel(plan);
    ZufallsAenderung zufall(saat);
    std::vector<std::unique_ptr<PlanSchritt>> verlauf;
    std::vector<PlanInhalt> staende{PlanInhalt::von(plan)};
    for (int i = 0; i < 400; ++i) {
        if (auto schritt = aufzeichnen(plan, zufall.naechste(plan))) {
            verlauf.push_back(std::move(schritt));
            staende.push_back(PlanInhalt::von(plan));
        }
    }
    QVERIFY2(verlauf.size() > 300, qPrintable(QString::number(verlauf.size())));
    QCOMPARE(spiegel.unterschied(), QString());
    for (size_t i = verlauf.size(); i-- > 0;) {
        verlauf[i]->undo(plan);
        QVERIFY2(planUnterschied(plan, staende[i]).isEmpty(),
                 qPrintable(u"nach Rücknahme von Schritt %1: "_s.arg(i)
                            + planUnterschied(plan, staende[i])));
    }
    QCOMPARE(planUnterschied(plan, geoeffnet), QString());
    QCOMPARE(spiegel.unterschied(), QString());
    for (size_t i = 0; i < verlauf.size(); ++i) {
        verlauf[i]->redo(plan);
        QVERIFY2(planUnterschied(plan, staende[i + 1]).isEmpty(),
                 qPrintable(u"nach Wiederholung von Schritt %1: "_s.arg(i)
                            + planUnterschied(plan, staende[i + 1])));
    }
    QCOMPARE(spiegel.unterschied(), QString());
}

void TestPlanSchritt::schrittHaeltNurDasGeaenderte_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<qint64>("hoechstens");
    // A few rows with their short texts; the whole plan would be about 1 MB.
    QTest::newRow("einfügen Zeile 1")
        << Aenderung([](PlanDokument &p) { p.FeldEinfuegen(1); }) << qint64(1000);
    QTest::newRow("löschen Zeile 1")
        << Aenderung([](PlanDokument &p) { p.FeldLoeschen(1); }) << qint64(1000);
    QTest::newRow("verschieben erste → letzte")
        << Aenderung([](PlanDokument &p) { p.FeldVerschieben(1, p.zeilenZahl() - 1); })
        << qint64(1000);
    QTest::newRow("verschieben letzte → erste")
        << Aenderung([](PlanDokument &p) { p.FeldVerschieben(p.zeilenZahl() - 1, 1); })
        << qint64(1000);
    QTest::newRow("fünf Felder ausschneiden") << Aenderung([](PlanDokument &p) {
        for (int i = 0; i < 5; ++i)
            p.FeldLoeschen(10);
    }) << qint64(4000);
    QTest::newRow("Kopffeld") << Aenderung([](PlanDokument &p) { p.setKopf(KfRaum, u"E14"_s); })
                              << qint64(500);
    QTest::newRow("Kompetenzbereiche einer Zeile")
        << Aenderung([](PlanDokument &p) { p.setKompetenzbereiche(1000, {u"KB1"_s}); })
        << qint64(1000);
    QTest::newRow("Lehrplan") << Aenderung([](PlanDokument &p) { p.setLehrplanVerweis({}); })
                              << qint64(500);
    // The slots of every row before and after, none of the fields: a row's
    // three texts of up to 20 characters each, in both states.
    constexpr qint64 Platztexte = 3 * (16 + 2 * 21);
    QTest::newRow("Kalender") << Aenderung([](PlanDokument &p) {
        KalenderVerbinden(p, schultage(1000), stundenplan(Einzeln), 1);
    }) << qint64(2 * 2000 * (sizeof(Platz) + Platztexte) + 2000);
}

// On a long plan a step keeps what the change changed, not the plan, and
// still undoes and redoes it exactly.
void TestPlanSchritt::schrittHaeltNurDasGeaenderte()
{
    QFETCH(Aenderung, aenderung);
    QFETCH(qint64, hoechstens);
    PlanDokument plan;
    fuelle(plan, 2000);
    const PlanInhalt vorher = PlanInhalt::von(plan);
    PlanSpiegel spiegel(plan);
    const auto schritt = aufzeichnen(plan, aenderung);
    QVERIFY(schritt);
    QVERIFY2(schritt->speicherBytes() <= hoechstens,
             qPrintable(QString::number(schritt->speicherBytes())));
    const PlanInhalt nachher = PlanInhalt::von(plan);
    schritt->undo(plan);
    QCOMPARE(planUnterschied(plan, vorher), QString());
    schritt->redo(plan);
    QCOMPARE(planUnterschied(plan, nachher), QString());
    QCOMPARE(spiegel.unterschied(), QString());
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestPlanSchritt)
#include "tst_planschritt.moc"
