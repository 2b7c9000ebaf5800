// Spell checking: choosing the dictionary, the verdicts and their cache, the
// personal word list, the marks in the cell editor and the header fields and
// the context menu entries. A small hand-written dictionary keeps the tests
// apart from what the machine has installed; one test uses the installed
// Austrian dictionary.
#include "ui/gemeinsam/rechtschreibmarkierung.h"
#include "ui/gemeinsam/rechtschreibung.h"
#include "core/plan/plandokument.h"
#include "ui/plan/rechtschreibdialog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString fixtur = QStringLiteral(KOB_FIXTURES "/rechtschreibung");
const QString nurDeutschland = QStringLiteral(KOB_FIXTURES "/rechtschreibung/nurdeutschland");
const QString systemOrdner = u"/usr/share/hunspell"_s;

QStringList woerter(const QString &text, const std::vector<WortStelle> &stellen)
{
    QStringList liste;
    for (const WortStelle &w : stellen)
        liste << text.mid(w.position, w.laenge);
    return liste;
}

QString dateiInhalt(const QString &name)
{
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

QAction *eintrag(const QMenu &menu, const QString &text)
{
    const QList<QAction *> aktionen = menu.actions();
    for (QAction *a : aktionen) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QStringList eintraege(const QMenu &menu)
{
    QStringList texte;
    const QList<QAction *> aktionen = menu.actions();
    for (const QAction *a : aktionen)
        texte << (a->isSeparator() ? u"|"_s : a->text());
    return texte;
}

// The misspelt ranges a highlighter has put on the block of a document.
QStringList markiert(const QTextBlock &block)
{
    QStringList liste;
    for (const QTextLayout::FormatRange &f : block.layout()->formats()) {
        if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
            && f.format.underlineColor() == QColor(Qt::red))
            liste << block.text().mid(f.start, f.length);
    }
    return liste;
}

} // namespace

class TestRechtschreibung : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> daten;
    std::unique_ptr<Rechtschreibung> pruefung;

    QString liste() const { return daten->filePath(u"KOB/woerterbuch.txt"_s); }

