// Find and replace over the header fields and the four text columns.
#include "core/plan/plandokument.h"
#include "core/plan/plansuche.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// Header fields first, then row by row Lehrstoff .. Kompetenzen:
//   Gegenstand "Deutsch", Lehrbuch "Deutsch kompakt"
//   row 1: Lehrstoff "Satzbau\r\nDeutsch lesen", Kompetenzen "deutsch sprechen"
//   row 2: Kernstoff "Deutschland_Karte", Erweitert "Texte deutsch-englisch"
//   row 3: Lehrstoff "DEUTSCH", KS "1" and Datum "deutsch" are never searched
void beispielPlan(PlanDokument &plan)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(4);
    plan.setKopf(KfGegenstand, u"Deutsch"_s);
    plan.setKopf(KfLehrbuch, u"Deutsch kompakt"_s);
    plan.setZelle(1, SpLehrstoff, u"Satzbau\r\nDeutsch lesen"_s);
    plan.setZelle(1, SpKompetenzen, u"deutsch sprechen"_s);
    plan.setZelle(2, SpKernstoff, u"Deutschland_Karte"_s);
    plan.setZelle(2, SpErweitert, u"Texte deutsch-englisch"_s);
    plan.setZelle(3, SpLehrstoff, u"DEUTSCH"_s);
    plan.setZelle(3, SpKS, u"1"_s);
    plan.setZelle(3, SpDatum, u"deutsch"_s);
    for (int z = 1; z < plan.zeilenZahl(); ++z)
        plan.ZeilenHoehe(z);
    plan.setGeaendert(false);
}

// "zeile/spalte@position", the way the tables write a match.
QString alsText(const std::optional<Fundstelle> &fund)
{
    if (!fund)
        return u"-"_s;
    return u"%1/%2@%3"_s.arg(fund->ort.zeile).arg(fund->ort.spalte).arg(fund->position);
}

SuchOptionen optionen(const QString &text, bool schreibweise, bool ganz)
{
    return SuchOptionen{text, schreibweise ? Qt::CaseSensitive : Qt::CaseInsensitive, ganz};
}

} // namespace

class TestPlanSuche : public QObject {
    Q_OBJECT

    PlanDokument plan;

private slots:
    void init() { beispielPlan(plan); }

