#include "ui/plan/neuladenleiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace kob {

using namespace Qt::Literals::StringLiterals;

NeuLadenLeiste::NeuLadenLeiste(QWidget *parent)
    : QFrame(parent), text_(new QLabel(this)), neuLaden_(new QPushButton(u"Neu laden"_s, this)),
      schliessen_(new QToolButton(this))
{
    setObjectName(u"neuLadenLeiste"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    text_->setForegroundRole(QPalette::ToolTipText);
    text_->setWordWrap(true);
    schliessen_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    schliessen_->setAutoRaise(true);
    schliessen_->setToolTip(u"Schließen"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(neuLaden_);
    layout->addWidget(schliessen_);
    connect(neuLaden_, &QPushButton::clicked, this, &NeuLadenLeiste::neuLaden);
    connect(schliessen_, &QToolButton::clicked, this, &QWidget::hide);
    hide();
}

void NeuLadenLeiste::zeigen(const QString &text)
{
    text_->setText(text);
    show();
}

QString NeuLadenLeiste::text() const { return text_->text(); }

} // namespace kob
