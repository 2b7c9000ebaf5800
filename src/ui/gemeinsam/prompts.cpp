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

Antwort QtPrompts::frage(QWidget *eltern, const QString &text)
{
    QMessageBox box(QMessageBox::Question, u"Bestätigung"_s, text, QMessageBox::NoButton, eltern);
    QPushButton *ja = box.addButton(u"&Ja"_s, QMessageBox::YesRole);
    QPushButton *nein = box.addButton(u"&Nein"_s, QMessageBox::NoRole);
    QPushButton *abbrechen = box.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == ja)
        return Antwort::Ja;
    if (box.clickedButton() == nein)
        return Antwort::Nein;
    return Antwort::Abbrechen;
}

int QtPrompts::auswahl(QWidget *eltern, const QString &titel, const QString &text,
                       const QStringList &knoepfe, int standard)
{
    QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::NoButton, eltern);
    QList<QPushButton *> liste;
    for (const QString &knopf : knoepfe)
        liste << box.addButton(knopf, QMessageBox::ActionRole);
    if (liste.isEmpty())
        return -1;
    if (standard >= 0 && standard < liste.size())
        box.setDefaultButton(liste[standard]);
    box.setEscapeButton(liste.constLast());
    box.exec();
    const qsizetype gewaehlt = liste.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return gewaehlt >= 0 ? int(gewaehlt) : int(liste.size() - 1);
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
    QMessageBox box(QMessageBox::Warning, u"Wiederherstellung"_s, text, QMessageBox::NoButton,
                    eltern);
    QPushButton *wiederherstellen = box.addButton(u"Wiederherstellen"_s, QMessageBox::AcceptRole);
    QPushButton *verwerfen = box.addButton(u"Verwerfen"_s, QMessageBox::DestructiveRole);
    QPushButton *spaeter = box.addButton(u"Später"_s, QMessageBox::RejectRole);
    box.setDefaultButton(wiederherstellen);
    box.setEscapeButton(spaeter);
    box.exec();
    if (box.clickedButton() == wiederherstellen)
        return WiederherstellenWahl::Wiederherstellen;
    if (box.clickedButton() == verwerfen)
        return WiederherstellenWahl::Verwerfen;
    return WiederherstellenWahl::Spaeter;
}

} // namespace kob
