#pragma once
// Autosave and recovery after a crash. Every plan window with unsaved changes
// (an open cell edit counts) gets a recovery copy at most one interval after
// its first change, and again at most one interval after later changes. The
// copy is written from a snapshot of the plan document, never from the grid,
// by a writer thread of its own, so typing goes on undisturbed. Saving, closing or a normal end removes it; the next start
// after a crash offers the copies that were left.

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>

class QTimer;

namespace kob {

class Prompts;
class Sitzung;
class PlanFenster;
class Hauptfenster;
class Wiederherstellung;
struct KopieAngaben;
struct WiederherstellbareKopie;

class Autosicherung : public QObject {
    Q_OBJECT
public:
    static constexpr int StandardIntervall = 2 * 60 * 1000;

    // The interval is StandardIntervall until setzeIntervall gives another.
    Autosicherung(Hauptfenster &hauptfenster, Prompts &prompts);
    ~Autosicherung() override;

    // Follows the changes of a plan window from now on.
    void beobachten(PlanFenster &fenster);
    // At start: offers the plans that ended sessions left copies of, and
    // reports damaged copies. Opens this program's own session afterwards.
    void wiederherstellenAnbieten();

    void setzeIntervall(int ms);
    int intervall() const { return intervall_; }
    // False after the data folder refused a write: no more copies this session.
    bool aktiv() const { return aktiv_; }
    QString sitzungsOrdner() const;

private:
    struct Eintrag {
        int nummer = 0;
        bool faellig = false; // changed since the last copy
        QTimer *uhr = nullptr;
    };

    void geaendert(PlanFenster &fenster);
    // Writes the window's copy when it changed since the last one; removes the
    // copy when nothing is left unsaved.
    void sichern(PlanFenster &fenster);
    void gespeichert(PlanFenster &fenster);
    void kopieEntfernen(PlanFenster &fenster);
    void ausschalten(const QString &grund);
    void kopieFehlgeschlagen(const QString &planName, bool ordnerFehler, const QString &meldung);
    bool sitzungOeffnen();
    QString frageText(const Wiederherstellung &fund) const;
    void wiederherstellen(Wiederherstellung &fund);
    bool kopieOeffnen(Wiederherstellung &fund, const WiederherstellbareKopie &kopie,
                      QStringList &hinweise);
    void unterEigenemNamen(PlanFenster &fenster, const KopieAngaben &angaben, QStringList &hinweise);
    void alsNeuerPlan(PlanFenster &fenster, const WiederherstellbareKopie &kopie,
                      QStringList &hinweise);
    void beschaedigteMelden(const Wiederherstellung &fund);

    Hauptfenster &hauptfenster_;
    Prompts &prompts_;
    std::unique_ptr<Sitzung> sitzung_;
    // One thread that writes and removes the copies in the order asked.
    QThreadPool schreiber_;
    QHash<const QObject *, Eintrag> eintraege_;
    int naechsteNummer_ = 1;
    int intervall_ = StandardIntervall;
    bool aktiv_ = true;
};

} // namespace kob
