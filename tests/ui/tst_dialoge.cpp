// Every dialog as a screen reader and a keyboard user meet it: each field and
// button has a name, each caption an access key of its own, and at a large
// desktop font every caption still stands whole in its place.

#include "core/calendar/kalendererstellung.h"
#include "core/settings/programmeinstellungen.h"
#include "ui/app/infodialog.h"
#include "ui/calendar/kalenderbearbeitendialog.h"
#include "ui/calendar/kalendererstellendialog.h"
#include "ui/calendar/kalenderverbindendialog.h"
#include "ui/settings/einstellungsdialog.h"
#include "dialoganzeige.h"
#include "kalendereinstellungen.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// What the dialogs are made with: a calendar of four months, the settings of a
// first start pointing at it.
struct DialogUmgebung {
    DialogUmgebung()
    {
        einstellungen.werte = kalenderStandard(umgebung.pfad(u"Kalender.str"_s));
        kalenderGeschrieben
            = KalenderErstellenUndSpeichern({2009, 9, 7}, {2009, 12, 23}, einstellungen.werte).ok();
    }
    std::unique_ptr<QDialog> bauen(const QString &welcher)
    {
        if (welcher == u"Einstellungen"_s)
            return std::make_unique<EinstellungsDialog>(prompts, einstellungen);
        if (welcher == u"Kalender erstellen"_s)
            return std::make_unique<KalenderErstellenDialog>(prompts, einstellungen.werte,
                                                             einstellungen.regeln);
        if (welcher == u"Kalender bearbeiten"_s)
            return std::make_unique<KalenderBearbeitenDialog>(prompts, einstellungen.werte);
        if (welcher == u"Kalender verbinden"_s) {
            auto verbinden = std::make_unique<KalenderVerbindenDialog>();
            const QString pfad = einstellungen.werte.Kalender;
            verbinden->setKalender(pfad, KalenderErstellen({2009, 9, 7}, {2009, 12, 23},
                                                           einstellungen.werte));
            return verbinden;
        }
        return std::make_unique<InfoDialog>();
    }

    UiTestUmgebung umgebung;
    ScriptedPrompts prompts;
    Programmeinstellungen einstellungen;
    bool kalenderGeschrieben = false;
};

void jederDialog()
{
    QTest::addColumn<QString>("dialog");
    for (const QString &name : {u"Einstellungen"_s, u"Kalender erstellen"_s,
                                u"Kalender bearbeiten"_s, u"Kalender verbinden"_s, u"Info"_s})
        QTest::newRow(qPrintable(name)) << name;
}

// A widget the user operates.
bool bedienbar(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// A part Qt builds a widget of (a combo box's edit, a table's headers, the
// tab bar's scroll buttons): that widget answers for it.
bool innererTeil(const QWidget *w, const QWidget *dialog)
{
    for (const QWidget *p = w->parentWidget(); p && p != dialog; p = p->parentWidget()) {
        if (bedienbar(p) || qobject_cast<const QAbstractScrollArea *>(p)
            || qobject_cast<const QTabBar *>(p) || qobject_cast<const QCalendarWidget *>(p))
            return true;
    }
    return false;
}

QList<QWidget *> bedienelemente(const QDialog &dialog)
{
    QList<QWidget *> liste;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        const bool versteckt = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (w->window() == &dialog && !versteckt && bedienbar(w) && !innererTeil(w, &dialog))
            liste << w;
    }
    return liste;
}

// The name a screen reader announces: the widget's own, a button's caption, or
// the caption of the label beside it that names it as its buddy.
QString zugaenglicherName(const QWidget *w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const auto *knopf = qobject_cast<const QAbstractButton *>(w))
        return sichtbarerText(knopf->text()).trimmed();
    if (w->parentWidget()) {
        for (const QLabel *l : w->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == w)
                return sichtbarerText(l->text()).trimmed();
    }
    return {};
}

// The key after the single &, lower case; empty for none.
QString zugriffstaste(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&')
            return text[i + 1].toLower();
        if (text[i] == u'&')
            ++i;
    }
    return {};
}

struct Beschriftung {
    QString text;
    QString taste; // Alt+letter, or a button's own shortcut where its text has no letter
};

// Every caption that is to carry an access key: the buttons' and those of the
// labels that lead to a field.
QList<Beschriftung> beschriftungen(const QDialog &dialog)
{
    QList<Beschriftung> liste;
    for (const QAbstractButton *k : dialog.findChildren<QAbstractButton *>()) {
        if (k->text().isEmpty() || innererTeil(k, &dialog) || k->window() != &dialog)
            continue;
        const bool ohneBuchstaben = !k->text().contains(QRegularExpression(u"\\w"_s));
        liste.append({k->text(), ohneBuchstaben ? k->shortcut().toString() : zugriffstaste(k->text())});
    }
    for (const QLabel *l : dialog.findChildren<QLabel *>())
        if (l->buddy())
            liste.append({l->text(), zugriffstaste(l->text())});
    for (const QGroupBox *g : dialog.findChildren<QGroupBox *>())
        if (!zugriffstaste(g->title()).isEmpty())
            liste.append({g->title(), zugriffstaste(g->title())});
    return liste;
}