private slots:
    void init()
    {
        daten = std::make_unique<QTemporaryDir>();
        pruefung = std::make_unique<Rechtschreibung>(QStringList{fixtur}, liste());
        QVERIFY(pruefung->aktiv());
    }

    void woerterbuchWahl_data()
    {
        QTest::addColumn<QStringList>("ordner");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("österreichisch") << QStringList{fixtur} << u"de_AT"_s;
        QTest::newRow("nur deutsch") << QStringList{nurDeutschland} << u"de_DE"_s;
        QTest::newRow("österreichisch vor deutsch, auch im späteren Ordner")
            << QStringList{nurDeutschland, fixtur} << u"de_AT"_s;
        QTest::newRow("keines") << QStringList{u"/nicht/vorhanden"_s} << QString();
    }
    void woerterbuchWahl()
    {
        QFETCH(QStringList, ordner);
        QFETCH(QString, sprache);
        Rechtschreibung r(ordner, liste());
        QCOMPARE(r.sprache(), sprache);
        QCOMPARE(r.aktiv(), !sprache.isEmpty());
        QCOMPARE(r.hinweis().isEmpty(), r.aktiv());
        if (!r.aktiv()) { // off: nothing is marked and nothing suggested
            QVERIFY(r.fehler(u"Xyzzy Qwertz"_s).empty());
            QVERIFY(r.vorschlaege(u"Schuel"_s).isEmpty());
        }
    }

    void richtig_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("Wort") << fixtur << u"Haus"_s << true;
        QTest::newRow("mit Endung") << fixtur << u"Hauses"_s << true;
        QTest::newRow("Hauptwort klein") << fixtur << u"haus"_s << false;
        QTest::newRow("Satzanfang groß") << fixtur << u"Lesen"_s << true;
        QTest::newRow("Umlaut") << fixtur << u"Jänner"_s << true;
        QTest::newRow("vertippt") << fixtur << u"Schuel"_s << false;
        QTest::newRow("Bindestrich: jeder Teil bekannt") << fixtur << u"Deutsch-Schule"_s << true;
        QTest::newRow("Bindestrich: einzelner Buchstabe zählt nicht") << fixtur << u"E-Mail"_s
                                                                      << true;
        QTest::newRow("Bindestrich: ein Teil falsch") << fixtur << u"Deutsch-Schuel"_s << false;
        QTest::newRow("Latin-1-Wörterbuch mit ö und ß") << nurDeutschland << u"Größe"_s << true;
        QTest::newRow("Latin-1-Wörterbuch vertippt") << nurDeutschland << u"Grösse"_s << false;
        QTest::newRow("Latin-1-Wörterbuch, Zeichen außerhalb") << nurDeutschland << u"Straße€"_s
                                                               << true;
    }
    void richtig()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, wort);
        QFETCH(bool, richtig);
        Rechtschreibung r({ordner}, liste());
        QCOMPARE(r.richtig(wort), richtig);
        QCOMPARE(r.richtig(wort), richtig); // the cached answer is the same
    }

    void fehler_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("falsch");
        QTest::newRow("vertippte Wörter") << u"Haus und Schuel, lesne"_s
                                          << QStringList{u"Schuel"_s, u"lesne"_s};
        QTest::newRow("Abkürzung mit Punkt") << u"Haus bzw. Schule"_s << QStringList{};
        QTest::newRow("Zahlen, Daten, Großbuchstaben, Adressen")
            << u"3 Haus am 12.10.24 EDV www.schule.at"_s << QStringList{u"am"_s};
        QTest::newRow("Zeilenwechsel") << u"Übung\r\nÜbunk"_s << QStringList{u"Übunk"_s};
    }
    void fehler()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, falsch);
        QCOMPARE(woerter(text, pruefung->fehler(text)), falsch);
    }

    void vorschlaege()
    {
        QVERIFY(pruefung->vorschlaege(u"Schuel"_s).contains(u"Schule"_s));
        QVERIFY(pruefung->vorschlaege(u"Jenner"_s).contains(u"Jänner"_s));
        Rechtschreibung latin1({nurDeutschland}, liste());
        QVERIFY(latin1.vorschlaege(u"Grösse"_s).contains(u"Größe"_s));
    }

    void eigeneListe()
    {
        QDir().mkpath(daten->filePath(u"KOB"_s));
        QFile datei(liste());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("Lehrgangsplan\n\n  Blockwoche  \n");
        datei.close();
        Rechtschreibung r({fixtur}, liste());
        QCOMPARE(r.eigeneWoerter(), (QStringList{u"Lehrgangsplan"_s, u"Blockwoche"_s}));
        QVERIFY(r.richtig(u"Blockwoche"_s));
        QVERIFY(!r.richtig(u"Schülerinnen"_s)); // cached as wrong before adding

        QSignalSpy geaendert(&r, &Rechtschreibung::woerterGeaendert);
        QVERIFY(r.hinzufuegen(u"Schülerinnen"_s));
        QCOMPARE(geaendert.size(), 1);
        QVERIFY(r.richtig(u"Schülerinnen"_s));
        QVERIFY(r.richtig(u"Schülerinnen-Übung"_s));
        QCOMPARE(dateiInhalt(liste()), u"Lehrgangsplan\nBlockwoche\nSchülerinnen\n"_s);

        r.ignorieren(u"Qwertz"_s);
        QCOMPARE(geaendert.size(), 2);
        QVERIFY(r.richtig(u"Qwertz"_s));
        QVERIFY(!dateiInhalt(liste()).contains(u"Qwertz"_s));

        // the next session knows the added word, not the ignored one
        Rechtschreibung neu({fixtur}, liste());
        QVERIFY(neu.richtig(u"Schülerinnen"_s));
        QVERIFY(!neu.richtig(u"Qwertz"_s));
    }

    void hinzufuegenOhneSchreibbareListe()
    {
        Rechtschreibung r({fixtur}, u"/proc/kein/ort/woerterbuch.txt"_s);
        QVERIFY(!r.hinzufuegen(u"Schuel"_s));
        QVERIFY(r.richtig(u"Schuel"_s)); // right for the session all the same
    }

    void hervorhebungImZelleneditor()
    {
        QPlainTextEdit editor;
        RechtschreibHervorhebung hervorhebung(editor.document(), *pruefung);
        editor.setPlainText(u"Haus und Schuel\nSchule lesne"_s);
        const QTextDocument &dok = *editor.document();
        QCOMPARE(markiert(dok.findBlockByNumber(0)), QStringList{u"Schuel"_s});
        QCOMPARE(markiert(dok.findBlockByNumber(1)), QStringList{u"lesne"_s});

        // typed with real keys at the end
        editor.show();
        editor.moveCursor(QTextCursor::End);
        QTest::keyClicks(&editor, u" Strase"_s);
        QCOMPARE(markiert(dok.findBlockByNumber(1)), (QStringList{u"lesne"_s, u"Strase"_s}));

        pruefung->ignorieren(u"lesne"_s);
        QCOMPARE(markiert(dok.findBlockByNumber(1)), QStringList{u"Strase"_s});
        hervorhebung.setAn(false);
        QCOMPARE(markiert(dok.findBlockByNumber(0)), QStringList{});
        QCOMPARE(markiert(dok.findBlockByNumber(1)), QStringList{});
    }

    void markierungImKopffeld()
    {
        QLineEdit feld;
        feld.resize(300, feld.sizeHint().height());
        FeldPruefung markierung(feld, *pruefung);
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        QTest::keyClicks(&feld, u"Haus Schuel"_s);
        QCOMPARE(woerter(feld.text(), markierung.fehlerStellen()), QStringList{u"Schuel"_s});

        // the underline is drawn under the word, in red
        const QImage mit = feld.grab().toImage();
        markierung.setAn(false);
        QVERIFY(markierung.fehlerStellen().empty());
        const QImage ohne = feld.grab().toImage();
        QCOMPARE(mit.size(), ohne.size());
        const QFontMetrics fm(feld.font());
        int links = mit.width();
        int rechts = -1;
        int rot = 0;
        for (int y = 0; y < mit.height(); ++y) {
            for (int x = 0; x < mit.width(); ++x) {
                if (mit.pixel(x, y) == ohne.pixel(x, y))
                    continue;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                const QColor c = mit.pixelColor(x, y);
                rot += c.red() > 150 && c.green() < 120 && c.blue() < 120;
            }
        }
        QVERIFY2(rot > 0, "no red pixels under the misspelt word");
        QVERIFY(links > fm.horizontalAdvance(u"Haus"_s));
        QVERIFY(rechts < fm.horizontalAdvance(u"Haus Schuel"_s) + 12);

        // marks follow the typing, and go when the word becomes right
        markierung.setAn(true);
        QTest::keyClicks(&feld, u" lesne"_s);
        QCOMPARE(woerter(feld.text(), markierung.fehlerStellen()),
                 (QStringList{u"Schuel"_s, u"lesne"_s}));
        pruefung->hinzufuegen(u"Schuel"_s);
        QCOMPARE(woerter(feld.text(), markierung.fehlerStellen()), QStringList{u"lesne"_s});
    }

    void eingabemethodeBleibtUngestoert()
    {
        QLineEdit feld;
        feld.resize(300, feld.sizeHint().height());
        FeldPruefung markierung(feld, *pruefung);
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        QTest::keyClicks(&feld, u"Haus Schuel "_s);
        // an input method composes a character, shown but not yet typed
        QInputMethodEvent zusammensetzen(u"xyz"_s, {});
        QCoreApplication::sendEvent(&feld, &zusammensetzen);
        const QImage vorher = feld.grab().toImage();
        pruefung->ignorieren(u"Schuel"_s); // the marks would be set again now
        QCOMPARE(feld.grab().toImage(), vorher);
    }

    void kontextmenueImZelleneditor()
    {
        QPlainTextEdit editor;
        editor.setPlainText(u"Haus Schuel"_s);
        editor.show();
        QTextCursor c(editor.document());
        c.setPosition(7);
        const QPoint aufWort = editor.cursorRect(c).center();
        c.setPosition(2);
        const QPoint aufRichtigem = editor.cursorRect(c).center();

        std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
        const QStringList vorher = eintraege(*menu);
        QVERIFY(!rechtschreibEintraege(*menu, *pruefung, editor, aufRichtigem));
        QCOMPARE(eintraege(*menu), vorher);

        QVERIFY(rechtschreibEintraege(*menu, *pruefung, editor, aufWort));
        const QStringList danach = eintraege(*menu);
        const QStringList vorschlaege = pruefung->vorschlaege(u"Schuel"_s);
        QVERIFY(!vorschlaege.isEmpty() && vorschlaege.size() <= 5);
        QCOMPARE(danach.mid(0, vorschlaege.size()), vorschlaege);
        QCOMPARE(danach.mid(vorschlaege.size(), 5),
                 (QStringList{u"|"_s, u"Zum Wörterbuch hinzufügen"_s, u"Ignorieren"_s, u"|"_s,
                              vorher.first()}));
        QCOMPARE(danach.size(), vorher.size() + vorschlaege.size() + 4);

        eintrag(*menu, u"Schule"_s)->trigger();
        QCOMPARE(editor.toPlainText(), u"Haus Schule"_s);
        editor.undo(); // the editor's own undo takes it back
        QCOMPARE(editor.toPlainText(), u"Haus Schuel"_s);
    }

    void kontextmenueImKopffeld()
    {
        QLineEdit feld(u"Deutsch Schuel lesne"_s);
        feld.resize(300, feld.sizeHint().height());
        feld.show();
        QSignalSpy bearbeitet(&feld, &QLineEdit::textEdited);
        // the first point left to right that the field takes as the place before zeichen
        const auto punktBei = [&](int zeichen) {
            for (int x = 0; x < feld.width(); ++x) {
                const QPoint p(x, feld.height() / 2);
                if (feld.cursorPositionAt(p) == zeichen)
                    return p;
            }
            return QPoint(-1, -1);
        };
        const QPoint aufLesne = punktBei(17);
        const QPoint aufSchuel = punktBei(10);

        QMenu menu;
        QVERIFY(rechtschreibEintraege(menu, *pruefung, feld, aufLesne));
        QVERIFY(eintrag(menu, u"lesen"_s));
        QCOMPARE(eintraege(menu).last(), u"Ignorieren"_s); // nothing below to part from
        eintrag(menu, u"lesen"_s)->trigger();
        QCOMPARE(feld.text(), u"Deutsch Schuel lesen"_s);
        QCOMPARE(bearbeitet.size(), 1); // as if typed: the window hears of it

        QMenu zweites;
        QVERIFY(rechtschreibEintraege(zweites, *pruefung, feld, aufSchuel));
        eintrag(zweites, u"Zum Wörterbuch hinzufügen"_s)->trigger();
        QCOMPARE(dateiInhalt(liste()), u"Schuel\n"_s);
        QVERIFY(pruefung->fehler(feld.text()).empty());
    }

    // The plan walk: header, then the text columns row by row.
    void dialog_data()
    {
        QTest::addColumn<QString>("knoepfe"); // A ändern, L alle ändern, I ignorieren, W hinzufügen
        QTest::addColumn<QStringList>("woerter"); // shown one after the other
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("danach"); // Gegenstand, 1/4, 2/7
        QTest::newRow("ändern") << u"AAAA"_s
            << QStringList{u"Deutsh"_s, u"Schuel"_s, u"lesne"_s, u"Schuel"_s, u"Schuel"_s}
            << QStringList{u"Ändern"_s, u"Ändern"_s, u"Ändern"_s, u"Ändern"_s}
            << QStringList{u"Deutsch"_s, u"Haus Schule\r\nlesen und Schule"_s, u"Schuel"_s};
        QTest::newRow("alle ändern") << u"IL"_s
            << QStringList{u"Deutsh"_s, u"Schuel"_s, u"lesne"_s}
            << QStringList{u"Alle ändern"_s}
            << QStringList{u"Deutsh"_s, u"Haus Schule\r\nlesne und Schule"_s, u"Schule"_s};
        QTest::newRow("ignorieren gilt für alle") << u"IIIX"_s
            << QStringList{u"Deutsh"_s, u"Schuel"_s, u"lesne"_s}
            << QStringList{}
            << QStringList{u"Deutsh"_s, u"Haus Schuel\r\nlesne und Schuel"_s, u"Schuel"_s};
        QTest::newRow("zum Wörterbuch") << u"AWI"_s
            << QStringList{u"Deutsh"_s, u"Schuel"_s, u"lesne"_s}
            << QStringList{u"Ändern"_s}
            << QStringList{u"Deutsch"_s, u"Haus Schuel\r\nlesne und Schuel"_s, u"Schuel"_s};
    }
    void dialog()
    {
        QFETCH(QString, knoepfe);
        QFETCH(QStringList, woerter);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, danach);
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZeilenZahl(3);
        plan.setKopf(KfGegenstand, u"Deutsh"_s);
        plan.setZelle(1, SpLehrstoff, u"Haus Schuel\r\nlesne und Schuel"_s);
        plan.setZelle(2, SpKompetenzen, u"Schuel"_s);
        QStringList aufgezeichnet;
        RechtschreibDialog dialog(plan, *pruefung,
                                  [&](const QString &name, const std::function<void()> &aenderung) {
                                      aufgezeichnet << name;
                                      aenderung();
                                  });
        QStringList gezeigt;
        connect(&dialog, &RechtschreibDialog::gefunden, this, [&](const Fundstelle &f) {
            gezeigt << suchText(plan, f.ort).mid(f.position, f.laenge);
        });
        dialog.show();
        dialog.starten();
        QCOMPARE(dialog.ortText->text(), u"Gegenstand"_s);
        QCOMPARE(dialog.ersatzFeld->text(), dialog.vorschlagListe->item(0)->text());
        for (QChar k : knoepfe) {
            QPushButton *knopf = k == u'A'   ? dialog.aendernKnopf
                                 : k == u'L' ? dialog.alleAendernKnopf
                                 : k == u'I' ? dialog.ignorierenKnopf
                                             : dialog.hinzufuegenKnopf;
            if (k == u'X')
                break;
            if (k != u'I' && k != u'W') // the word the teacher means
                dialog.ersatzFeld->setText(gezeigt.constLast() == u"Deutsh"_s ? u"Deutsch"_s
                                           : gezeigt.constLast() == u"lesne"_s ? u"lesen"_s
                                                                               : u"Schule"_s);
            QTest::mouseClick(knopf, Qt::LeftButton);
        }
        QCOMPARE(gezeigt, woerter);
        QCOMPARE(aufgezeichnet, schritte);
        QCOMPARE((QStringList{plan.kopf(KfGegenstand), plan.zelle(1, SpLehrstoff),
                              plan.zelle(2, SpKompetenzen)}),
                 danach);
    }

    void dialogBisZumEnde()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpErweitert, u"Haus lesne"_s);
        RechtschreibDialog dialog(plan, *pruefung,
                                  [](const QString &, const std::function<void()> &a) { a(); });
        dialog.show();
        dialog.starten();
        QCOMPARE(dialog.ortText->text(), u"Lernziele vertieft/erweitert, Zeile 1"_s);
        QCOMPARE(dialog.kontext->text(), u"Haus <b>lesne</b>"_s);
        QTest::mouseClick(dialog.ignorierenKnopf, Qt::LeftButton);
        QVERIFY(!dialog.aktuell());
        QCOMPARE(dialog.kontext->text(), u"Die Rechtschreibprüfung ist abgeschlossen."_s);
        QVERIFY(!dialog.aendernKnopf->isEnabled());
        QVERIFY(!dialog.hinzufuegenKnopf->isEnabled());
        QVERIFY(dialog.schliessenKnopf->isEnabled());
        QTest::mouseClick(dialog.schliessenKnopf, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void oesterreichischesWoerterbuch()
    {
        if (!QFile::exists(systemOrdner + u"/de_AT.dic"_s))
            QSKIP("the Austrian dictionary (hunspell-de-at) is not installed");
        QElapsedTimer laden;
        laden.start();
        Rechtschreibung r(Rechtschreibung::standardOrdner(), liste());
        qInfo("Wörterbuch de_AT geladen in %lld ms", laden.elapsed());
        QCOMPARE(r.sprache(), u"de_AT"_s);
        for (const QString &wort : {u"Jänner"_s, u"Schularbeit"_s, u"Matura"_s, u"Lehrstoff"_s,
                                    u"Kernstoff"_s, u"E-Mail-Adresse"_s})
            QVERIFY2(r.richtig(wort), qPrintable(wort));
        QVERIFY(!r.richtig(u"Schuhle"_s));
        const QStringList v = r.vorschlaege(u"Schuhle"_s);
        QVERIFY(v.contains(u"Schule"_s));
        QVERIFY(v.size() <= 5);

        // a typical cell: first check and again, cached, as the teacher types on
        const QString zelle =
            u"Wiederholung der Grammatik: Satzglieder bestimmen, Zeitformen des Verbs, "
            u"direkte und indirekte Rede; Übungen zur Rechtschreibung (das/dass, Beistriche), "
            u"Vorbereitung auf die Schularbeit im Jänner, Lesetagebuch fortsetzen und "
            u"Kurzreferate über selbst gewählte Jugendbücher halten"_s;
        QElapsedTimer uhr;
        uhr.start();
        const auto erstesMal = r.fehler(zelle);
        const qint64 ersteUs = uhr.nsecsElapsed() / 1000;
        uhr.restart();
        const auto zweitesMal = r.fehler(zelle + u" Wortx"_s);
        const qint64 zweiteUs = uhr.nsecsElapsed() / 1000;
        qInfo("typische Zelle (%d Wörter): erstmals %lld µs, wieder %lld µs",
              int(pruefbareWoerter(zelle).size()), ersteUs, zweiteUs);
        QCOMPARE(woerter(zelle, erstesMal).join(u','), QString());
        QCOMPARE(zweitesMal.size(), size_t(1));
        QVERIFY2(zweiteUs < 5000, "checking a cached cell again takes longer than a few ms");
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestRechtschreibung)
#include "tst_rechtschreibung.moc"
