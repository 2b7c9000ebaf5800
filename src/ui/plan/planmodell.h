#pragma once
// Shows a plan document in a table view: model row i is plan row i + 1 (the
// plan's row 0 holds the captions, which become the horizontal header).

#include <QAbstractTableModel>

namespace kob {

class PlanDokument;

class PlanModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // Each text line of a row is this many pixels high.
    static constexpr int ZeilenPixel = 18;

    explicit PlanModell(PlanDokument &plan, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Height in pixels of a model row, from its line count.
    int zeilenPixel(int modellZeile) const;

    // While the whole plan is replaced (a file is read), the views hear of it
    // once at the end instead of once for every cell.
    class Neuaufbau {
    public:
        explicit Neuaufbau(PlanModell &modell);
        ~Neuaufbau();
        Neuaufbau(const Neuaufbau &) = delete;
        Neuaufbau &operator=(const Neuaufbau &) = delete;

    private:
        PlanModell &modell_;
    };
    bool imNeuaufbau() const { return neuaufbau_; }

    static int planZeile(int modellZeile) { return modellZeile + 1; }
    static int modellZeile(int planZeile) { return planZeile - 1; }

    // The editor shows lines separated by "\n"; the plan keeps CR LF.
    static QString zumEditor(const QString &zelle);
    static QString vomEditor(const QString &text);

private:
    PlanDokument &plan_;
    bool neuaufbau_ = false;
};

} // namespace kob
