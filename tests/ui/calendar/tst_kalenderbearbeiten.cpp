// The calendar editor window: toggling days by double click and space, the
// page buttons, and what OK and Abbrechen do to the file.

#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendererstellung.h"
#include "ui/calendar/kalenderbearbeitendialog.h"
#include "core/calendar/kalendergruende.h"
#include "dialoganzeige.h"
#include "scriptedprompts.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void doppelklick(QTableWidget *g, int zeile, int spalte)
{
    const QPoint p = g->visualItemRect(g->item(zeile, spalte)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

// The bytes that differ between two files of the same size, as offsets.
QList<int> unterschiede(const QByteArray &a, const QByteArray &b)
{
    QList<int> liste;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            liste << i;
    return liste;
}

} // namespace

class TestKalenderBearbeiten : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aufbau();
    void umschaltenUndZurueckschreiben();
    void abbrechenLaesstDateiUnveraendert();
    void blaettern();
    void blaetternMitDenSeitentasten();
    void fehlenderKalender();
    void leererKalender();
    void gruendeImTooltipUndInDerStatuszeile();
    void ohneDatensatzKeineGruende();

private:
    QTemporaryDir tmp_;
    QString pfad_;
    AppSettingsRecord s_;
    QByteArray original_;
};

void TestKalenderBearbeiten::init()
{
    pfad_ = tmp_.filePath(u"Kalender.str"_s);
    s_ = AppSettingsRecord{};
    s_.Kalender = pfad_;
    s_.Semester = s_.JosefFeiertag = s_.Samstag = true;
    s_.Semesterwoche = 3;
    // Starts on Wednesday 9 September 2009; 120 days make two pages.
    QVERIFY(KalenderErstellenUndSpeichern({2009, 9, 9}, QDate(2009, 9, 9).addDays(119), s_).ok());
    original_ = inhalt(pfad_);
    QCOMPARE(original_.size(), 120 * 14);
}

void TestKalenderBearbeiten::aufbau()
{
    ScriptedPrompts prompts;
    KalenderBearbeitenDialog d(prompts, s_);
    QCOMPARE(d.windowTitle(), u"Kalender bearbeiten"_s);
    QCOMPARE(abweichungVomKlassischen(d.size(), QSize(348, 462)), QString());
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(d.tageGitter->columnCount(), 8);
    QCOMPARE(d.tageGitter->rowCount(), 13);
    QCOMPARE(d.zurueckKnopf->text(), u"<"_s);
    QCOMPARE(d.weiterKnopf->text(), u">"_s);

    d.show();
    QVERIFY(prompts.meldungen.empty());
    QCOMPARE(d.tageGitter->item(0, 6)->text(), u"So"_s);
    QCOMPARE(d.tageGitter->item(0, 6)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(d.tageGitter->item(1, 2)->text(), u"9"_s);
    QCOMPARE(d.tageGitter->item(1, 7)->text(), QString());
    QCOMPARE(d.tageGitter->item(2, 7)->text(), u"1"_s);
    QCOMPARE(d.bereichAnzeige->text(), u"September - Dezember 2009"_s);
    // Empty cells cannot be chosen.
    QCOMPARE(d.tageGitter->item(1, 0)->flags(), Qt::NoItemFlags);
}

void TestKalenderBearbeiten::umschaltenUndZurueckschreiben()
{
    ScriptedPrompts prompts;
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    QTableWidget *g = d.tageGitter;

    // Thursday 10 September (index 1) off, Sunday 13 September (index 4) on.
    doppelklick(g, 1, 3);
    QCOMPARE(d.seiten().Tage()[1].Unterricht, quint16(0));
    QCOMPARE(g->item(1, 3)->background().color(), QColor(160, 160, 208));
    QCOMPARE(g->item(1, 3)->foreground().color(), QColor(192, 192, 192));

    g->setFocus();
    g->setCurrentCell(1, 6);
    QTest::keyClick(g, Qt::Key_Space);
    QCOMPARE(d.seiten().Tage()[4].Unterricht, quint16(1));
    QCOMPARE(g->item(1, 6)->background().color(), QColor(255, 255, 255));
    QCOMPARE(g->item(1, 6)->foreground().color(), QColor(255, 0, 0));

    // The week column changes nothing.
    doppelklick(g, 2, 7);
    QCOMPARE(unterschiede(KalenderBytes(d.seiten().Tage()), original_),
             (QList<int>{1 * 14 + 10, 4 * 14 + 10}));

    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(prompts.meldungen.empty());
    const QByteArray neu = inhalt(pfad_);
    QCOMPARE(neu.size(), original_.size());
    QCOMPARE(unterschiede(neu, original_), (QList<int>{1 * 14 + 10, 4 * 14 + 10}));
    QCOMPARE(neu[1 * 14 + 10], '\0');
    QCOMPARE(neu[4 * 14 + 10], '\1');
}

void TestKalenderBearbeiten::abbrechenLaesstDateiUnveraendert()
{
    ScriptedPrompts prompts;
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    doppelklick(d.tageGitter, 1, 3);
    QCOMPARE(d.seiten().Tage()[1].Unterricht, quint16(0));
    d.abbrechenKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(inhalt(pfad_), original_);

    // Shown again, the dialog starts from the file and from page 0.
    d.show();
    QCOMPARE(d.seiten().Tage()[1].Unterricht, quint16(1));
    QCOMPARE(d.seiten().Seite(), 0);
}

void TestKalenderBearbeiten::blaettern()
{
    ScriptedPrompts prompts;
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    d.zurueckKnopf->click();
    QCOMPARE(d.seiten().Seite(), 0);
    d.weiterKnopf->click();
    QCOMPARE(d.seiten().Seite(), 1);
    // Page 1 starts on Monday 30 November (index 82), in the Monday column.
    QCOMPARE(d.tageGitter->item(1, 0)->text(), u"30"_s);
    QCOMPARE(d.tageGitter->item(1, 7)->text(), u"12"_s);
    QCOMPARE(d.bereichAnzeige->text(), u"November - Januar 2010"_s);
    d.weiterKnopf->click();
    QCOMPARE(d.seiten().Seite(), 1);

    // A toggle on page 1 hits the day shown there.
    doppelklick(d.tageGitter, 2, 2); // Wednesday 9 December, index 91
    QCOMPARE(DatumAusWert(d.seiten().Tage()[91].Datum), QDate(2009, 12, 9));
    QCOMPARE(d.seiten().Tage()[91].Unterricht, quint16(0));

    d.zurueckKnopf->click();
    QCOMPARE(d.seiten().Seite(), 0);
    QCOMPARE(d.tageGitter->item(1, 2)->text(), u"9"_s);
}

// Bild↓ and Bild↑ turn the pages, also while the grid has the focus.
void TestKalenderBearbeiten::blaetternMitDenSeitentasten()
{
    ScriptedPrompts prompts;
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.tageGitter->setFocus();
    // the button shows itself pressed for a moment, then turns the page
    QTest::keyClick(d.tageGitter, Qt::Key_PageDown);
    QTRY_COMPARE(d.seiten().Seite(), 1);
    QCOMPARE(d.bereichAnzeige->text(), u"November - Januar 2010"_s);
    QTest::keyClick(d.tageGitter, Qt::Key_PageUp);
    QTRY_COMPARE(d.seiten().Seite(), 0);
    QVERIFY(d.tageGitter->hasFocus());
    // and wherever else the focus is
    d.okKnopf->setFocus();
    QTest::keyClick(d.okKnopf, Qt::Key_PageDown);
    QTRY_COMPARE(d.seiten().Seite(), 1);
}

void TestKalenderBearbeiten::fehlenderKalender()
{
    ScriptedPrompts prompts;
    s_.Kalender = tmp_.filePath(u"fehlt.str"_s);
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].titel, u"Fehler"_s);
    QCOMPARE(prompts.meldungen[0].text, u"Kann den Kalender nicht finden!"_s);
    QVERIFY(d.seiten().leer());
    QCOMPARE(d.tageGitter->item(1, 0)->text(), QString());
    doppelklick(d.tageGitter, 1, 0);
    d.weiterKnopf->click();
    d.okKnopf->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!QFileInfo::exists(s_.Kalender));
    QCOMPARE(prompts.meldungen.size(), size_t(1));
}

