#pragma once
// The list of the curriculum panel: the areas of the plan's Gegenstand and
// Schulstufe in the curriculum's order with the hours planned, the minimum
// (or, without one, the share of the Schulstufe's hours) and a mark, then the
// ids rows are linked to that the curriculum lacks. An area is dragged onto
// the plan's rows as its id.

#include "core/lehrplan/stundenbilanz.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

class QMimeData;

namespace kob {

class BereichsModell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { SpBereich, SpGeplant, SpSoll, SpStand, Spalten };
    enum class Stand { NichtGeplant, ZuWenig, Erreicht, Unbekannt };

    struct Eintrag {
        QString id;
        QString name; // empty for an id the curriculum lacks
        std::optional<int> mindestens;
        int geplant = 0;
        int zeilen = 0;
        bool unbekannt = false;
    };

    explicit BereichsModell(QObject *parent = nullptr);

    // The figures of the accounting; aufgeloest tells whether the curriculum
    // was read (ids it lacks are "unbekannt") or not ("nicht aufgelöst").
    // The same areas as before only change their figures.
    void setStand(const Stundenbilanz &bilanz, bool aufgeloest);

    const Eintrag &eintrag(int zeile) const { return eintraege_[size_t(zeile)]; }
    // The row of an area, -1 when the list has none.
    int zeileVon(const QString &id) const;
    static Stand standVon(const Eintrag &eintrag);
    // "nicht geplant", "zu wenig", "erreicht", "unbekannt" or "nicht aufgelöst"
    QString standText(const Eintrag &eintrag) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    // The area a drag carries; empty for anything else.
    static QString idAus(const QMimeData &daten);
    static QMimeData *mimeDatenFuer(const QString &id);

private:
    QString sollText(const Eintrag &eintrag) const;
    QString sollHinweis(const Eintrag &eintrag) const;
    QVariant anzeige(const Eintrag &eintrag, int spalte) const;

    std::vector<Eintrag> eintraege_;
    std::optional<int> stufenStunden_;
    bool aufgeloest_ = true;
};

} // namespace kob