// The application's font while a test runs, restored when it ends.
class SchriftFuerDenTest {
public:
    explicit SchriftFuerDenTest(qreal punkte)
    {
        QFont gross = alt;
        gross.setPointSizeF(punkte);
        QApplication::setFont(gross);
    }
    ~SchriftFuerDenTest() { QApplication::setFont(alt); }

private:
    const QFont alt = QApplication::font();
};

// The room a push button's caption and icon take with the button's margins
// (its size hint adds a minimum width some styles ask for).
QSize knopfBraucht(const QPushButton &knopf)
{
    QSize inhalt = knopf.fontMetrics().size(Qt::TextShowMnemonic, knopf.text());
    if (!knopf.icon().isNull())
        inhalt.rwidth() += knopf.iconSize().width() + 4;
    const QStyle *stil = knopf.style();
    const int rand = stil->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &knopf)
        + 2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &knopf);
    return inhalt + QSize(rand, rand);
}

// Where a label's or button's text needs more room than it got.
QString abgeschnitten(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    const QString text = label ? label->text() : static_cast<const QAbstractButton *>(w)->text();
    if (text.isEmpty())
        return {};
    const QSize braucht = label && label->wordWrap()
        ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
        : qobject_cast<const QPushButton *>(w) ? knopfBraucht(*static_cast<const QPushButton *>(w))
                                              : w->sizeHint();
    if (braucht.width() <= w->width() && braucht.height() <= w->height())
        return {};
    return u"„%1“ needs %2×%3, has %4×%5"_s.arg(text)
        .arg(braucht.width()).arg(braucht.height()).arg(w->width()).arg(w->height());
}

QStringList abgeschnitteneTexte(const QDialog &dialog)
{
    QStringList texte;
    for (const QWidget *w : dialog.findChildren<QWidget *>()) {
        const bool beschriftet = qobject_cast<const QLabel *>(w)
            || qobject_cast<const QAbstractButton *>(w);
        if (beschriftet && w->isVisibleTo(&dialog) && !innererTeil(w, &dialog)) {
            if (const QString wo = abgeschnitten(w); !wo.isEmpty())
                texte << wo;
        }
    }
    return texte;
}

} // namespace

class TestDialoge : public QObject {
    Q_OBJECT

private slots:
    void jedesBedienelementHatEinenNamen_data() { jederDialog(); }
    void jedesBedienelementHatEinenNamen()
    {
        QFETCH(QString, dialog);
        DialogUmgebung umgebung;
        QVERIFY(umgebung.kalenderGeschrieben);
        const std::unique_ptr<QDialog> d = umgebung.bauen(dialog);
        const QList<QWidget *> elemente = bedienelemente(*d);
        QVERIFY(!elemente.isEmpty());
        QStringList namenlos;
        for (const QWidget *w : elemente)
            if (zugaenglicherName(w).isEmpty())
                namenlos << QString::fromLatin1(w->metaObject()->className()) + u" "_s
                                + w->objectName();
        QVERIFY2(namenlos.isEmpty(), qPrintable(namenlos.join(u"; "_s)));
    }

    void jedeBeschriftungHatEineEigeneZugriffstaste_data() { jederDialog(); }
    void jedeBeschriftungHatEineEigeneZugriffstaste()
    {
        QFETCH(QString, dialog);
        DialogUmgebung umgebung;
        QVERIFY(umgebung.kalenderGeschrieben);
        const std::unique_ptr<QDialog> d = umgebung.bauen(dialog);
        QStringList ohneTaste;
        QStringList doppelt;
        QMap<QString, QString> vergeben;
        for (const Beschriftung &b : beschriftungen(*d)) {
            if (b.taste.isEmpty())
                ohneTaste << b.text;
            else if (vergeben.contains(b.taste))
                doppelt << vergeben[b.taste] + u" / "_s + b.text;
            else
                vergeben.insert(b.taste, b.text);
        }
        QVERIFY2(ohneTaste.isEmpty(), qPrintable(ohneTaste.join(u"; "_s)));
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(u"; "_s)));
        QVERIFY(!vergeben.isEmpty());
    }

    // A teacher with a 16 point desktop font reads every caption whole, on
    // every page of the dialog.
    void grosseSchriftSchneidetNichtsAb_data() { jederDialog(); }
    void grosseSchriftSchneidetNichtsAb()
    {
        QFETCH(QString, dialog);
        SchriftFuerDenTest schrift(16);
        DialogUmgebung umgebung;
        QVERIFY(umgebung.kalenderGeschrieben);
        const std::unique_ptr<QDialog> d = umgebung.bauen(dialog);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QCOMPARE(d->font().pointSizeF(), 16.0);
        const QList<QTabWidget *> reiter = d->findChildren<QTabWidget *>();
        QTabWidget *seiten = reiter.isEmpty() ? nullptr : reiter.first();
        for (int seite = 0; seite < (seiten ? seiten->count() : 1); ++seite) {
            if (seiten) {
                seiten->setCurrentIndex(seite);
                QCoreApplication::processEvents();
            }
            const QStringList abgeschnitten = abgeschnitteneTexte(*d);
            QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(u"; "_s)));
        }
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestDialoge)
#include "tst_dialoge.moc"