    void suchen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("schreibweise");
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<bool>("vorwaerts");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fund");
        QTest::addColumn<bool>("umgebrochen");
        // forward
        QTest::newRow("vom Anfang: erstes Kopffeld mit Treffer")
            << u"deutsch"_s << false << false << true << 0 << 0 << 0 << u"0/3@0"_s << false;
        QTest::newRow("im selben Kopffeld ab der Position")
            << u"deutsch"_s << false << false << true << 0 << 3 << 1 << u"0/4@0"_s << false;
        QTest::newRow("zweite Zeile einer Zelle")
            << u"deutsch"_s << false << false << true << 1 << 4 << 0 << u"1/4@9"_s << false;
        QTest::newRow("weiter in der Zeile, nächste Spalte")
            << u"deutsch"_s << false << false << true << 1 << 4 << 10 << u"1/7@0"_s << false;
        QTest::newRow("Groß-/Kleinschreibung beachtet")
            << u"deutsch"_s << true << false << true << 1 << 4 << 0 << u"1/7@0"_s << false;
        QTest::newRow("ganze Wörter: Bindestrich trennt")
            << u"deutsch"_s << false << true << true << 2 << 4 << 0 << u"2/6@6"_s << false;
        QTest::newRow("ganze Wörter mit Schreibweise")
            << u"DEUTSCH"_s << true << true << true << 1 << 5 << 0 << u"3/4@0"_s << false;
        QTest::newRow("nach dem letzten Treffer von vorn")
            << u"deutsch"_s << false << false << true << 3 << 4 << 1 << u"0/3@0"_s << true;
        QTest::newRow("einziger Treffer findet sich selbst nach einer Runde")
            << u"Satzbau"_s << false << false << true << 1 << 4 << 1 << u"1/4@0"_s << true;
        QTest::newRow("Spalte KS beginnt bei Lehrstoff der Zeile")
            << u"deutsch"_s << false << false << true << 3 << 3 << 0 << u"3/4@0"_s << false;
        QTest::newRow("Zeile nach dem Ende: von vorn")
            << u"kompakt"_s << false << false << true << 9 << 4 << 0 << u"0/4@8"_s << true;
        QTest::newRow("Datum und KS werden nicht durchsucht")
            << u"1"_s << false << false << true << 0 << 0 << 0 << u"-"_s << false;
        QTest::newRow("nichts gefunden") << u"Mathematik"_s << false << false << true << 0 << 0 << 0
                                         << u"-"_s << false;
        QTest::newRow("leerer Suchtext") << QString() << false << false << true << 0 << 0 << 0
                                         << u"-"_s << false;
        // backward
        QTest::newRow("zurück: vor der Position in derselben Zelle")
            << u"deutsch"_s << false << false << false << 1 << 4 << 9 << u"0/4@0"_s << false;
        QTest::newRow("zurück: Treffer an der Position zählt nicht")
            << u"deutsch"_s << false << false << false << 0 << 4 << 0 << u"0/3@0"_s << false;
        QTest::newRow("zurück: letzter Treffer einer früheren Zelle")
            << u"e"_s << false << false << false << 2 << 6 << 0 << u"2/5@16"_s << false;
        QTest::newRow("zurück: vom Anfang ans Ende")
            << u"deutsch"_s << false << false << false << 0 << 3 << 0 << u"3/4@0"_s << true;
        QTest::newRow("zurück: ganze Wörter überspringen Deutschland")
            << u"deutsch"_s << false << true << false << 2 << 6 << 0 << u"1/7@0"_s << false;
    }
    void suchen()
    {
        QFETCH(QString, text);
        QFETCH(bool, schreibweise);
        QFETCH(bool, ganz);
        QFETCH(bool, vorwaerts);
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(int, position);
        QFETCH(QString, fund);
        QFETCH(bool, umgebrochen);
        const SuchOptionen o = optionen(text, schreibweise, ganz);
        const SuchOrt ort{zeile, spalte};
        const Suchergebnis e = vorwaerts ? weitersuchen(plan, o, ort, position)
                                         : zuruecksuchen(plan, o, ort, position);
        QCOMPARE(alsText(e.fund), fund);
        QCOMPARE(e.umgebrochen, umgebrochen);
        if (e.fund) {
            QCOMPARE(e.fund->laenge, text.size());
            QVERIFY(kob::fundGueltig(plan, o, *e.fund));
        }
    }

    void alleFindenTabelle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("schreibweise");
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<QStringList>("funde");
        QTest::newRow("alle") << u"deutsch"_s << false << false
                              << QStringList{u"0/3@0"_s, u"0/4@0"_s, u"1/4@9"_s, u"1/7@0"_s,
                                             u"2/5@0"_s, u"2/6@6"_s, u"3/4@0"_s};
        QTest::newRow("Schreibweise") << u"Deutsch"_s << true << false
                                      << QStringList{u"0/3@0"_s, u"0/4@0"_s, u"1/4@9"_s, u"2/5@0"_s};
        QTest::newRow("ganze Wörter") << u"deutsch"_s << false << true
                                      << QStringList{u"0/3@0"_s, u"0/4@0"_s, u"1/4@9"_s, u"1/7@0"_s,
                                                     u"2/6@6"_s, u"3/4@0"_s};
        QTest::newRow("nicht vorhanden") << u"aa"_s << false << false << QStringList{};
        QTest::newRow("über den Zeilenwechsel nicht") << u"bau Deutsch"_s << false << false
                                                      << QStringList{};
    }
    void alleFindenTabelle()
    {
        QFETCH(QString, text);
        QFETCH(bool, schreibweise);
        QFETCH(bool, ganz);
        QFETCH(QStringList, funde);
        QStringList ist;
        for (const Fundstelle &f : kob::alleFinden(plan, optionen(text, schreibweise, ganz)))
            ist << alsText(f);
        QCOMPARE(ist, funde);
    }

    void ueberlappendeTreffer()
    {
        plan.setZelle(2, SpKompetenzen, u"aaaa"_s);
        QCOMPARE(kob::alleFinden(plan, optionen(u"aa"_s, false, false)).size(), size_t(2));
        QCOMPARE(alsText(weitersuchen(plan, optionen(u"aa"_s, false, false), {2, 7}, 1).fund),
                 u"2/7@1"_s);
    }

    void fundGueltigTabelle_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("Treffer") << 1 << 7 << 0 << 7 << true;
        QTest::newRow("andere Stelle") << 1 << 7 << 1 << 7 << false;
        QTest::newRow("andere Länge") << 1 << 7 << 0 << 6 << false;
        QTest::newRow("hinter dem Text") << 1 << 4 << 20 << 7 << false;
        QTest::newRow("Zeile gibt es nicht") << 7 << 4 << 0 << 7 << false;
        QTest::newRow("Spalte wird nicht durchsucht") << 3 << 0 << 0 << 7 << false;
        QTest::newRow("Kopffeld gibt es nicht") << 0 << 7 << 0 << 7 << false;
    }
    void fundGueltigTabelle()
    {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(int, position);
        QFETCH(int, laenge);
        QFETCH(bool, gueltig);
        const Fundstelle f{{zeile, spalte}, position, laenge};
        QCOMPARE(kob::fundGueltig(plan, optionen(u"deutsch"_s, false, false), f), gueltig);
    }

    void ersetzenTabelle_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("danach");
        QTest::addColumn<QString>("zeilen");
        QTest::newRow("Kopffeld") << 0 << 4 << 0 << u"Englisch"_s << u"Englisch kompakt"_s << 8
                                  << QString();
        QTest::newRow("zweite Zeile einer Zelle")
            << 1 << 4 << 9 << u"Englisch"_s << u"Satzbau\r\nEnglisch lesen"_s << 17 << u"2"_s;
        QTest::newRow("Treffer entfernt")
            << 1 << 7 << 0 << QString() << u" sprechen"_s << 0 << u"2"_s;
        // Lehrstoff wraps at 72 characters: the new line break lies before
        // the replacement, so the position after it moves on by two.
        QTest::newRow("umgebrochen wie eine Eingabe")
            << 3 << 4 << 0 << u"%1 Text"_s.arg(QString(70, u'x')) << u"%1\r\nText"_s.arg(QString(70, u'x') + u' ')
            << 77 << u"2"_s;
    }
    void ersetzenTabelle()
    {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(int, position);
        QFETCH(QString, ersatz);
        QFETCH(QString, text);
        QFETCH(int, danach);
        QFETCH(QString, zeilen);
        const SuchOptionen o = optionen(u"deutsch"_s, false, false);
        const Fundstelle f{{zeile, spalte}, position, 7};
        QVERIFY(kob::fundGueltig(plan, o, f));
        const std::optional<int> weiter = kob::ersetzen(plan, o, f, ersatz);
        QVERIFY(weiter);
        QCOMPARE(*weiter, danach);
        QCOMPARE(suchText(plan, f.ort), text);
        if (!zeilen.isNull())
            QCOMPARE(plan.zelle(zeile, SpZeilen), zeilen);
        QVERIFY(plan.Geaendert());
    }

    void ersetzenOhneTrefferLaesstDenPlan()
    {
        const PlanStand vorher = plan.stand();
        const SuchOptionen o = optionen(u"deutsch"_s, true, false);
        // "Deutsch" at 1/4@9 does not match with the case kept
        QVERIFY(!kob::ersetzen(plan, o, Fundstelle{{1, 4}, 9, 7}, u"x"_s));
        QVERIFY(!kob::ersetzen(plan, o, Fundstelle{{9, 4}, 0, 7}, u"x"_s));
        QCOMPARE(plan.stand().felder, vorher.felder);
        QCOMPARE(plan.stand().kopf, vorher.kopf);
        QVERIFY(!plan.Geaendert());
    }

    void alleErsetzenTabelle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("schreibweise");
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QStringList>("danach"); // Lehrbuch, 1/4, 2/5, 2/6, 3/4
        QTest::newRow("alle") << u"deutsch"_s << false << false << u"Mathe"_s << 7
                              << QStringList{u"Mathe kompakt"_s, u"Satzbau\r\nMathe lesen"_s,
                                             u"Matheland_Karte"_s, u"Texte Mathe-englisch"_s,
                                             u"Mathe"_s};
        QTest::newRow("ganze Wörter mit Schreibweise")
            << u"Deutsch"_s << true << true << u"D"_s << 3
            << QStringList{u"D kompakt"_s, u"Satzbau\r\nD lesen"_s, u"Deutschland_Karte"_s,
                           u"Texte deutsch-englisch"_s, u"DEUTSCH"_s};
        QTest::newRow("Ersatz enthält den Suchtext") << u"Deutsch"_s << true << false
                                                     << u"DeutschDeutsch"_s << 4
            << QStringList{u"DeutschDeutsch kompakt"_s, u"Satzbau\r\nDeutschDeutsch lesen"_s,
                           u"DeutschDeutschland_Karte"_s, u"Texte deutsch-englisch"_s,
                           u"DEUTSCH"_s};
        QTest::newRow("am Ende der Zelle, mit Schreibweise") << u"en"_s << true << false << u"EN"_s << 3
            << QStringList{u"Deutsch kompakt"_s, u"Satzbau\r\nDeutsch lesEN"_s,
                           u"Deutschland_Karte"_s, u"Texte deutsch-ENglisch"_s, u"DEUTSCH"_s};
        QTest::newRow("kein Treffer") << u"Mathe"_s << false << false << u"x"_s << 0
            << QStringList{u"Deutsch kompakt"_s, u"Satzbau\r\nDeutsch lesen"_s,
                           u"Deutschland_Karte"_s, u"Texte deutsch-englisch"_s, u"DEUTSCH"_s};
    }
    void alleErsetzenTabelle()
    {
        QFETCH(QString, text);
        QFETCH(bool, schreibweise);
        QFETCH(bool, ganz);
        QFETCH(QString, ersatz);
        QFETCH(int, anzahl);
        QFETCH(QStringList, danach);
        QSignalSpy zeilen(&plan, &PlanDokument::zeilenGeaendert);
        QCOMPARE(kob::alleErsetzen(plan, optionen(text, schreibweise, ganz), ersatz), anzahl);
        QCOMPARE((QStringList{plan.kopf(KfLehrbuch), plan.zelle(1, SpLehrstoff),
                              plan.zelle(2, SpKernstoff), plan.zelle(2, SpErweitert),
                              plan.zelle(3, SpLehrstoff)}),
                 danach);
        QCOMPARE(plan.Geaendert(), anzahl > 0);
        // the rows come back in one piece, not cell by cell
        QCOMPARE(zeilen.size(), anzahl > 0 ? 1 : 0);
        QCOMPARE(plan.zelle(3, SpDatum), u"deutsch"_s);
    }

    // The step comes before the change: the plan is as it was until its redo,
    // and its undo gives back every text.
    void alleErsetzenAlsSchritt()
    {
        const PlanStand vorher = plan.stand();
        const Ersetzung ersetzung = alleErsetzungen(plan, optionen(u"deutsch"_s, false, false), u"Mathe"_s);
        QCOMPARE(ersetzung.anzahl, 7);
        QCOMPARE(plan.kopf(KfLehrbuch), u"Deutsch kompakt"_s);
        ersetzung.schritt.redo(plan);
        QCOMPARE(plan.kopf(KfLehrbuch), u"Mathe kompakt"_s);
        QCOMPARE(plan.zelle(2, SpKernstoff), u"Matheland_Karte"_s);
        ersetzung.schritt.undo(plan);
        QVERIFY(plan.stand().felder == vorher.felder);
        QVERIFY(plan.stand().plaetze == vorher.plaetze);
        QVERIFY(plan.stand().kopf == vorher.kopf);
        // What puts back the same text changes nothing.
        const Ersetzung gleich = alleErsetzungen(plan, optionen(u"Deutsch"_s, true, false), u"Deutsch"_s);
        QCOMPARE(gleich.anzahl, 4);
        QVERIFY(gleich.schritt.leer());
    }

    void alleErsetzenUmbrichtUndZaehltZeilen()
    {
        plan.setZelle(2, SpKompetenzen, u"a b"_s);
        const QString lang = QString(40, u'y');
        QCOMPARE(kob::alleErsetzen(plan, optionen(u"b"_s, true, true), lang + u' ' + lang), 1);
        // Kompetenzen wraps at 76 characters
        QCOMPARE(plan.zelle(2, SpKompetenzen), u"a %1 \r\n%1"_s.arg(lang));
        QCOMPARE(plan.zelle(2, SpZeilen), u"2"_s);
    }

    void pruefbareWoerter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("woerter");
        QTest::newRow("Umlaute und ß") << u"Übungen für Größe"_s
                                       << QStringList{u"Übungen"_s, u"für"_s, u"Größe"_s};
        QTest::newRow("Satzzeichen und Zeilenwechsel")
            << u"Satzbau,\r\n(Lesen): „Text“."_s << QStringList{u"Satzbau"_s, u"Lesen"_s, u"Text"_s};
        QTest::newRow("Bindestrich-Wörter als ein Wort")
            << u"E-Mail-Adresse und Lehrer- und -buch"_s
            << QStringList{u"E-Mail-Adresse"_s, u"und"_s, u"Lehrer"_s, u"und"_s, u"buch"_s};
        QTest::newRow("Zahlen, Daten, Wörter mit Ziffern")
            << u"3 Stunden am 12.10.2024, B2-Niveau, 2. Woche"_s
            << QStringList{u"Stunden"_s, u"am"_s, u"Woche"_s};
        QTest::newRow("Abkürzungen in Großbuchstaben, einzelne Buchstaben")
            << u"EDV und KS, a) Texte"_s << QStringList{u"und"_s, u"Texte"_s};
        QTest::newRow("Adressen") << u"siehe https://www.bmbwf.gv.at/Themen oder www.schule.at, "
                                     u"post@schule.at danach"_s
                                  << QStringList{u"siehe"_s, u"oder"_s, u"danach"_s};
        QTest::newRow("leer") << QString() << QStringList{};
    }
    void pruefbareWoerter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, woerter);
        QStringList ist;
        for (const WortStelle &w : kob::pruefbareWoerter(text))
            ist << text.mid(w.position, w.laenge);
        QCOMPARE(ist, woerter);
    }

    void naechstesWort_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fund");
        QTest::newRow("vom Anfang") << 0 << 0 << 0 << u"0/4@8"_s;
        QTest::newRow("im Wort beginnt das nächste") << 1 << 4 << 1 << u"1/4@17"_s;
        QTest::newRow("nächste Zeile") << 1 << 4 << 18 << u"1/7@8"_s;
        QTest::newRow("nicht rundherum") << 2 << 6 << 15 << u"-"_s;
    }
    void naechstesWort()
    {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(int, position);
        QFETCH(QString, fund);
        // every word but Deutsch, Satzbau and Texte, in any case, is unknown
        const QStringList bekannt{u"deutsch"_s, u"satzbau"_s, u"texte"_s};
        QStringList gefragt;
        const auto unbekannt = [&](QStringView text, const WortStelle &w) {
            const QString wort = text.mid(w.position, w.laenge).toString();
            gefragt << wort;
            return !bekannt.contains(wort.toLower());
        };
        QCOMPARE(alsText(kob::naechstesWort(plan, {zeile, spalte}, position, unbekannt)), fund);
        QVERIFY(!gefragt.contains(u"DEUTSCH"_s)); // capitals are never asked about
    }

    // Find all and replace all over a plan of 50,000 rows, each with text in
    // every text column, one match in ten rows.
    void grosserPlan()
    {
        constexpr int zeilen = 50000;
        plan.setZeilenZahl(zeilen + 1);
        const QString text = u"Lehrstoff der Woche mit Übungen\r\nund Wiederholung"_s;
        for (int z = 1; z <= zeilen; ++z) {
            for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
                plan.setZelle(z, s, text);
            if (z % 10 == 0)
                plan.setZelle(z, SpErweitert, u"Referat über Grammatik"_s);
        }
        const SuchOptionen o = optionen(u"grammatik"_s, false, true);
        QElapsedTimer uhr;
        uhr.start();
        const auto funde = kob::alleFinden(plan, o);
        const qint64 findenMs = uhr.restart();
        QCOMPARE(funde.size(), size_t(zeilen / 10));
        const int ersetzt = kob::alleErsetzen(plan, o, u"Rechtschreibung"_s);
        const qint64 ersetzenMs = uhr.elapsed();
        QCOMPARE(ersetzt, zeilen / 10);
        QCOMPARE(plan.zelle(zeilen, SpErweitert), u"Referat über Rechtschreibung"_s);
        qInfo("50000 Zeilen: alle finden %lld ms, alle ersetzen %lld ms", findenMs, ersetzenMs);
        // linear work: far below a second even on a busy machine
        QVERIFY2(findenMs < 1000 && ersetzenMs < 1000, "find or replace all is not linear");
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestPlanSuche)
#include "tst_plansuche.moc"
