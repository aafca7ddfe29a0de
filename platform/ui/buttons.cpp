/*
 * Builds the buttons on Qt widgets and settles shared mnemonics, the tab stop of a radio group and
 * the focus on a click. An ambiguous shortcut reaches Button::event, which has buttonMeantBy
 * search the whole window, so it does not matter which button received it. Radio groups are not
 * stored: groupOf finds them afresh among the parent's direct children. Commands are sent inside
 * message_loop::guard, which keeps a handler's exception from passing through Qt.
 */
#include "platform/ui/buttons.h"

#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>

namespace {

QList<QRadioButton*> groupOf(const QWidget* button)
{
    return button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Of the buttons that share a mnemonic, the one beside the focus, or else the first.
QAbstractButton* buttonMeantBy(const QKeySequence& mnemonic, const QWidget& frame)
{
    QList<QAbstractButton*> buttons = frame.findChildren<QAbstractButton*>();
    // Hidden and disabled buttons are left out, so that they cannot win over one that can be
    // clicked.
    buttons.removeIf([&](const QAbstractButton* button) {
        return button->shortcut() != mnemonic || !button->isVisible() || !button->isEnabled();
    });
    for (QAbstractButton* button : buttons) {
        if (button->parentWidget()->isAncestorOf(frame.focusWidget()))
            return button;
    }
    // Null when the list is empty.
    return buttons.value(0);
}

// Qt itself only moves the focus when a mnemonic belongs to two buttons.
template <class Widget>
class Button : public Widget {
public:
    using Widget::Widget;

private:
    bool event(QEvent* event) override
    {
        const auto* shortcut = dynamic_cast<QShortcutEvent*>(event);
        if (shortcut == nullptr || !shortcut->isAmbiguous())
            return Widget::event(event);
        if (QAbstractButton* meant = buttonMeantBy(shortcut->key(), *this->window()))
            meant->animateClick();
        // Handled even when no button was meant, so that Qt does not move the focus after all.
        return true;
    }
};

// With some air around it, since the canvases put no space between their cells.
template <class Widget>
class Padded : public Button<Widget> {
public:
    using Button<Widget>::Button;

    // A hint of 60 by 20 becomes 76 by 26. The minimum is the same, so a layout does not squeeze
    // the air out.
    QSize sizeHint() const override { return Widget::sizeHint() + QSize(16, 6); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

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
        // The button that loses the check is toggled too, and must not rewrite the group. A
        // disabled one cannot take the focus, so as the only tab stop it would shut the keyboard
        // out of the group.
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
    // With the third of three buttons checked this gives 2.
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
    : IButton(id, &parent, {new Button<QPushButton>(widgetOf(parent))})
{
    auto* button = widgetOf<QPushButton>(*this);
    button->setDefault(style.defaultButton);
    QObject::connect(button, &QPushButton::clicked, [this, button, id] {
        // A mnemonic or Enter does not move the focus by itself. Moving it before the command lets
        // the field that had it see the loss first.
        button->setFocus();
        message_loop::guard([&] { sendCommand(ICommandEvent(id)); });
    });
}
