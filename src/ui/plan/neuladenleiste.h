#pragma once
// The bar above the grid that tells the plan file was changed by somebody
// else and offers to read it again. It never reloads by itself; its close
// button hides it until the next change.

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace kob {

class NeuLadenLeiste : public QFrame {
    Q_OBJECT
public:
    explicit NeuLadenLeiste(QWidget *parent = nullptr);

    void zeigen(const QString &text);
    QString text() const;
    QPushButton &neuLadenKnopf() { return *neuLaden_; }
    QToolButton &schliessenKnopf() { return *schliessen_; }

signals:
    void neuLaden();

private:
    QLabel *text_;
    QPushButton *neuLaden_;
    QToolButton *schliessen_;
};

} // namespace kob
