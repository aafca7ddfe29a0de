#include "platform/ui/buttons.h"

#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

QList<QRadioButton*> groupOf(const QWidget* button)
{
    return button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

} // namespace

void IButton::setText(const IString& text)
{
    widgetOf<QAbstractButton>(*this)->setText(withMnemonic(text));
}

IRadioButton::IRadioButton(WindowId id, IDisplayWindow& parent)
    : IButton(id, &parent, {new Padded<QRadioButton>(widgetOf(parent))})
{
    auto* button = widgetOf<QRadioButton>(*this);
    QObject::connect(button, &QRadioButton::toggled, [button](bool checked) {
        if (!checked || !button->isEnabled())
            return;
        for (QRadioButton* member : groupOf(button))
            member->setFocusPolicy(member == button ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

void IRadioButton::select()
{
    widgetOf<QRadioButton>(*this)->setChecked(true);
}

int IRadioButton::selectedIndex() const
{
    for (int index = 0; const QRadioButton* member : groupOf(widgetOf(*this))) {
        if (member->isChecked())
            return index;
        ++index;
    }
    return none;
}

ICheckBox::ICheckBox(WindowId id, IDisplayWindow& parent)
    : IButton(id, &parent, {new Padded<QCheckBox>(widgetOf(parent))})
{
}

void ICheckBox::select(bool checked)
{
    widgetOf<QCheckBox>(*this)->setChecked(checked);
}

bool ICheckBox::isSelected() const
{
    return widgetOf<QCheckBox>(*this)->isChecked();
}

IPushButton::IPushButton(WindowId id, IDisplayWindow& parent, Style style)
    : IButton(id, &parent, {new QPushButton(widgetOf(parent))})
{
    auto* button = widgetOf<QPushButton>(*this);
    button->setDefault(style.defaultButton);
    QObject::connect(button, &QPushButton::clicked, [this, button, id] {
        button->setFocus();
        message_loop::guard([&] { sendCommand(ICommandEvent(id)); });
    });
}
