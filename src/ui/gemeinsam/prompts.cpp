#include "ui/gemeinsam/prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace kob {

using namespace Qt::Literals::StringLiterals;

void QtPrompts::meldung(QWidget *eltern, const QString &titel, const QString &text,
                        bool istFehler)
{
    QMessageBox box(istFehler ? QMessageBox::Critical : QMessageBox::Information, titel, text,
                    QMessageBox::Ok, eltern);
    box.exec();
}

namespace {

struct Knopf {
    QString text;
    QMessageBox::ButtonRole rolle;
};

// A box with the buttons in their order: the one numbered standard is the
// default, the last one answers Escape. Returns the number of the button
// clicked; a box closed otherwise counts as the last one.
int gewaehlterKnopf(QMessageBox::Icon art, const QString &titel, const QString &text,
                    QWidget *eltern, const QList<Knopf> &knoepfe, int standard)
{
    QMessageBox box(art, titel, text, QMessageBox::NoButton, eltern);
    QList<QPushButton *> liste;
    for (const Knopf &knopf : knoepfe)
        liste << box.addButton(knopf.text, knopf.rolle);
    if (standard >= 0 && standard < liste.size())
        box.setDefaultButton(liste[standard]);
    box.setEscapeButton(liste.constLast());
    box.exec();
    const qsizetype gewaehlt = liste.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return gewaehlt >= 0 ? int(gewaehlt) : int(liste.size() - 1);
}

} // namespace

Antwort QtPrompts::frage(QWidget *eltern, const QString &text)
{
    constexpr Antwort antworten[] = {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen};
    return antworten[gewaehlterKnopf(QMessageBox::Question, u"Bestätigung"_s, text, eltern,
                                     {{u"&Ja"_s, QMessageBox::YesRole},
                                      {u"&Nein"_s, QMessageBox::NoRole},
                                      {u"Abbrechen"_s, QMessageBox::RejectRole}},
                                     0)];
}

int QtPrompts::auswahl(QWidget *eltern, const QString &titel, const QString &text,
                       const QStringList &knoepfe, int standard)
{
    if (knoepfe.isEmpty())
        return -1;
    QList<Knopf> liste;
    for (const QString &knopf : knoepfe)
        liste.append({knopf, QMessageBox::ActionRole});
    return gewaehlterKnopf(QMessageBox::Question, titel, text, eltern, liste, standard);
}

static void einrichten(QFileDialog &dialog, const DateiDialog &d)
{
    dialog.setNameFilter(d.filter);
    dialog.setDefaultSuffix(d.endung);
    if (!d.titel.isEmpty())
        dialog.setWindowTitle(d.titel);
    if (!d.ordner.isEmpty())
        dialog.setDirectory(d.ordner);
    if (!d.vorschlag.isEmpty())
        dialog.selectFile(d.vorschlag);
}

QStringList QtPrompts::oeffnen(QWidget *eltern, const DateiDialog &d)
{
    QFileDialog dialog(eltern);
    einrichten(dialog, d);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(d.mehrere ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString QtPrompts::speichern(QWidget *eltern, const DateiDialog &d)
{
    QFileDialog dialog(eltern);
    einrichten(dialog, d);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.ueberschreibenFragen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtPrompts::farbe(QWidget *eltern, const QColor &start)
{
    const QColor c = QColorDialog::getColor(start, eltern);
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

bool QtPrompts::drucken(QWidget *eltern, QPrinter &drucker)
{
    QPrintDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::druckerEinrichten(QWidget *eltern, QPrinter &drucker)
{
    QPageSetupDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

int QtPrompts::zeigen(QDialog &dialog) { return dialog.exec(); }

QAction *QtPrompts::menue(QMenu &menue, const QPoint &ort) { return menue.exec(ort); }

WiederherstellenWahl QtPrompts::wiederherstellen(QWidget *eltern, const QString &text)
{
    constexpr WiederherstellenWahl wahlen[] = {WiederherstellenWahl::Wiederherstellen,
                                               WiederherstellenWahl::Verwerfen,
                                               WiederherstellenWahl::Spaeter};
    return wahlen[gewaehlterKnopf(QMessageBox::Warning, u"Wiederherstellung"_s, text, eltern,
                                  {{u"Wiederherstellen"_s, QMessageBox::AcceptRole},
                                   {u"Verwerfen"_s, QMessageBox::DestructiveRole},
                                   {u"Später"_s, QMessageBox::RejectRole}},
                                  0)];
}

} // namespace kob