void TestKalenderBearbeiten::leererKalender()
{
    ScriptedPrompts prompts;
    {
        QFile f(pfad_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].text, u"Der Kalender enthält keine Tage!"_s);
    QVERIFY(d.seiten().leer());
    QCOMPARE(d.bereichAnzeige->text(), QString());
    d.okKnopf->click();
    QCOMPARE(QFileInfo(pfad_).size(), 0);
}

// On page 0 the first day, Wednesday 9 September 2009, sits in row 1, column 2.
QPoint zelleVon(int tagIndex) { return {(tagIndex + 2) % 7, 1 + (tagIndex + 2) / 7}; }

void TestKalenderBearbeiten::gruendeImTooltipUndInDerStatuszeile()
{
    ScriptedPrompts prompts;
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    QTableWidget *g = d.tageGitter;
    // Monday 26 October (index 47) and Monday 2 November (index 54) by the general rules.
    const QPoint nationalfeiertag = zelleVon(47);
    QCOMPARE(g->item(nationalfeiertag.y(), nationalfeiertag.x())->toolTip(),
             u"26.10.2009: Feiertag Nationalfeiertag"_s);
    const QPoint allerseelen = zelleVon(54);
    QCOMPARE(g->item(allerseelen.y(), allerseelen.x())->toolTip(),
             u"02.11.2009: Feiertag Allerseelen"_s);
    // A school day has none.
    QCOMPARE(g->item(1, 3)->toolTip(), QString());

    // Choosing a day shows its reason in the status line.
    g->setCurrentCell(allerseelen.y(), allerseelen.x());
    QCOMPARE(d.grundAnzeige->text(), u"02.11.2009: Feiertag Allerseelen"_s);
    g->setCurrentCell(1, 3);
    QCOMPARE(d.grundAnzeige->text(), QString());

    // Made a school day, the day has no reason left.
    doppelklick(g, nationalfeiertag.y(), nationalfeiertag.x());
    QCOMPARE(d.seiten().Tage()[47].Unterricht, quint16(1));
    QCOMPARE(g->item(nationalfeiertag.y(), nationalfeiertag.x())->toolTip(), QString());
    QCOMPARE(d.grundAnzeige->text(), QString());
    // Freed again: its reason is back.
    doppelklick(g, nationalfeiertag.y(), nationalfeiertag.x());
    QCOMPARE(d.grundAnzeige->text(), u"26.10.2009: Feiertag Nationalfeiertag"_s);
}

void TestKalenderBearbeiten::ohneDatensatzKeineGruende()
{
    QVERIFY(QFile::remove(KalenderGruendePfad(pfad_)));
    ScriptedPrompts prompts;
    KalenderBearbeitenDialog d(prompts, s_);
    d.show();
    for (int z = 0; z < d.tageGitter->rowCount(); ++z)
        for (int sp = 0; sp < d.tageGitter->columnCount(); ++sp)
            QCOMPARE(d.tageGitter->item(z, sp)->toolTip(), QString());
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestKalenderBearbeiten)
#include "tst_kalenderbearbeiten.moc"
