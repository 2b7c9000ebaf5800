#include "ui/plan/hinweisleiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace kob {

using namespace Qt::Literals::StringLiterals;

HinweisLeiste::HinweisLeiste(const QString &knopfText, Schliessen schliessen, QWidget *parent)
    : QFrame(parent), text_(new QLabel(this)), knopf_(new QPushButton(knopfText, this)),
      schliessen_(new QToolButton(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    text_->setForegroundRole(QPalette::ToolTipText);
    text_->setWordWrap(true);
    schliessen_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    schliessen_->setAutoRaise(true);
    schliessen_->setToolTip(u"Schließen"_s);
    schliessen_->setAccessibleName(u"Hinweis schließen"_s);
    schliessen_->setVisible(schliessen == Schliessen::Moeglich);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(knopf_);
    layout->addWidget(schliessen_);
    connect(knopf_, &QPushButton::clicked, this, &HinweisLeiste::gewaehlt);
    connect(schliessen_, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void HinweisLeiste::zeigen(const QString &text)
{
    text_->setText(text);
    show();
}

QString HinweisLeiste::text() const { return text_->text(); }

} // namespace kob
