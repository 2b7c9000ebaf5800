#pragma once
// A bar above the grid that tells the teacher something about the plan's file
// and offers one thing to do about it: read the file again after somebody else
// changed it, or edit a plan opened read-only as a copy. It never acts by
// itself; where it can be closed, its close button hides it until it is shown
// again.

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace kob {

class HinweisLeiste : public QFrame {
    Q_OBJECT
public:
    enum class Schliessen { Moeglich, Nicht };
    HinweisLeiste(const QString &knopfText, Schliessen schliessen, QWidget *parent = nullptr);

    void zeigen(const QString &text);
    QString text() const;
    QPushButton &knopf() { return *knopf_; }
    QToolButton &schliessenKnopf() { return *schliessen_; }

signals:
    void gewaehlt();

private:
    QLabel *text_;
    QPushButton *knopf_;
    QToolButton *schliessen_;
};

} // namespace kob
