#pragma once
// Answers the program's questions from a script and records what was asked.

#include "ui/gemeinsam/prompts.h"

#include <QDialog>
#include <QMenu>
#include <QPrinter>
#include <deque>
#include <functional>

namespace kob {

class ScriptedPrompts : public Prompts {
public:
    struct Meldung {
        QString titel;
        QString text;
        bool istFehler;
    };

    struct Auswahl {
        QString titel;
        QString text;
        QStringList knoepfe;
        int standard;
    };

    // What was asked, in order.
    std::vector<Meldung> meldungen;
    QStringList fragen;
    std::vector<Auswahl> auswahlFragen;
    std::vector<DateiDialog> dateiDialoge;
    int druckDialoge = 0;
    // The printer's output file and document name as each print dialog opened.
    QStringList druckAusgaben;
    QStringList druckDokumente;

    // The answers; each is taken once, in order. Missing answers cancel.
    std::deque<Antwort> antworten;
    // The buttons chosen in the questions with buttons of their own; missing:
    // the last button, as Escape.
    std::deque<int> auswahlAntworten;
    std::deque<QStringList> oeffnenAntworten;
    std::deque<QString> speichernAntworten;
    std::deque<std::optional<QColor>> farbAntworten;
    std::deque<int> druckKopien; // confirmed with that many copies; -1 cancels
    // Pages "from-to" chosen in the confirmed print dialogs; missing: all pages.
    std::deque<std::pair<int, int>> druckSeiten;
    // Output files typed into the confirmed print dialogs; missing: as proposed.
    std::deque<QString> druckDateien;
    // Acts on a dialog of our own and returns its result.
    std::deque<std::function<int(QDialog &)>> dialogAntworten;
    // Chooses an entry of a pop-up menu (null: closed without a choice);
    // missing answers close it. Where each menu popped up, in order.
    std::deque<std::function<QAction *(QMenu &)>> menueAntworten;
    std::vector<QPoint> menueOrte;
    // The recovery question: what it listed, and the answers (missing: "Später").
    QStringList wiederherstellenFragen;
    std::deque<WiederherstellenWahl> wiederherstellenAntworten;

    void meldung(QWidget *, const QString &titel, const QString &text, bool istFehler) override
    {
        meldungen.push_back({titel, text, istFehler});
    }
    Antwort frage(QWidget *, const QString &text) override
    {
        fragen << text;
        return nimm(antworten, Antwort::Abbrechen);
    }
    int auswahl(QWidget *, const QString &titel, const QString &text, const QStringList &knoepfe,
                int standard) override
    {
        auswahlFragen.push_back({titel, text, knoepfe, standard});
        return nimm(auswahlAntworten, int(knoepfe.size()) - 1);
    }
    QStringList oeffnen(QWidget *, const DateiDialog &d) override
    {
        dateiDialoge.push_back(d);
        return nimm(oeffnenAntworten, QStringList());
    }
    QString speichern(QWidget *, const DateiDialog &d) override
    {
        dateiDialoge.push_back(d);
        return nimm(speichernAntworten, QString());
    }
    std::optional<QColor> farbe(QWidget *, const QColor &) override
    {
        return nimm(farbAntworten, std::optional<QColor>());
    }
    bool drucken(QWidget *, QPrinter &drucker) override
    {
        ++druckDialoge;
        druckAusgaben << drucker.outputFileName();
        druckDokumente << drucker.docName();
        const int kopien = nimm(druckKopien, -1);
        if (kopien < 0)
            return false;
        drucker.setCopyCount(kopien);
        const auto [von, bis] = nimm(druckSeiten, std::pair<int, int>(0, 0));
        drucker.setPrintRange(von > 0 ? QPrinter::PageRange : QPrinter::AllPages);
        drucker.setFromTo(von, bis);
        const QString datei = nimm(druckDateien, QString());
        if (!datei.isEmpty())
            drucker.setOutputFileName(datei);
        return true;
    }
    bool druckerEinrichten(QWidget *, QPrinter &) override { return false; }
    int zeigen(QDialog &dialog) override
    {
        if (dialogAntworten.empty())
            return QDialog::Rejected;
        auto antwort = dialogAntworten.front();
        dialogAntworten.pop_front();
        return antwort(dialog);
    }
    QAction *menue(QMenu &menue, const QPoint &ort) override
    {
        menueOrte.push_back(ort);
        if (menueAntworten.empty())
            return nullptr;
        auto antwort = menueAntworten.front();
        menueAntworten.pop_front();
        return antwort(menue);
    }
    WiederherstellenWahl wiederherstellen(QWidget *, const QString &text) override
    {
        wiederherstellenFragen << text;
        return nimm(wiederherstellenAntworten, WiederherstellenWahl::Spaeter);
    }

private:
    template <typename T, typename D> static T nimm(std::deque<T> &d, const D &standard)
    {
        if (d.empty())
            return T(standard);
        T t = d.front();
        d.pop_front();
        return t;
    }
};

} // namespace kob
